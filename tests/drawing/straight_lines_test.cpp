/*
 * Checks the straight line elements by drawing them on fresh canvases and comparing pixels,
 * painted boxes and colour sets. The tests cover the angle LineAngle gives a segment, the heads
 * that the p-prefixed end forms add at the end point, the arrow head's direction, how line width
 * follows the pen, the dashes of a pass, the wave of a dribble, the overlap of an arc, and the
 * ghost and black and white colours. Each test uses the DrawingTest fixture, and the colour test
 * turns black and white on only after its ghost picture.
 */
#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/line_geometry.h"
#include "drawing/straight_lines.h"
#include "picture_checks.h"

#include <numbers>

using StraightLines = DrawingTest;

TEST_F(StraightLines, LineAngleIsModuloPiWithVerticalsAtOneHundredth)
{
    const double pi = std::numbers::pi;
    // Screen y grows downward: the segment to 10,-10 runs up to the right and gives pi/4, and
    // either direction of a slanted or level segment gives the same angle. Verticals are told
    // apart: upward gives pi/2, downward 3pi/2, and an x change of 0.004 still counts as vertical.
    // A zero-length segment gives 0.
    const struct { double xa, ya, xb, yb, angle; } cases[] = {
        {0, 0, 0, 0, 0},          {5, 10, 5, 0, pi / 2}, {5, 0, 5, 10, 3 * pi / 2}, {0, 0, 10, 0, 0},
        {10, 0, 0, 0, 0},         {5, 0, 5.004, 10, 3 * pi / 2},                    {0, 0, 10, -10, pi / 4},
        {10, -10, 0, 0, pi / 4},  {0, 0, 10, 10, -pi / 4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LineAngle(c.xa, c.ya, c.xb, c.yb), c.angle, 1e-12) << c.xa << "," << c.ya << " " << c.xb << "," << c.yb;
}

TEST_F(StraightLines, EachEndSegmentEndsInItsOwnHeadAtItsEnd)
{
    // The end form adds only pixels near the end point; the plain form has none there off the line.
    const QRect nearEnd(QPoint(140, 190), QPoint(151, 210));
    for (const char* kind : {"loop", "pass", "dribbel", "screen"}) {
        // Drawn twice on equal canvases, so every differing pixel belongs to the end form alone.
        Canvas plain(PlayWidth, PlayHeight), ended(PlayWidth, PlayHeight);
        Draw(plain, PartRow(kind, 50, 200, 150, 200));
        Draw(ended, PartRow(QString("p") + kind, 50, 200, 150, 200));
        int added = 0;
        for (int y = 0; y < PlayHeight; ++y)
            for (int x = 0; x < PlayWidth; ++x)
                if (ended.pixel(x, y) != plain.pixel(x, y)) {
                    ++added;
                    EXPECT_TRUE(nearEnd.contains(x, y)) << kind << " " << x << "," << y;
                }
        EXPECT_GT(added, 4) << kind;
        if (QString(kind) == "screen") {
            // A bar 14 units long across the end point.
            EXPECT_EQ(ended.pixel(150, 194), ColorBlack);
            EXPECT_EQ(ended.pixel(150, 206), ColorBlack);
            EXPECT_EQ(ended.pixel(145, 196), ColorWhite);
        } else {
            // Two strokes back from the tip, above and below the line.
            EXPECT_GT(CountPainted(ended, QRect(QPoint(144, 196), QPoint(149, 198))), 0) << kind;
            EXPECT_GT(CountPainted(ended, QRect(QPoint(144, 202), QPoint(149, 204))), 0) << kind;
        }
        // An arrow flag other than 0 draws no end.
        Canvas noEnd(PlayWidth, PlayHeight);
        Draw(noEnd, PartRow(QString("p") + kind, 50, 200, 150, 200, 0, 0, 1));
        EXPECT_EQ(noEnd.image(), plain.image()) << kind;
    }
}

TEST_F(StraightLines, ArrowHeadsPointTheWayTheSegmentRuns)
{
    Canvas down(200, 200), up(200, 200);
    DrawArrowHead(down, 100, 50, 100, 150, 1);
    DrawArrowHead(up, 100, 150, 100, 50, 1);
    // The head lies at the end point and reaches 5 pixels back along the segment and 3 to each
    // side: drawn downward to 100,150 it fills 97..103 by 145..150, drawn upward to 100,50 it
    // fills 97..103 by 50..55.
    EXPECT_EQ(PaintedBox(down), QRect(QPoint(97, 145), QPoint(103, 150)));
    EXPECT_EQ(PaintedBox(up), QRect(QPoint(97, 50), QPoint(103, 55)));
}

TEST_F(StraightLines, PenIsTheWidthAtEntryTimesTheThicknessAndIsPutBack)
{
    Canvas picture(200, 200);
    picture.pen.width = 2;
    DrawLoopLine(picture, 20, 100, 180, 100, 3, 1, Red, 1, true, false);
    EXPECT_EQ(picture.pen.width, 2);
    int rows = 0;
    for (int y = 0; y < 200; ++y)
        rows += picture.pixel(100, y) == Red;
    EXPECT_EQ(rows, 6);
}

TEST_F(StraightLines, PassIsDashedAndShortPassesAreSolid)
{
    Canvas picture(PlayWidth, PlayHeight);
    Draw(picture, PartRow("pass", 50, 200, 150, 200));
    // 4.5-pixel dashes and gaps at scale 1, running solid over the last stretch.
    EXPECT_EQ(CountColor(picture, ColorBlack, QRect(QPoint(50, 200), QPoint(53, 200))), 4);
    EXPECT_EQ(CountColor(picture, ColorBlack, QRect(QPoint(55, 200), QPoint(58, 200))), 0);
    EXPECT_EQ(CountColor(picture, ColorBlack, QRect(QPoint(141, 200), QPoint(149, 200))), 9);

    Canvas shortPass(PlayWidth, PlayHeight);
    Draw(shortPass, PartRow("pass", 50, 200, 55, 200));
    // A 5-unit pass is drawn with all 5 of its pixels painted.
    EXPECT_EQ(CountColor(shortPass, ColorBlack), 5);

    // Below a scale of 1/6 the dashes have no length: the pass is drawn solid instead of never ending.
    Canvas tiny(PlayWidth, PlayHeight);
    Draw(tiny, PartRow("pass", 0, 100, 300, 100), 0.1);
    // At scale 0.1 the 300-unit pass becomes 30 pixels at y 10, all painted.
    EXPECT_EQ(PaintedBox(tiny), QRect(0, 10, 30, 1));
}

TEST_F(StraightLines, DribbleWavesWithinTwoPixelsAndShortOnesAreStraight)
{
    Canvas picture(PlayWidth, PlayHeight);
    Draw(picture, PartRow("dribbel", 50, 200, 150, 200));
    const QRect box = PaintedBox(picture);
    // The wave reaches 2 pixels above and below y 200, and both extremes appear between x 60 and
    // 139.
    EXPECT_EQ(box.top(), 198);
    EXPECT_EQ(box.bottom(), 202);
    EXPECT_GT(CountPainted(picture, QRect(60, 198, 80, 1)), 0);
    EXPECT_GT(CountPainted(picture, QRect(60, 202, 80, 1)), 0);

    Canvas shortOne(PlayWidth, PlayHeight);
    Draw(shortOne, PartRow("dribbel", 50, 200, 54, 200));
    // A 4-unit dribble is a straight 4-pixel run.
    EXPECT_EQ(PaintedBox(shortOne), QRect(50, 200, 4, 1));
}

TEST_F(StraightLines, ArcOverlapsOneDegreeBeyondEachEnd)
{
    Canvas picture(100, 100);
    DrawArc(picture, 50, 50, 0, 180, 20);
    EXPECT_EQ(picture.pixel(50, 30), ColorBlack);   // 90 degrees: up
    EXPECT_EQ(picture.pixel(70, 50), ColorBlack);   // start at -1 degrees, rounded onto the axis
    EXPECT_EQ(picture.pixel(50, 70), ColorWhite);   // nothing below
    // One degree past 0 and 180 lies 20 × sin 1°, about 0.35 pixels, below the axis; that rounds
    // onto row 50, so nothing lands below it.
    EXPECT_EQ(PaintedBox(picture).bottom(), 50);
}

TEST_F(StraightLines, GhostAndBlackAndWhiteColours)
{
    Canvas ghost(PlayWidth, PlayHeight);
    Draw(ghost, PartRow("ploop", 50, 200, 150, 200, 0, 0, 0, 0, Red), 1, true);
    // The ghost picture holds only white and Grey even though the row asks for Red.
    EXPECT_EQ(ColorsIn(ghost), (QSet<BgrColor>{ColorWhite, Grey}));

    State().colours.blackAndWhite = true;
    Canvas grey(PlayWidth, PlayHeight);
    Draw(grey, PartRow("ppass", 50, 200, 150, 200, 0, 0, 0, 0, Red));
    // Black and white turns Red into its grey, which is 0x555555.
    EXPECT_EQ(ColorsIn(grey), (QSet<BgrColor>{ColorWhite, GrayColor(Red)}));
    EXPECT_EQ(GrayColor(Red), 0x555555);
}
