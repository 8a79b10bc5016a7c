/*
 * Draws the half-size field preview and its lines, and moves a shot ball's end point onto the
 * plate line or back line of the court. SnapToField maps court type 0..11 to one of six plate
 * geometries. It casts a line from the point along the given angle and tries the plate line first,
 * then the back line. The point stays unchanged when neither crossing falls within that line's x
 * range.
 */
#include "drawing/field_preview.h"

#include "drawing/court_types.h"
#include "platform/rounding.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// A sine at or below this counts as horizontal, and such a line is left unsnapped.
constexpr double HorizontalSine = 0.0001;

// The lines of the plate a shot ball is laid on, per pair of court types sharing a geometry.
struct PlateLines {
    int windowTop, windowBottom;
    int plateY, plateLeft, plateRight;
    int backY, backLeft, backRight;
};

constexpr std::array<PlateLines, 6> PlateLinesByGeometry{{
    {280, 390, 395, 179, 189, 415, 150, 220}, // 0, 3
    {315, 390, 393, 181, 187, 405, 156, 210}, // 1, 4
    {350, 402, 404, 182, 186, 412, 166, 200}, // 2, 5
    {280, 390, 395, 179, 189, 420, 165, 205}, // 6, 9
    {300, 390, 393, 180, 188, 415, 166, 202}, // 7, 10
    {345, 402, 406, 181, 187, 416, 168, 200}, // 8, 11
}};

int GeometryOfCourt(int CourtType)
{
    // 0-2 and 3-5 share the diamond sizes, 6-8 and 9-11 the plate-box sizes.
    const int layout = CourtType < 6 ? 0 : 3;
    // Court 4 gives 0 + 1 = 1; court 10 gives 3 + 1 = 4.
    return layout + CourtType % 3;
}

}  // namespace

void DrawFieldPreview(Canvas& Image, Fieldtype Colors, double Scale)
{
    Image.pen = CanvasPen{ColorBlack, 1, PenStyle::Solid, PenMode::Copy};
    Image.brush = CanvasBrush{Colors[0].Color, BrushStyle::Solid};
    Image.rectangle(0, 0, Image.width(), Image.height());
    PaintColorDiamond(Image, DiamondLayouts()[CourtLarge], Colors[0].Color, Colors[1].Color, 0, Scale);
}

void DrawFieldPreviewLines(Canvas& Image, Fieldtype Colors, double Scale)
{
    // The lines are black on a white slot 1 and white on any other colour.
    const BgrColor line = Colors[1].Color == ColorWhite ? ColorBlack : ColorWhite;
    const DiamondLayout& d = DiamondLayouts()[CourtLarge];
    Image.pen = CanvasPen{line, CourtThinWidth(Scale), PenStyle::Solid, PenMode::Copy};
    Image.brush.style = BrushStyle::Clear;
    const QRect circle = CourtBoxPixels(d.HomeCircle, Scale);
    Image.ellipse(circle.left(), circle.top(), circle.right(), circle.bottom());
    DrawCourtArc(Image, d.InfieldArc, Scale);
    const QRect mound = CourtBoxPixels(d.Mound, Scale);
    Image.ellipse(mound.left(), mound.top(), mound.right(), mound.bottom());
    DrawDiamondLines(Image, d, line, Scale);
    SetCourtEndState(Image, Scale);
}

QPoint SnapToField(int CourtType, int FromY, int X, int Y, int Angle)
{
    const QPoint unchanged(X, Y);
    if (CourtType < 0 || CourtType > 11)
        return unchanged;
    const PlateLines& row = PlateLinesByGeometry[GeometryOfCourt(CourtType)];
    // Only points inside the plate window, with Y greater than FromY, are snapped.
    if (Y < row.windowTop || Y > row.windowBottom || Y <= FromY)
        return unchanged;
    // The angle is in tenths of a degree: 900 is 90 degrees, so the sine is 1, m is 0 and x stays
    // the same.
    const double radians = Angle / 10.0 * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    if (std::abs(sine) <= HorizontalSine)
        return unchanged;
    const double m = std::cos(radians) / sine;
    int x = X - Round((row.plateY - Y) * m);
    if (x >= row.plateLeft && x <= row.plateRight)
        return QPoint(x, row.plateY);
    x = X - Round((row.backY - Y) * m);
    if (x >= row.backLeft && x <= row.backRight)
        return QPoint(x, row.backY);
    return unchanged;
}
