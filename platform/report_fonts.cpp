#include "platform/report_fonts.h"

#include "platform/text_file.h"

#include <QRawFont>
#include <array>
#include <mutex>

namespace {

// Line spacing and ascent of the standard fonts in thousandths of the size; Helvetica's and
// its twin's are the same, and the other families use the same spacing so that a change of
// font in a text does not move lines.
constexpr double LineSpacing = 1.15;
constexpr double Ascent = 0.905;

struct FamilyStyle {
    const char* pdfName;
    const char* twin;
    bool bold;
    bool italic;
};

constexpr std::array<FamilyStyle, StandardFontCount> Fonts = {{
    {"Helvetica", "Liberation Sans", false, false},
    {"Helvetica-Bold", "Liberation Sans", true, false},
    {"Helvetica-Oblique", "Liberation Sans", false, true},
    {"Helvetica-BoldOblique", "Liberation Sans", true, true},
    {"Times-Roman", "Liberation Serif", false, false},
    {"Times-Bold", "Liberation Serif", true, false},
    {"Times-Italic", "Liberation Serif", false, true},
    {"Times-BoldItalic", "Liberation Serif", true, true},
    {"Courier", "Liberation Mono", false, false},
    {"Courier-Bold", "Liberation Mono", true, false},
    {"Courier-Oblique", "Liberation Mono", false, true},
    {"Courier-BoldOblique", "Liberation Mono", true, true},
}};

using WidthTable = std::array<std::array<short, 256>, StandardFontCount>;

// Read once from the twin fonts; a character without a glyph takes the width of '?'.
const WidthTable& Widths()
{
    static WidthTable table;
    static std::once_flag once;
    std::call_once(once, [] {
        QByteArray codes(256, 0);
        for (int c = 0; c < 256; ++c)
            codes[c] = char(c);
        const QString characters = DecodeAnsi(codes);
        for (int f = 0; f < StandardFontCount; ++f) {
            const QRawFont raw = QRawFont::fromFont(StandardScreenFont(StandardFont(f), 1000));
            const QList<quint32> question = raw.glyphIndexesForString("?");
            const int fallback = question.isEmpty() ? 500 : qRound(raw.advancesForGlyphIndexes(question).value(0).x());
            for (int c = 0; c < 256; ++c) {
                const QList<quint32> glyphs = raw.glyphIndexesForString(characters.mid(c, 1));
                const bool missing = c < 32 || glyphs.isEmpty() || glyphs.first() == 0;
                table[f][c] = short(missing ? fallback : qRound(raw.advancesForGlyphIndexes(glyphs).value(0).x()));
            }
        }
    });
    return table;
}

bool containsAny(const QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

StandardFont StandardFontOf(const ReportFont& font)
{
    int family = 0;
    if (containsAny(font.name, {"courier", "mono", "consolas", "typewriter"}))
        family = int(StandardFont::Courier);
    else if (containsAny(font.name, {"times", "serif", "roman", "georgia", "garamond", "cambria", "book"})
             && !font.name.contains(QLatin1String("sans"), Qt::CaseInsensitive))
        family = int(StandardFont::TimesRoman);
    return StandardFont(family + (font.bold ? 1 : 0) + (font.italic ? 2 : 0));
}

QByteArray StandardFontPdfName(StandardFont font)
{
    return Fonts[size_t(font)].pdfName;
}

QFont StandardScreenFont(StandardFont font, double pixelSize)
{
    const FamilyStyle& style = Fonts[size_t(font)];
    QFont result{QString::fromLatin1(style.twin)};
    result.setPixelSize(qMax(1, qRound(pixelSize)));
    result.setBold(style.bold);
    result.setItalic(style.italic);
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

int StandardCharWidth(StandardFont font, unsigned char code)
{
    return Widths()[size_t(font)][code];
}

double ReportTextWidth(const ReportFont& font, const QString& text)
{
    const StandardFont standard = StandardFontOf(font);
    long total = 0;
    for (unsigned char code : EncodeAnsi(text))
        total += StandardCharWidth(standard, code);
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
