/*
 * Records the texts a painter draws, with their fonts, and can later lay them out again to see
 * which glyphs each font used. fonts() groups the glyph runs by the font's PostScript name, which
 * PdfFontName reads from the font's OpenType name table. Each glyph is listed once, in the order
 * it first appears across the texts in addText order. Glyphs drawn for characters beyond the basic
 * plane are mapped to those characters.
 */
#include "platform/pdf_glyph_log.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>

namespace {

bool holdsWideCharacter(const QString& text)
{
    // In valid UTF-16 a high surrogate appears only in a character above U+FFFF.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); });
}

QList<char32_t> wideCharactersOf(const QString& text)
{
    QList<char32_t> wide;
    // Distinct characters above U+FFFF, in order of first appearance.
    for (char32_t c : text.toUcs4())
        if (c > 0xFFFF && !wide.contains(c))
            wide.append(c);
    return wide;
}

// A character a PostScript name may hold; the name ends before any other.
bool postScriptCharacter(uchar c)
{
    return c > 32 && c < 127 && !QByteArrayView("[](){}<>/%").contains(char(c));
}

// Reads the name as UTF-16BE or as one-byte text. It stops at the first character with a non-zero
// high byte or one a PostScript name cannot hold, and a lone last byte of odd-length data is
// skipped. "\0A\0r\0i\0a\0l" gives "Arial".
QByteArray postScriptText(const QByteArray& raw, bool twoBytes)
{
    QByteArray name;
    const int step = twoBytes ? 2 : 1;
    for (qsizetype i = 0; i + step <= raw.size(); i += step) {
        const uchar high = twoBytes ? uchar(raw[i]) : 0;
        const uchar low = uchar(raw[i + step - 1]);
        if (high != 0 || !postScriptCharacter(low))
            break;
        name += char(low);
    }
    return name;
}

} // namespace

QByteArray PdfFontName(const QRawFont& font)
{
    // The name table's PostScript name (name 6): the Windows English one, else the Macintosh one.
    const QByteArray table = font.fontTable("name");
    const auto* data = reinterpret_cast<const uchar*>(table.constData());
    // A big-endian 16-bit value at that byte offset, or -1 when the table ends before it; a font
    // with no name table therefore gives count -1 and no records.
    auto field = [&](qsizetype at) { return at + 2 <= table.size() ? int(qFromBigEndian<quint16>(data + at)) : -1; };
    const int count = field(2);
    const int strings = field(4);
    QByteArray windows, macintosh;
    for (int i = 0; i < count; ++i) {
        // Name records are 12 bytes each from byte 6: platform, encoding (skipped), language, name
        // ID, length and offset into the string storage.
        const qsizetype record = 6 + 12 * qsizetype(i);
        const int platform = field(record), language = field(record + 4), nameId = field(record + 6);
        const int length = field(record + 8), offset = field(record + 10);
        // An offset of -1 means the record runs past the table's end, and so would every later
        // one.
        if (offset < 0)
            break;
        if (nameId != 6 || length <= 0 || strings + offset + length > table.size())
            continue;
        const QByteArray raw = table.mid(strings + offset, length);
        // Platform 3 language 0x409 is Windows US English, and platform 1 language 0 is Macintosh
        // English; the first record of each kind wins.
        if (platform == 3 && language == 0x409 && windows.isEmpty())
            windows = postScriptText(raw, true);
        else if (platform == 1 && language == 0 && macintosh.isEmpty())
            macintosh = postScriptText(raw, false);
    }
    return windows.isEmpty() ? macintosh : windows;
}

void PdfGlyphLog::addText(const QString& text, const QFont& font)
{
    texts_.append({text, font});
    // Once set, the flag stays set for later texts.
    wide_ = wide_ || holdsWideCharacter(text);
}

QHash<QByteArray, PdfGlyphLog::FontGlyphs> PdfGlyphLog::fonts() const
{
    QHash<QByteArray, FontGlyphs> fonts;
    // For each font name, the glyphs already listed, so that entry.glyphs keeps only first uses.
    QHash<QByteArray, QSet<quint32>> numbered;
    for (const auto& [text, font] : texts_) {
        // One line as wide as the text, shaped as the painter shapes it.
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<char32_t> wide = wideCharactersOf(text);
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QByteArray name = PdfFontName(raw);
            // Runs whose font has no readable name are left out of the result entirely.
            if (name.isEmpty())
                continue;
            FontGlyphs& entry = fonts[name];
            // The first raw font seen under a name stays as the entry's font.
            if (!entry.font.isValid())
                entry.font = raw;
            QSet<quint32>& known = numbered[name];
            const QList<quint32> glyphs = run.glyphIndexes();
            for (quint32 glyph : glyphs)
                if (!known.contains(glyph)) {
                    known.insert(glyph);
                    entry.glyphs.append(glyph);
                }
            for (char32_t c : wide) {
                if (!raw.supportsCharacter(c))
                    continue;
                const quint32 glyph = raw.glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0);
                // Glyph 0 is the font's missing glyph and is skipped. The glyph must come from
                // this run, and the first character found for a glyph keeps it.
                if (glyph != 0 && glyphs.contains(glyph) && !entry.wideCharacters.contains(glyph))
                    entry.wideCharacters.insert(glyph, c);
            }
        }
    }
    return fonts;
}
