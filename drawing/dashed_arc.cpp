/*
 * Traces the arc one whole degree at a time on a circle about the box's centre, joining the
 * rounded points with lineTo, or with moveTo while a dashed arc's pen is up.
 */
#include "drawing/dashed_arc.h"

#include "platform/rounding.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {
constexpr int DashDegrees = 12;
}

void DrawDashedArc(Canvas& Image, int StartAngle, int EndAngle, double X1, double Y1, double X2, double Y2, bool Dashed)
{
    const double cx = (X1 + X2) / 2, cy = (Y1 + Y2) / 2;
    const double r = (std::abs(X2 - X1) + std::abs(Y2 - Y1)) / 2;
    if (StartAngle > EndAngle)
        std::swap(StartAngle, EndAngle);
    auto point = [&](int degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QPoint(Round(cx + r * std::cos(a)), Round(cy + r * std::sin(a)));
    };
    const QPoint start = point(StartAngle);
    Image.moveTo(start.x(), start.y());
    // A dashed arc starts with the pen up and turns it down at the first multiple of 12, so from 0
    // to 30 it draws from 0 to 11 and from 23 to 30.
    bool penDown = !Dashed;
    for (int a = StartAngle; a <= EndAngle; ++a) {
        if (Dashed && a % DashDegrees == 0)
            penDown = !penDown;
        const QPoint p = point(a);
        if (penDown)
            Image.lineTo(p.x(), p.y());
        else
            Image.moveTo(p.x(), p.y());
    }
}
