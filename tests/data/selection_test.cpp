/*
 * Tests the selection functions on one sequence of a loaded play: counting and reporting selected
 * objects, bounding boxes, moving with and without grid snap, deleting, and flipping. Parts are
 * added through a short wrapper and selected by setting a per-part state. State 1 marks a selected
 * part; state 2 marks a part that is counted but not reported by PartIsSelected. Moves write rows
 * to the undo table, so journalRows shows how many parts a move recorded. Messages raised during a
 * move are captured by messages_.
 */
#include "data/selection.h"

#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/text_metrics.h"
#include "data/undo_journal.h"
#include "data1_fixture.h"
#include "platform/canvas.h"
#include "platform/rounding.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

const QString T = "Offense";
const QString C = "Zone";
const QString N = "Play";

struct Box {
    int minX, minY, maxX, maxY;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.minX << "," << b.minY << " - " << b.maxX << "," << b.maxY;
}

class SelectionTest : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        AddSequence(1, 1, false);
    }
    // Adds a part to sequence 1 with every other field fixed, and returns the number used to
    // select and read it.
    static int add(const QString& type, int x1, int y1, int x2, int y2, int graphicnr = 0, int rotation = 0)
    {
        return AddPart(1, graphicnr, type, x1, y1, x2, y2, 0, rotation, 0, 255, -1, 0, 0, 0, "", "", "", "");
    }
    static void select(std::initializer_list<int> parts, int state = 1)
    {
        for (int p : parts)
            SetPartSelected(1, p, state);
    }
    static PartFields part(int p)
    {
        PartFields fields;
        ReadPart(1, p, fields);
        return fields;
    }
    static Box bounds()
    {
        Box b;
        SelectionBounds(1, b.minX, b.minY, b.maxX, b.maxY);
        return b;
    }
    static int journalRows() { return Datasets().undoTable.RecordCount(); }
    ScriptedMessages messages_;
};

TEST_F(SelectionTest, StatesCountAndSingleObject)
{
    const int player = add("Circle", 100, 100, 0, 100, 3);
    add("pass", 10, 10, 20, 20);
    add("pass", 20, 20, 30, 30);
    const int end = add("ppass", 30, 30, 40, 40);
    const int ball = add("Ball", 50, 50, 0, 100, 1);
    select({player, 2, 3, end});
    // The pass, pass, ppass chain counts as one object, so together with the player the count is
    // 2.
    EXPECT_EQ(SelectedObjectCount(1, ""), 2);
    EXPECT_EQ(SelectedObjectCount(1, "Players"), 1);
    QString type = "x";
    int partnr = 0;
    // With more than one object selected, no single object is reported: the type is cleared and
    // the number is -1.
    GetSelectedObject(1, type, partnr);
    EXPECT_EQ(type, "");
    EXPECT_EQ(partnr, -1);

    select({player}, 0);
    GetSelectedObject(1, type, partnr);
    // A selected line chain is reported through its ppass part.
    EXPECT_EQ(type, "ppass");
    EXPECT_EQ(partnr, end);

    select({ball}, 2); // selected, handles not drawn: counted, not "selected" for the test
    EXPECT_EQ(SelectedObjectCount(1, ""), 2);
    EXPECT_FALSE(PartIsSelected(1, ball));
    EXPECT_TRUE(PartIsSelected(1, end));

    ClearSelection(1);
    EXPECT_EQ(part(end).Type, "ppass");
    EXPECT_EQ(SelectedObjectCount(1, ""), 1); // the ball keeps state 2
    // Only state 1 parts are deleted, so the ball survives and is still the last part.
    DeleteSelectedParts(1);
    EXPECT_EQ(LastPartNr(1), ball);
    select({end}, 1);
    DeleteSelectedParts(1);
    EXPECT_EQ(part(end).Type, "");
    EXPECT_EQ(part(2).Type, "pass");
}

TEST_F(SelectionTest, BoundsOfSelectionAndOfAChain)
{
    // An empty selection returns the starting values 10000 and -10000, so the minimum lies above
    // the maximum.
    EXPECT_EQ(bounds(), (Box{10000, 10000, -10000, -10000}));
    add("pass", 10, 50, 30, 20);
    add("pass", 30, 20, 60, 90);
    const int end = add("ppass", 60, 90, 5, 70);
    add("ellipse", 200, 210, 250, 260);
    select({1, 2, end, 4});
    EXPECT_EQ(bounds(), (Box{5, 20, 250, 260}));
    Box chain;
    LineChainBounds(1, end, "ppass", chain.minX, chain.minY, chain.maxX, chain.maxY);
    // The chain bounds cover only the three joined lines that end in part end, leaving out the
    // ellipse. A number with no part behind it gives the starting values again.
    EXPECT_EQ(chain, (Box{5, 20, 60, 90}));
    LineChainBounds(1, 9, "ppass", chain.minX, chain.minY, chain.maxX, chain.maxY);
    EXPECT_EQ(chain, (Box{10000, 10000, -10000, -10000}));
}

TEST_F(SelectionTest, MoveStopsAtThePlaySpaceEdge)
{
    const int player = add("Circle", 10, 100, 0, 100, 3);
    add("Circle", 50, 100, 0, 100, 4);
    select({player, 2});
    // Here dx = 89 - 100 = -11 would take the player at x 10 to -1. As a result, nothing moves and
    // no journal row is written.
    MoveSelection(T, C, N, false, 20, 1, 100, 100, 89, 100); // dx = -11
    EXPECT_EQ(messages_.texts(), QStringList{"Move outside the sketch not possible"});
    EXPECT_EQ(part(player).x1, 10);
    EXPECT_EQ(journalRows(), 0);

    MoveSelection(T, C, N, false, 20, 1, 100, 100, 90, 100); // dx = -10 ends on the edge
    EXPECT_EQ(part(player).x1, 0);
    EXPECT_EQ(part(2).x1, 40);
    // One journal row is written for each moved part.
    EXPECT_EQ(journalRows(), 2);
    EXPECT_EQ(NextUndoNr(T, C, N, 1), 1);
}

TEST_F(SelectionTest, SnapOnlyMovesASingleObject)
{
    struct Case {
        int dx, dy, count;
        int x, y;
    };
    // A single selected object snaps: 100 + 7 = 107 rounds to 100 and 113 rounds to 120 on the 20
    // grid. With two objects the raw offset applies, giving 107 and 113.
    const QList<Case> cases = {{7, 3, 1, 100, 100}, {13, 3, 1, 120, 100}, {7, 3, 2, 107, 103},
                               {13, 3, 2, 113, 103}};
    for (const Case& c : cases) {
        DeleteDrawingParts(1);
        const int player = add("Circle", 100, 100, 0, 100, 3);
        select({player});
        if (c.count == 2)
            select({add("Circle", 200, 200, 0, 100, 4)});
        MoveSelection(T, C, N, true, 20, 1, 0, 0, c.dx, c.dy);
        EXPECT_EQ(part(player).x1, c.x) << c.dx << " " << c.count;
        EXPECT_EQ(part(player).y1, c.y) << c.dx << " " << c.count;
        EXPECT_EQ(part(player).y2, 100);
    }
}

TEST_F(SelectionTest, SnappedLineMovesAsAWhole)
{
    add("pass", 100, 100, 133, 147);
    add("ppass", 133, 147, 160, 180);
    select({1, 2});
    // The line's first point is snapped (113, 103 to 120, 100). The resulting shift of +20, 0 is
    // then applied to every point of both segments.
    MoveSelection(T, C, N, true, 20, 1, 0, 0, 13, 3);
    EXPECT_EQ(part(1).x1, 120);
    EXPECT_EQ(part(1).y1, 100);
    EXPECT_EQ(part(1).x2, 153);
    EXPECT_EQ(part(2).x1, 153);
    EXPECT_EQ(part(2).x2, 180);
    EXPECT_EQ(part(2).y2, 180);
    QStringList commands;
    auto rows = Datasets().undoTable.CloneCursor();
    for (; !rows->Eof(); rows->Next())
        commands.append(rows->FieldByName("Command").AsString());
    EXPECT_EQ(commands, (QStringList{"Move line", "Move line"}));

    // 127, 103 snaps back to 120, 100, so the shift is zero and nothing moves.
    MoveSelection(T, C, N, true, 20, 1, 0, 0, 7, 3);
    EXPECT_EQ(part(1).x1, 120);
    EXPECT_EQ(part(2).x2, 180);
}

TEST_F(SelectionTest, EllipseKeepsItsSizeWhenMoved)
{
    add("ellipse", 100, 100, 150, 130);
    select({1});
    MoveSelection(T, C, N, true, 20, 1, 0, 0, 13, 3);
    EXPECT_EQ(part(1).x1, 120);
    EXPECT_EQ(part(1).x2, 170);
    EXPECT_EQ(part(1).y2, 130);
}

TEST_F(SelectionTest, FlipAndMirror)
{
    Canvas overview(369, 465);
    const int court = add("Court", 0, 0, 369, 465, 0);
    const int player = add("Circle", 100, 50, 0, 100, 3, 30);
    const int line = add("pass", 10, 20, 30, 40);
    const int text = AddPart(1, 0, "Text", 40, 60, 0, 0, 12, 0, 1, 0, -1, 0, 2000, 0, "one\r\ntwo", "Arial", "", "");
    const double width = TextBlockWidth(overview, "one\r\ntwo", "Arial", 1, 12);
    const double height = TextBlockHeight(overview, "one\r\ntwo", "Arial", 1, 12);

    FlipDrawing(1, "Mirror", overview);
    // 249 is 369 - 100 - 20, and the flip below subtracts the same 20 (465 - 50 - 20). The
    // rotation 30 becomes 360 - 30.
    EXPECT_EQ(part(player).x1, 249);
    EXPECT_EQ(part(player).rotation, 330);
    // Line ends are mirrored directly: 369 - 10 and 369 - 30.
    EXPECT_EQ(part(line).x1, 359);
    EXPECT_EQ(part(line).x2, 339);
    EXPECT_EQ(part(text).x1, 369 - (40 + Round(width) - 4));

    FlipDrawing(1, "Flip", overview);
    EXPECT_EQ(part(player).y1, 465 - 70);
    EXPECT_EQ(part(player).rotation, 210); // 180 - 330 = -150, brought into 0..360
    EXPECT_EQ(part(line).y1, 445);
    EXPECT_EQ(part(text).y1, 465 - (60 + Round(height) - 1));
    EXPECT_EQ(part(court).Graphicnr, 0); // this sport keeps the field on a flip
}

} // namespace
