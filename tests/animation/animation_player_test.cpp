// The playback rules of the animation window, tick by tick.
#include "animation/animation_player.h"
#include "animation_fixture.h"

namespace {

using Show = AnimationPlayer::Show;

class AnimationPlayerTest : public AnimationFixture {
protected:
    // Sequences whose one player runs 30 units each time: six steps a transition.
    void BuildPlay(std::initializer_list<bool> animationOnly)
    {
        int k = 0;
        for (bool only : animationOnly) {
            ++k;
            AddPlainSequence(k, only);
            AddSymbol(k, "Circle", 1, 50 + 30 * k, 100);
        }
        ASSERT_TRUE(player.Open());
    }
    // Ticks until the step timer stops (or a limit), and what each tick showed.
    QList<Show> TickUntilStopped(int limit = 100)
    {
        QList<Show> shown;
        while (player.StepTimerOn && limit-- > 0)
            shown.append(player.StepTimerTick());
        return shown;
    }
    AnimationPlayer player;
};

TEST_F(AnimationPlayerTest, SketchStopsOnShownSequencesOnly)
{
    BuildPlay({false, true, false});
    ASSERT_EQ(player.Table().StepsOfSequence(1), 6);
    EXPECT_EQ(player.Play(), Show::Nothing);
    const QList<Show> shown = TickUntilStopped();
    // Five steps of 1 -> 2, a tick that only moves on to 2, five steps of 2 -> 3, and the still of 3.
    QList<Show> expected;
    for (int i = 0; i < 5; ++i)
        expected << Show::Step;
    expected << Show::Nothing;
    for (int i = 0; i < 5; ++i)
        expected << Show::Step;
    expected << Show::Still;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(player.CurrentSeq, 3);
    EXPECT_FALSE(player.Playing);
    // Play on the last sequence goes back to the first still.
    EXPECT_EQ(player.Play(), Show::Still);
    EXPECT_EQ(player.CurrentSeq, 1);
    EXPECT_FALSE(player.StepTimerOn);
}

TEST_F(AnimationPlayerTest, LoopWithoutSketchStartsOverOnTheSameTick)
{
    BuildPlay({false, false});
    player.Sketch = false;
    player.Loop = true;
    player.Play();
    for (int i = 0; i < 6; ++i)
        player.StepTimerTick();
    EXPECT_EQ(player.CurrentSeq, 2);
    EXPECT_EQ(player.StepTimerTick(), Show::Nothing);
    EXPECT_EQ(player.CurrentSeq, 1);
    EXPECT_TRUE(player.Playing);
    EXPECT_TRUE(player.StepTimerOn);
}

TEST_F(AnimationPlayerTest, LoopWithSketchRestsOnEachStillAndStartsOver)
{
    BuildPlay({false, false});
    player.Loop = true;
    player.Play();
    TickUntilStopped();
    EXPECT_EQ(player.CurrentSeq, 2);
    EXPECT_TRUE(player.RestTimerOn);
    EXPECT_EQ(player.RestTimerTick(), Show::Nothing);  // rest over: go on
    EXPECT_EQ(player.StepTimerTick(), Show::Nothing);  // the end: rest before starting over
    EXPECT_EQ(player.CurrentSeq, 1);
    EXPECT_FALSE(player.Playing);
    EXPECT_EQ(player.RestTimerTick(), Show::Still);    // the still of sequence 1
    EXPECT_TRUE(player.RestTimerOn);
    EXPECT_EQ(player.RestTimerTick(), Show::Nothing);
    EXPECT_TRUE(player.StepTimerOn);
}

TEST_F(AnimationPlayerTest, PreviousAndNextStepThroughTheStills)
{
    BuildPlay({false, false, false});
    struct Case { int seq; int step; bool previous; int expectSeq; };
    const Case cases[] = {
        {2, 3, true, 2},  // in the middle of a transition: back to its own still
        {2, 1, true, 1},  // on a still: one back
        {1, 1, true, 1},  // never below the first
        {2, 4, false, 3},
        {3, 1, false, 3}, // never past the last
    };
    for (const Case& c : cases) {
        player.CurrentSeq = c.seq;
        player.StepNr = c.step;
        player.Playing = true;
        player.StepTimerOn = true;
        EXPECT_EQ(c.previous ? player.Previous() : player.Next(), Show::Still);
        EXPECT_EQ(player.CurrentSeq, c.expectSeq) << c.seq << "/" << c.step;
        EXPECT_EQ(player.StepNr, 1);
        EXPECT_FALSE(player.Playing);
        EXPECT_FALSE(player.StepTimerOn);
    }
    player.Sketch = false;
    player.Playing = true;
    player.Next();
    EXPECT_TRUE(player.Playing);  // without stills the animation keeps running
}

TEST_F(AnimationPlayerTest, OneSequencePlaysShowTheStillAgain)
{
    BuildPlay({false});
    EXPECT_EQ(player.Play(), Show::Still);
    EXPECT_FALSE(player.Playing);
    EXPECT_EQ(player.Stop(), Show::Still);
}

} // namespace
