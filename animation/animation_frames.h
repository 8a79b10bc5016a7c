#pragma once
// The frames of an exported animation, made one at a time without any window: the still of
// sequence 1, the steps of every transition, and the still of every shown sequence reached,
// each with the number of the still at the top right, supersampled when the settings ask.
#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"
#include "platform/canvas.h"

#include <QImage>
#include <functional>

struct AnimationFrame {
    int Seq = 0;          // the sequence whose still or transition it shows
    int FrameNr = 0;      // 0 for a still, 2..n for the steps of a transition
    bool ShownStill = false; // the still of a shown sequence
    QImage Picture;       // 369 x 465, 32 bits
};

class AnimationFrames {
public:
    // Works on the loaded play; lowers Settings.AntialiasFactor in place when a supersampled
    // picture cannot be had.
    explicit AnimationFrames(AnimationSettings& Settings);

    // Fills the table from the loaded play. False, with nothing touched, when the play has more
    // sequences than an animation holds.
    bool Open();
    int SequenceCount() const { return table_.SequenceCount(); }
    const AnimPartTable& Table() const { return table_; }

    // The still of sequence k with the counter Counter, as the frames show it.
    QImage Still(int k, int Counter);
    // The still of every sequence with the counter each frame shows it with, in order.
    QList<QImage> AllStills();

    // Makes the next frame; false when the last sequence was reached.
    bool Next(AnimationFrame& Frame);
    // The sequence being rendered, for progress.
    int CurrentSeq() const { return currentSeq_; }

private:
    QImage render(const std::function<void(Canvas&, double)>& draw);
    void drawCounter(Canvas& Image, int Counter, double Scale);

    AnimationSettings& settings_;
    AnimPartTable table_;
    int currentSeq_ = 1;
    int stepNr_ = 1;
    int sketchCounter_ = 1;
    bool started_ = false;
};
