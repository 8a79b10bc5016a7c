#pragma once
// Measuring a block of text of several lines (separated by CR LF) in a font, on a picture's
// canvas whose font is set to the one asked for and left so.
#include <QString>

class Canvas;

// Width in pixels of the widest line. Style is a bit set: 1 bold, 2 italic, 4 underline,
// 8 strike-out; Size is in points.
double TextBlockWidth(Canvas& picture, const QString& text, const QString& fontName, int style, int size);
// Height in pixels: one line plus one per CR LF, each line |round(1.1 x font height)|.
double TextBlockHeight(Canvas& picture, const QString& text, const QString& fontName, int style, int size);
