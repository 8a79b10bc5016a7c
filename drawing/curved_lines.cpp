/*
 * Draws curved play elements along a uniform cubic B-spline. ChainControlPoints adds a mirrored
 * point at each end of the vertex chain. CurveSampling picks the sample range from the point count
 * and scale, and BSplinePoint evaluates each sample in play units for the drawers to scale to
 * pixels. Loops and screens draw a solid curve, passes switch the pen every 3 units, and dribbles
 * draw alternating half circles. Each drawer restores the pen width SetLinePen returned and adds
 * an end mark when arrow is 0.
 */
#include "drawing/curved_lines.h"

#include "drawing/line_geometry.h"
#include "drawing/shot_lines.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Dribbles take this many samples per control point and per unit of rounded scale, finely enough
// to find chords of one half-circle diameter.
constexpr int DribbleSamplesPerPoint = 200;
// Dashes of a curved pass are 3 units long: the squared distance that ends one.
constexpr int PassDashSquared = 9;
// The dribble's run-out before the end grows with the scale up to this scale and keeps its
// length above it, so that it never shrinks to nothing or below.
constexpr double DribbleRunOutTopScale = 3.0;

QPoint Pixel(QPointF unitPoint, double s)
{
    return QPoint(Round(unitPoint.x() * s), Round(unitPoint.y() * s));
}

void LineToPixel(Canvas& Image, QPoint p)
{
    Image.lineTo(p.x(), p.y());
}

// Squared distance in play units, compared against squared limits so no root is needed.
int SquaredUnits(QPoint a, QPoint b)
{
    const int dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// Samples rounded in play units are used only for distance tests, not for drawing.
QPoint RoundedUnits(QPointF p)
{
    return QPoint(Round(p.x()), Round(p.y()));
}

using EndMark = void (*)(Canvas&, int, int, int, int, double);

// The arrow head or end bar on the chain's last segment, when arrow is 0.
void DrawChainEnd(Canvas& Image, const PlotPointList& Points, int arrow, double s, EndMark end = DrawArrowHead)
{
    // Points[n - 1] is the mirrored end, so the last real segment runs from Points[n - 3] to
    // Points[n - 2]; with n = 4 that is Points[1] to Points[2].
    const int n = int(Points.size());
    if (arrow == 0)
        end(Image, Points[n - 3].X, Points[n - 3].Y, Points[n - 2].X, Points[n - 2].Y, s);
}

// Run and screen: a polyline through the samples from the chain's start to its end; the end
// mark differs.
void DrawSolidCurve(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double s, bool Ghost,
                    EndMark end)
{
    // The width in effect on entry is returned and restored at the end.
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    const CurveSampling c(Points, s, CurveSamplesPerPoint);
    // Points[1] is the first real vertex; the spline's own ends near the mirrored points are never
    // sampled.
    const QPoint start = Pixel(ChainPoint(Points, 1), s);
    Image.moveTo(start.x(), start.y());
    for (int i = c.first; i <= c.last; ++i)
        LineToPixel(Image, Pixel(BSplinePoint(i, c.n, c.N, Points), s));
    // The polyline is joined to the last real vertex, which the last sample does not reach.
    LineToPixel(Image, Pixel(ChainPoint(Points, c.n - 2), s));
    DrawChainEnd(Image, Points, arrow, s, end);
    Image.pen.width = entryWidth;
}

}  // namespace

QPointF ChainPoint(const PlotPointList& Points, int k)
{
    return QPointF(Points[k].X, Points[k].Y);
}

CurveSampling::CurveSampling(const PlotPointList& Points, double Scale, int perPoint)
{
    // Example: n = 4, Scale 1, perPoint 20 gives N = 80, first = 21 and last = 39. That keeps u =
    // i * n / N between 1.05 and 1.95, inside (1, n - 2), where all four weights fall on existing
    // points. A scale rounding to 0 counts as 1.
    n = int(Points.size());
    N = n * std::max(Round(Scale), 1) * perPoint;
    const int perControlPoint = n > 0 ? N / n : 0;
    first = perControlPoint + 1;
    last = N - 2 * perControlPoint - 1;
}

PlotPointList ChainControlPoints(const QList<QPoint>& Vertices)
{
    PlotPointList points;
    const qsizetype n = Vertices.size();
    if (n < 2)
        return points;
    // The mirror of the second vertex through the first: v0 = (10, 10) and v1 = (20, 10) give (0,
    // 10), so the curve ends at the real vertices with their own direction.
    AddPoint(2 * Vertices[0].x() - Vertices[1].x(), 2 * Vertices[0].y() - Vertices[1].y(), points);
    for (const QPoint& p : Vertices)
        AddPoint(p.x(), p.y(), points);
    AddPoint(2 * Vertices[n - 1].x() - Vertices[n - 2].x(), 2 * Vertices[n - 1].y() - Vertices[n - 2].y(), points);
    return points;
}

// The basis is centred on 0 and nonzero only for -2 < t < 2, e.g. 4/6 at t = 0; the weights of
// neighbouring points sum to 1.
double BSplineBasis(double t)
{
    if (t > -2 && t <= -1)
        return (t + 2) * (t + 2) * (t + 2) / 6;
    if (t > -1 && t <= 0)
        return (4 - 6 * t * t - 3 * t * t * t) / 6;
    if (t > 0 && t <= 1)
        return (4 - 6 * t * t + 3 * t * t * t) / 6;
    if (t > 1 && t < 2)
        return (2 - t) * (2 - t) * (2 - t) / 6;
    return 0;
}

QPointF BSplinePoint(int i, int n, int N, const PlotPointList& Points)
{
    // u is the sample's position in control-point indexes. The window from Round(u) - 2 covers
    // every j with |j - u| < 2; the extra terms weigh 0. Example: u = 1.05 gives j from 0 to
    // min(4, n - 1).
    const double u = (double(i) / N) / (1.0 / n);
    const int j0 = Round(u) - 2;
    double x = 0, y = 0;
    for (int j = std::max(j0, 0); j <= std::min(j0 + 5, n - 1); ++j) {
        const double w = BSplineBasis(j - u);
        x += Points[j].X * w;
        y += Points[j].Y * w;
    }
    return QPointF(x, y);
}

void DrawCurvedElement(Canvas& Image, const QString& Type, const PlotPointList& Points, int thickness, int rotation, int arrow,
                       int graphicnr, int color, double Scale, bool Ghost)
{
    // A chain has at least its two mirrored ends and two vertices; anything less has no curve.
    if (Points.size() < 4)
        return;
    // Type names are compared in lower case; an unknown type draws nothing.
    const QString type = Type.toLower();
    const double s = Scale;
    // Above Scale 1.9 the pen is widened to the rounded scale; after the element is drawn it is
    // left at width 1, whatever it was on entry.
    if (s > 1.9)
        Image.pen.width = Round(s);
    if (type == "pshot")
        DrawShotLine(Image, Points, thickness, rotation, arrow, color, s, Ghost);
    else if (type == "ploop")
        DrawCurvedLoop(Image, Points, thickness, arrow, color, s, Ghost);
    else if (type == "pscreen")
        DrawCurvedScreen(Image, Points, thickness, arrow, color, s, Ghost);
    else if (type == "ppass")
        DrawCurvedPass(Image, Points, thickness, arrow, color, s, Ghost);
    else if (type == "pdribbel")
        DrawCurvedDribbel(Image, Points, thickness, arrow, color, s, Ghost);
    else if (type == "pfast")
        DrawCurvedFastLine(Image, Points, thickness, arrow, color, s, Ghost);
    else if (type == "pback")
        DrawCurvedBackLine(Image, Points, thickness, arrow, color, s, Ghost);
    Image.pen.width = 1;
}

void DrawCurvedLoop(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    // A loop ends in an arrow head, a screen in an end bar.
    DrawSolidCurve(Image, Points, thickness, arrow, color, Scale, Ghost, DrawArrowHead);
}

void DrawCurvedScreen(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    DrawSolidCurve(Image, Points, thickness, arrow, color, Scale, Ghost, DrawEndBar);
}

void DrawCurvedPass(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    const CurveSampling c(Points, s, CurveSamplesPerPoint);
    const QPoint end = RoundedUnits(ChainPoint(Points, c.n - 2));
    bool penDown = true;
    // The anchor is where the current dash or gap started, in rounded play units.
    QPoint anchor = RoundedUnits(ChainPoint(Points, 1));
    const QPoint start = Pixel(ChainPoint(Points, 1), s);
    Image.moveTo(start.x(), start.y());
    for (int i = c.first; i <= c.last; ++i) {
        const QPointF sample = BSplinePoint(i, c.n, c.N, Points);
        const QPoint p = Pixel(sample, s);
        if (penDown)
            Image.lineTo(p.x(), p.y());
        else
            Image.moveTo(p.x(), p.y());
        const QPoint r = RoundedUnits(sample);
        // Moving more than 3 units from the anchor starts a new dash or gap. From anchor (0, 0),
        // sample (3, 1) gives 10 > 9 and switches the pen.
        if (SquaredUnits(anchor, r) > PassDashSquared) {
            anchor = r;
            penDown = !penDown;
        }
        // The last 3 units before the end are always drawn.
        if (SquaredUnits(r, end) < PassDashSquared)
            penDown = true;
    }
    LineToPixel(Image, Pixel(ChainPoint(Points, c.n - 2), s));
    DrawChainEnd(Image, Points, arrow, s);
    Image.pen.width = entryWidth;
}

void DrawCurvedDribbel(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    const CurveSampling c(Points, s, DribbleSamplesPerPoint);
    // r is the half-circle radius in pixels; a chord is used once it reaches 2r, the diameter.
    const double r = 2 * s;
    const QPoint start = RoundedUnits(ChainPoint(Points, 1));
    const QPoint end = RoundedUnits(ChainPoint(Points, c.n - 2));
    const double runOutScale = std::min(s, DribbleRunOutTopScale);
    // The run-out is a squared distance that peaks at Scale 3. Scale 1 gives 100 (the last 10
    // units straight), Scale 2 gives 160, and Scale 3 and above give 180.
    const double runOut = (12 - 2 * runOutScale) * 10 * runOutScale;
    // The dribble starts straight and turns wavy once it is more than 10 * s squared units from
    // the start, about 3.2 units at Scale 1.
    bool straight = true, side = true;
    QPointF saved = ChainPoint(Points, 1);
    const QPoint first = Pixel(saved, s);
    Image.moveTo(first.x(), first.y());
    for (int i = c.first; i <= c.last; ++i) {
        const QPointF sample = BSplinePoint(i, c.n, c.N, Points);
        const QPointF a = saved * s, b = sample * s;
        if (straight) {
            LineToPixel(Image, Pixel(sample, s));
        } else if (std::hypot(b.x() - a.x(), b.y() - a.y()) >= 2 * r) {
            // A half circle over the chord from the saved point, on alternate sides.
            const int deg = Round(LineAngle(a.x(), a.y(), b.x(), b.y()) * 180 / std::numbers::pi);
            // The half circle is centred on the chord's midpoint; the two angle ranges are the
            // opposite halves round the chord's direction, so successive arcs alternate sides.
            const QPointF m = (a + b) / 2;
            if (side)
                DrawArc(Image, Round(m.x()), Round(m.y()), deg + 180, deg + 360, r);
            else
                DrawArc(Image, Round(m.x()), Round(m.y()), deg, deg + 180, r);
            side = !side;
            const QPoint p = Pixel(sample, s);
            // The pen moves to the sample without a line, so the next arc starts where this chord
            // ended.
            Image.moveTo(p.x(), p.y());
            saved = sample;
        }
        const QPoint rounded = RoundedUnits(sample);
        if (straight && SquaredUnits(start, rounded) > 10 * s) {
            saved = sample;
            straight = false;
        }
        // This test runs after the one above, so near the end it overrides it on each sample and
        // the line stays straight to the end.
        if (SquaredUnits(end, rounded) <= runOut) {
            saved = sample;
            straight = true;
        }
    }
    // Joins the last drawn point to the last real vertex before the end mark.
    LineToPixel(Image, Pixel(ChainPoint(Points, c.n - 2), s));
    DrawChainEnd(Image, Points, arrow, s);
    Image.pen.width = entryWidth;
}

void DrawCurvedFastLine(Canvas&, const PlotPointList&, int, int, int, double, bool)
{
    // Fast lines are stored but have no drawing.
}

void DrawCurvedBackLine(Canvas&, const PlotPointList&, int, int, int, double, bool)
{
    // Back lines are stored but have no drawing.
}
