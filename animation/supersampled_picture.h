#pragma once
// Pictures of an animation export drawn at a multiple of their size and averaged down, with
// the fallback to smaller factors, and at last to a plain drawing, when the large picture
// cannot be had. A lowered factor is kept in the settings for the rest of the export.
#include "animation/animation_settings.h"
#include "platform/canvas.h"

#include <QImage>
#include <functional>

// Draws a Width x Height picture: Draw gets a canvas of the size times the scale (filled with
// Fill, its pen as wide as the scale asks) and the scale. Supersampled at
// Settings.AntialiasFactor while Settings.Antialias is set; a factor that fails is lowered in
// Settings (8, 4, 2, then none) and the next one tried.
QImage RenderSupersampled(AnimationSettings& Settings, int Width, int Height, BgrColor Fill,
                          const std::function<void(Canvas&, double)>& Draw);
