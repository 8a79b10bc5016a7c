#pragma once
// Player symbols drawn in a 21-unit box at (x, y): circles, triangles, squares and crosses with
// their labels, and the turned chairs and pop figures. Offense symbols take their default fill
// from the offense colours, defense symbols from the defense colours.
#include "platform/canvas.h"

#include <QString>

void DrawOffenseCircle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawDefenseCircle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawOffenseTriangle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawDefenseTriangle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawOffenseSquare(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawDefenseSquare(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost);
void DrawOffenseCross(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);
void DrawDefenseCross(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);

void DrawOffenseChair(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);
void DrawDefenseChair(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);
void DrawOffensePop(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);
void DrawDefensePop(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost);

// Writes a label turned clockwise by Rotation degrees over the symbol box at (x, y): in the
// ghost grey, in Color when above 0, else black.
void DrawRotatedLabel(Canvas& Image, const QString& Text, int x, int y, bool Ghost, int Color, int Rotation, double SizeFactor, double Scale);
// Turns the picture by Angle radians about (CX, CY); what comes from outside it is pure blue.
void RotateBitmap(Canvas& Bitmap, int CX, int CY, double Angle);
