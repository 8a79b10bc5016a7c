#include "drawing/straight_lines.h"

#include "drawing/line_geometry.h"
#include "platform/rounding.h"

#include <QPointF>
#include <cmath>
#include <numbers>

namespace {

void StrokeRounded(Canvas& Image, QPointF from, QPointF to)
{
    Image.moveTo(Round(from.x()), Round(from.y()));
    Image.lineTo(Round(to.x()), Round(to.y()));
}

// The segment in pixels as doubles, and one step of the given length along it from start to end.
struct Walk {
    QPointF P, Q, step;
    double length = 0;
    Walk(int x1, int y1, int x2, int y2, double s, double stepLength)
        : P(x1 * s, y1 * s), Q(x2 * s, y2 * s)
    {
        const double theta = LineAngle(P.x(), P.y(), Q.x(), Q.y());
        step = QPointF(stepLength * std::cos(theta), -stepLength * std::sin(theta));
        // The angle is modulo pi: a segment running left steps the other way.
        if (P.x() > Q.x())
            step = -step;
        length = std::hypot(Q.x() - P.x(), Q.y() - P.y());
    }
};

// Run and screen: a straight stroke; the end differs.
void DrawStraight(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int color, double s, bool Body, bool Ghost,
                  bool endWanted, void (*end)(Canvas&, int, int, int, int, double))
{
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    if (Body) {
        Image.moveTo(ScaledPixel(x1, s), ScaledPixel(y1, s));
        Image.lineTo(ScaledPixel(x2, s), ScaledPixel(y2, s));
    } else if (endWanted) {
        end(Image, x1, y1, x2, y2, s);
    }
    Image.pen.width = entryWidth;
}

}  // namespace

void DrawLoopLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost)
{
    DrawStraight(Image, x1, y1, x2, y2, thickness, color, Scale, Body, Ghost, arrow == 0, DrawArrowHead);
}

void DrawScreenLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost)
{
    DrawStraight(Image, x1, y1, x2, y2, thickness, color, Scale, Body, Ghost, arrow == 0, DrawEndBar);
}

namespace {

// Pass and dribble: the body pass draws the patterned segment (nothing for a segment without
// length), the end pass the arrow head.
void DrawPatternedLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double s, bool Body,
                       bool Ghost, void (*pattern)(Canvas&, int, int, int, int, double))
{
    const int entryWidth = SetLinePen(Image, thickness, color, Ghost);
    if (!Body) {
        if (arrow == 0)
            DrawArrowHead(Image, x1, y1, x2, y2, s);
    } else {
        Image.pen.style = PenStyle::Solid;
        if (x1 != x2 || y1 != y2)
            pattern(Image, x1, y1, x2, y2, s);
    }
    Image.pen.width = entryWidth;
}

// Dashes and gaps each 1.5 h long; the run after the last dash is solid to the tip. Below a
// scale of 1/6 the dash length rounds to 0 and the dashes would never advance: such a tiny
// segment is drawn solid.
void PassPattern(Canvas& Image, int x1, int y1, int x2, int y2, double s)
{
    const int h = Round(3 * s);
    const Walk w(x1, y1, x2, y2, s, 1.5 * h);
    QPointF cur = w.P;
    if (w.length > 2 * h && h > 0) {
        StrokeRounded(Image, w.P, w.P + w.step);
        cur = w.P + w.step;
        double sum = 0;
        while (w.length - 6 * h > sum) {
            sum += 3 * h;
            cur += w.step;
            StrokeRounded(Image, cur, cur + w.step);
            cur += w.step;
        }
    }
    StrokeRounded(Image, cur, w.Q);
}

// Straight lead-in and lead-out with half circles of radius 2 s on alternate sides between them.
void DribblePattern(Canvas& Image, int x1, int y1, int x2, int y2, double s)
{
    const double r = 2 * s;
    const Walk w(x1, y1, x2, y2, s, 2 * r);
    const int deg = Round(LineAngle(w.P.x(), w.P.y(), w.Q.x(), w.Q.y()) * 180 / std::numbers::pi);
    QPointF cur = w.P;
    if (w.length > 2 * r && r > 0) {
        StrokeRounded(Image, w.P, w.P + w.step);
        cur = w.P + w.step / 2;
        double sum = 0;
        do {
            if (w.length - 4 * r > sum) {
                sum += 2 * r;
                cur += w.step;
                DrawArc(Image, Round(cur.x()), Round(cur.y()), deg, deg + 180, r);
            }
            if (w.length - 4 * r > sum) {
                sum += 2 * r;
                cur += w.step;
                DrawArc(Image, Round(cur.x()), Round(cur.y()), deg + 180, deg + 360, r);
            }
        } while (w.length - 8 * r > sum);
        cur += w.step / 2;
    }
    StrokeRounded(Image, cur, w.Q);
}

}  // namespace

void DrawPassLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost)
{
    DrawPatternedLine(Image, x1, y1, x2, y2, thickness, arrow, color, Scale, Body, Ghost, PassPattern);
}

void DrawDribbelLine(Canvas& Image, int x1, int y1, int x2, int y2, int thickness, int arrow, int color, double Scale, bool Body, bool Ghost)
{
    DrawPatternedLine(Image, x1, y1, x2, y2, thickness, arrow, color, Scale, Body, Ghost, DribblePattern);
}

void DrawBackLine(Canvas&, int, int, int, int, int, int, int, double, bool, bool)
{
    // Back lines are stored but have no drawing.
}

void DrawFastLine(Canvas&, int, int, int, int, int, int, int, double, bool, bool)
{
    // Fast lines are stored but have no drawing.
}
