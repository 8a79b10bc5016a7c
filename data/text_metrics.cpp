/*
 * Sets the canvas font before each measurement, so results never depend on an earlier call. Width
 * is the widest CR LF-separated line. Height is one rounded, spaced line height times the number
 * of lines.
 */
#include "data/text_metrics.h"

#include "platform/canvas.h"
#include "platform/rounding.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// Line spacing as a share of the font's height.
constexpr double LineSpacing = 1.1;

void setFont(Canvas& picture, const QString& fontName, int style, int size)
{
    picture.font.name = fontName;
    // Only the four style bits are kept; any other bits are dropped.
    picture.font.style = style & (FontBold | FontItalic | FontUnderline | FontStrikeOut);
    picture.font.size = size;
}

} // namespace

double TextBlockWidth(Canvas& picture, const QString& text, const QString& fontName, int style, int size)
{
    setFont(picture, fontName, style, size);
    int widest = 0;
    for (const QString& line : text.split(LineBreak))
        widest = std::max(widest, picture.textWidth(line));
    return widest;
}

double TextBlockHeight(Canvas& picture, const QString& text, const QString& fontName, int style, int size)
{
    setFont(picture, fontName, style, size);
    // The font's height counts negative, as a character height without the leading.
    const int lineHeight = std::abs(Round(LineSpacing * -picture.fontPixelHeight()));
    // For example, "a\r\nb" has one CR LF and so two lines; with a font height of -20, each line
    // is round(1.1 × 20) = 22, giving 44. A lone LF does not count as a break.
    return double(lineHeight) * (text.count(LineBreak) + 1);
}
