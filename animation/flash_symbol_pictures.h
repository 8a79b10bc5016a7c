#pragma once
// The pictures of a Flash movie that move over the background: each symbol and each sequence
// counter drawn into an 80 x 80 box, once as a mask (white on black) that becomes an 8-bit
// alpha plane and once in colour, both cut to the pixels the mask covers and written as a
// pair: FileBase + ".bmp" (alpha) and FileBase + ".jpg" (colour, quality 100).
#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"
#include "platform/color.h"

#include <QImage>
#include <QRect>
#include <QString>

// The side of the box every symbol or counter is drawn into.
constexpr int FlashPictureSide = 80;
// Where a symbol's own position (its x1, y1) stands in the box.
constexpr int SymbolReferencePoint = 20;

// The size of a cut picture and where its top-left corner stands from the reference point.
struct FlashPictureBox {
    int Width = 0;
    int Height = 0;
    int XOff = 0;
    int YOff = 0;
};

// The alpha plane of a mask drawn white on black: 8 bits with a grey palette (entry i is
// (i, i, i)), each pixel round((blue + green + red) / 3).
QImage AlphaPlaneOf(const QImage& Mask);
// The smallest rectangle holding every pixel of the alpha plane that is not 0; an empty
// rectangle when there is none.
QRect OpaqueBounds(const QImage& Alpha);
// Writes the alpha plane and the colour picture, both cut to Box, as FileBase + ".bmp" and
// FileBase + ".jpg". IoError naming the file that cannot be written.
void SaveCutPicturePair(const QImage& Alpha, const QImage& Colour, const QRect& Box, const QString& FileBase);

// The colour a symbol's picture is filled with before the symbol is drawn, so that its edges
// blend into its own fill: its second colour for the outlined kinds, its colour for the
// filled ones, black for any other kind, when BlackAndWhite was set or the colour is negative.
BgrColor SymbolBackgroundColor(const QString& Type, int Color, int Color2, bool BlackAndWhite);

// The picture pair of one symbol part, supersampled as Settings ask (a factor that fails is
// lowered in Settings). False, and no file, when the symbol covers no pixel of its box.
bool DrawAlphaLayer(const AnimPart& Part, const QString& FileBase, AnimationSettings& Settings, FlashPictureBox& Box);
// The picture pair of the counter Counter over the field of sequence Seq, right-aligned to
// x = 75 of its box. XOff is the distance from the box's right edge back to the picture's left
// edge. False, and no file, when the number covers no pixel.
bool DrawAlphaNumber(const QString& FileBase, int Seq, int Counter, FlashPictureBox& Box);
