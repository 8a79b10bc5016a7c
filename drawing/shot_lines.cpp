#include "drawing/shot_lines.h"

#include "drawing/curved_lines.h"
#include "drawing/line_geometry.h"
#include "platform/rounding.h"

#include <QPointF>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double RailDistance = 1.49;   // units from the path to each rail
constexpr double TipBeyondEnd = 2.98;   // units from the path's end to the arrow tip
constexpr double VerticalSlope = 100000;

// The offset of a rail from a path running at angle theta, in pixels.
QPoint RailOffset(double theta, double s)
{
    const double phi = theta + std::numbers::pi / 2;
    return QPoint(Round(std::cos(phi) * RailDistance * s), Round(std::sin(phi) * RailDistance * s));
}

// One rail of the curved shot: sign -1 puts it at (-ox, +oy) from the path, +1 at (+ox, -oy).
void DrawCurvedRail(Canvas& Image, const PlotPointList& Points, double s, int sign)
{
    const int n = int(Points.size());
    auto offsetAlong = [&](QPointF from, QPointF to, bool leftward) {
        QPoint o = RailOffset(LineAngle(from.x(), from.y(), to.x(), to.y()), s);
        return leftward ? -o : o;
    };
    auto lineTo = [&](QPointF p, QPoint o, bool move) {
        const int x = Round(p.x() * s) + sign * o.x(), y = Round(p.y() * s) - sign * o.y();
        if (move)
            Image.moveTo(x, y);
        else
            Image.lineTo(x, y);
    };
    const QPointF p0 = ChainPoint(Points, 0), p1 = ChainPoint(Points, 1);
    lineTo(p1, offsetAlong(p0, p1, p1.x() < p0.x()), true);
    const CurveSampling c(Points, s, CurveSamplesPerPoint);
    QPointF prev = p1;
    for (int i = c.first; i <= c.last; ++i) {
        const QPointF sample = BSplinePoint(i, c.n, c.N, Points);
        lineTo(sample, offsetAlong(prev, sample, Round(100 * sample.x()) < Round(100 * prev.x())), false);
        prev = sample;
    }
    const QPointF end = ChainPoint(Points, n - 2), after = ChainPoint(Points, n - 1);
    lineTo(end, offsetAlong(end, after, after.x() < end.x()), false);
}

// The arrow head of a shot: its tip about 3 units beyond the end, between the rails' ends.
void DrawShotArrow(Canvas& Image, const PlotPointList& Points, int arrow, double s)
{
    if (arrow != 0)
        return;
    const int n = int(Points.size());
    const PlotPoint before = Points[n - 3], end = Points[n - 2];
    const double theta = LineAngle(before.X, before.Y, end.X, end.Y);
    int ax = Round(std::cos(theta) * TipBeyondEnd), ay = Round(std::sin(theta) * TipBeyondEnd);
    if (end.X < before.X) {
        ax = -ax;
        ay = -ay;
    }
    DrawArrowHead(Image, before.X, before.Y, end.X + ax, end.Y - ay, s);
}

struct RailSegment {
    QPoint a, b;
};

// The rail's corners: its first start, the meeting points of consecutive legs, its last end.
QList<QPoint> RailPoints(const QList<RailSegment>& legs, const QList<QPoint>* firstRail)
{
    QList<QPoint> points{legs.front().a};
    for (qsizetype j = 1; j < legs.size(); ++j) {
        points.append(LineIntersection(legs[j - 1].a, legs[j - 1].b, legs[j].a, legs[j].b));
        if (firstRail)
            MatchSegmentSlope(points, *firstRail);
    }
    points.append(legs.back().b);
    return points;
}

double Slope(QPoint a, QPoint b)
{
    if (std::abs(b.x() - a.x()) <= 0.01)
        return VerticalSlope;
    return double(b.y() - a.y()) / double(b.x() - a.x());
}

// Rise over run, infinite for a run of 0 (so that such a segment matches nothing).
double Ratio(int rise, int run)
{
    if (run == 0)
        return std::numeric_limits<double>::infinity();
    return double(rise) / double(run);
}

}  // namespace

void DrawShotLine(Canvas& Image, const PlotPointList& Points, int thickness, int rotation, int arrow, int color, double Scale, bool Ghost)
{
    if (rotation == 0)
        DrawStraightShot(Image, Points, thickness, arrow, color, Scale, Ghost);
    else if (rotation == 1)
        DrawCurvedShot(Image, Points, thickness, arrow, color, Scale, Ghost);
}

void DrawCurvedShot(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    DrawCurvedRail(Image, Points, Scale, -1);
    DrawCurvedRail(Image, Points, Scale, +1);
    DrawShotArrow(Image, Points, arrow, Scale);
    Image.pen.width = entryWidth;
}

void DrawStraightShot(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    const int n = int(Points.size());
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    QList<RailSegment> railA, railB;
    auto shifted = [](QPointF p, int dx, int dy) { return QPoint(Round(p.x() + dx), Round(p.y() + dy)); };
    for (int k = 1; k + 1 <= n - 2; ++k) {
        const QPointF p = ChainPoint(Points, k) * s, q = ChainPoint(Points, k + 1) * s;
        const QPoint o = RailOffset(LineAngle(p.x(), p.y(), q.x(), q.y()), s);
        const int side = p.x() > q.x() ? 1 : -1;
        railA.append({shifted(p, side * o.x(), -side * o.y()), shifted(q, side * o.x(), -side * o.y())});
        railB.append({shifted(p, -side * o.x(), side * o.y()), shifted(q, -side * o.x(), side * o.y())});
    }
    if (!railA.isEmpty()) {
        const QList<QPoint> pointsA = RailPoints(railA, nullptr);
        Image.polyline(pointsA);
        Image.polyline(RailPoints(railB, &pointsA));
    }
    DrawShotArrow(Image, Points, arrow, s);
    Image.pen.width = entryWidth;
}

QPoint LineIntersection(QPoint A1, QPoint A2, QPoint B1, QPoint B2)
{
    const double a = Slope(A1, A2), b = Slope(B1, B2);
    if (a == b)
        return A2;
    const double ca = A1.y() - a * A1.x(), cb = B1.y() - b * B1.x();
    const double x = (ca - cb) / (b - a), y = (b * ca - a * cb) / (b - a);
    const QPoint meet(Round(x), Round(y));
    return meet == QPoint(0, 0) ? A2 : meet;
}

void MatchSegmentSlope(QList<QPoint>& SecondRail, const QList<QPoint>& FirstRail)
{
    const qsizetype k = SecondRail.size() - 1;
    if (k < 1 || FirstRail.size() <= k)
        return;
    const QPoint a0 = FirstRail[k - 1], a1 = FirstRail[k];
    // A first-rail segment without length has no slope to match: the point stays.
    if (a0 == a1)
        return;
    const QPoint b0 = SecondRail[k - 1];
    QPoint& b1 = SecondRail[k];
    const int adx = a1.x() - a0.x(), ady = a1.y() - a0.y();
    const bool moveInY = adx != 0 && std::abs(ady) <= std::abs(adx);
    // Flat segments compare slopes and move in y; steep ones compare inverse slopes and move in x.
    const double target = moveInY ? double(ady) / adx : double(adx) / ady;
    auto difference = [&](QPoint p) {
        const int dx = p.x() - b0.x(), dy = p.y() - b0.y();
        return std::abs((moveInY ? Ratio(dy, dx) : Ratio(dx, dy)) - target);
    };
    const QPoint unit = moveInY ? QPoint(0, 1) : QPoint(1, 0);
    for (const QPoint step : {-unit, unit}) {
        while (difference(b1 + step) < difference(b1))
            b1 += step;
    }
}
