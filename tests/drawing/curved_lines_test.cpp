/*
 * Checks the curved-element drawing: the cubic B-spline basis and its evaluation over mirrored
 * control chains, the sample counts a chain gets at each scale, and how ploop, ppass, pdribbel,
 * pscreen and pshot chains land on a play-space canvas. DrawnCurve builds a canvas of the
 * play-space size times the scale, turns the vertices into control points with ChainControlPoints
 * and paints them with DrawCurvedElement. The checks then read the canvas back through PaintedBox,
 * CountPainted and single pixels. Shot chains are covered on their own: two rails with mitred
 * corners, slope matching between rails, and LineIntersection's fallbacks.
 */
#include "drawing/curved_lines.h"
#include "drawing/shot_lines.h"
#include "picture_checks.h"

namespace {

// Defaults are scale 1, rotation 1, no extra thickness and arrow 0. The canvas is rounded like
// PlayPictureSize, so at scale 0.75 it is Round(PlayWidth * 0.75) by Round(PlayHeight * 0.75). The
// last four DrawCurvedElement arguments are fixed here.
Canvas DrawnCurve(const QString& type, const QList<QPoint>& vertices, double scale = 1, int rotation = 1, int thickness = 0, int arrow = 0)
{
    Canvas picture(Round(PlayWidth * scale), Round(PlayHeight * scale));
    DrawCurvedElement(picture, type, ChainControlPoints(vertices), thickness, rotation, arrow, 0, 0, scale, false);
    return picture;
}

// Builds the bounding box of the vertices as the union of one-pixel rects. Uniting with the
// default null QRect yields the first point's rect, and an empty list gives a null rect.
QRect SpanOf(const QList<QPoint>& vertices)
{
    QRect r;
    for (const QPoint& p : vertices)
        r |= QRect(p, QSize(1, 1));
    return r;
}

}  // namespace

using CurvedLines = DrawingTest;

TEST_F(CurvedLines, BasisIsTheUniformCubicBSpline)
{
    // BSplineBasis is checked at its knots: 4/6 at 0, 1/6 at plus and minus 1, and 0 at 2, where
    // its support ends.
    EXPECT_DOUBLE_EQ(BSplineBasis(0), 4.0 / 6);
    EXPECT_DOUBLE_EQ(BSplineBasis(1), 1.0 / 6);
    EXPECT_DOUBLE_EQ(BSplineBasis(-1), 1.0 / 6);
    EXPECT_DOUBLE_EQ(BSplineBasis(2), 0);
    // Partition of unity: four basis values a unit apart sum to 1. For example, t 0.5 gives 1/48 +
    // 23/48 + 23/48 + 1/48.
    for (double t : {0.0, 0.25, 0.5, 0.9})
        EXPECT_NEAR(BSplineBasis(t - 2) + BSplineBasis(t - 1) + BSplineBasis(t) + BSplineBasis(t + 1), 1, 1e-12) << t;
    // With mirrored ends the spline starts on the chain's start.
    const PlotPointList points = ChainControlPoints({{10, 10}, {50, 80}, {90, 20}});
    const QPointF start = BSplinePoint(25, 5, 125, points);
    EXPECT_NEAR(start.x(), 10, 1e-9);
    EXPECT_NEAR(start.y(), 10, 1e-9);
}

TEST_F(CurvedLines, SamplesGrowWithTheRoundedScale)
{
    const PlotPointList points = ChainControlPoints({{10, 10}, {50, 80}, {90, 20}});
    // N follows the rounded scale. Scale 0.75 rounds to 1 and so keeps 125, the same as scale 1,
    // while scale 2 doubles it to 250.
    EXPECT_EQ(CurveSampling(points, 1, 25).N, 125);
    EXPECT_EQ(CurveSampling(points, 0.75, 25).N, 125);
    EXPECT_EQ(CurveSampling(points, 2, 25).N, 250);
    // For this three-vertex chain with 25, the sampled index range runs from 26 to 74.
    const CurveSampling c(points, 1, 25);
    EXPECT_EQ(c.first, 26);
    EXPECT_EQ(c.last, 74);
}

TEST_F(CurvedLines, CurvesStayWithinTheirControlPointsSpanAndReachBothEnds)
{
    // The chains are a symmetric arch, a four-vertex zig-zag, and a shallow arch low in the play
    // space.
    const QList<QList<QPoint>> chains{
        {{40, 60}, {120, 160}, {200, 60}},
        {{300, 400}, {200, 300}, {250, 200}, {100, 250}},
        {{20, 440}, {180, 380}, {340, 440}},
    };
    for (const char* type : {"ploop", "ppass", "pdribbel", "pscreen"}) {
        for (const auto& chain : chains) {
            const Canvas picture = DrawnCurve(type, chain, 1, 1, 0, 1);  // arrow 1: no head
            // Three pixels of slack on each side allow for the pen and rounding. The curve must
            // not bulge past that, and each end vertex must have paint within the 5 by 5 box
            // around it.
            const QRect span = SpanOf(chain).adjusted(-3, -3, 3, 3);
            EXPECT_TRUE(span.contains(PaintedBox(picture))) << type;
            for (const QPoint& end : {chain.front(), chain.back()})
                EXPECT_GT(CountPainted(picture, QRect(end - QPoint(2, 2), QSize(5, 5))), 0) << type << " near " << end.x() << "," << end.y();
        }
    }
    // A chain running along the edges of the play space stays inside the picture.
    const Canvas edge = DrawnCurve("ploop", {{0, 0}, {368, 0}, {368, 464}});
    EXPECT_TRUE(QRect(0, 0, PlayWidth, PlayHeight).contains(PaintedBox(edge)));
}

TEST_F(CurvedLines, CollinearRunIsStraightWithItsHeadAtTheEnd)
{
    // With three collinear vertices the spline degenerates to the segment from x 50 to 150 on row
    // 100.
    const Canvas picture = DrawnCurve("ploop", {{50, 100}, {100, 100}, {150, 100}});
    const QRect box = PaintedBox(picture);
    EXPECT_EQ(box.left(), 50);
    EXPECT_EQ(box.right(), 150);
    // Up to x 140 only row 100 is painted, 91 columns from 50 to 140. The arrow head lies beyond
    // that, and the next check looks just above the axis near the end for it.
    EXPECT_EQ(PaintedBox(picture, QRect(QPoint(50, 0), QPoint(140, PlayHeight))), QRect(50, 100, 91, 1));
    EXPECT_GT(CountPainted(picture, QRect(QPoint(144, 96), QPoint(149, 98))), 0);
}

TEST_F(CurvedLines, ShortCurvedPassIsSolid)
{
    // Vertices one unit apart leave a run of just two pixels, x 50 and 51; arrow 1 adds no head.
    const Canvas picture = DrawnCurve("ppass", {{50, 100}, {51, 100}, {52, 100}}, 1, 1, 0, 1);
    // Solid up to the end point, which a line leaves out.
    EXPECT_EQ(PaintedBox(picture), QRect(50, 100, 2, 1));
    EXPECT_EQ(CountPainted(picture), 2);
}

TEST_F(CurvedLines, StraightShotIsTwoRailsWithTheTipBeyondTheEnd)
{
    // Rotation 0 here. The thickness test draws with rotation 1, while rotation 2 paints nothing,
    // as checked below.
    const Canvas picture = DrawnCurve("pshot", {{50, 100}, {150, 100}}, 1, 0);
    // Columns 55 to 139 keep clear of both ends. Each must have black rails one pixel above and
    // below the axis, with the axis row itself white.
    for (int x = 55; x < 140; ++x) {
        EXPECT_EQ(picture.pixel(x, 99), ColorBlack) << x;
        EXPECT_EQ(picture.pixel(x, 100), ColorWhite) << x;
        EXPECT_EQ(picture.pixel(x, 101), ColorBlack) << x;
    }
    EXPECT_EQ(picture.pixel(153, 100), ColorBlack);  // the tip, 3 units beyond the end
    EXPECT_EQ(PaintedBox(picture).right(), 153);
    // A shot chain with another rotation draws nothing.
    EXPECT_EQ(CountPainted(DrawnCurve("pshot", {{50, 100}, {150, 100}}, 1, 2)), 0);
}

TEST_F(CurvedLines, ShotRailsAreBothWidenedByTheThickness)
{
    // Thickness 2 on a three-vertex straight shot. Column 100 crosses the first segment well away
    // from the middle vertex.
    const Canvas picture = DrawnCurve("pshot", {{50, 100}, {150, 100}, {250, 100}}, 1, 1, 2);
    int rows = 0;
    // Counts black pixels in a 20-row window around the axis. Each rail must be two pixels thick,
    // four pixels in all.
    for (int y = 90; y < 110; ++y)
        rows += picture.pixel(100, y) == ColorBlack;
    EXPECT_EQ(rows, 4);  // two rails of two pixels
}

TEST_F(CurvedLines, StraightShotCornerRailsMeetAtMitres)
{
    const Canvas picture = DrawnCurve("pshot", {{100, 100}, {200, 100}, {200, 200}}, 1, 0);
    // Outer rail: along y = 99 and x = 201, meeting at (201, 99); inner rail along 101 and 199.
    EXPECT_EQ(picture.pixel(201, 99), ColorBlack);
    EXPECT_EQ(picture.pixel(199, 101), ColorBlack);
    // The corner vertex itself stays white, so only the rails meet there, not the space between
    // them.
    EXPECT_EQ(picture.pixel(200, 100), ColorWhite);
    // Positions 110 to 189 check both legs away from their ends, where the mitre does not reach.
    for (int i = 110; i < 190; ++i) {
        EXPECT_EQ(picture.pixel(i, 99), ColorBlack) << i;
        EXPECT_EQ(picture.pixel(i, 101), ColorBlack) << i;
        EXPECT_EQ(picture.pixel(201, i), ColorBlack) << i;
        EXPECT_EQ(picture.pixel(199, i), ColorBlack) << i;
    }
}

TEST_F(CurvedLines, LineIntersectionAndItsSpecialCases)
{
    // Crossing lines give their meeting point: a horizontal and a vertical meet at (5, 10), and
    // the two diagonals at (5, 5).
    EXPECT_EQ(LineIntersection({0, 10}, {20, 10}, {5, 0}, {5, 30}), QPoint(5, 10));
    EXPECT_EQ(LineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), QPoint(5, 5));
    EXPECT_EQ(LineIntersection({0, 10}, {20, 10}, {0, 20}, {30, 20}), QPoint(20, 10));  // parallel: A2
    EXPECT_EQ(LineIntersection({-5, 5}, {5, -5}, {-5, -5}, {5, 5}), QPoint(5, -5));      // at (0, 0): A2
}

TEST_F(CurvedLines, SlopeMatchingMovesTheSecondRailAndAlwaysEnds)
{
    // The second rail slopes 6 in 10 and the first slopes 5 in 10. Matching moves only the second
    // rail's end point, to y 3 + 10 * 0.5 = 8, and keeps its start.
    QList<QPoint> first{{0, 0}, {10, 5}};
    QList<QPoint> second{{0, 3}, {10, 9}};
    MatchSegmentSlope(second, first);
    EXPECT_EQ(second.back(), QPoint(10, 8));

    // For steep segments the match runs on x. The first goes 3 in x per 10 in y, so the second,
    // starting at x 2, ends at x 2 + 3 = 5.
    QList<QPoint> steep{{0, 0}, {3, 10}};
    QList<QPoint> steepSecond{{2, 0}, {7, 10}};
    MatchSegmentSlope(steepSecond, steep);
    EXPECT_EQ(steepSecond.back(), QPoint(5, 10));

    // A first rail segment without length, and a second rail segment standing upright, leave the
    // point where it is instead of dividing by zero.
    QList<QPoint> point{{4, 4}, {4, 4}};
    QList<QPoint> any{{0, 0}, {3, 7}};
    MatchSegmentSlope(any, point);
    EXPECT_EQ(any.back(), QPoint(3, 7));
    QList<QPoint> flat{{0, 0}, {10, 1}};
    QList<QPoint> upright{{5, 0}, {5, 9}};
    MatchSegmentSlope(upright, flat);
    EXPECT_EQ(upright.back(), QPoint(5, 9));
    // A straight shot folding back on itself draws without hanging.
    EXPECT_GT(CountPainted(DrawnCurve("pshot", {{100, 100}, {150, 100}, {150, 100}, {100, 100}}, 1, 0)), 0);
}

TEST_F(CurvedLines, DribbleRunsOutStraightBeforeItsEndAtLargeScales)
{
    // Scale 8 checks that the straight run-out and the waves are measured in play units and scale
    // with the picture.
    for (double scale : {1.0, 8.0}) {
        const Canvas picture = DrawnCurve("pdribbel", {{20, 100}, {100, 100}, {180, 100}}, scale, 1, 0, 1);
        const int axis = Round(100 * scale);
        // Half the pen width plus one pixel of slack: 1 at scale 1, and 8 / 2 + 1 = 5 at scale 8.
        const int halfPen = Round(scale) / 2 + 1;
        // The last 8 units before the end lie on the line; waves stay further back.
        const QRect runOut(QPoint(Round(172 * scale), 0), QPoint(Round(180 * scale) - 1, picture.height() - 1));
        const QRect painted = PaintedBox(picture, runOut);
        EXPECT_GE(painted.top(), axis - halfPen) << scale;
        EXPECT_LE(painted.bottom(), axis + halfPen) << scale;
        // Between x 60 and 140 the dribble's waves must rise above that band, so a plain straight
        // line would fail here.
        const QRect waves(QPoint(Round(60 * scale), 0), QPoint(Round(140 * scale), picture.height() - 1));
        EXPECT_LT(PaintedBox(picture, waves).top(), axis - halfPen) << scale;
    }
}
