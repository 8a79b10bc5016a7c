/*
 * Supplies what the symbol renderers share: position labels, the choice between a position label
 * and a custom text, colours read from the program state, size and pen-width rules, and turning
 * points about a symbol's centre pixel. The colour helpers read State() on each call, so
 * black-and-white mode takes effect at the next drawing.
 */
#include "drawing/symbol_support.h"

#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/straight_lines.h"
#include "platform/rounding.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace {
// Indexed by player number minus 1; entry 13 is empty, so number 13 gets no label.
const QStringList PositionLabels{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "RC", "LC", "R",
                                 "",  "1", "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"};
constexpr int LabelLength = 3;
constexpr double FacingLength = 21;
constexpr double SymbolCentre = 10.5;
}  // namespace

const QString NoSymbolLabel = "##";

QString PositionLabel(int number)
{
    if (number < 1 || number > PositionLabels.size())
        return QString();
    return PositionLabels[number - 1];
}

SymbolLabel ChooseSymbolLabel(int graphicnr, const QString& tekst)
{
    const QString pos = PositionLabel(graphicnr).left(LabelLength);
    QString txt = tekst.isEmpty() ? pos : tekst.left(LabelLength);
    if (txt == NoSymbolLabel)
        txt.clear();
    // A text is custom only if the 3-character cut leaves it unchanged and it differs from the
    // position label. "Bob" is custom. "Robert" cuts to "Rob" and falls through to the position
    // label. A text equal to the position label shows as that label.
    if (txt == tekst && txt != pos)
        return {txt, true};
    // A "##" text hides the label; an empty text reaches the last line and shows the position
    // label.
    if (tekst == NoSymbolLabel)
        return {};
    return {pos, false};
}

BgrColor SymbolInkColor(int color2)
{
    if (State().colours.blackAndWhite)
        return ColorBlack;
    return color2 > 0 ? color2 : ColorBlack;
}

BgrColor SymbolFillColor(int color, const Colors& side)
{
    if (State().colours.blackAndWhite)
        return ColorWhite;
    return color != 0 ? color : side.Color;
}

double SizeFactorOf(int SizePercent)
{
    return (SizePercent == 0 ? 100 : SizePercent) / 100.0;
}

void WidenSymbolPen(Canvas& Image, double sl)
{
    if (sl > 1.9 && Round(sl) > Image.pen.width)
        Image.pen.width = Round(sl);
    if (Image.pen.width < 1)
        Image.pen.width = 1;
}

int WholeStepPenWidth(double Scale)
{
    int width = std::max(Round(Scale), 1);
    // Example: Scale 2.05 gives 2, while Scale 2.3 exceeds 2.1 and gives 3 where Round alone gives
    // 2.
    if (Scale > Trunc(Scale) + 0.1)
        width = Trunc(Scale) + 1;
    return width;
}

QPointF TurnedSymbolPointF(int x, int y, double dx, double dy, double l, double Scale, int rotation)
{
    // The centre is rounded before turning, so all points of one symbol pivot about the same
    // pixel.
    const int cxp = Round((x + SymbolCentre) * Scale), cyp = Round((y + SymbolCentre) * Scale);
    const double px = (x + SymbolCentre + dx * l) * Scale - cxp;
    const double py = (y + SymbolCentre + dy * l) * Scale - cyp;
    const double r = rotation * std::numbers::pi / 180;
    // Example: rotation 90 maps an offset straight above the centre to the same distance right of
    // it.
    return QPointF(px * std::cos(r) - py * std::sin(r) + cxp, py * std::cos(r) + px * std::sin(r) + cyp);
}

QPoint TurnedSymbolPoint(int x, int y, double dx, double dy, double l, double Scale, int rotation)
{
    const QPointF p = TurnedSymbolPointF(x, y, dx, dy, l, Scale, rotation);
    return QPoint(Round(p.x()), Round(p.y()));
}

int SymbolColor(const QString& SymbolName)
{
    static const QStringList offense{"Otriangl", "Circlef", "Ochair", "Circle", "Osquare", "Opop"};
    static const QStringList defense{"Triangle", "Triangf", "Dchair", "Dcircle", "Dsquare", "Dpop"};
    if (offense.contains(SymbolName))
        return State().colours.offense.Color;
    if (defense.contains(SymbolName))
        return State().colours.defense.Color;
    return 0;
}

void DrawFacingArrow(Canvas& Image, int x, int y, int thickness, int rotation, int arrow, double Scale, bool Ghost)
{
    const double r = rotation * std::numbers::pi / 180;
    const int x1 = x + 11, y1 = y + 11;
    // Rotation 0 points straight up, since y grows downward; rotation 90 points right.
    const int x2 = Round(x + 11 + FacingLength * std::sin(r)), y2 = Round(y + 11 - FacingLength * std::cos(r));
    // arrow - 2 maps arrow 2 to 0, the value for which DrawLoopLine draws its head in the end
    // pass.
    DrawLoopLine(Image, x1, y1, x2, y2, thickness, arrow - 2, ColorBlack, Scale, true, Ghost);
    DrawLoopLine(Image, x1, y1, x2, y2, thickness, arrow - 2, ColorBlack, Scale, false, Ghost);
}

int AdjustSymbolColor(int, const QString&, int colour)
{
    return colour;
}

void SportStartupHook()
{
    // This sport needs nothing at start-up.
}
