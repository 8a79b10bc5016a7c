/*
 * Shared pieces the line renderers build on: an angle from two points, arrow heads and end bars at
 * a segment's end, arcs drawn as one-degree polylines from a cached cosine and sine table, and the
 * pen set-up whose return value the caller restores. Every coordinate goes through Round after
 * scaling, so all results are whole pixels.
 */
#include "drawing/line_geometry.h"

#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "platform/rounding.h"

#include <QPointF>
#include <cmath>
#include <vector>
#include <numbers>

namespace {
constexpr double HeadLength = 7.0;      // units, also half the end bar
constexpr double HeadSpread = std::numbers::pi / 6;  // 30 degrees on each side
constexpr double DegToRad = std::numbers::pi / 180;
}  // namespace

int ScaledPixel(double v, double Scale)
{
    return Round(v * Scale);
}

double LineAngle(double xa, double ya, double xb, double yb)
{
    // Verticality is judged at 1/100 precision, so near-equal x values never divide by a tiny
    // difference; identical points give 0.
    if (Round(100 * xa) == Round(100 * xb)) {
        if (Round(100 * ya) == Round(100 * yb))
            return 0;
        return yb < ya ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    }
    // With xa - xb as the divisor and y growing downwards, the angle grows counter-clockwise on
    // screen. atan stays within -pi/2 to pi/2, so the direction along the segment is lost.
    return std::atan((yb - ya) / (xa - xb));
}

void DrawArrowHead(Canvas& Image, int A, int B, int C, int D, double Scale)
{
    const int length = Round(HeadLength * Scale);
    const double theta = LineAngle(A * Scale, B * Scale, C * Scale, D * Scale);
    const int tx = Round(C * Scale), ty = Round(D * Scale);
    for (double phi : {theta + HeadSpread, theta - HeadSpread}) {
        const int dx = Round(length * std::cos(phi)), dy = Round(length * std::sin(phi));
        Image.moveTo(tx, ty);
        // Because the angle has lost the direction, the side the strokes go to is chosen by
        // comparing C with A. Example: A = 0, C = 10 and B = D = 0 give theta 0, and both strokes
        // run back to the left.
        if (C >= A)
            Image.lineTo(tx - dx, ty + dy);
        else
            Image.lineTo(tx + dx, ty - dy);
    }
}

void DrawEndBar(Canvas& Image, int A, int B, int C, int D, double Scale)
{
    const int length = Round(HeadLength * Scale);
    // Adding pi/2 makes the bar perpendicular; it is drawn symmetric about the end point, so the
    // lost direction does not matter.
    const double phi = LineAngle(A * Scale, B * Scale, C * Scale, D * Scale) + std::numbers::pi / 2;
    const int dx = Round(length * std::cos(phi)), dy = Round(length * std::sin(phi));
    const int cx = Round(C * Scale), cy = Round(D * Scale);
    Image.moveTo(cx - dx, cy + dy);
    Image.lineTo(cx + dx, cy - dy);
}

namespace {

// Cosine and sine of whole degrees over the range the arcs use, computed once with the same
// expression as elsewhere, so that the points come out exactly as without the table.
struct DegreeTable {
    // -720 to 1080 degrees makes 1801 entries in each table; any degree outside this range is
    // computed directly.
    static constexpr int Low = -720, High = 1080;
    std::vector<double> cosines, sines;
    DegreeTable()
    {
        for (int d = Low; d <= High; ++d) {
            cosines.push_back(std::cos(d * DegToRad));
            sines.push_back(std::sin(d * DegToRad));
        }
    }
};

QPointF DegreePoint(int degrees)
{
    // A function-local static, built on first use.
    static const DegreeTable table;
    if (degrees < DegreeTable::Low || degrees > DegreeTable::High)
        return QPointF(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad));
    return QPointF(table.cosines[degrees - DegreeTable::Low], table.sines[degrees - DegreeTable::Low]);
}

}  // namespace

void DrawArc(Canvas& Image, int CX, int CY, int FromDeg, int ToDeg, double Radius)
{
    auto point = [&](int degrees) {
        const QPointF unit = DegreePoint(degrees);
        return QPoint(Round(CX + Radius * unit.x()), Round(CY - Radius * unit.y()));
    };
    // The arc runs from one degree before FromDeg to one degree after ToDeg. Y is subtracted
    // because screen y grows downwards.
    const QPoint start = point(FromDeg - 1);
    Image.moveTo(start.x(), start.y());
    for (int d = FromDeg; d <= ToDeg + 1; ++d) {
        const QPoint p = point(d);
        Image.lineTo(p.x(), p.y());
    }
}

int SetLinePen(Canvas& Image, int thickness, int color, bool Ghost)
{
    const int entryWidth = Image.pen.width;
    Image.pen.color = color;
    // The new width is a multiple of the width at entry, so each call without restoring multiplies
    // it again; the caller puts back the returned width.
    Image.pen.width = entryWidth * (thickness == 0 ? 1 : thickness);
    if (State().colours.blackAndWhite)
        Image.pen.color = GrayColor(color);
    if (Ghost)
        Image.pen.color = GhostColor;
    Image.pen.mode = PenMode::Copy;
    return entryWidth;
}
