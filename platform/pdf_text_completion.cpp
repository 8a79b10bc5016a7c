/*
 * Finds the Type0 fonts in a finished PDF whose ToUnicode maps leave glyphs without text, and
 * builds an incremental update that gives those glyphs their characters beyond the basic plane.
 * readObjects follows the cross-reference tables from the last startxref back along /Prev to get
 * object offsets and the newest trailer. objectHead and streamData then read a font's dictionary,
 * its unfiltered map and its CID font's widths. numbersAgree checks that glyph numbers 1, 2, ...
 * in the file match the glyph log's order before missingCharacters and withAddedTexts extend the
 * map. updateOf appends the new map objects with a cross-reference section that points back to the
 * old one, and anything laid out otherwise empties the result or skips that font.
 */
#include "platform/pdf_text_completion.h"

#include "platform/errors.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cctype>
#include <optional>

namespace {

// Rejects negative positions before slicing. A position equal to the size is allowed, and there
// only an empty word matches.
bool startsAt(const QByteArray& bytes, qsizetype at, QByteArrayView word)
{
    return at >= 0 && at <= bytes.size() && QByteArrayView(bytes).sliced(at).startsWith(word);
}

// Reads the tokens of a PDF's plain parts (cross-reference tables, dictionaries, character
// maps) from a position on.
class Scanner {
public:
    // Keeps a reference to bytes, so the array must outlive the scanner. Every reader moves at_
    // forward past what it consumed, even when it then fails.
    Scanner(const QByteArray& bytes, qsizetype at) : bytes_(bytes), at_(at) {}

    qsizetype at() const { return at_; }
    bool atEnd() { skipSpace(); return at_ >= bytes_.size(); }
    // Returns '\0' at the end, so callers comparing with '<', '[' or ']' match none of them there.
    char peek() { skipSpace(); return at_ < bytes_.size() ? bytes_[at_] : '\0'; }
    // Steps over exactly one byte without skipping blanks. Callers use it right after peek() has
    // found a bracket, and peek() has already skipped the blanks.
    void skip() { ++at_; }
    bool word(QByteArrayView word)
    {
        skipSpace();
        if (!startsAt(bytes_, at_, word))
            return false;
        at_ += word.size();
        return true;
    }
    // A whole number of up to 15 digits.
    std::optional<qint64> integer()
    {
        skipSpace();
        const qsizetype start = at_;
        while (at_ < bytes_.size() && std::isdigit(uchar(bytes_[at_])))
            ++at_;
        // No digits, or more than 15, gives nullopt. Fifteen digits stay below the qint64 limit,
        // so toLongLong cannot overflow.
        if (at_ == start || at_ - start > 15)
            return std::nullopt;
        return bytes_.mid(start, at_ - start).toLongLong();
    }
    std::optional<double> real()
    {
        skipSpace();
        const qsizetype start = at_;
        while (at_ < bytes_.size() && (std::isdigit(uchar(bytes_[at_])) || QByteArrayView("+-.").contains(bytes_[at_])))
            ++at_;
        bool ok = false;
        const double value = bytes_.mid(start, at_ - start).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    // A hexadecimal string "<...>" as its bytes.
    std::optional<QByteArray> hexString()
    {
        if (peek() != '<')
            return std::nullopt;
        // The string runs to the first '>' after the position, and blanks inside it are dropped
        // before decoding. For example, "<00 41>" gives the two bytes 0x00 0x41.
        const qsizetype end = bytes_.indexOf('>', at_);
        if (end < 0)
            return std::nullopt;
        const QByteArray hex = bytes_.mid(at_ + 1, end - at_ - 1).simplified().replace(' ', "");
        at_ = end + 1;
        return QByteArray::fromHex(hex);
    }
    // Any other token: a word up to the next blank or delimiter.
    QByteArray token()
    {
        skipSpace();
        const qsizetype start = at_;
        while (at_ < bytes_.size() && !std::isspace(uchar(bytes_[at_])) && !QByteArrayView("<>[]/").contains(bytes_[at_]))
            ++at_;
        // A delimiter at the position is returned alone as a one-byte token, so a caller looping
        // on token() always advances. Only at the end is the token empty.
        if (at_ == start && at_ < bytes_.size())
            ++at_;
        return bytes_.mid(start, at_ - start);
    }

private:
    void skipSpace()
    {
        while (at_ < bytes_.size() && std::isspace(uchar(bytes_[at_])))
            ++at_;
    }

    const QByteArray& bytes_;
    qsizetype at_;
};

// The objects of a PDF file by number, and its newest trailer.
struct PdfObjects {
    // Object number -> byte offset of its "N G obj" line, for in-use (n) entries only.
    QHash<int, qint64> offsets;
    QByteArray trailer; // the newest trailer's dictionary
    qint64 xref = -1;   // where the newest cross-reference table starts
};

// The first "/key" followed by a whole number wins. A reference such as "/Length 12 0 R" also
// matches and gives 12, which is why streamData checks for a reference afterwards.
std::optional<qint64> integerEntry(const QByteArray& dictionary, const char* key)
{
    const QRegularExpression entry(QString("/%1\\s+(\\d+)").arg(key));
    const QRegularExpressionMatch match = entry.match(QString::fromLatin1(dictionary));
    return match.hasMatch() ? std::optional<qint64>(match.captured(1).toLongLong()) : std::nullopt;
}

std::optional<int> referenceEntry(const QByteArray& dictionary, const char* key)
{
    // Matches "/key N G R", optionally as the first element of an array, and returns N. For
    // example, "/DescendantFonts [7 0 R]" gives 7.
    const QRegularExpression entry(QString("/%1\\s*\\[?\\s*(\\d+)\\s+\\d+\\s+R").arg(key));
    const QRegularExpressionMatch match = entry.match(QString::fromLatin1(dictionary));
    return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
}

// Reads the cross-reference tables from the newest back along their /Prev chain.
std::optional<PdfObjects> readObjects(const QByteArray& pdf)
{
    // Cap on first + count for each subsection, so a damaged table cannot make the entry loop run
    // over a vast range of numbers.
    constexpr qint64 MostObjects = 8388608;
    // Updates are appended, so the last startxref points at the newest table. Nine is the length
    // of "startxref".
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return std::nullopt;
    PdfObjects objects;
    const std::optional<qint64> newest = Scanner(pdf, startxref + 9).integer();
    if (!newest)
        return std::nullopt;
    objects.xref = *newest;
    QSet<qint64> read;
    // The read set stops a /Prev chain that loops back to a table already read.
    for (std::optional<qint64> table = objects.xref; table && !read.contains(*table);) {
        read.insert(*table);
        if (*table >= pdf.size())
            return std::nullopt;
        Scanner scanner(pdf, *table);
        if (!scanner.word("xref"))
            return std::nullopt;
        // Each subsection is "first count" followed by count entries of offset, generation and n
        // or f. The subsections of a table end at "trailer".
        while (!scanner.word("trailer")) {
            const std::optional<qint64> first = scanner.integer(), count = scanner.integer();
            if (!first || !count || *first + *count > MostObjects)
                return std::nullopt;
            for (int number = int(*first); number < int(*first + *count); ++number) {
                const std::optional<qint64> offset = scanner.integer(), generation = scanner.integer();
                const QByteArray kind = scanner.token();
                if (!offset || !generation || (kind != "n" && kind != "f"))
                    return std::nullopt;
                // Tables are read newest first, so the first offset seen for a number is the
                // current one and older ones are ignored.
                if (kind == "n" && !objects.offsets.contains(number))
                    objects.offsets.insert(number, *offset);
            }
        }
        const qsizetype end = pdf.indexOf("startxref", scanner.at());
        const QByteArray trailer = pdf.mid(scanner.at(), end - scanner.at()).trimmed();
        // Only the first trailer read, the newest one, is kept as the base for the update's
        // trailer.
        if (objects.trailer.isEmpty())
            objects.trailer = trailer;
        // A trailer without /Prev ends the loop.
        table = integerEntry(trailer, "Prev");
    }
    return objects;
}

// An object's dictionary (or value): from after "N G obj" to its stream or its end.
struct ObjectHead {
    QByteArray text;
    qsizetype end = -1; // where the "stream" or "endobj" after it starts
};

// Gives an empty head when the object has no offset or does not start with "N G obj" there. The
// text stops at whichever of "stream" or "endobj" comes first, so a stream's data is never part of
// it.
ObjectHead objectHead(const QByteArray& pdf, const PdfObjects& objects, int number)
{
    const qint64 offset = objects.offsets.value(number, -1);
    if (offset < 0 || offset >= pdf.size())
        return {};
    Scanner scanner(pdf, offset);
    if (!scanner.integer() || !scanner.integer() || !scanner.word("obj"))
        return {};
    qsizetype end = pdf.indexOf("endobj", scanner.at());
    const qsizetype stream = pdf.indexOf("stream", scanner.at());
    if (stream >= 0 && (end < 0 || stream < end))
        end = stream;
    if (end < 0)
        return {};
    return {pdf.mid(scanner.at(), end - scanner.at()), end};
}

// The data of an unfiltered stream object.
std::optional<QByteArray> streamData(const QByteArray& pdf, const PdfObjects& objects, int number)
{
    const ObjectHead head = objectHead(pdf, objects, number);
    // Only unfiltered streams are read. A map stored compressed makes its font be skipped.
    if (head.end < 0 || head.text.contains("/Filter") || !startsAt(pdf, head.end, "stream"))
        return std::nullopt;
    std::optional<qint64> length = integerEntry(head.text, "Length");
    // An indirect /Length is looked up in its own object, whose text is a bare number. Prefixing
    // "/Length " lets integerEntry parse it.
    if (const std::optional<int> lengthObject = referenceEntry(head.text, "Length"))
        length = integerEntry("/Length " + objectHead(pdf, objects, *lengthObject).text.trimmed(), "Length");
    // Six skips the word "stream". The data begins after its line end, which is either CRLF or a
    // single byte.
    qsizetype start = head.end + 6;
    start += pdf.mid(start, 2) == "\r\n" ? 2 : 1;
    if (!length || *length < 0 || start + *length > pdf.size())
        return std::nullopt;
    return pdf.mid(start, *length);
}

// Reads big-endian UTF-16 code units two bytes at a time and drops an odd last byte. For example,
// the bytes 00 41 00 42 give "AB".
QString utf16Text(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

// A glyph number as a font of two-byte codes (Identity-H) writes it.
std::optional<int> glyphNumber(const std::optional<QByteArray>& code)
{
    // A one-byte code is taken as it is and a two-byte code big-endian, so <0102> is 258. Empty or
    // longer codes give nullopt.
    if (!code || code->isEmpty() || code->size() > 2)
        return std::nullopt;
    return code->size() == 1 ? uchar(code->at(0)) : (uchar(code->at(0)) << 8) | uchar(code->at(1));
}

// Glyph number -> text, from the bfchar and bfrange sections of a ToUnicode map.
QHash<int, QString> textsOfMap(const QByteArray& map)
{
    QHash<int, QString> texts;
    enum { None, Chars, Ranges } section = None;
    Scanner scanner(map, 0);
    while (!scanner.atEnd()) {
        // Outside a bfchar or bfrange section every token is read as a word. A section header
        // switches the mode, and any other word, such as a count or endbfchar, resets it to None.
        if (section == None || scanner.peek() != '<') {
            const QByteArray word = scanner.token();
            section = word == "beginbfchar" ? Chars : word == "beginbfrange" ? Ranges : None;
            continue;
        }
        const std::optional<int> first = glyphNumber(scanner.hexString());
        // In a bfchar entry the code is both first and last, so the loops below insert a single
        // number.
        const std::optional<int> last = section == Ranges ? glyphNumber(scanner.hexString()) : first;
        // A malformed entry stops reading the map, and the texts found so far are kept.
        if (!first || !last)
            break;
        // In the array form of bfrange, each code in turn gets its own string. The loop stops at
        // the array's end or at the range's last code, and whatever remains up to ']' is skipped.
        if (scanner.peek() == '[') {
            scanner.skip();
            for (int code = *first; code <= *last && scanner.peek() == '<'; ++code)
                texts.insert(code, utf16Text(scanner.hexString().value_or(QByteArray())));
            while (!scanner.atEnd() && scanner.peek() != ']')
                scanner.token();
            scanner.skip();
            continue;
        }
        const std::optional<QByteArray> target = scanner.hexString();
        if (!target)
            break;
        const QString text = utf16Text(*target);
        // In the other form, each code from first to last gets the target text with its last unit
        // raised by the code's distance from first. For example, <0005> <0007> <0041> maps 5, 6
        // and 7 to "A", "B" and "C". An empty target maps nothing.
        for (int code = *first; code <= *last && !text.isEmpty(); ++code) {
            QString next = text;
            next[next.size() - 1] = QChar(char16_t(text.back().unicode() + (code - *first)));
            texts.insert(code, next);
        }
    }
    return texts;
}

// The widths of a CID font's glyphs (its /W array, else its /DW), and how many glyphs the
// array covers (-1 without one).
struct GlyphWidths {
    QHash<int, double> widths;
    double defaultWidth = 1000;
    // Glyphs that the /W array leaves out fall back to the default width, which is 1000 when the
    // font has no /DW.
    double of(int number) const { return widths.value(number, defaultWidth); }
    // One past the highest glyph number the array names, so a /W covering glyphs 1 to 40 gives 41.
    int count() const
    {
        int count = -1;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            count = qMax(count, it.key() + 1);
        return count;
    }
};

GlyphWidths widthsOf(const QByteArray& font)
{
    GlyphWidths result;
    if (const std::optional<qint64> defaultWidth = integerEntry(font, "DW"))
        result.defaultWidth = double(*defaultWidth);
    // Parsing starts just after "/W [". Its two forms are "first [w1 w2 ...]" for consecutive
    // glyphs and "first last w" for a run of glyphs sharing one width.
    const QRegularExpressionMatch array = QRegularExpression("/W\\s*\\[").match(QString::fromLatin1(font));
    if (!array.hasMatch())
        return result;
    Scanner scanner(font, array.capturedEnd());
    while (!scanner.atEnd() && scanner.peek() != ']') {
        const std::optional<qint64> first = scanner.integer();
        // Numbers above 0xFFFF stop parsing, since two-byte codes cannot reach them.
        if (!first || *first > 0xFFFF)
            break;
        if (scanner.peek() == '[') {
            scanner.skip();
            for (int number = int(*first); scanner.peek() != ']' && number <= 0xFFFF; ++number) {
                const std::optional<double> width = scanner.real();
                // A width that cannot be read ends parsing, keeping the widths read so far.
                if (!width)
                    return result;
                result.widths.insert(number, *width);
            }
            scanner.skip();
            continue;
        }
        const std::optional<qint64> last = scanner.integer();
        const std::optional<double> width = scanner.real();
        if (!last || !width || *last > 0xFFFF)
            break;
        for (int number = int(*first); number <= int(*last); ++number)
            result.widths.insert(number, *width);
    }
    return result;
}

// True when the writer numbered the font's glyphs as the log did: each number it maps to a
// character of the basic plane is that character's glyph, and each width is the glyph's.
bool numbersAgree(const PdfGlyphLog::FontGlyphs& font, const QHash<int, QString>& texts, const GlyphWidths& widths)
{
    const QList<quint32>& glyphs = font.glyphs;
    const int written = widths.count();
    // For n logged glyphs, the file's array must cover at least glyph numbers 1 to n, giving a
    // count of n + 1 or more. A shorter array means the writer numbered differently. Without any
    // /W (count -1) this test is skipped.
    if (written >= 0 && written < glyphs.size() + 1)
        return false;
    QRawFont design = font.font;
    if (design.unitsPerEm() <= 0)
        return false;
    // At a pixel size equal to the units per em, advances come out in font units. The loop scales
    // them to thousandths of an em, so an advance of 1024 in a 2048-unit font is a width of 500.
    design.setPixelSize(design.unitsPerEm());
    const QList<QPointF> advances = design.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    if (advances.size() != glyphs.size())
        return false;
    for (int i = 0; i < glyphs.size(); ++i) {
        // Glyph number i + 1 in the file stands for the log's glyph i, and number 0 is never
        // compared.
        const int number = i + 1;
        const QString text = texts.value(number);
        // Only single-unit texts other than U+0000 are checked against that character's own glyph.
        // Longer texts and glyphs without text face only the width test.
        if (text.size() == 1 && text[0] != QChar(0)
            && design.glyphIndexesForString(text).value(0) != glyphs[i])
            return false;
        const double width = advances[i].x() * 1000.0 / design.unitsPerEm();
        // Any glyph whose width differs by more than one thousandth of an em rejects the whole
        // font.
        if (qAbs(width - widths.of(number)) > 1.0)
            return false;
    }
    return true;
}

// Glyph number -> character beyond the basic plane, for the glyphs the map leaves without text.
QMap<int, char32_t> missingCharacters(const PdfGlyphLog::FontGlyphs& font, const QHash<int, QString>& texts)
{
    QMap<int, char32_t> missing;
    for (int i = 0; i < font.glyphs.size(); ++i) {
        const QString text = texts.value(i + 1);
        const auto wide = font.wideCharacters.constFind(font.glyphs[i]);
        // A glyph counts as missing only if the log drew a character beyond the basic plane with
        // it and the map gives it no text or just U+0000. Texts the map already has are kept.
        if (wide != font.wideCharacters.constEnd() && (text.isEmpty() || text == QString(QChar(0))))
            missing.insert(i + 1, wide.value());
    }
    return missing;
}

QByteArray hex16(int value)
{
    // Four upper-case hex digits, so 258 gives "0102". Larger values keep all their digits.
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

// The map with bfchar sections for the added glyph numbers before its end.
QByteArray withAddedTexts(const QByteArray& map, const QMap<int, char32_t>& added)
{
    // The new sections go just before the last endcmap. A map without one gives an empty result,
    // which leaves the font as written.
    const qsizetype end = map.lastIndexOf("endcmap");
    if (end < 0)
        return {};
    QByteArray sections;
    QList<int> numbers = added.keys();
    // A section holds at most 100 entries.
    for (qsizetype from = 0; from < numbers.size(); from += 100) {
        const QList<int> part = numbers.mid(from, 100);
        sections += QByteArray::number(part.size()) + " beginbfchar\n";
        for (int number : part) {
            sections += '<' + hex16(number) + "> <";
            const char32_t c = added.value(number);
            // A character beyond the basic plane becomes its surrogate pair, written as two
            // four-digit units; U+1F600 becomes <D83DDE00>.
            for (QChar unit : QString::fromUcs4(&c, 1))
                sections += hex16(unit.unicode());
            sections += ">\n";
        }
        sections += "endbfchar\n";
    }
    return map.left(end) + sections + map.mid(end);
}

// The trailer's entries without the outer brackets and without /Prev.
QByteArray trailerEntries(const QByteArray& trailer)
{
    // The old /Prev is removed because the update's trailer adds its own, pointing at the newest
    // table. The other entries carry over, since the update only replaces existing object numbers.
    QByteArray entries = trailer.trimmed();
    if (entries.startsWith("<<"))
        entries.remove(0, 2);
    if (entries.endsWith(">>"))
        entries.chop(2);
    return QString::fromLatin1(entries).remove(QRegularExpression("/Prev\\s+\\d+")).trimmed().toLatin1();
}

// The update that replaces the objects with new streams of the given contents.
QByteArray updateOf(const QByteArray& pdf, const PdfObjects& objects, const QMap<int, QByteArray>& streams)
{
    // A newline goes first when the file does not end in one, so the first object starts on its
    // own line. The offsets below count that newline.
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QMap<int, qint64> offsets;
    for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
        // Offsets are absolute: the old file's size plus what the update holds so far.
        offsets.insert(it.key(), pdf.size() + update.size());
        // Each replaced object keeps its number with generation 0 and holds the completed map
        // unfiltered.
        update += QByteArray::number(it.key()) + " 0 obj\n<< /Length " + QByteArray::number(it.value().size())
                  + " >>\nstream\n" + it.value() + "\nendstream\nendobj\n";
    }
    const qint64 xref = pdf.size() + update.size();
    update += "xref\n";
    // Each object gets its own subsection, "N 1", because the replaced numbers need not be
    // consecutive.
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
        update += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(it.value()).rightJustified(10, '0')
                  + " 00000 n \n";
    // /Prev points at the newest old table, so readers still find every object that the update
    // does not replace.
    update += "trailer\n<< " + trailerEntries(objects.trailer) + " /Prev " + QByteArray::number(objects.xref)
              + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

const QRegularExpression& type0Font()
{
    // Built once and shared across calls, since every object is matched against it.
    static const QRegularExpression pattern("/Subtype\\s*/Type0\\b");
    return pattern;
}

QByteArray baseFontOf(const QByteArray& font)
{
    // The name after /BaseFont, up to a blank or delimiter, is looked up exactly as written among
    // the log's fonts.
    static const QRegularExpression pattern("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)");
    return pattern.match(QString::fromLatin1(font)).captured(1).toLatin1();
}

} // namespace

QByteArray PdfTextCompletion(const QByteArray& pdf, const PdfGlyphLog& log)
{
    // Without any character beyond the basic plane there is nothing to add, and the file is not
    // even parsed.
    if (!log.hasWideCharacters())
        return {};
    const std::optional<PdfObjects> objects = readObjects(pdf);
    if (!objects)
        return {};
    const QHash<QByteArray, PdfGlyphLog::FontGlyphs> fonts = log.fonts();
    QMap<int, QByteArray> maps; // ToUnicode object -> its completed map
    // Every in-use object is examined. Each font that passes all checks contributes one replaced
    // map, keyed by the map's object number, so a map shared by two fonts is written once and the
    // later font's version wins.
    for (auto it = objects->offsets.cbegin(); it != objects->offsets.cend(); ++it) {
        const QByteArray font = objectHead(pdf, *objects, it.key()).text;
        if (!type0Font().match(QString::fromLatin1(font)).hasMatch())
            continue;
        const auto logged = fonts.constFind(baseFontOf(font));
        const std::optional<int> mapObject = referenceEntry(font, "ToUnicode");
        const std::optional<int> cidFont = referenceEntry(font, "DescendantFonts");
        if (logged == fonts.constEnd() || logged->wideCharacters.isEmpty() || !mapObject || !cidFont)
            continue;
        const std::optional<QByteArray> map = streamData(pdf, *objects, *mapObject);
        if (!map)
            continue;
        const QHash<int, QString> texts = textsOfMap(*map);
        // The widths come from the descendant CIDFont's dictionary, not from the Type0 font's own.
        if (!numbersAgree(*logged, texts, widthsOf(objectHead(pdf, *objects, *cidFont).text)))
            continue;
        const QMap<int, char32_t> added = missingCharacters(*logged, texts);
        const QByteArray completed = added.isEmpty() ? QByteArray() : withAddedTexts(*map, added);
        if (!completed.isEmpty())
            maps.insert(*mapObject, completed);
    }
    return maps.isEmpty() ? QByteArray() : updateOf(pdf, *objects, maps);
}

// Reads the whole file and appends the update at its end. The bytes already written are left
// unchanged.
void CompletePdfFileText(const QString& path, const PdfGlyphLog& log)
{
    if (!log.hasWideCharacters())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw IoError(path, "Cannot open the PDF file to complete its text (" + file.errorString() + ")");
    const QByteArray update = PdfTextCompletion(file.readAll(), log);
    if (update.isEmpty())
        return;
    // Seeking to the size makes the write an append. A short write or a failed flush is reported
    // with the file's error text.
    if (!file.seek(file.size()) || file.write(update) != update.size() || !file.flush())
        throw IoError(path, "Cannot complete the text of the PDF file (" + file.errorString() + ")");
}
