#pragma once
// Text boxes: lines of text in a chosen font, in a box with an optional frame and fill.
#include "platform/canvas.h"

#include <QString>

void DrawTextElement(Canvas& Image, const QString& Tekst, const QString& Fontname, const QString& Extra4, int x, int y, int thickness,
                     int arrow, int color, int color2, int transparent, double Scale, bool Ghost);
