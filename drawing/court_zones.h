#pragma once
// The zones of a drawing (ellipse and polygon areas), filled solid or tinting the field
// beneath them, and the tint of the pixels a mask marks.
#include "platform/canvas.h"

// The play area every field drawing limits the zones to, in play units.
constexpr int ZoneClipLeft = 1, ZoneClipTop = 1, ZoneClipRight = 368, ZoneClipBottom = 464;

// Draws the zones of the drawing limited to the clip rectangle (play units); nothing when
// DrawingNr is 0 or below. A polygon of at most two corners is removed from the drawing, after
// the zones have been read, so that no walk over the drawing's rows skips or repeats one.
void DrawCourtZones(Canvas& Image, int DrawingNr, int ClipLeft, int ClipTop, int ClipRight, int ClipBottom,
                    double Scale);

// Tints the pixels of Image that are pure black in Mask within the bounds (widened by one
// pixel to the right and below): each channel times (channel of Tint - 128) / 100 + 1, at
// most 255, and 0 where its Drop flag is 1. A Tint of 0 counts as 0x6C6C6C; in black-and-white
// mode the three factors are averaged and 0x808080 changes nothing.
void TintMaskedPixels(Canvas& Image, const QImage& Mask, int Left, int Top, int Right, int Bottom, int DropRed,
                      int DropGreen, int DropBlue, BgrColor Tint);

// TintMaskedPixels with a mask that covers only part of the picture, its top-left pixel at
// Origin; Bounds are limited and widened by the picture's size.
void TintMaskedRegion(Canvas& Image, const QImage& Mask, QPoint Origin, const QRect& Bounds, int DropRed,
                      int DropGreen, int DropBlue, BgrColor Tint);
