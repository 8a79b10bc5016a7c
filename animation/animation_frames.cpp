/*
 * Produces an exported animation's frames one at a time, without any window. Open fills the table
 * with every sequence's own field and rewinds the cursor; each Next call then yields the still of
 * sequence 1, the steps of each transition, and the still of every shown sequence reached. The
 * cursor is kept in currentSeq_, stepNr_, sketchCounter_ and started_ between calls. Each picture
 * is drawn through RenderSupersampled at the play size on white, with the still counter at the top
 * right.
 */
#include "animation/animation_frames.h"

#include "animation/animation_drawing.h"
#include "animation/supersampled_picture.h"
#include "data/play_access.h"
#include "data/play_space.h"
#include "platform/rounding.h"

AnimationFrames::AnimationFrames(AnimationSettings& Settings) : settings_(Settings) {}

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

// The text is placed so it ends at x = 364 at scale 1; its colour depends on the pixel already
// under its start, so it stays readable on dark fields. The bold style is cleared afterwards for
// later drawing on the canvas.
void AnimationFrames::drawCounter(Canvas& Image, int Counter, double Scale)
{
    Image.font.name = "Arial";
    Image.font.size = Round(10 * Scale);
    Image.font.style = FontBold;
    Image.brush.style = BrushStyle::Clear;
    const QString text = QString::number(Counter);
    const int x = Round(364 * Scale - Image.textWidth(text));
    const int y = Round(3 * Scale);
    Image.font.color = CounterColorOn(Image.pixel(x, y));
    Image.textOut(x, y, text);
    Image.font.style = 0;
}

QImage AnimationFrames::render(const std::function<void(Canvas&, double)>& draw)
{
    return RenderSupersampled(settings_, PlayWidth, PlayHeight, ColorWhite, draw);
}

QImage AnimationFrames::Still(int k, int Counter)
{
    return render([&](Canvas& image, double scale) {
        DrawAnimationStill(image, table_, k, true, scale);
        drawCounter(image, Counter, scale);
    });
}

// The counter rises only on shown sequences, so a hidden sequence repeats the number before it,
// and a hidden sequence 1 is numbered 0. Every sequence still gets a picture.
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

// The first call gives the still of sequence 1 numbered 1, flagged by whether it is shown.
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
        // stepNr_ starts at 1 and is raised before drawing, so a transition yields steps 2 to
        // Steps; a transition of 1 step yields no step frames.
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
        // After the last step the cursor moves on; a hidden sequence yields no still and the loop
        // goes straight into its transition.
        stepNr_ = 1;
        currentSeq_ = k + 1;
        if (table_.Court(currentSeq_).Shown) {
            ++sketchCounter_;
            Frame = AnimationFrame{currentSeq_, 0, true, Still(currentSeq_, sketchCounter_)};
            return true;
        }
    }
    // Reached once currentSeq_ is the last sequence, which has no transition after it.
    return false;
}
