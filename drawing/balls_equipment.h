#pragma once
// Balls, the ball rack, the base, pylons, the coach and cross signs, each in its 21-unit box at
// (x, y); small balls are drawn pixel by pixel so that they stay round at small sizes.
#include "platform/canvas.h"

void DrawBall(Canvas& Image, int x, int y, int color, double Scale, bool Ghost);
void DrawFilledBall(Canvas& Image, int x, int y, int color, double Scale, bool Ghost);
void DrawRack(Canvas& Image, int x, int y, int color, double Scale, bool Ghost);
void DrawPylon(Canvas& Image, int x, int y, int graphicnr, int color, double Scale, bool Ghost);
void DrawGoal(Canvas& Image, int x, int y, int rotation, int color, double Scale, bool Ghost);
void DrawCoach(Canvas& Image, int x, int y, int SizePercent, int color, double Scale, bool Ghost);
void DrawCrossSign(Canvas& Image, int x, int y, int SizePercent, int color, double Scale, bool Ghost);

// A disc of radius Radius pixels about (CX, CY) in the brush colour, ringed by the pen.
void DrawFilledCircle(Canvas& Image, int CX, int CY, int Radius);
// The ring of radius Radius pixels in the pen colour, dots as wide as the pen.
void DrawCircleOutline(Canvas& Image, int CX, int CY, int Radius);
