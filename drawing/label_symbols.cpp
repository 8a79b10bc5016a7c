// The upright symbols with a label: circles, triangles, squares and crosses.
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/player_symbols.h"
#include "drawing/symbol_support.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

const QString LabelFont = "Arial";
// Side in play units of the square box a symbol is laid out in. The inset 11 - 11l pulls the shape
// toward the centre as the size factor drops. Example: l = 0.5 gives an inset of 5.5, so a circle
// spans 5.5 to 15.5 units.
constexpr double Box = 21;

// Label offsets k (units, times l) by player number.
double CircleLabelOffset(int number)
{
    // The value is a horizontal offset in units, later multiplied by the size factor l and the
    // scale; any number not listed takes the default.
    switch (number) {
    case 1: case 2: case 12: return 7;
    case 3: case 4: case 5: case 7: case 23: return 5;
    case 6: case 8: case 9: case 10: case 11: return 4;
    default: return 8;  // 14 to 22
    }
}

double TriangleLabelOffset(int number)
{
    // Same role as the circle offsets, but for the triangle's label, and with a half-unit value
    // for 23.
    switch (number) {
    case 1: case 2: case 12: return 8;
    case 3: case 6: case 8: case 11: return 5;
    case 4: case 5: case 7: return 6;
    case 9: case 10: return 4;
    case 23: return 5.5;
    default: return 9;  // 13 to 22
    }
}

// Shrinks the font while the text breaks one of the size rules. A step of at least one point,
// and no shrinking below a size of 1, so that the fitting ends at every scale.
template <class TooLarge>
QSize FitLabel(Canvas& Image, const QString& text, double s, TooLarge tooLarge)
{
    const int step = std::max(Round(s), 1);
    QSize extent = Image.textExtent(text);
    // The extent is measured again after every step because the predicate works on pixel sizes.
    // Example: at s = 2.4 each step takes 2 points off the font.
    while (Image.font.size > 0 && tooLarge(extent.width(), extent.height())) {
        Image.font.size -= step;
        extent = Image.textExtent(text);
    }
    return extent;
}

enum class UprightShape { Circle, Square };

// Draws a circle or a square, filled or outlined, and then its label; the offense and defense
// wrappers differ only in the side colours they pass.
void DrawUprightSymbol(Canvas& Image, UprightShape shape, int x, int y, int SizePercent, int graphicnr, int color, int color2,
                       int transparent, const QString& tekst, double s, bool Ghost, const Colors& side)
{
    const double l = SizeFactorOf(SizePercent);
    Image.brush.color = SymbolFillColor(color, side);
    // The shape is filled only when the side asks for it and the symbol is not a ghost; a ghost is
    // drawn as an outline only.
    Image.brush.style = side.Filled && !Ghost ? BrushStyle::Solid : BrushStyle::Clear;
    Image.pen.color = SymbolInkColor(color2);
    Image.pen.mode = PenMode::Copy;
    Image.font.name = LabelFont;
    // The label font is 7 points at scale 1 and full size and grows with s and l: s = 2 with l =
    // 0.5 still gives 7.
    Image.font.size = Round(7 * s * l);
    Image.font.color = ColorBlack;
    const double inset = 11 - 11 * l;
    // Circles widen the pen by s x l. Squares only thicken the pen to the rounded scale once s is
    // above 1.9 and that is wider than the current pen, so small squares keep the entry width.
    if (shape == UprightShape::Circle) {
        WidenSymbolPen(Image, s * l);
    } else if (s > 1.9 && Round(s) > Image.pen.width) {
        Image.pen.width = Round(s);
    }
    if (Ghost) {
        Image.font.color = GhostColor;
        Image.pen.color = GhostColor;
    }
    // A transparent symbol skips the shape but still gets its label.
    if (transparent == 0) {
        if (shape == UprightShape::Circle) {
            Image.ellipse(Round((x + inset) * s), Round((y + inset) * s), Round((x + Box - inset) * s), Round((y + Box - inset) * s));
        } else {
            // Half-side 9.5 units around a centre at 10.5: at l = 1 the square spans 1 to 20
            // inside the 21-unit box.
            const double half = 9.5 * l;
            Image.rectangle(Round((x + 10.5 - half) * s), Round((y + 10.5 - half) * s), Round((x + 10.5 + half) * s),
                            Round((y + 10.5 + half) * s));
        }
    }
    Image.brush.style = BrushStyle::Clear;
    Image.font.color = Ghost ? GhostColor : SymbolInkColor(color2);
    // Squares use their own label inset, 10.5 - 10.5l, to match their centre at 10.5.
    const double labelInset = shape == UprightShape::Circle ? inset : 10.5 - 10.5 * l;
    const SymbolLabel label = ChooseSymbolLabel(graphicnr, tekst);
    if (label.custom) {
        // A custom label shrinks until it fits. It is too large when it is both wider and taller
        // than any of the three width/height pairs, or when it is wider than 18 units whatever its
        // height.
        const QSize e = FitLabel(Image, label.text, s, [&](int w, int h) {
            return (w > Round(17 * s * l) && h > Round(11 * s * l)) || (w > Round(15 * s * l) && h > Round(13 * s * l)) ||
                   (w > Round(13 * s * l) && h > Round(15 * s * l)) || w > Round(18 * s * l);
        });
        // The label is centred on labelInset + 11l. Adding 1 before halving rounds an odd extent
        // up; for example, a 5-pixel-wide label is moved left by 3.
        Image.textOut(Round((x + labelInset + 11 * l) * s) - Round((e.width() + 1) / 2.0),
                      Round((y + labelInset + 11 * l) * s) - Round((e.height() + 1) / 2.0), label.text);
    } else if (!label.text.isEmpty()) {
        Image.font.size = Round(7 * s * l);
        const double k = CircleLabelOffset(graphicnr);
        // Number labels use a fixed offset per number across and 5 units down, instead of
        // measuring the text.
        Image.textOut(Round((x + labelInset + k * l) * s), Round((y + labelInset + 5 * l) * s), label.text);
    }
    // The pen width goes back to 1 at the end, whatever it was on entry.
    Image.pen.width = 1;
}

// Apex at the top centre (x + 11) and base along the bottom of the inset box. The corner list ends
// on the apex again, so the polyline closes all three edges.
void DrawTriangleSymbol(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent,
                        const QString& tekst, double s, bool Ghost, const Colors& side)
{
    const double l = SizeFactorOf(SizePercent);
    const double inset = 11 - 11 * l;
    auto px = [&](double v) { return Round(v * s); };
    const QList<QPoint> corners{{px(x + 11), px(y + inset)},
                                {px(x + Box - inset), px(y + Box - inset)},
                                {px(x + inset), px(y + Box - inset)},
                                {px(x + 11), px(y + inset)}};
    // Fill pass, with a thin pen so that the outline pass alone gives the edge its width.
    Image.pen.color = SymbolFillColor(color, side);
    Image.brush.color = Image.pen.color;
    Image.brush.style = BrushStyle::Solid;
    // The fill is drawn only for a filled, non-ghost, non-transparent symbol; the pen width is
    // saved before the fill and put back after it.
    if (side.Filled && !Ghost && transparent == 0) {
        const int width = Image.pen.width;
        Image.pen.width = 1;
        Image.polygon(corners);
        Image.pen.width = width;
    }
    // Outline pass.
    Image.pen.mode = PenMode::Copy;
    // The pen is widened only after the fill, so only the outline pass draws the wide edge.
    WidenSymbolPen(Image, s * l);
    Image.font.name = LabelFont;
    Image.font.size = Round(7 * s * l);
    Image.font.color = ColorBlack;
    Image.pen.color = SymbolInkColor(color2);
    Image.brush.color = ColorWhite;
    Image.brush.style = BrushStyle::Solid;
    if (Ghost) {
        Image.brush.style = BrushStyle::Clear;
        Image.font.color = GhostColor;
        Image.pen.color = GhostColor;
    }
    if (transparent == 0)
        Image.polyline(corners);
    Image.brush.style = BrushStyle::Clear;
    Image.pen.width = 1;

    Image.font.color = Ghost ? GhostColor : SymbolInkColor(color2);
    const SymbolLabel label = ChooseSymbolLabel(graphicnr, tekst);
    if (label.custom) {
        const QSize e = FitLabel(Image, label.text, s, [&](int w, int h) {
            // The pairs form a stair from wide and flat to narrow and tall; the text is too large
            // when it exceeds any one pair in both width and height.
            static constexpr int limits[][2] = {{13, 5}, {12, 6}, {11, 7}, {10, 8}, {9, 9}, {8, 10}, {7, 11}};
            for (const auto& ab : limits)
                if (w > Round(ab[0] * s * l) && h > Round(ab[1] * s * l))
                    return true;
            return false;
        });
        // The label sits on the bottom of the triangle: its top is the inset top plus the scaled
        // box height minus the text height. A single character drops one more scaled unit.
        int top = Round((y + inset) * s) + Round(Box * s * l) - e.height();
        if (label.text.size() == 1)
            top += Round(s * l);
        Image.textOut(Round((x + 11) * s) - Round(e.width() / 2.0), top, label.text);
    } else if (!label.text.isEmpty()) {
        const double k = TriangleLabelOffset(graphicnr);
        // Number labels sit at the per-number offset across and 11 units down from the inset, at
        // the triangle's middle height.
        Image.textOut(Round((x + inset + k * l) * s), Round((y + inset + 11 * l) * s), label.text);
    }
}

// Crosses have no fill and no transparent case. The pen is black in black-and-white mode and the
// given colour otherwise, while the label takes the ink colour of color2.
void DrawCrossSymbol(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, const QString& tekst,
                     double s, bool Ghost)
{
    const double l = SizeFactorOf(SizePercent);
    WidenSymbolPen(Image, s * l);
    Image.pen.mode = PenMode::Copy;
    Image.pen.color = State().colours.blackAndWhite ? ColorBlack : color;
    Image.brush.style = BrushStyle::Clear;
    Image.font.name = LabelFont;
    Image.font.size = Round(8 * s * l);
    Image.font.color = SymbolInkColor(color2);
    if (Ghost) {
        Image.font.color = GhostColor;
        Image.pen.color = GhostColor;
    }
    // Centred 10 units from the corner: at l = 1 the plain cross spans 2 to 18 units on both axes.
    const double cx = x + 10, cy = y + 10;
    auto stroke = [&](double ax, double ay, double bx, double by) {
        Image.moveTo(Round(ax * s), Round(ay * s));
        Image.lineTo(Round(bx * s), Round(by * s));
    };
    const SymbolLabel label = ChooseSymbolLabel(graphicnr, tekst);
    if (label.text.isEmpty()) {
        stroke(cx - 8 * l, cy - 8 * l, cx + 8 * l, cy + 8 * l);
        stroke(cx + 8 * l, cy - 8 * l, cx - 8 * l, cy + 8 * l);
    } else {
        // A smaller cross up and to the left, the label beside it.
        stroke(cx - 10 * l, cy - 10 * l, cx + 4 * l, cy + 4 * l);
        stroke(cx + 6 * l, cy - 10 * l, cx - 10 * l, cy + 6 * l);
        // The label is placed right of the centre, at x + 11 + 5l, and 3l above the centre line.
        Image.textOut(Round((x + 11 + 5 * l) * s), Round((y + 10 - 3 * l) * s), label.text);
    }
    Image.pen.width = 1;
}

}  // namespace

// The offense and defense variants differ only in the side colours they read from program state.
void DrawOffenseCircle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawUprightSymbol(Image, UprightShape::Circle, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.offense);
}

void DrawDefenseCircle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawUprightSymbol(Image, UprightShape::Circle, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.defense);
}

void DrawOffenseSquare(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawUprightSymbol(Image, UprightShape::Square, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.offense);
}

void DrawDefenseSquare(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawUprightSymbol(Image, UprightShape::Square, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.defense);
}

void DrawOffenseTriangle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawTriangleSymbol(Image, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.offense);
}

void DrawDefenseTriangle(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, int transparent, const QString& tekst, double Scale, bool Ghost)
{
    DrawTriangleSymbol(Image, x, y, SizePercent, graphicnr, color, color2, transparent, tekst, Scale, Ghost, State().colours.defense);
}

// Both cross variants draw in the same way; no side colours are used.
void DrawOffenseCross(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost)
{
    DrawCrossSymbol(Image, x, y, SizePercent, graphicnr, color, color2, tekst, Scale, Ghost);
}

void DrawDefenseCross(Canvas& Image, int x, int y, int SizePercent, int graphicnr, int color, int color2, const QString& tekst, double Scale, bool Ghost)
{
    DrawCrossSymbol(Image, x, y, SizePercent, graphicnr, color, color2, tekst, Scale, Ghost);
}
