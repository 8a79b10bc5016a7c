#include "platform/report_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>

namespace {

// Line spacing and ascent in sizes; the same for every family, so that a change of font in
// a text does not move lines.
constexpr double LineSpacing = 1.15;
constexpr double Ascent = 0.905;
// The size at which advances are read: large enough that they are the design widths.
constexpr int MeasurePixels = 1000;

const char* const FamilyNames[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
// Taken for the characters the Liberation fonts lack (Chinese, Japanese, Korean).
const char* const FallbackFamily = "WenQuanYi Micro Hei";

bool containsAny(const QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

QFont baseFont(ReportFamily family, bool bold, bool italic)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(FamilyNames[int(family)]), QString::fromLatin1(FallbackFamily)});
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Advances in thousandths of the size, read once per character and style.
class AdvanceTable {
public:
    double of(ReportFamily family, bool bold, bool italic, const QString& character)
    {
        const int style = int(family) * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
        const quint64 key = (quint64(style) << 32) | (quint64(character.at(0).unicode()) << 16)
                            | (character.size() > 1 ? character.at(1).unicode() : 0u);
        auto found = advances_.constFind(key);
        if (found != advances_.constEnd())
            return found.value();
        if (!metrics_[style]) {
            QFont font = baseFont(family, bold, italic);
            font.setPixelSize(MeasurePixels);
            metrics_[style] = std::make_unique<QFontMetricsF>(font);
        }
        const double advance = metrics_[style]->horizontalAdvance(character) * 1000.0 / MeasurePixels;
        advances_.insert(key, advance);
        return advance;
    }

private:
    std::array<std::unique_ptr<QFontMetricsF>, 12> metrics_;
    QHash<quint64, double> advances_;
};

AdvanceTable& advances()
{
    static AdvanceTable table;
    return table;
}

} // namespace

ReportFamily ReportFamilyOf(const ReportFont& font)
{
    if (containsAny(font.name, {"courier", "mono", "consolas", "typewriter"}))
        return ReportFamily::Mono;
    if (containsAny(font.name, {"times", "serif", "roman", "georgia", "garamond", "cambria", "book"})
        && !font.name.contains(QLatin1String("sans"), Qt::CaseInsensitive))
        return ReportFamily::Serif;
    return ReportFamily::Sans;
}

QFont ReportPaintFont(const ReportFont& font, double dotsPerInch, double logicalDotsPerInch)
{
    QFont result = baseFont(ReportFamilyOf(font), font.bold, font.italic);
    // A point size, not a pixel size: pixel sizes are whole numbers, which would make a
    // 10-point text a few per cent too narrow in the preview.
    result.setPointSizeF(qMax(0.1, font.size * dotsPerInch / qMax(1.0, logicalDotsPerInch)));
    result.setUnderline(font.underline);
    return result;
}

double ReportTextWidth(const ReportFont& font, const QString& text)
{
    const ReportFamily family = ReportFamilyOf(font);
    double total = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the first 65536 is measured as the pair of halves that make it.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        total += advances().of(family, font.bold, font.italic, text.mid(i, length));
        i += length - 1;
    }
    return total / 1000.0 * font.size / 72.0;
}

double ReportLineHeight(const ReportFont& font)
{
    return LineSpacing * font.size / 72.0;
}

double ReportAscent(const ReportFont& font)
{
    return Ascent * font.size / 72.0;
}
