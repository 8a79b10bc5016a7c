#pragma once
// The playback rules of the animation window without the window: which sequence and step is
// on screen, what each tick of the step timer and of the resting timer does, and what the
// Play, Pause, Stop, Previous and Next buttons do. Each call says what to draw.
#include "animation/anim_part_table.h"

class AnimationPlayer {
public:
    // What the window draws after a call.
    enum class Show {
        Nothing,  // the picture stays
        Still,    // the still of CurrentSeq
        Step,     // step StepNr of the transition from CurrentSeq
    };

    // Fills the table from the loaded play and stands on the still of sequence 1. False, with
    // nothing touched, when the play has more sequences than an animation holds.
    bool Open();
    const AnimPartTable& Table() const { return table_; }
    int SequenceCount() const { return table_.SequenceCount(); }

    // "Sketch ": stop on the still of every shown sequence and draw its lines. "Loop": start
    // over after the last sequence.
    bool Sketch = true;
    bool Loop = false;

    // The state the window shows and its timers follow.
    int CurrentSeq = 1;
    int StepNr = 1;
    bool Playing = false;
    bool StepTimerOn = false;  // the step timer ticks at the speed
    bool RestTimerOn = false;  // the resting timer, 2.5 s on a still while looping

    Show StepTimerTick();
    Show RestTimerTick();
    Show Play();
    Show Pause();
    Show Stop();
    Show Previous();
    Show Next();
    // Stops playing and both timers, as leaving the window does.
    void Halt();

private:
    void stopTimers();
    AnimPartTable table_;
};
