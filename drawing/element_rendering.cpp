/*
 * Draws one part row by its lower-cased type, using a table of small callables that is built once;
 * each callable hands its renderer the Element fields that renderer takes. DrawPlayElement works
 * out the effective scale and the size percent. It passes a few diagonal or curved kinds at
 * moderate scales to DrawPlayElementSmooth, and looks every other type up in the table. The smooth
 * path copies the background around the element and enlarges it block by block. It then calls
 * DrawPlayElement again on the large canvas with x2 set to -1, so the second call cannot smooth
 * again, and shrinks the result back into place.
 */
#include "drawing/element_rendering.h"

#include "data/part_types.h"
#include "data/program_state.h"
#include "drawing/balls_equipment.h"
#include "drawing/downsample.h"
#include "data/play_space.h"
#include "drawing/player_symbols.h"
#include "drawing/render_state.h"
#include "drawing/straight_lines.h"
#include "drawing/symbol_support.h"
#include "drawing/text_element.h"
#include "platform/picture_memory.h"
#include "platform/rounding.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// Symbols carry their size percent in y2; a value outside 50..150 falls back to 100.
constexpr int MinSizePercent = 50;
constexpr int MaxSizePercent = 150;
// The smoothed path works on a window of 60 units from 15 units above and left of the element.
constexpr int SmoothWindow = 60;
constexpr int SmoothMargin = 15;

// Everything of a row the dispatch hands on, with the size percent and scale already worked out.
struct Element {
    // These are references to the caller's strings, so an Element must not outlive the
    // DrawPlayElement call that builds it.
    const QString& tekst;
    const QString& fontname;
    const QString& extra4;
    int x1, y1, x2, y2, thickness, rotation, arrow, graphicnr, color, color2, transparent;
    int size;   // size percent after the 50..150 check and the zoom
    double s;   // effective scale
    bool ghost;
};

using SymbolRenderer = void (*)(Canvas&, int, int, int, int, int, int, int, const QString&, double, bool);
using CrossRenderer = void (*)(Canvas&, int, int, int, int, int, int, const QString&, double, bool);
using TurnedRenderer = void (*)(Canvas&, int, int, int, int, int, int, int, const QString&, double, bool);
using LineRenderer = void (*)(Canvas&, int, int, int, int, int, int, int, double, bool, bool);

// The thick-outlined variants: a pen of Round(2 s), only the position label, the row's y2 as stored.
void DrawThickVariant(Canvas& Image, SymbolRenderer draw, const Element& e)
{
    // A scale of 1.5 gives a pen of 3; the width goes back to 1 afterwards, as every table path
    // leaves it.
    Image.pen.width = Round(2 * e.s);
    draw(Image, e.x1, e.y1, e.y2, e.graphicnr, e.color, e.color2, e.transparent, QString(), e.s, e.ghost);
    Image.pen.width = 1;
}

void DrawLine(Canvas& Image, LineRenderer draw, const Element& e, bool endSegment)
{
    // Every line kind calls its renderer with true; the end-segment kinds then call it a second
    // time with false over the same points.
    draw(Image, e.x1, e.y1, e.x2, e.y2, e.thickness, e.arrow, e.color, e.s, true, e.ghost);
    if (endSegment)
        draw(Image, e.x1, e.y1, e.x2, e.y2, e.thickness, e.arrow, e.color, e.s, false, e.ghost);
}

using Dispatch = std::function<void(Canvas&, const Element&)>;

const QHash<QString, Dispatch>& DispatchTable()
{
    // A function-local static filled by an immediately invoked lambda, so the table is built on
    // the first call only and reused after that.
    static const QHash<QString, Dispatch> table = [] {
        QHash<QString, Dispatch> t;
        // The four helpers capture t by reference and are used only inside this lambda, before t
        // is returned.
        auto symbol = [&](const char* type, SymbolRenderer draw) {
            t.insert(type, [draw](Canvas& I, const Element& e) {
                draw(I, e.x1, e.y1, e.size, e.graphicnr, e.color, e.color2, e.transparent, e.tekst, e.s, e.ghost);
            });
        };
        auto cross = [&](const char* type, CrossRenderer draw) {
            t.insert(type, [draw](Canvas& I, const Element& e) {
                draw(I, e.x1, e.y1, e.size, e.graphicnr, e.color, e.color2, e.tekst, e.s, e.ghost);
            });
        };
        auto turned = [&](const char* type, TurnedRenderer draw) {
            t.insert(type, [draw](Canvas& I, const Element& e) {
                draw(I, e.x1, e.y1, e.size, e.rotation, e.graphicnr, e.color, e.color2, e.tekst, e.s, e.ghost);
            });
        };
        // Each kind registers two keys, for example "pass" and "ppass"; only the "p" key draws as
        // an end segment.
        auto line = [&](const char* kind, LineRenderer draw) {
            t.insert(kind, [draw](Canvas& I, const Element& e) { DrawLine(I, draw, e, false); });
            t.insert(QString("p") + kind, [draw](Canvas& I, const Element& e) { DrawLine(I, draw, e, true); });
        };
        symbol("circle", DrawOffenseCircle);
        symbol("otriangl", DrawOffenseTriangle);
        cross("ocross", DrawOffenseCross);
        turned("ochair", DrawOffenseChair);
        symbol("osquare", DrawOffenseSquare);
        turned("opop", DrawOffensePop);
        symbol("triangle", DrawDefenseTriangle);
        symbol("dcircle", DrawDefenseCircle);
        cross("ncross", DrawDefenseCross);
        turned("dchair", DrawDefenseChair);
        symbol("dsquare", DrawDefenseSquare);
        turned("dpop", DrawDefensePop);
        // Balls, coach and equipment take no size from y2, except the coach, which gets the
        // checked size.
        t.insert("ball", [](Canvas& I, const Element& e) { DrawBall(I, e.x1, e.y1, e.color, e.s, e.ghost); });
        t.insert("ballf", [](Canvas& I, const Element& e) { DrawFilledBall(I, e.x1, e.y1, e.color, e.s, e.ghost); });
        t.insert("coach", [](Canvas& I, const Element& e) { DrawCoach(I, e.x1, e.y1, e.size, e.color, e.s, e.ghost); });
        t.insert("goal", [](Canvas& I, const Element& e) { DrawGoal(I, e.x1, e.y1, e.rotation, e.color, e.s, e.ghost); });
        t.insert("rack", [](Canvas& I, const Element& e) { DrawRack(I, e.x1, e.y1, e.color, e.s, e.ghost); });
        t.insert("pylon", [](Canvas& I, const Element& e) { DrawPylon(I, e.x1, e.y1, e.graphicnr, e.color, e.s, e.ghost); });
        t.insert("triangf", [](Canvas& I, const Element& e) { DrawThickVariant(I, DrawDefenseTriangle, e); });
        t.insert("circlef", [](Canvas& I, const Element& e) { DrawThickVariant(I, DrawOffenseCircle, e); });
        t.insert("cross", [](Canvas& I, const Element& e) { DrawCrossSign(I, e.x1, e.y1, e.size, e.color, e.s, e.ghost); });
        // Same thick pen as DrawThickVariant, but the cross sign renderer takes the checked size
        // and no fill colours.
        t.insert("crossf", [](Canvas& I, const Element& e) {
            I.pen.width = Round(2 * e.s);
            DrawCrossSign(I, e.x1, e.y1, e.size, e.color, e.s, e.ghost);
            I.pen.width = 1;
        });
        line("loop", DrawLoopLine);
        line("pass", DrawPassLine);
        line("dribbel", DrawDribbelLine);
        line("screen", DrawScreenLine);
        line("back", DrawBackLine);
        line("fast", DrawFastLine);
        // Text gets the row's own fields; the size percent worked out from y2 is not used.
        t.insert("text", [](Canvas& I, const Element& e) {
            DrawTextElement(I, e.tekst, e.fontname, e.extra4, e.x1, e.y1, e.thickness, e.arrow, e.color, e.color2, e.transparent, e.s,
                            e.ghost);
        });
        return t;
    }();
    return table;
}

// The kinds whose diagonal or curved shapes the smoothed path draws; chairs only when turned
// away from the right angles.
bool WantsSmoothing(const QString& type, int rotation)
{
    // These four kinds always want smoothing; the scale and x2 checks in DrawPlayElement still
    // apply.
    if (type == "opop" || type == "dpop" || type == "goal" || type == "pylon")
        return true;
    if (type != "ochair" && type != "dchair")
        return false;
    // A chair within 2 of a right angle counts as square: rotation 88 or 272 is drawn directly, 87
    // is smoothed.
    for (int square : {0, 90, 180, 270, 360})
        if (std::abs(rotation - square) <= 2)
            return false;
    return true;
}

}  // namespace

void DrawPlayElement(Canvas& Image, const QString& Type, const QString& Tekst, const QString& Fontname, const QString& Extra3,
                     const QString& Extra4, int x1, int y1, int x2, int y2, int thickness, int rotation, int arrow, int graphicnr,
                     int color, int color2, int tagnr, int level, int transparent, double Scale, bool Ghost)
{
    // Both the table renderers and the smooth path work with this scale, the caller's Scale times
    // the global zoom.
    const double s = Scale * State().zoomFactor;
    const QString type = Type.toLower();
    // The font style is cleared before every element, so a previous text row's style cannot carry
    // over.
    Image.font.style = 0;

    // y2 120 with zoom 1.5 gives 180; y2 40 falls back to 100 and then becomes 150.
    int size = y2;
    if (size < MinSizePercent || size > MaxSizePercent)
        size = 100;
    size = Round(size * State().zoomFactor);

    // An x2 of -1 marks the inner call from DrawPlayElementSmooth and stops a second smoothing.
    // The factor is 4 for a scale up to 1.11 and 2 above it: 1.0 gives 4, 1.5 gives 2.
    if (State().rendering.smoothElements && x2 != -1 && s >= 0.88 && s <= 2.0 && WantsSmoothing(type, rotation)) {
        DrawPlayElementSmooth(Image, Type, Tekst, Fontname, Extra3, Extra4, x1, y1, s <= 1.11 ? 4 : 2, size, thickness, rotation, arrow,
                              graphicnr, color, color2, tagnr, level, transparent, s, Ghost);
        return;
    }
    // Above 1.9 the pen widens with the scale, for example 2.4 gives 2.
    if (s > 1.9)
        Image.pen.width = Round(s);
    // The facing arrow is drawn first, so the symbol is painted over it.
    if ((arrow == 2 || arrow == 3) && IsSymbolType(type))
        DrawFacingArrow(Image, x1, y1, thickness, rotation, arrow, s, Ghost);

    const auto& table = DispatchTable();
    const auto it = table.constFind(type);
    // A type with no table entry draws nothing.
    if (it != table.constEnd()) {
        const Element e{Tekst, Fontname, Extra4, x1, y1, x2, y2, thickness, rotation, arrow, graphicnr, color, color2, transparent,
                        size, s, Ghost};
        (*it)(Image, e);
    }
    Image.pen.width = 1;
}

void DrawPlayElementSmooth(Canvas& Image, const QString& Type, const QString& Tekst, const QString& Fontname, const QString& Extra3,
                           const QString& Extra4, int x1, int y1, int Factor, int Size, int thickness, int rotation, int arrow,
                           int graphicnr, int color, int color2, int tagnr, int level, int transparent, double Scale, bool Ghost)
{
    const double s = Scale;
    // A size of 0 is treated as 100.
    if (Size == 0)
        Size = 100;
    // At scale 1.0 the window is 60 pixels square.
    const int side = Round(SmoothWindow * s);
    // The background starts white when the target image is narrower than the window, and black
    // otherwise.
    Canvas background(side, side, Image.width() < SmoothWindow ? ColorWhite : ColorBlack);

    // The window around the element, clipped to the play space.
    const int left = std::max(x1 - SmoothMargin, 0), top = std::max(y1 - SmoothMargin, 0);
    // The window runs from x1 - 15 to x1 + 45, clipped to the play space. With x1 5, left is 0 and
    // dl is 10, the part of the window cut off.
    const int right = std::min(x1 - SmoothMargin + SmoothWindow, PlayWidth), bottom = std::min(y1 - SmoothMargin + SmoothWindow, PlayHeight);
    const int dl = left - (x1 - SmoothMargin), dt = top - (y1 - SmoothMargin);
    const QRect target(QPoint(Round(left * s), Round(top * s)), QPoint(Round(right * s) - 1, Round(bottom * s) - 1));
    // This offset places the copied part inside the background when the window is clipped at the
    // left or top.
    const QPoint inWindow(Round(dl * s), Round(dt * s));
    background.copyRect(QRect(inWindow, target.size()), Image, target);

    // The background blown up block by block, then the element drawn over it at the larger scale.
    const int largeSide = Round(SmoothWindow * s * Factor);
    QImage blocks = NewPicture(largeSide, largeSide);
    for (int row = 0; row < largeSide; ++row) {
        // Each background pixel becomes a Factor by Factor block. The min keeps rounding from
        // reading past the last row or column: row 239 with factor 4 reads row 59.
        const int j = std::min(row / Factor, background.height() - 1);
        const QRgb* in = reinterpret_cast<const QRgb*>(background.image().constScanLine(j));
        QRgb* out = reinterpret_cast<QRgb*>(blocks.scanLine(row));
        for (int col = 0; col < largeSide; ++col)
            out[col] = in[std::min(col / Factor, background.width() - 1)];
    }
    Canvas large(blocks);
    // The blocks were painted with a solid brush and a pen of their colour; the element finds them so.
    const BgrColor last = background.pixel(background.width() - 1, background.height() - 1);
    large.pen.color = last;
    large.brush.color = last;
    large.brush.style = BrushStyle::Solid;
    // In window coordinates the element sits at (15, 15), because the window starts 15 units above
    // and to the left of it.
    DrawPlayElement(large, Type, Tekst, Fontname, Extra3, Extra4, SmoothMargin, SmoothMargin, -1, Size, thickness, rotation, arrow,
                    graphicnr, color, color2, tagnr, level, transparent, Factor * s, Ghost);

    Canvas shrunk(side, side, ColorBlack);
    // The shrunk window is copied back only over the target rectangle, so the clipped-off parts of
    // the image stay as they were.
    DownsampleImage(large, shrunk, Factor);
    Image.copyRect(target, shrunk, QRect(inWindow, target.size()));
}
