#pragma once
// The arc of the field drawings and the pop figures' arms.
#include "platform/canvas.h"

// An arc with the current pen about the centre of the box (X1, Y1)-(X2, Y2) in pixels, of radius
// the mean of the box's width and height, from StartAngle to EndAngle in whole degrees (0 right,
// growing clockwise on the screen); Dashed switches the pen every 12 degrees.
void DrawDashedArc(Canvas& Image, int StartAngle, int EndAngle, double X1, double Y1, double X2, double Y2, bool Dashed);
