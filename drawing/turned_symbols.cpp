// The symbols that turn with the part's rotation: chairs and pop figures, and the turned labels.
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/dashed_arc.h"
#include "drawing/player_symbols.h"
#include "drawing/symbol_support.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString LabelFont = "Arial";
// Turned labels grow with the symbol size factor only up to 1.35.
constexpr double MaxLabelFactor = 1.35;
// Only black pixels of the turned label are copied, so this fill never reaches the image.
constexpr BgrColor OutsideBlue = 0xFF0000;  // pure blue, red in the low byte

// Draws the chair turned about the symbol centre: two legs, then the seat polygon from the given
// corners, then the position label. The settings made here stay on the canvas.
void DrawChairSymbol(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2,
                     double s, bool Ghost, const Colors& side, const QList<QPointF>& seat)
{
    const double l = SizeFactorOf(SizePercent);
    Image.pen.color = SymbolInkColor(color2);
    Image.pen.mode = PenMode::Copy;
    Image.font.name = LabelFont;
    Image.font.size = Round(10 * s * l);
    Image.brush.color = ColorWhite;
    Image.brush.style = BrushStyle::Solid;
    if (Ghost) {
        Image.brush.style = BrushStyle::Clear;
        Image.font.color = GhostColor;
        Image.pen.color = GhostColor;
    }
    auto at = [&](double dx, double dy) { return TurnedSymbolPoint(x, y, dx, dy, l, s, rotation); };
    for (double dx : {-9.5, 9.5}) {
        // Legs run at dx ±9.5 from dy 10.5, the bottom of the unturned 21-unit box, up to dy -4.5.
        const QPoint a = at(dx, 10.5), b = at(dx, -4.5);
        Image.moveTo(a.x(), a.y());
        Image.lineTo(b.x(), b.y());
    }
    Image.brush.color = SymbolFillColor(color, side);
    // An unfilled side draws the seat as an outline only; a ghost is always outline only.
    Image.brush.style = side.Filled ? BrushStyle::Solid : BrushStyle::Clear;
    if (Ghost) {
        Image.brush.style = BrushStyle::Clear;
        Image.brush.color = GhostColor;
    }
    QList<QPoint> corners;
    for (const QPointF& p : seat)
        corners.append(at(p.x(), p.y()));
    // The first corner is repeated at the end, so the six-sided seat passes seven points.
    corners.append(corners.front());
    Image.polygon(corners);
    Image.brush.style = BrushStyle::Clear;
    // Chairs take no custom text: the wrappers drop it, and only numbers 1 to 23 other than 13 get
    // a label.
    const QString label = PositionLabel(graphicnr);
    if (!label.isEmpty())
        DrawRotatedLabel(Image, label, x, y, Ghost, color2, rotation, l, s);
}

// Draws the pop figure: a thick arc for arms, a filled head circle, and an unturned label to the
// lower right. Its colour is the own or side colour, then black where needed, then ghost grey over
// all.
void DrawPopSymbol(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2,
                   const QString& tekst, double s, bool Ghost, const Colors& side)
{
    const double l = SizeFactorOf(SizePercent);
    Image.font.name = LabelFont;
    Image.font.size = Round(8 * s * l);
    Image.font.color = color2 > 0 ? color2 : ColorBlack;
    Image.pen.width = Round(3 * s);
    Image.pen.color = color != 0 ? color : side.Color;
    Image.brush.color = Image.pen.color;
    Image.brush.style = BrushStyle::Solid;
    // A white figure on white would vanish: it is drawn black there, as in black-and-white mode.
    const BgrColor under = Image.pixel(Round((x + 10.5) * s), Round((y + 10.5) * s));
    if (State().colours.blackAndWhite || (under == ColorWhite && Image.pen.color == ColorWhite)) {
        Image.pen.color = ColorBlack;
        Image.brush.color = ColorBlack;
        Image.font.color = ColorBlack;
    }
    if (Ghost) {
        Image.pen.color = GhostColor;
        Image.brush.color = GhostColor;
        Image.font.color = GhostColor;
    }
    // The arms centre is 7.5 units above the head centre before turning, so it swings round with
    // the rotation.
    const QPoint arms = TurnedSymbolPoint(x, y, 0, -7.5, l, s, rotation);
    const double half = 5 * l * s;
    DrawDashedArc(Image, rotation + 20, rotation + 160, arms.x() - half, arms.y() - half, arms.x() + half, arms.y() + half, false);
    Image.pen.width = 1;
    const QPointF head = TurnedSymbolPointF(x, y, 0, 0, l, s, rotation);
    const double radius = 6 * l * s;
    Image.ellipse(Round(head.x() - radius), Round(head.y() - radius), Round(head.x() + radius), Round(head.y() + radius));
    const QString label = PositionLabel(graphicnr);
    // Only an exact "##" hides this label; any other text still shows the position label, never
    // the text.
    if (tekst != NoSymbolLabel && !label.isEmpty()) {
        Image.brush.style = BrushStyle::Clear;
        // The label goes 6.5 l units right of and 3.5 l units below the centre, whatever the
        // rotation.
        Image.textOut(Round((x + 10.5 + 6.5 * l) * s), Round((y + 10.5 + 3.5 * l) * s), label);
    }
}

// Seat corners in units from the centre before turning: the offense seat has its top corners cut,
// the defense seat is a plain 15 by 18 rectangle.
const QList<QPointF> SixSidedSeat{{-2.5, -13.5}, {2.5, -13.5}, {7.5, -8.5}, {7.5, 4.5}, {-7.5, 4.5}, {-7.5, -8.5}};
const QList<QPointF> FourSidedSeat{{-7.5, -13.5}, {7.5, -13.5}, {7.5, 4.5}, {-7.5, 4.5}};

}  // namespace

void DrawOffenseChair(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString&, double Scale, bool Ghost)
{
    DrawChairSymbol(Image, x, y, SizePercent, rotation, graphicnr, color, color2, Scale, Ghost, State().colours.offense, SixSidedSeat);
}

void DrawDefenseChair(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString&, double Scale, bool Ghost)
{
    DrawChairSymbol(Image, x, y, SizePercent, rotation, graphicnr, color, color2, Scale, Ghost, State().colours.defense, FourSidedSeat);
}

void DrawOffensePop(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost)
{
    DrawPopSymbol(Image, x, y, SizePercent, rotation, graphicnr, color, color2, tekst, Scale, Ghost, State().colours.offense);
}

void DrawDefensePop(Canvas& Image, int x, int y, int SizePercent, int rotation, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost)
{
    DrawPopSymbol(Image, x, y, SizePercent, rotation, graphicnr, color, color2, tekst, Scale, Ghost, State().colours.defense);
}

// Draws the label black on a white square 21 units wide, turns that square, then sets each black
// pixel on the image in the ink colour.
void DrawRotatedLabel(Canvas& Image, const QString& Text, int x, int y, bool Ghost, int Color, int Rotation, double SizeFactor, double Scale)
{
    const double s = Scale;
    const double d = std::min(SizeFactor, MaxLabelFactor);
    const int side = Round(21 * s);
    // When 21 units round to 0 pixels there is no work picture, and nothing is drawn.
    if (side <= 0)
        return;
    Canvas work(side, side, ColorWhite);
    work.font.name = LabelFont;
    // Example at s 1 and d 1: a two-character label such as "1B" gets size 7 starting at x 5, a
    // one-character "P" size 9 at x 7.
    work.font.size = Text.size() > 1 ? Round(7 * s * d) : Round(9 * s * d);
    work.font.color = ColorBlack;
    if (Text.size() > 1)
        work.textOut(Round(s * (10.5 - 5.95 * d)), Round(s * (12.5 - 10 * d)), Text);
    else
        work.textOut(Round(s * (10.5 - 3.5 * d)), Round(s * (10.5 - 10 * d)), Text);
    // A full turn less the rotation, in radians, makes the label turn the same way as the points
    // from TurnedSymbolPoint.
    RotateBitmap(work, Round(work.width() / 2.0), Round(work.height() / 2.0), 2 * std::numbers::pi - Rotation * std::numbers::pi / 180);
    const BgrColor ink = Ghost ? GhostColor : (Color > 0 ? Color : ColorBlack);
    const int left = Round(x * s), top = Round(y * s);
    for (int row = 0; row < work.height(); ++row)
        for (int col = 0; col < work.width(); ++col) {
            if (work.pixel(col, row) != ColorBlack)
                continue;
            const int tx = left + col, ty = top + row;
            // Only pixels strictly inside the picture are set.
            if (tx > 0 && ty > 0 && tx < Image.width() && ty < Image.height())
                Image.setPixel(tx, ty, ink);
        }
}

void RotateBitmap(Canvas& Bitmap, int CX, int CY, double Angle)
{
    // Reads go to this copy, so pixels already written in the loop are never read back.
    const QImage source = Bitmap.image().copy();
    const double c = std::cos(Angle), s = std::sin(Angle);
    for (int row = 0; row < source.height(); ++row)
        for (int col = 0; col < source.width(); ++col) {
            const int dx = col - CX, dy = row - CY;
            // Each destination pixel takes the source pixel found by turning its offset from (CX,
            // CY) by Angle; offsets that land outside the source give OutsideBlue.
            const int sx = Round(dx * c - dy * s) + CX, sy = CY + Round(dx * s + dy * c);
            const bool inside = sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height();
            Bitmap.setPixel(col, row, inside ? FromRgb(source.pixel(sx, sy)) : OutsideBlue);
        }
}
