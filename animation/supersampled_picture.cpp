/*
 * Tries the export's supersampling factor by drawing at that multiple and downsampling. If the
 * large picture is too large or cannot be allocated, the factor is stepped down in Settings and
 * tried again. When no factor is left, or antialiasing is off, it draws once at scale 1.
 */
#include "animation/supersampled_picture.h"

#include "animation/animation_drawing.h"
#include "drawing/downsample.h"
#include "platform/picture_memory.h"

#include <new>

namespace {

// The next smaller supersampling factor of an animation export: 8, 4, 2, then none.
int LowerAnimationFactor(int Factor)
{
    // Any factor other than 8 or 4 maps to 0, which ends the loop in RenderSupersampled; for
    // example, 3 goes straight to 0.
    return Factor == 8 ? 4 : Factor == 4 ? 2 : 0;
}

QImage DrawAt(int Width, int Height, BgrColor Fill, double Scale, const std::function<void(Canvas&, double)>& Draw)
{
    Canvas image(Width, Height, Fill);
    // The pen width follows the scale so that strokes keep their look after reduction.
    image.pen.width = AnimationPenWidth(Scale);
    Draw(image, Scale);
    return image.image();
}

} // namespace

QImage RenderSupersampled(AnimationSettings& Settings, int Width, int Height, BgrColor Fill,
                          const std::function<void(Canvas&, double)>& Draw)
{
    while (Settings.Antialias && Settings.AntialiasFactor > 0) {
        const int factor = Settings.AntialiasFactor;
        try {
            Canvas work(DrawAt(Width * factor, Height * factor, Fill, factor, Draw));
            Canvas target(Width, Height);
            DownsampleImage(work, target, factor);
            return target.image();
        } catch (const PictureTooLargeError&) {
            // The lowered factor stays in Settings, so later pictures of the same export start
            // from it.
            Settings.AntialiasFactor = LowerAnimationFactor(factor);
        } catch (const std::bad_alloc&) {
            Settings.AntialiasFactor = LowerAnimationFactor(factor);
        }
    }
    return DrawAt(Width, Height, Fill, 1.0, Draw);
}
