#pragma once
// Geometry shared by the line, curve and symbol renderers: the line angle, the arrow head, the
// end bar and an arc drawn in one-degree steps. Angles here are mathematical: 0 points right
// and they grow counter-clockwise on the screen.
#include "platform/canvas.h"

// Direction of the segment in radians, modulo pi for non-vertical segments (a segment and its
// reverse get the same angle); vertical at 1/100 precision gives pi/2 upwards, 3 pi/2 downwards.
double LineAngle(double xa, double ya, double xb, double yb);
// Two strokes at (C, D), 7 units long and 60 degrees apart, pointing back toward (A, B).
void DrawArrowHead(Canvas& Image, int A, int B, int C, int D, double Scale);
// A bar 14 units long across (C, D), perpendicular to the segment from (A, B).
void DrawEndBar(Canvas& Image, int A, int B, int C, int D, double Scale);
// An arc about (CX, CY) in pixels from FromDeg - 1 to ToDeg + 1 degrees in one-degree steps.
void DrawArc(Canvas& Image, int CX, int CY, int FromDeg, int ToDeg, double Radius);

// The pixel of a play-space coordinate at a scale.
int ScaledPixel(double v, double Scale);

// Pen of the line renderers: the colour (its grey in black-and-white mode, the ghost grey), the
// width at entry times the thickness (0 counts as 1), copy mode. Gives the width at entry,
// which the renderer puts back at its end.
int SetLinePen(Canvas& Image, int thickness, int color, bool Ghost);
