#pragma once
// Previews of the large coloured diamond in colours handed in by a dialog, and the snapping of a
// shot ball to the line of home plate.
#include "data/colour_slots.h"
#include "platform/canvas.h"

#include <QPoint>

// The large diamond in slot 0 (outfield) and slot 1 (infield) of Colors, without zones.
// Scale is final: it is not multiplied by the zoom factor.
void DrawFieldPreview(Canvas& Image, Fieldtype Colors, double Scale);
// Only the lines of the large diamond, for redrawing them over a painted preview.
void DrawFieldPreviewLines(Canvas& Image, Fieldtype Colors, double Scale);

// Where a ball carried by a shot line ending at (X, Y) comes to rest: on the front line of
// home plate or the line behind it when the line, followed along its last segment (Angle in
// tenths of a degree), meets one within its width; else (X, Y). FromY is the ball's centre y
// before the move.
QPoint SnapToField(int CourtType, int FromY, int X, int Y, int Angle);
