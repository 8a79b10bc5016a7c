#pragma once
// Renderers of straight line segments: run, pass (dashed), dribble (waved) and screen; the
// body pass draws the segment, the end pass the arrow head or end bar when arrow is 0. Back and
// fast lines exist in the data but draw nothing.
#include "platform/canvas.h"

void DrawLoopLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
void DrawPassLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
void DrawDribbelLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
void DrawScreenLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
void DrawBackLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
void DrawFastLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost);
