// Pairing of the parts of consecutive sequences, their paths, steps and positions, and the
// court table.
#include "animation/anim_part_table.h"
#include "animation/animation_drawing.h"
#include "animation/animation_frames.h"
#include "animation_fixture.h"

#include <cmath>

namespace {

// Fill resets the table to the loaded play's sequence count, then pairs the players and picks the
// courts. Each test therefore calls it only after adding all of its parts.
class AnimPartTableTest : public AnimationFixture {
protected:
    AnimPartTable& Fill()
    {
        table.Reset(SequenceCount());
        table.getPlayers();
        table.getCourts(CourtChoice::WhereItDiffers);
        return table;
    }
    AnimPartTable table;
};

// Players that move, change side, lose their graphic, leave and appear, and a ball passed.
TEST_F(AnimPartTableTest, PairsPartsByTheFourRulesInOrder)
{
    // In sequence 1, circle 1 walks to (130,140), a path of 50. Circle 7 turns into triangle 7 at
    // (200,110), a path of 10. The unlabelled triangle 5 meets a graphic-0 triangle labelled "5",
    // a path of 20. Circle 9 has no partner, and the ball goes from (105,95) to (200,110).
    for (int k = 1; k <= 3; ++k)
        AddPlainSequence(k);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    AddSymbol(1, "Circle", 7, 200, 100, "7");
    AddSymbol(1, "Triangle", 5, 50, 300, "");
    AddSymbol(1, "Circle", 9, 300, 300, "9");
    AddBall(1, 105, 95);
    AddSymbol(2, "Circle", 1, 130, 140, "1");
    AddSymbol(2, "Triangle", 7, 200, 110, "7");
    AddSymbol(2, "Triangle", 0, 50, 320, "5");
    AddSymbol(2, "Triangle", 3, 250, 250, "3");
    AddBall(2, 200, 110);
    AddSymbol(3, "Circle", 1, 130, 140, "1");
    AddSymbol(3, "Triangle", 3, 260, 250, "3");

    Fill();
    ASSERT_EQ(table.PartCount(1), 5);
    // Each row gives the slot in sequence 1, the rule that paired it, the stored type, the
    // expected x2/y2 as the table keeps them, and the distance to the partner.
    struct Expect { int slot; int match; const char* type; int x2, y2; double path; };
    const Expect seq1[] = {
        {1, AnimMatch::SameSlot, "Circle", 0, 100, 50},                     // moves; x2/y2 as stored
        {2, AnimMatch::Swap, "Triangle", 200, 110, 10},                     // became a defender
        {3, AnimMatch::ByLabel, "Triangle", 50, 320, 20},                   // graphic 5 -> label "5"
        {4, AnimMatch::None, "Circle", 0, 100, 0},                          // leaves
        {5, AnimMatch::SameSlot, "ball", 0, 100, std::hypot(95.0, 15.0)},  // passed
    };
    for (const Expect& e : seq1) {
        SCOPED_TRACE(e.slot);
        const AnimPart& p = table.Part(1, e.slot);
        EXPECT_EQ(p.Match, e.match);
        EXPECT_EQ(p.type, e.type);
        EXPECT_EQ(p.x2, e.x2);
        EXPECT_EQ(p.y2, e.y2);
        EXPECT_DOUBLE_EQ(p.PathLength, e.path);
    }
    // The longest of 50, 10, 20, 0 and hypot(95, 15) ≈ 96.2 is the ball's pass.
    EXPECT_DOUBLE_EQ(table.LongestPath(1), std::hypot(95.0, 15.0));
    // The new player of sequence 2 was chosen by nobody, and goes on into sequence 3 by its symbol.
    EXPECT_FALSE(table.Part(2, 4).Taken);
    EXPECT_EQ(table.Part(2, 4).Match, AnimMatch::SameSymbol);
    // Circle 1 stands still from sequence 2 to 3 and stays in slot 1.
    EXPECT_EQ(table.Part(2, 1).Match, AnimMatch::SameSlot);
    // Nothing of sequence 3 is left for the ball and the relabelled player.
    EXPECT_EQ(table.Part(2, 3).Match, AnimMatch::None);
    EXPECT_EQ(table.Part(2, 5).Match, AnimMatch::None);
    for (int i = 1; i <= table.PartCount(3); ++i)
        EXPECT_EQ(table.Part(3, i).Match, AnimMatch::ByLabel);
}

// Sequence 2 lists the circles at x 290 and x 20 before the ball. Slot 1 (x 10) therefore pairs
// with slot 1 (x 290), 280 units away, even though the circle at x 20 is only 10 away.
TEST_F(AnimPartTableTest, IdenticalPlayersTakeTheFirstFreeSlotNotTheNearest)
{
    AddPlainSequence(1);
    AddPlainSequence(2);
    AddSymbol(1, "Circle", 4, 10, 10);
    AddSymbol(1, "Circle", 4, 300, 10);
    AddSymbol(2, "ball", 0, 0, 0);        // level 5000: sorts after the symbols
    AddSymbol(2, "Circle", 4, 290, 10);
    AddSymbol(2, "Circle", 4, 20, 10);
    Fill();
    EXPECT_EQ(table.Part(2, 3).type, "ball");
    EXPECT_EQ(table.Part(1, 1).Match, AnimMatch::SameSlot);
    EXPECT_EQ(table.Part(1, 2).Match, AnimMatch::SameSlot);
    // Both cross the court: slot order wins over distance.
    EXPECT_DOUBLE_EQ(table.Part(1, 1).PathLength, 280);
}

// Competing and one-sided candidates: the first player of sequence 1 finds the partner its rule
// names, not merely the first free part of the next sequence.
TEST_F(AnimPartTableTest, CompetingAndOneSidedCandidatesFindTheRightPartner)
{
    struct Symbol { const char* type; int graphicnr; int x, y; const char* label; };
    struct Case {
        const char* name;
        QList<Symbol> first, next;
        int match, x2, y2;
    };
    // Each case puts one player in sequence 1 and two candidates in sequence 2. The expected x2/y2
    // are the position of the partner the rule should pick, or the table's stored values when
    // there is no match.
    const Case cases[] = {
        {"a label on the next side only", {{"Circle", 5, 10, 10, ""}},
         {{"Circle", 8, 40, 40, "B"}, {"Circle", 0, 60, 70, "5"}}, AnimMatch::ByLabel, 60, 70},
        // Two empty labels are equal labels: the first free unlabelled player is the partner.
        {"no labels at all", {{"Circle", 5, 10, 10, ""}},
         {{"Circle", 8, 40, 40, ""}, {"Circle", 0, 60, 70, "5"}}, AnimMatch::ByLabel, 40, 40},
        {"a label on the first side only", {{"Circle", 0, 10, 10, "5"}},
         {{"Circle", 8, 40, 40, ""}, {"Circle", 5, 60, 70, ""}}, AnimMatch::ByLabel, 60, 70},
        {"two labelled players, one with the same label", {{"Circle", 1, 10, 10, "A"}},
         {{"Circle", 2, 40, 40, "B"}, {"Circle", 3, 60, 70, "A"}}, AnimMatch::ByLabel, 60, 70},
        {"two defenders, one with the same symbol", {{"Circle", 4, 10, 10, ""}},
         {{"Triangle", 6, 40, 40, ""}, {"Triangle", 4, 60, 70, ""}}, AnimMatch::Swap, 60, 70},
        {"the same symbol further on before a swap in the same slot", {{"Circle", 4, 10, 10, ""}},
         {{"Triangle", 4, 40, 40, ""}, {"Circle", 4, 60, 70, ""}}, AnimMatch::SameSymbol, 60, 70},
        {"no candidate of its kind", {{"Circle", 4, 10, 10, "A"}},
         {{"Triangle", 6, 40, 40, "A"}, {"Circle", 7, 60, 70, "B"}}, AnimMatch::None, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty play and refills the table, so pairings from earlier
        // cases cannot leak in.
        ClearSequencesAndParts();
        AddPlainSequence(1);
        AddPlainSequence(2);
        for (const Symbol& s : c.first)
            AddSymbol(1, s.type, s.graphicnr, s.x, s.y, s.label);
        for (const Symbol& s : c.next)
            AddSymbol(2, s.type, s.graphicnr, s.x, s.y, s.label);
        Fill();
        const AnimPart& p = table.Part(1, 1);
        EXPECT_EQ(p.Match, c.match);
        EXPECT_EQ(p.x2, c.x2);
        EXPECT_EQ(p.y2, c.y2);
    }
}

TEST_F(AnimPartTableTest, StepCountsAndPositionsFollowTheLongestPath)
{
    struct Case { int distance; int steps; };
    // The expected counts follow the distance divided by 5, rounded, with at least one step: 14 →
    // 2.8 → 3, 12 → 2.4 → 2, 30 → 6, 2 → 0.4 → 1, 0 → 1.
    for (const Case c : {Case{14, 3}, Case{12, 2}, Case{30, 6}, Case{0, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.distance);
        // Rebuilding the fixture clears the data module between the distances.
        TearDown();
        SetUp();
        AddPlainSequence(1);
        AddPlainSequence(2);
        AddSymbol(1, "Circle", 1, 100, 50);
        AddSymbol(2, "Circle", 1, 100 + c.distance, 50);
        Fill();
        const int n = table.StepsOfSequence(1);
        EXPECT_EQ(n, c.steps);
        const double F = table.Fraction(1);
        // Every step but the last advances 5 units; the last lands on the partner.
        for (int s = 1; s < n; ++s)
            EXPECT_EQ(table.stepX1(1, 1, s, n, F), 100 + 5 * s);
        EXPECT_EQ(table.stepX1(1, 1, n, n, F), 100 + c.distance);
        // Step 0 of a one-step transition with fraction 0 is the starting position.
        EXPECT_EQ(table.stepX1(1, 1, 0, 1, 0), 100);
    }
}

// The path of 10 makes F 0.5 over two steps. At step 1 the x of part 1 is 2.5, which rounds to 2,
// and that of part 2 is 3.5, which rounds to 4: both halves go to the even neighbour.
TEST_F(AnimPartTableTest, InBetweenPositionsRoundHalvesToEven)
{
    AddPlainSequence(1);
    AddPlainSequence(2);
    AddSymbol(1, "Circle", 1, 0, 0);
    AddSymbol(1, "Circle", 2, 0, 20);
    AddSymbol(1, "Circle", 3, 0, 40);
    AddSymbol(2, "Circle", 1, 5, 0);   // 2.5 at step 1
    AddSymbol(2, "Circle", 2, 7, 20);  // 3.5 at step 1
    AddSymbol(2, "Circle", 3, 10, 40); // the longest path: F = 0.5, two steps
    Fill();
    ASSERT_EQ(table.StepsOfSequence(1), 2);
    int x = 0, y = 0;
    ASSERT_TRUE(table.PositionAt(1, 1, 1, 2, table.Fraction(1), x, y));
    EXPECT_EQ(x, 2);
    ASSERT_TRUE(table.PositionAt(1, 2, 1, 2, table.Fraction(1), x, y));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 20);
}

// There are 60 circles, a ball and a pass line. The line is not a part, and the ball's higher
// level sorts it behind the circles, so the 49 slots hold circles 0 to 48 and slot 50 stays empty.
TEST_F(AnimPartTableTest, OnlyTheFirst49BallAndSymbolPartsInLevelOrderAreTaken)
{
    AddPlainSequence(1);
    AddBall(1, 5, 5);
    AddLine(1, "ppass", 0, 0, 10, 10);
    for (int i = 0; i < 60; ++i)
        AddSymbol(1, "Circle", i, 10 + i, 10);
    Fill();
    EXPECT_EQ(table.PartCount(1), MaxAnimPartsPerSequence);
    EXPECT_EQ(table.Part(1, 1).graphicnr, 0);
    EXPECT_EQ(table.Part(1, 49).graphicnr, 48);
    EXPECT_TRUE(table.Part(1, 50).type.isEmpty());
}

// Sequence 2's field has its own colour and is animation-only. Sequence 3 adds a zone. Sequence 1
// is expected to need no drawing of its own (0) until AlwaysOwn is chosen.
TEST_F(AnimPartTableTest, CourtTableNamesTheDrawingWhoseFieldDiffers)
{
    AddSequence(1, 1, false);
    AddCourt(1, 4);
    AddSequence(2, 2, true);
    AddCourt(2, 5, 0x123456);
    AddSequence(3, 3, false);
    AddCourt(3, 6);
    AddZone(3, "ellipse", 20, 20, 80, 80, true, 0xFF);
    Fill();
    struct Expect { int k; int type; int drawing; bool shown; };
    for (const Expect e : {Expect{1, 4, 0, true}, Expect{2, 5, 2, false}, Expect{3, 6, 3, true}}) {
        EXPECT_EQ(table.Court(e.k).CourtType, e.type) << e.k;
        EXPECT_EQ(table.Court(e.k).CourtDrawing, e.drawing) << e.k;
        EXPECT_EQ(table.Court(e.k).Shown, e.shown) << e.k;
    }
    table.getCourts(CourtChoice::AlwaysOwn);
    EXPECT_EQ(table.Court(1).CourtDrawing, 1);
}

// One sequence more than the table holds makes Open fail and leaves the player with no sequences.
TEST_F(AnimPartTableTest, PlaysLongerThanTheTableAreRefused)
{
    for (int k = 1; k <= MaxAnimSequences + 1; ++k)
        AddPlainSequence(k);
    AnimationSettings settings;
    AnimationFrames frames(settings);
    EXPECT_FALSE(frames.Open());
    EXPECT_EQ(frames.SequenceCount(), 0);
}

} // namespace

namespace {

using AnimationDrawingTest = AnimationFixture;

// A turned text is drawn as a text; it does not swallow the lines after it as a curve.
TEST_F(AnimationDrawingTest, TurnedTextsAreDrawnAndTheLinesAfterThemToo)
{
    // The text box is turned, and a pass line is drawn below it. The dark pixels looked for are
    // the text in the top-left corner and the line's band around y = 300.
    AddPlainSequence(1, false, 12);
    AddPart(1, 0, "Text", 60, 60, 200, 100, 14, 900, 0, 0, -1, 0, TextLevel, 0, "Wait here", "Arial", "", "");
    AddLine(1, "ppass", 150, 300, 300, 300);
    Canvas image = NewAnimationPicture(1.0);
    DrawAnimationLines(image, 1, 1.0);
    auto darkIn = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.image().pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkIn(QRect(0, 0, 140, 140)));
    EXPECT_TRUE(darkIn(QRect(200, 296, 40, 8)));
}

} // namespace
