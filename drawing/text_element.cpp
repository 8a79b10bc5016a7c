#include "drawing/text_element.h"

#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/text_metrics.h"
#include "drawing/colour_records.h"
#include "platform/rounding.h"

#include <QStringList>
#include <cmath>

namespace {

const QString LineBreak = "\r\n";
constexpr BgrColor GhostFrameColor = 0x808080;
constexpr double LineSpacing = 1.1;
constexpr int BoxMargin = 3;      // units left of and above the text
constexpr int BoxFarMargin = 4;   // units right of and below it

// The lines of a text: split at CR LF, the rest after the last CR LF only when not empty.
QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(LineBreak);
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The largest font size whose widest line is no wider than that line at the nominal size times
// the scale. The search stops at twice the scaled nominal size, which no line of real text
// reaches, so that a line without width cannot make it run on.
int ScaledFontSize(Canvas& Image, const QStringList& lines, double s)
{
    QString widest;
    int r = -1;
    for (const QString& line : lines) {
        const int w = Image.textWidth(line);
        if (w > r) {
            r = w;
            widest = line;
        }
    }
    const int nominal = Image.font.size;
    const int limit = std::max(Round(2 * std::abs(nominal) * s), 1) + 2;
    Image.font.size = 1;
    while (Image.font.size < limit && Round(r * s) >= Image.textWidth(widest))
        ++Image.font.size;
    return Image.font.size - 1;
}

}  // namespace

void DrawTextElement(Canvas& Image, const QString& Tekst, const QString& Fontname, const QString& Extra4, int x, int y, int thickness,
                     int arrow, int color, int color2, int transparent, double Scale, bool Ghost)
{
    const double s = Scale;
    const int W = Round(TextBlockWidth(Image, Tekst, Fontname, arrow, thickness));
    const double H = TextBlockHeight(Image, Tekst, Fontname, arrow, thickness);

    Image.pen.style = PenStyle::Solid;
    Image.pen.color = ColorWhite;
    Image.pen.mode = PenMode::Copy;
    if (color2 < 0) {
        Image.pen.style = PenStyle::Clear;
    } else {
        Image.pen.color = color2;
        if (State().colours.blackAndWhite)
            Image.pen.color = GrayColor(color2);
        if (Ghost)
            Image.pen.color = GhostFrameColor;
        Image.pen.width = std::max(Round(s), 1);
    }

    if (transparent == 1) {
        Image.brush.style = BrushStyle::Clear;
    } else {
        Image.brush.style = Ghost ? BrushStyle::Clear : BrushStyle::Solid;
        bool whole = false;
        const int number = Extra4.trimmed().toInt(&whole);
        const BgrColor fill = whole ? number : ColorWhite;
        if (fill >= 0)
            Image.brush.color = fill;
        if (State().colours.blackAndWhite)
            Image.brush.color = GrayColor(fill);
    }
    Image.rectangle(Round((x - BoxMargin) * s), Round((y - BoxMargin) * s), Round((x + W + BoxFarMargin) * s),
                    Round((y + Round(H) + BoxFarMargin) * s));

    Image.brush.style = BrushStyle::Clear;
    Image.pen.style = PenStyle::Solid;
    Image.font.color = color;
    if (State().colours.blackAndWhite)
        Image.font.color = GrayColor(color);
    if (Ghost)
        Image.font.color = GhostColor;
    Image.font.name = Fontname;
    Image.font.style = arrow & (FontBold | FontItalic | FontUnderline | FontStrikeOut);
    Image.font.size = thickness;
    const QStringList lines = TextLines(Tekst);
    if (s != 1 && !Tekst.trimmed().isEmpty())
        Image.font.size = ScaledFontSize(Image, lines, s);
    if (Image.font.size <= 0)
        Image.font.size = 1;

    const int lineStep = std::abs(Round(LineSpacing * Image.fontPixelHeight()));
    double offset = 0;
    for (const QString& line : lines) {
        Image.textOut(Round(x * s), Round(y * s + offset), line);
        offset += lineStep;
    }
}
