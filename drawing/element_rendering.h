#pragma once
// Drawing one part row of a drawing: symbols, balls, equipment, straight line segments and
// text boxes, at a scale, in grey for the previous positions when asked (Ghost).
#include "platform/canvas.h"

#include <QString>

// Draws the row with its fields as stored. The field ("Court") and curved or shot chains have
// renderers of their own and draw nothing here; so does any unknown type.
void DrawPlayElement(Canvas& Image, const QString& Type, const QString& Tekst, const QString& Fontname, const QString& Extra3,
                     const QString& Extra4, int x1, int y1, int x2, int y2, int thickness, int rotation, int arrow, int graphicnr,
                     int color, int color2, int tagnr, int level, int transparent, double Scale, bool Ghost);

// Draws the row at Factor times the resolution over a copy of the background around it and
// shrinks it back into place, for the diagonal and curved symbols.
void DrawPlayElementSmooth(Canvas& Image, const QString& Type, const QString& Tekst, const QString& Fontname, const QString& Extra3,
                           const QString& Extra4, int x1, int y1, int Factor, int Size, int thickness, int rotation, int arrow,
                           int graphicnr, int color, int color2, int tagnr, int level, int transparent, double Scale, bool Ghost);
