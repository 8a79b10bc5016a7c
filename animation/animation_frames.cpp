#include "animation/animation_frames.h"

#include "animation/animation_drawing.h"
#include "data/play_access.h"
#include "data/play_space.h"
#include "drawing/downsample.h"
#include "platform/hls_color.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <new>

namespace {

// Below this lightness (of 240) the counter is written in white.
constexpr int DarkFieldLightness = 85;

// The next smaller supersampling factor of an animation export: 8, 4, 2, then none.
int LowerFactor(int Factor)
{
    return Factor == 8 ? 4 : Factor == 4 ? 2 : 0;
}

} // namespace

AnimationFrames::AnimationFrames(animationtype& Settings) : settings_(Settings) {}

bool AnimationFrames::Open()
{
    if (!table_.FillFromLoadedPlay(CourtChoice::AlwaysOwn))
        return false;
    currentSeq_ = 1;
    stepNr_ = 1;
    sketchCounter_ = 1;
    started_ = false;
    return true;
}

void AnimationFrames::drawCounter(Canvas& Image, int Counter, double Scale)
{
    Image.font.name = "Arial";
    Image.font.size = Round(10 * Scale);
    Image.font.style = FontBold;
    Image.brush.style = BrushStyle::Clear;
    const QString text = QString::number(Counter);
    const int x = Round(364 * Scale - Image.textWidth(text));
    const int y = Round(3 * Scale);
    const bool dark = ColorRGBToHLS(Image.pixel(x, y)).lightness < DarkFieldLightness;
    Image.font.color = dark ? ColorWhite : ColorBlack;
    Image.textOut(x, y, text);
    Image.font.style = 0;
}

// Draws the picture at the supersampling factor and reduces it, falling back to smaller
// factors and at last to a plain drawing when the large picture cannot be had.
QImage AnimationFrames::render(const std::function<void(Canvas&, double)>& draw)
{
    while (settings_.Antialias && settings_.AntialiasFactor > 0) {
        const int factor = settings_.AntialiasFactor;
        try {
            Canvas work = NewAnimationPicture(factor);
            draw(work, factor);
            Canvas target(PlayWidth, PlayHeight);
            DownsampleImage(work, target, factor);
            return target.image();
        } catch (const PictureTooLargeError&) {
            settings_.AntialiasFactor = LowerFactor(factor);
        } catch (const std::bad_alloc&) {
            settings_.AntialiasFactor = LowerFactor(factor);
        }
    }
    Canvas image = NewAnimationPicture(1.0);
    draw(image, 1.0);
    return image.image();
}

QImage AnimationFrames::Still(int k, int Counter)
{
    return render([&](Canvas& image, double scale) {
        DrawAnimationStill(image, table_, k, true, scale);
        drawCounter(image, Counter, scale);
    });
}

QList<QImage> AnimationFrames::AllStills()
{
    QList<QImage> stills;
    int counter = 0;
    for (int k = 1; k <= table_.SequenceCount(); ++k) {
        if (table_.Court(k).Shown)
            ++counter;
        stills.append(Still(k, counter));
    }
    return stills;
}

bool AnimationFrames::Next(AnimationFrame& Frame)
{
    const int n = table_.SequenceCount();
    if (n == 0)
        return false;
    if (!started_) {
        started_ = true;
        Frame = AnimationFrame{1, 0, table_.Court(1).Shown, Still(1, sketchCounter_)};
        return true;
    }
    while (currentSeq_ < n) {
        const int k = currentSeq_;
        if (stepNr_ != table_.StepsOfSequence(k)) {
            ++stepNr_;
            const int counter = sketchCounter_, step = stepNr_;
            QImage picture = render([&](Canvas& image, double scale) {
                DrawAnimationStep(image, table_, k, step, scale);
                drawCounter(image, counter, scale);
            });
            Frame = AnimationFrame{k, step, false, picture};
            return true;
        }
        stepNr_ = 1;
        currentSeq_ = k + 1;
        if (table_.Court(currentSeq_).Shown) {
            ++sketchCounter_;
            Frame = AnimationFrame{currentSeq_, 0, true, Still(currentSeq_, sketchCounter_)};
            return true;
        }
    }
    return false;
}
