/*
 * Draws the equipment symbols on a Canvas, taking unit coordinates that are multiplied by Scale
 * and rounded to pixels. Each public function sets the pen, brush and font it needs, so callers
 * need not prepare the canvas. Several leave canvas state changed behind them: the brush is left
 * Clear after balls and pylons, the pen width is left at WholeStepPenWidth(s) after the rack and
 * base, and it is reset to 1 after a cross sign. Black-and-white mode swaps colours for black or a
 * grey, and Ghost draws in GhostColor. Balls below scale 4 come from the midpoint circle walk
 * shared by the filled and outlined circles.
 */
#include "drawing/balls_equipment.h"

#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/symbol_support.h"
#include "platform/rounding.h"

#include <QPointF>

namespace {

// DrawBallShape compares 3 * s with 3 * LargeBallScale, so at scales of 4 and up the ball is a
// canvas ellipse 8 units across. Below that it is a pixel circle of radius Round(3 * s).
constexpr double LargeBallScale = 4;  // from here on a ball is an ellipse: 3 s >= 12
const QString CoachFont = "Arial";

// The midpoint circle walk: visits (i, j) for the octant from the top to the diagonal.
template <class Visit>
void MidpointWalk(int r, Visit visit)
{
    // d picks between a straight step (i up) and a diagonal step (i up, j down). For r = 3: d
    // starts at -3 and (0, 3) is visited, then d becomes 3. Next (1, 3) is visited, d becomes 5
    // and j drops to 2. The loop then ends at i = j = 2.
    int i = 0, j = r, d = 3 - 2 * r;
    if (r > 0) {
        do {
            visit(i, j);
            if (d < 0) {
                d += 4 * i + 6;
            } else {
                d += 4 * (i - j) + 10;
                --j;
            }
            ++i;
        } while (i < j);
    }
    // The diagonal point is visited here when the loop stops on it, as (2, 2) for r = 3. r = 0
    // yields only (0, 0), and a negative r yields nothing.
    if (i == j)
        visit(i, j);
}

// Paints column x from y1 to y2 inclusive, with the two ends given in either order.
void VerticalSpan(Canvas& Image, int x, int y1, int y2, BgrColor color)
{
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        Image.setPixel(x, y, color);
}

// Turns unit coordinates into pixels, rounding each coordinate on its own after multiplying by s.
QList<QPoint> Scaled(const QList<QPointF>& units, double s)
{
    QList<QPoint> out;
    for (const QPointF& p : units)
        out.append(QPoint(Round(p.x() * s), Round(p.y() * s)));
    return out;
}

void DrawBallShape(Canvas& Image, int x, int y, double s, bool outlineOnly)
{
    // The ellipse path ignores outlineOnly: whether it is filled follows the brush style the
    // caller set.
    if (3 * s >= 3 * LargeBallScale) {
        Image.ellipse(Round(s * (x + 7)), Round(s * (y + 7)), Round(s * (x + 15)), Round(s * (y + 15)));
        return;
    }
    // At s = 1 the small ball has radius 3 pixels about (Round(x + 10.5), Round(y + 10.5)); at s =
    // 2 the radius is 6.
    const int cx = Round(s * (x + 10.5)), cy = Round(s * (y + 10.5)), r = Round(3 * s);
    if (outlineOnly)
        DrawCircleOutline(Image, cx, cy, r);
    else
        DrawFilledCircle(Image, cx, cy, r);
}

}  // namespace

void DrawFilledCircle(Canvas& Image, int CX, int CY, int Radius)
{
    const BgrColor fill = Image.brush.color;
    // Each visited (i, j) fills four columns between the upper and lower arcs, which by the
    // circle's eightfold symmetry cover the whole disc.
    MidpointWalk(Radius, [&](int i, int j) {
        VerticalSpan(Image, CX + i, CY + j, CY - j, fill);
        VerticalSpan(Image, CX - i, CY + j, CY - j, fill);
        VerticalSpan(Image, CX + j, CY + i, CY - i, fill);
        VerticalSpan(Image, CX - j, CY + i, CY - i, fill);
    });
    // The ring is made of circles of radius Radius up to Radius + width - 1. A pen width of 3
    // gives three circles, and a width of 0 leaves the disc without a ring.
    for (int k = 0; k < Image.pen.width; ++k)
        DrawCircleOutline(Image, CX, CY, Radius + k);
}

void DrawCircleOutline(Canvas& Image, int CX, int CY, int Radius)
{
    // The pen width is read once before the walk, since each dot below changes it for a moment.
    const int width = Image.pen.width;
    MidpointWalk(Radius, [&](int i, int j) {
        // Each (i, j) gives eight symmetric points; at i = 0 or i = j some of them coincide and
        // are painted twice.
        const QPoint points[] = {{CX + i, CY + j}, {CX - i, CY + j}, {CX + i, CY - j}, {CX - i, CY - j},
                                 {CX + j, CY + i}, {CX - j, CY + i}, {CX + j, CY - i}, {CX - j, CY - i}};
        for (const QPoint& p : points) {
            // Pens narrower than 2 set single pixels.
            if (width < 2) {
                Image.setPixel(p.x(), p.y(), Image.pen.color);
                continue;
            }
            // A line of no length is a dot one wider than the pen.
            Image.pen.width = width + 1;
            Image.moveTo(p.x(), p.y());
            Image.lineTo(p.x(), p.y());
            Image.pen.width = width;
        }
    });
}

void DrawBall(Canvas& Image, int x, int y, int color, double Scale, bool Ghost)
{
    // A hollow ball: white fill and a ring in the given colour, or a black ring in black-and-white
    // mode.
    Image.brush.color = ColorWhite;
    Image.pen.color = State().colours.blackAndWhite ? ColorBlack : color;
    Image.brush.style = BrushStyle::Solid;
    Image.pen.mode = PenMode::Copy;
    // The ghost keeps only its ring, drawn in GhostColor through the outline-only path.
    if (Ghost) {
        Image.pen.color = GhostColor;
        Image.brush.style = BrushStyle::Clear;
    }
    DrawBallShape(Image, x, y, Scale, Ghost);
    // Leaves the brush Clear for whatever is drawn next.
    Image.brush.style = BrushStyle::Clear;
}

void DrawFilledBall(Canvas& Image, int x, int y, int color, double Scale, bool Ghost)
{
    // A filled ball: the given colour inside (black in black-and-white mode) with a black ring.
    // Unlike DrawBall, the ghost stays filled, in GhostColor.
    Image.brush.color = State().colours.blackAndWhite ? ColorBlack : color;
    Image.pen.color = ColorBlack;
    Image.brush.style = BrushStyle::Solid;
    Image.pen.mode = PenMode::Copy;
    if (Ghost) {
        Image.brush.color = GhostColor;
        Image.pen.color = GhostColor;
    }
    DrawBallShape(Image, x, y, Scale, false);
    Image.brush.style = BrushStyle::Clear;
}

void DrawRack(Canvas& Image, int x, int y, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    Image.pen.color = color;
    Image.brush.color = color;
    Image.brush.style = BrushStyle::Solid;
    Image.pen.mode = PenMode::Copy;
    if (State().colours.blackAndWhite)
        Image.pen.color = ColorBlack;
    if (Ghost) {
        Image.brush.style = BrushStyle::Clear;
        Image.pen.color = GhostColor;
        Image.font.color = GhostColor;
    }
    // The basket's outline stays one pixel wide whatever the scale.
    Image.pen.width = 1;
    // A U-shaped basket one unit thick with a flange at each top corner.
    const QList<QPointF> basket{{x - 1.0, y + 2.0},  {x + 4.0, y + 2.0},  {x + 4.0, y + 3.0},  {x + 2.0, y + 3.0},
                                {x + 2.0, y + 19.0}, {x + 20.0, y + 19.0}, {x + 20.0, y + 3.0}, {x + 18.0, y + 3.0},
                                {x + 18.0, y + 2.0}, {x + 23.0, y + 2.0}, {x + 23.0, y + 3.0}, {x + 21.0, y + 3.0},
                                {x + 21.0, y + 20.0}, {x + 1.0, y + 20.0}, {x + 1.0, y + 3.0},  {x - 1.0, y + 3.0},
                                {x - 1.0, y + 2.0}};
    Image.polygon(Scaled(basket, s));
    // The balls take the whole-step pen width for this scale, and that width stays on the canvas
    // after the rack.
    Image.pen.width = WholeStepPenWidth(s);
    // Four balls, hollow and filled in turn, each in its own 21-unit box. The first box at (x - 4,
    // y - 3) centres its ball at (x + 6.5, y + 7.5).
    DrawBall(Image, x - 4, y - 3, color, s, Ghost);
    DrawFilledBall(Image, x - 3, y + 3, color, s, Ghost);
    DrawBall(Image, x + 5, y + 4, color, s, Ghost);
    DrawFilledBall(Image, x + 4, y - 3, color, s, Ghost);
}

void DrawGoal(Canvas& Image, int x, int y, int rotation, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    // The symbol is turned half a revolution. Rotation 90 gives 270 and rotation 270 gives 90,
    // while 180 gives 360, since only sums above 360 wrap.
    const int turn = rotation + 180 > 360 ? rotation - 180 : rotation + 180;
    // Colour 0 means a white base.
    BgrColor colour = color == 0 ? ColorWhite : color;
    // A white base on white would vanish: it is drawn black there, as in black-and-white mode.
    const BgrColor under = Image.pixel(Round((x + 10.5) * s), Round((y + 10.5) * s));
    if (State().colours.blackAndWhite || (under == ColorWhite && colour == ColorWhite))
        colour = ColorBlack;
    // GhostColor overrides both colour rules above.
    if (Ghost)
        colour = GhostColor;
    Image.pen.color = colour;
    Image.brush.color = colour;
    Image.pen.width = 1;
    // The brush style is the one the canvas has: the diamond's fill follows the drawing before it.
    QList<QPoint> diamond;
    // The corners lie 4.5 units from the centre, and the first is repeated to close the outline.
    // Each corner is turned by TurnedSymbolPoint before scaling.
    for (const QPointF& corner : {QPointF(0, -4.5), QPointF(4.5, 0), QPointF(0, 4.5), QPointF(-4.5, 0), QPointF(0, -4.5)})
        diamond.append(TurnedSymbolPoint(x, y, corner.x(), corner.y(), 1, s, turn));
    Image.polygon(diamond);
    // The whole-step pen width for this scale stays on the canvas afterwards.
    Image.pen.width = WholeStepPenWidth(s);
}

void DrawPylon(Canvas& Image, int x, int y, int graphicnr, int color, double Scale, bool Ghost)
{
    const double s = Scale;
    // Colour 0 and black-and-white mode both give a black pylon.
    BgrColor colour = color == 0 || State().colours.blackAndWhite ? ColorBlack : color;
    if (Ghost)
        colour = GhostColor;
    Image.pen.color = colour;
    Image.brush.color = colour;
    Image.brush.style = BrushStyle::Solid;
    Image.pen.mode = PenMode::Copy;
    const int width = Image.pen.width;
    // A fractional scale adds one pixel to the pen: s = 1.3 rounds to 1, leaving 0.3 > 0.05, so
    // the pen widens. The width is restored at the end.
    if (s - Round(s) > 0.05)
        Image.pen.width = width + 1;

    QList<QPointF> triangle;
    QRectF base;  // left, top, right, bottom in units
    // True only for scales that round to 1 in tenths, about 0.95 up to 1.05.
    const bool unitScale = Round(10 * s) == 10;
    // Graphic 1, the tallest pylon, uses these units at every scale.
    if (graphicnr == 1) {
        triangle = {{x + 11.0, y + 1.0}, {x + 16.0, y + 20.0}, {x + 6.0, y + 20.0}};
        base = QRectF(QPointF(x + 3, y + 19), QPointF(x + 20, y + 21));
    } else if (graphicnr == 2 && unitScale) {
        triangle = {{x + 11.0, y + 3.0}, {x + 15.0, y + 18.0}, {x + 7.0, y + 18.0}};
        base = QRectF(QPointF(x + 5, y + 17), QPointF(x + 18, y + 19));
    } else if (graphicnr == 3 && unitScale) {
        triangle = {{x + 11.0, y + 6.0}, {x + 13.0, y + 16.0}, {x + 9.0, y + 16.0}};
        base = QRectF(QPointF(x + 7, y + 17), QPointF(x + 16, y + 18));
    } else if (graphicnr == 2 || graphicnr == 3) {
        // At other scales graphic 1's outline is shrunk by k about (x + 10, y + 10). With k = 1
        // these formulas give exactly graphic 1's triangle and base.
        const double k = graphicnr == 2 ? 0.75 : 0.5;
        const double cx = x + 10, cy = y + 10;
        triangle = {{cx + k, cy - 9 * k}, {cx + 6 * k, cy + 10 * k}, {cx - 4 * k, cy + 10 * k}};
        base = QRectF(QPointF(cx - 7 * k, cy + 9 * k), QPointF(cx + 10 * k, cy + 11 * k));
    }
    // Any other graphicnr draws nothing, though the canvas state set above still changes.
    if (!triangle.isEmpty()) {
        Image.polygon(Scaled(triangle, s));
        Image.rectangle(Round(base.left() * s), Round(base.top() * s), Round(base.right() * s), Round(base.bottom() * s));
    }
    Image.pen.width = width;
    Image.brush.style = BrushStyle::Clear;
}

void DrawCoach(Canvas& Image, int x, int y, int SizePercent, int color, double Scale, bool Ghost)
{
    // l is the size factor from SizePercent. The font size grows with both scale and size: s = 1
    // and l = 1 give 15.
    const double s = Scale, l = SizeFactorOf(SizePercent);
    Image.font.name = CoachFont;
    Image.font.size = Round(15 * s * l);
    Image.font.color = color;
    if (State().colours.blackAndWhite)
        Image.font.color = GrayColor(color);
    if (Ghost)
        Image.font.color = GhostColor;
    Image.pen.color = ColorBlack;
    Image.brush.style = BrushStyle::Clear;
    // The offsets place the letter about the box centre at 10.5 units; at s = 1 and l = 1 it
    // starts at (x + 4, y).
    Image.textOut(Round(s * (x + 10.5 - 6.5 * l)), Round(s * (y + 10.5 - 10.5 * l)), "C");
}

void DrawCrossSign(Canvas& Image, int x, int y, int SizePercent, int color, double Scale, bool Ghost)
{
    // f is the half-length of each arm in units, 8 at a size factor of 1.
    const double s = Scale, f = 8 * SizeFactorOf(SizePercent);
    // Above scale 1.9 the pen becomes at least Round(s) pixels wide, for example 2 at s = 2. A
    // wider pen already set is kept.
    if (s > 1.9 && Round(s) > Image.pen.width)
        Image.pen.width = Round(s);
    Image.pen.mode = PenMode::Copy;
    Image.pen.color = State().colours.blackAndWhite ? GrayColor(color) : color;
    Image.brush.style = BrushStyle::Clear;
    if (Ghost)
        Image.pen.color = GhostColor;
    // Two diagonals cross at (x + 10, y + 10). At s = 1 and l = 1 they run from (x + 2, y + 2) to
    // (x + 18, y + 18) and from (x + 18, y + 2) to (x + 2, y + 18).
    Image.moveTo(Round((x + 10 - f) * s), Round((y + 10 - f) * s));
    Image.lineTo(Round((x + 10 + f) * s), Round((y + 10 + f) * s));
    Image.moveTo(Round((x + 10 + f) * s), Round((y + 10 - f) * s));
    Image.lineTo(Round((x + 10 - f) * s), Round((y + 10 + f) * s));
    // The pen width is reset to 1, not to its width on entry.
    Image.pen.width = 1;
}
