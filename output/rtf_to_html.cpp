#include "output/rtf_to_html.h"

#include "data/text_routines.h"
#include "platform/rounding.h"
#include "platform/text_file.h"

#include <array>

namespace {

constexpr qsizetype ScanLimit = 10000;     // how far the table scans look before giving up
constexpr int ExaminedClosingTags = 100;
const QString CrLf = QStringLiteral("\r\n");
const QString Br = QStringLiteral("<br>");
const QString DefaultFace = QStringLiteral("Arial");

// The closing tags whose strays are removed, in the order they are cleaned.
const std::array<const char*, 6> CleanedTags = {"</strike>", "</u>", "</i>", "</b>", "</li>", "</center>"};

const std::array<const char*, 40> FormattingWords = {
    "\\nosupersub", "\\pnindent", "\\pnlvlblt", "\\strike0", "\\pntext", "\\pntxtb", "\\scaps0",
    "\\strike", "\\ulnone", "\\caps0", "\\embo0", "\\intbl", "\\impr0", "\\outl0", "\\plain",
    "\\scaps", "\\shad0", "\\super", "\\lang", "\\outl", "\\pard", "\\shad", "\\caps", "\\embo",
    "\\impr", "\\par", "\\pnf", "\\sub", "\\tab", "\\b0", "\\i0", "\\cf", "\\fs", "\\ul", "\\qc",
    "\\qr", "\\b", "\\i", "\\f", "\\s"};

// Words that change nothing but must not be counted as bold, italic, underline or strike.
const std::array<const char*, 13> IgnoredWords = {
    "\\scaps0", "\\scaps", "\\caps0", "\\caps", "\\embo0", "\\embo", "\\impr0", "\\intbl",
    "\\impr", "\\outl0", "\\outl", "\\shad0", "\\shad"};

struct Formatting {
    int font = 0; // 0: none chosen yet, else the RTF font number + 1
    int size = 0; // half-points
    int colour = 0;
    bool centre = false;
    bool right = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool superscript = false;
    bool subscript = false;
};

// The styles the control words switch, in the order their words are looked for and their
// tags opened: the off word, the on word, the opening and the closing tag.
const struct {
    bool Formatting::*flag;
    const char* off;
    const char* on;
    const char* open;
    const char* close;
} Styles[] = {
    {&Formatting::bold, "\\b0", "\\b", "<b>", "</b>"},
    {&Formatting::italic, "\\i0", "\\i", "<i>", "</i>"},
    {&Formatting::underline, "\\ulnone", "\\ul", "<u>", "</u>"},
    {&Formatting::strike, "\\strike0", "\\strike", "<strike>", "</strike>"}};

// The styles in the order their closing tags are written when they end together.
const struct {
    bool Formatting::*flag;
    const char* tag;
} ClosingOrder[] = {
    {&Formatting::bold, "</b>"}, {&Formatting::underline, "</u>"},
    {&Formatting::italic, "</i>"}, {&Formatting::strike, "</strike>"}};

// Text of the document as HTML text: the three characters that would start markup.
QString escapeHtml(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

// A value inside a double-quoted attribute.
QString escapeAttribute(const QString& text)
{
    return escapeHtml(text).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

QString cleanTags(QString text)
{
    for (const char* tag : CleanedTags)
        text = remove_crap(text, QLatin1String(tag));
    return text;
}

bool isDelimiter(QChar c)
{
    return c == u' ' || c == u'{' || c == u'}';
}

bool isHex(QChar c)
{
    return c.unicode() < 0x80 && isxdigit(c.unicode());
}

// Length of the escaped character that starts at pos ("\'xx", "\uN", "\\", "\{", "\}"),
// 0 when none starts there.
qsizetype escapeLength(const QString& text, qsizetype pos)
{
    if (pos + 1 >= text.size() || text.at(pos) != u'\\')
        return 0;
    const QChar next = text.at(pos + 1);
    if (next == u'\\' || next == u'{' || next == u'}')
        return 2;
    if (next == u'\'')
        return pos + 3 < text.size() && isHex(text.at(pos + 2)) && isHex(text.at(pos + 3)) ? 4 : 0;
    if (next != u'u')
        return 0;
    qsizetype end = pos + 2;
    if (end < text.size() && text.at(end) == u'-')
        ++end;
    const qsizetype digits = end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 0x80)
        ++end;
    return end > digits ? end - pos : 0;
}

// The character that an escape of the length escapeLength gave stands for.
QChar decodeEscape(const QString& escape)
{
    const QChar second = escape.at(1);
    if (second == u'{' || second == u'}' || second == u'\\')
        return second;
    if (second == u'\'')
        return DecodeAnsi(QByteArray(1, char(escape.mid(2, 2).toInt(nullptr, 16)))).at(0);
    int code = escape.mid(2).toInt();
    if (code < 0)
        code += 65536;
    return QChar(char16_t(code));
}

// The HTML of an escaped character of the text. Braces become entities, because the
// converter removes every brace from its output at the end, and so does "ÿ", so that
// decoded text never looks like the placeholder of three "ÿ" that the finishing steps use.
QString escapedCharacterHtml(const QString& escape)
{
    const QChar c = decodeEscape(escape);
    if (c == u'{' || c == u'}' || c.unicode() == 0xFF)
        return QStringLiteral("&#%1;").arg(c.unicode());
    return escapeHtml(QString(c));
}

// A face name from the file as the value of the face attribute: its escaped characters
// decoded, and quoted so that it cannot leave the attribute.
QString faceAttribute(const QString& face)
{
    QString decoded;
    for (qsizetype p = 0; p < face.size();) {
        const qsizetype length = escapeLength(face, p);
        if (length > 0) {
            decoded += decodeEscape(face.mid(p, length));
            p += length;
        } else {
            decoded += face.at(p++);
        }
    }
    return escapeAttribute(decoded);
}

class Converter {
public:
    explicit Converter(const QString& text) : work_(text) {}
    QString run();

private:
    void prepare();
    void scan();
    qsizetype decodeEscapes(qsizetype from);
    void handleRun(QString run);
    void takeParagraphWords(QString& run);
    void takeSizeFontAndColour(QString& run);
    void takeScriptWords(QString& run);
    void countStyleWords(QString& run);
    void writeTags();
    void closeOpenStyles();
    void finish();

    QString work_;
    QString out_ = QStringLiteral(" ");
    QString fontTable_;
    QString colourTable_;
    int fonts_ = 0;
    int colours_ = 0;
    Formatting cur_;
    Formatting prev_;
};

void Converter::prepare()
{
    const qsizetype fontStart = work_.indexOf(QStringLiteral("{\\fonttbl"));
    if (fontStart >= 0) {
        const qsizetype end = work_.indexOf(QStringLiteral(";}}"), fontStart + 5);
        // A table that never closes runs to the end of the text.
        const qsizetype tableEnd = end < 0 ? work_.size() : end + 2;
        fontTable_ = work_.mid(fontStart, tableEnd - fontStart);
        work_.remove(fontStart, (end < 0 ? work_.size() : end + 3) - fontStart);
    }
    const qsizetype colourStart = work_.indexOf(QStringLiteral("{\\colortbl"));
    if (colourStart >= 0) {
        const qsizetype end = work_.indexOf(QStringLiteral(";}"), colourStart + 5);
        const qsizetype tableEnd = end < 0 ? work_.size() : qMin(work_.size(), end + 3);
        colourTable_ = work_.mid(colourStart, tableEnd - colourStart);
        work_.remove(colourStart, (end < 0 ? work_.size() : end + 2) - colourStart);
    }
    const qsizetype styles = work_.indexOf(QStringLiteral("\\stylesheet"));
    if (styles >= 0) {
        int open = 1;
        int close = 0;
        const qsizetype last = qMin(work_.size(), styles + 9 + ScanLimit);
        for (qsizetype p = styles + 9; p < last; ++p) {
            if (work_.at(p) == u'{')
                ++open;
            else if (work_.at(p) == u'}')
                ++close;
            if (open == close) {
                work_.remove(styles, p - styles);
                break;
            }
        }
    }
    const qsizetype firstLineEnd = work_.indexOf(CrLf);
    if (firstLineEnd >= 0)
        work_.remove(0, firstLineEnd);
    while (work_.startsWith(CrLf))
        work_.remove(0, CrLf.size());
    fonts_ = get_nr_fonts(fontTable_);
    colours_ = get_nr_colors(colourTable_);
}

// Writes the escaped characters and the text between them that start at from, up to a
// delimiter (written with them, as for any run that is not formatting) or to a control
// word (left for the scan); returns where the scan goes on.
qsizetype Converter::decodeEscapes(qsizetype from)
{
    qsizetype pos = from;
    while (pos < work_.size()) {
        const QChar c = work_.at(pos);
        if (isDelimiter(c)) {
            out_ += c;
            return pos + 1;
        }
        if (c != u'\\') {
            out_ += escapeHtml(QString(c));
            ++pos;
            continue;
        }
        const qsizetype length = escapeLength(work_, pos);
        if (length == 0)
            return pos;
        const QString escape = work_.mid(pos, length);
        out_ += escapedCharacterHtml(escape);
        pos += length;
        if (escape.at(1) == u'u' && pos < work_.size()) {
            // The one character that readers without Unicode show instead.
            const qsizetype fallback = escapeLength(work_, pos);
            if (fallback == 4)
                pos += fallback;
            else if (work_.at(pos) != u'\\' && !isDelimiter(work_.at(pos)))
                ++pos;
        }
    }
    return pos;
}

void Converter::scan()
{
    while (true) {
        const qsizetype b = work_.indexOf(QLatin1Char('\\'));
        if (b < 0)
            return;
        if (escapeLength(work_, b) > 0) {
            out_ += escapeHtml(work_.left(b));
            work_.remove(0, decodeEscapes(b));
            continue;
        }
        qsizetype d = b + 1;
        while (d < work_.size() && !isDelimiter(work_.at(d)))
            ++d;
        QString run = work_.mid(b, d - b);
        // An escaped character directly after control words ends them, so that its text is
        // not lost with the run; in the bullet groups it is the bullet sign and goes with them.
        bool delimited = true;
        if (!run.contains(QStringLiteral("\\pntext")) && !run.contains(QStringLiteral("\\pntxtb"))) {
            for (qsizetype p = 1; p < run.size(); ++p) {
                if (escapeLength(run, p) > 0) {
                    run.truncate(p);
                    d = b + p;
                    delimited = false;
                    break;
                }
            }
        }
        const qsizetype consumed = delimited ? qMin(d + 1, work_.size()) : d;
        if (!check_function(run)) {
            out_ += escapeHtml(work_.left(consumed));
            work_.remove(0, consumed);
            continue;
        }
        out_ += escapeHtml(work_.left(b));
        work_.remove(0, consumed);
        handleRun(run);
    }
}

// Closing tags of the styles open in both states, before a block or font element changes.
void Converter::closeOpenStyles()
{
    for (const auto& s : ClosingOrder) {
        if (cur_.*s.flag && prev_.*s.flag) {
            out_ += QLatin1String(s.tag);
            prev_.*s.flag = false;
        }
    }
}

// Removes the first occurrence of word from run; false when there is none.
bool take(QString& run, const QString& word)
{
    const qsizetype pos = run.indexOf(word);
    if (pos < 0)
        return false;
    run.remove(pos, word.size());
    return true;
}

int takeAll(QString& run, const QString& word)
{
    int count = 0;
    while (take(run, word))
        ++count;
    return count;
}

// Handles one run of control words: the state changes it makes, in the order the words
// are looked for, and the tags that the changed state needs.
void Converter::handleRun(QString run)
{
    takeParagraphWords(run);
    takeSizeFontAndColour(run);
    takeScriptWords(run);
    countStyleWords(run);
    writeTags();
    prev_ = cur_;
}

void Converter::takeParagraphWords(QString& run)
{
    if (run.contains(QStringLiteral("\\pntext"))) {
        out_ += QStringLiteral("<li>");
        run.clear();
    }
    while (take(run, QStringLiteral("\\plain")))
        cur_.bold = cur_.italic = cur_.underline = cur_.strike = false;
    while (take(run, QStringLiteral("\\pard"))) {
        if (out_.endsWith(QStringLiteral("<li>")))
            out_.chop(4);
        cur_.centre = cur_.right = false;
    }
    while (take(run, QStringLiteral("\\par")))
        out_ += Br;
    while (take(run, QStringLiteral("\\qc")))
        cur_.centre = true;
    while (take(run, QStringLiteral("\\qr")))
        cur_.right = true;
}

void Converter::takeSizeFontAndColour(QString& run)
{
    for (qsizetype pos; (pos = run.indexOf(QStringLiteral("\\fs"))) >= 0;) {
        qsizetype end = pos + 3;
        while (end < run.size() && run.at(end).isDigit() && run.at(end).unicode() < 0x80)
            ++end;
        cur_.size = run.mid(pos + 3, end - pos - 3).toInt();
        run.remove(pos, end - pos);
    }
    for (int n = 0; n < fonts_; ++n) {
        if (take(run, QStringLiteral("\\f%1").arg(n))) {
            cur_.font = n + 1;
            cur_.colour = 0;
        }
    }
    for (int n = 0; n <= colours_; ++n) {
        if (take(run, QStringLiteral("\\cf%1").arg(n)))
            cur_.colour = n;
    }
}

// Sub- and superscript words end the run: nothing after them in it is looked at.
void Converter::takeScriptWords(QString& run)
{
    if (run.contains(QStringLiteral("\\sub"))) {
        out_ += QStringLiteral("<sub>");
        cur_.subscript = true;
        run.clear();
    }
    if (run.contains(QStringLiteral("\\super"))) {
        out_ += QStringLiteral("<sup>");
        cur_.superscript = true;
        run.clear();
    }
    if (run.contains(QStringLiteral("\\nosupersub"))) {
        if (prev_.superscript)
            out_ += QStringLiteral("</sup>");
        if (prev_.subscript)
            out_ += QStringLiteral("</sub>");
        cur_.superscript = cur_.subscript = false;
        run.clear();
    }
}

// More "on" words than "off" words in the run switch a style on, more "off" words switch it
// off; the off words are taken out first so that they do not count as on words too.
void Converter::countStyleWords(QString& run)
{
    for (const char* word : IgnoredWords)
        takeAll(run, QLatin1String(word));
    for (const auto& s : Styles) {
        const int off = takeAll(run, QLatin1String(s.off));
        const int on = takeAll(run, QLatin1String(s.on));
        if (on != off)
            cur_.*s.flag = on > off;
    }
}

void Converter::writeTags()
{
    for (const auto& s : Styles) {
        if (prev_.*s.flag && !(cur_.*s.flag))
            out_ += QLatin1String(s.close);
    }
    if (cur_.centre != prev_.centre || cur_.right != prev_.right) {
        closeOpenStyles();
        prev_.font = -1; // no font has this number, so the font element is written again
    }
    if (prev_.centre && !cur_.centre)
        out_ += QStringLiteral("</center>");
    if (prev_.right && !cur_.right)
        out_ += QStringLiteral("</div>");
    if (!prev_.centre && cur_.centre)
        out_ += QStringLiteral("<center>");
    if (!prev_.right && cur_.right)
        out_ += QStringLiteral("<div align=right>");
    if (cur_.font != prev_.font || cur_.size != prev_.size || cur_.colour != prev_.colour) {
        closeOpenStyles();
        out_ += QStringLiteral("<font face=\"%1\" color=%2 size=%3 style=\"font-size: %4pt\">")
                    .arg(faceAttribute(get_font_string(fontTable_, cur_.font)),
                         get_color_string(colourTable_, cur_.colour), get_size_string(cur_.size),
                         get_fontsize_string(cur_.size));
    }
    for (const auto& s : Styles) {
        if (cur_.*s.flag && prev_.*s.flag != cur_.*s.flag)
            out_ += QLatin1String(s.open);
    }
}

void Converter::finish()
{
    out_ += escapeHtml(work_);
    out_.remove(QLatin1Char('{'));
    out_.remove(QLatin1Char('}'));
    const QString placeholder(3, QChar(0xFF));
    replace_text2(out_, QStringLiteral(">  "), out_, placeholder);
    replace_text2(out_, placeholder, out_, QStringLiteral("> "));
    out_ = cleanTags(out_);
    while (true) {
        QString trimmed;
        remove_enter(out_, trimmed);
        remove_blanks(trimmed, trimmed);
        trimmed = remove_br(trimmed);
        if (trimmed == out_)
            break;
        out_ = trimmed;
    }
    out_ = replace_blanks(out_);
    for (const auto& s : ClosingOrder) {
        if (cur_.*s.flag)
            out_ += QLatin1String(s.tag);
    }
    out_ += QStringLiteral("</font>");
}

QString Converter::run()
{
    prepare();
    scan();
    finish();
    return out_;
}

} // namespace

QString createhtml_text(const QString& Text)
{
    if (!Text.startsWith(QStringLiteral("{\\rtf1"))) {
        QString html = escapeHtml(Text);
        html.replace(CrLf, Br);
        return remove_br(cleanTags(html));
    }
    return Converter(Text).run();
}

QString remove_br(const QString& Text)
{
    QString text = Text;
    while (text.endsWith(Br))
        text.chop(Br.size());
    return text;
}

QString replace_blanks(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size();) {
        if (Text.at(i) != u' ') {
            out += Text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < Text.size() && Text.at(end) == u' ')
            ++end;
        out += QLatin1Char(' ');
        for (qsizetype k = i + 1; k < end; ++k)
            out += QStringLiteral("&nbsp;");
        i = end;
    }
    return out;
}

QString remove_crap(const QString& Text, const QString& ClosingTag)
{
    if (ClosingTag.size() < 2)
        return Text;
    const QString opening = ClosingTag.left(1) + ClosingTag.mid(2);
    QList<qsizetype> closings;
    for (qsizetype p = Text.indexOf(ClosingTag); p >= 0 && closings.size() < ExaminedClosingTags;
         p = Text.indexOf(ClosingTag, p + 1))
        closings.append(p);
    QList<bool> claimed(closings.size(), false);
    for (qsizetype p = Text.indexOf(opening); p >= 0; p = Text.indexOf(opening, p + 1)) {
        qsizetype k = 0;
        while (k < closings.size() && closings[k] < p)
            ++k;
        if (k < closings.size())
            claimed[k] = true;
        else if (closings.size() == ExaminedClosingTags)
            claimed[ExaminedClosingTags - 1] = true;
    }
    QString text = Text;
    for (qsizetype k = closings.size() - 1; k >= 0; --k) {
        if (!claimed[k])
            text.remove(closings[k], ClosingTag.size());
    }
    return text;
}

bool check_function(const QString& Run)
{
    for (const char* word : FormattingWords) {
        if (Run.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

int get_nr_fonts(const QString& FontTable)
{
    int n = 0;
    while (FontTable.contains(QStringLiteral("\\f%1").arg(n)))
        ++n;
    return n;
}

int get_nr_colors(const QString& ColourTable)
{
    return int(ColourTable.count(QLatin1Char(';')));
}

QString get_font_string(const QString& FontTable, int Font)
{
    const QString key = QStringLiteral("\\f%1\\").arg(Font - 1);
    const qsizetype place = FontTable.indexOf(key);
    if (place < 0)
        return DefaultFace;
    const qsizetype blank = FontTable.indexOf(QLatin1Char(' '), place);
    if (blank < 0 || blank - place > ScanLimit)
        return DefaultFace;
    const qsizetype end = FontTable.indexOf(QLatin1Char(';'), blank + 1);
    if (end < 0 || end - blank > ScanLimit)
        return DefaultFace;
    return FontTable.mid(blank + 1, end - blank - 1);
}

QString get_color_string(const QString& ColourTable, int Colour)
{
    const QStringList pieces = ColourTable.split(QLatin1Char(';'));
    // Entry k lies between the k-th and the (k+1)-th ";"; entry 0 before the first.
    const int entries = qMax(1, int(pieces.size()) - 1);
    const int index = qBound(0, Colour, entries - 1);
    const QString entry = pieces.value(index) + QLatin1Char('\\');
    QString hex = QStringLiteral("#");
    for (const char* name : {"\\red", "\\green", "\\blue"}) {
        int value = 0;
        const qsizetype pos = entry.indexOf(QLatin1String(name));
        if (pos >= 0) {
            const qsizetype start = pos + qstrlen(name);
            const qsizetype end = entry.indexOf(QLatin1Char('\\'), start);
            bool ok = false;
            value = entry.mid(start, end - start).toInt(&ok);
            if (!ok || end - start > ScanLimit)
                return QStringLiteral("#000000");
        }
        hex += QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return hex;
}

QString get_size_string(int Size)
{
    return QString::number(Round(Size / 10.0) + 1);
}

QString get_fontsize_string(int Size)
{
    return QString::number(Round(Size / 2.0));
}
