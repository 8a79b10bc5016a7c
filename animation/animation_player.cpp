/*
 * Keeps the playback state of the animation window as plain fields: current sequence, step,
 * Playing and the two timer flags. Every button and tick method changes that state and returns
 * which picture to draw; the window then starts or stops its real timers to match the flags. Steps
 * run from 1 to StepsOfSequence; the last step moves to the next sequence, which halts on its
 * still when Sketch is on and the sequence is shown.
 */
#include "animation/animation_player.h"

#include <algorithm>

bool AnimationPlayer::Open()
{
    if (!table_.FillFromLoadedPlay(CourtChoice::WhereItDiffers))
        return false;
    CurrentSeq = 1;
    StepNr = 1;
    Playing = false;
    StepTimerOn = false;
    RestTimerOn = false;
    return true;
}

void AnimationPlayer::stopTimers()
{
    StepTimerOn = false;
    RestTimerOn = false;
}

void AnimationPlayer::Halt()
{
    Playing = false;
    stopTimers();
}

AnimationPlayer::Show AnimationPlayer::StepTimerTick()
{
    if (!Playing)
        return Show::Nothing;
    const int n = SequenceCount();
    // Looping without Sketch rewinds but leaves the step timer running, so the next tick starts
    // stepping from sequence 1 without a still.
    if (CurrentSeq >= n) {
        if (Loop && !Sketch) {
            // Without stills the animation starts over at once.
            CurrentSeq = 1;
            StepNr = 1;
            return Show::Nothing;
        }
        Playing = false;
        StepTimerOn = false;
        // Looping with Sketch hands over to the rest timer; RestTimerTick then finds sequence 1,
        // step 1 and not Playing, and shows the first still.
        if (Loop && Sketch) {
            RestTimerOn = true;
            CurrentSeq = 1;
            StepNr = 1;
        }
        return Show::Nothing;
    }
    const int k = CurrentSeq;
    if (StepNr == table_.StepsOfSequence(k)) {
        StepNr = 1;
        CurrentSeq = std::min(k + 1, n);
        // Without Sketch, or for a hidden sequence, the steps go straight on into the next
        // transition.
        if (!Sketch || !table_.Court(CurrentSeq).Shown)
            return Show::Nothing;
        Playing = false;
        StepTimerOn = false;
        // Keeping Playing true makes the next RestTimerTick resume stepping instead of showing a
        // still; without Loop the player waits on the still for Play.
        if (Loop) {
            RestTimerOn = true;
            Playing = true;
        }
        return Show::Still;
    }
    ++StepNr;
    return Show::Step;
}

AnimationPlayer::Show AnimationPlayer::RestTimerTick()
{
    // Only the rewind done after a looping Sketch play leaves this state.
    const bool restart = CurrentSeq == 1 && StepNr == 1 && !Playing;
    Playing = true;
    if (restart)
        return Show::Still;  // the still of sequence 1; the next rest starts the animation
    StepTimerOn = true;
    RestTimerOn = false;
    return Show::Nothing;
}

AnimationPlayer::Show AnimationPlayer::Play()
{
    // At the last sequence Play rewinds to the still of sequence 1 instead of starting.
    if (CurrentSeq >= SequenceCount()) {
        Playing = false;
        StepTimerOn = false;
        CurrentSeq = 1;
        StepNr = 1;
        return Show::Still;
    }
    Playing = true;
    StepTimerOn = true;
    return Show::Nothing;
}

AnimationPlayer::Show AnimationPlayer::Pause()
{
    Halt();
    return Show::Nothing;
}

AnimationPlayer::Show AnimationPlayer::Stop()
{
    Halt();
    CurrentSeq = 1;
    StepNr = 1;
    return Show::Still;
}

AnimationPlayer::Show AnimationPlayer::Previous()
{
    // In Sketch mode a manual move stops playback; otherwise play goes on from the new position.
    if (Sketch)
        Halt();
    // In the middle of a transition Previous goes back to the still it started from.
    if (StepNr == table_.StepsOfSequence(CurrentSeq) || StepNr == 1)
        CurrentSeq = std::max(1, CurrentSeq - 1);
    StepNr = 1;
    return Show::Still;
}

AnimationPlayer::Show AnimationPlayer::Next()
{
    if (Sketch)
        Halt();
    // The max keeps CurrentSeq at 1 for an empty table.
    CurrentSeq = std::min(CurrentSeq + 1, std::max(1, SequenceCount()));
    StepNr = 1;
    return Show::Still;
}
