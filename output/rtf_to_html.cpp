#include "output/rtf_to_html.h"

#include "data/text_routines.h"
#include "output/rtf_run_words.h"
#include "output/rtf_tables.h"
#include "platform/rounding.h"
#include "platform/text_file.h"

#include <array>
#include <optional>

namespace {

constexpr int ExaminedClosingTags = 100;
constexpr qsizetype StyleSheetScanLimit = 10000; // how far the end of a style sheet is looked for
constexpr int DefaultFallbackLength = 1; // characters after a "\uN" for readers without Unicode
const QString CrLf = QStringLiteral("\r\n");
const QString Br = QStringLiteral("<br>");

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
        text = RemoveStrayClosingTags(text, QLatin1String(tag));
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
qsizetype escapeLength(QStringView text, qsizetype pos)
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

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Length of the control word that starts at pos (a backslash, letters and an optional signed
// number), 0 when none starts there; an escaped character ("\\uN") is none.
qsizetype controlWordLength(QStringView text, qsizetype pos)
{
    if (pos + 1 >= text.size() || text.at(pos) != u'\\' || !isAsciiLetter(text.at(pos + 1))
        || escapeLength(text, pos) > 0)
        return 0;
    qsizetype end = pos + 1;
    while (end < text.size() && isAsciiLetter(text.at(end)))
        ++end;
    const qsizetype sign = end < text.size() && text.at(end) == u'-' ? 1 : 0;
    const qsizetype digits = AsciiDigitsAt(text.mid(end + sign));
    return end + (digits > 0 ? sign + digits : 0) - pos;
}

// True when the line holds nothing but control words, braces and blanks.
bool holdsNoText(QStringView line)
{
    for (qsizetype p = 0; p < line.size();) {
        const QChar c = line.at(p);
        if (c == u'{' || c == u'}' || c == u' ') {
            ++p;
            continue;
        }
        const qsizetype word = controlWordLength(line, p);
        if (word == 0)
            return false;
        p += word;
    }
    return true;
}

// The character that an escape of the length escapeLength gave stands for; none for a
// "\uN" whose number lies outside the signed 16 bits of the word.
std::optional<QChar> decodeEscape(QStringView escape)
{
    const QChar second = escape.at(1);
    if (second == u'{' || second == u'}' || second == u'\\')
        return second;
    if (second == u'\'')
        return DecodeAnsi(QByteArray(1, char(escape.mid(2, 2).toInt(nullptr, 16)))).at(0);
    bool ok = false;
    const int code = escape.mid(2).toInt(&ok);
    if (!ok || code < -32768 || code > 32767)
        return std::nullopt;
    return QChar(char16_t(code < 0 ? code + 65536 : code));
}

// The HTML of an escaped character of the text. Braces become entities, because the
// converter removes every brace from its output at the end, and so does "ÿ", so that
// decoded text never looks like the placeholder of three "ÿ" that the finishing steps use.
QString escapedCharacterHtml(QChar c)
{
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
            if (const std::optional<QChar> c = decodeEscape(QStringView(face).mid(p, length)))
                decoded += *c;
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
    void removeHeader();
    void scan();
    qsizetype runEnd(qsizetype b);
    qsizetype decodeEscapes(qsizetype from);
    qsizetype skipFallback(qsizetype pos);
    void followGroups(qsizetype upTo);
    bool takeFallbackLength(QString& run);
    void handleRun(QString run);
    void takeParagraphWords(QString& run);
    void takeSizeFontAndColour(QString& run);
    void takeScriptWords(QString& run);
    void countStyleWords(QString& run);
    void writeTags();
    void closeOpenStyles();
    void finish();

    QString work_;
    qsizetype done_ = 0; // the working copy before this place has been written
    qsizetype delimiter_ = -1; // the delimiter that ends the runs before it
    qsizetype bulletWord_ = -1; // the last bullet word of the runs before delimiter_, -1: none
    QString out_ = QStringLiteral(" ");
    QString fontTableText_;
    QString colourTableText_;
    std::optional<RtfFontTable> fontTable_;
    std::optional<RtfColourTable> colourTable_;
    int colours_ = 0;
    int fallbackLength_ = DefaultFallbackLength;
    QList<int> enclosingFallbackLengths_; // of the groups open at groupsFollowed_
    qsizetype groupsFollowed_ = 0; // the braces before this place have been followed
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
        fontTableText_ = work_.mid(fontStart, tableEnd - fontStart);
        work_.remove(fontStart, (end < 0 ? work_.size() : end + 3) - fontStart);
    }
    const qsizetype colourStart = work_.indexOf(QStringLiteral("{\\colortbl"));
    if (colourStart >= 0) {
        const qsizetype end = work_.indexOf(QStringLiteral(";}"), colourStart + 5);
        const qsizetype tableEnd = end < 0 ? work_.size() : qMin(work_.size(), end + 3);
        colourTableText_ = work_.mid(colourStart, tableEnd - colourStart);
        work_.remove(colourStart, (end < 0 ? work_.size() : end + 2) - colourStart);
    }
    const qsizetype styles = work_.indexOf(QStringLiteral("\\stylesheet"));
    if (styles >= 0) {
        int open = 1;
        int close = 0;
        const qsizetype last = qMin(work_.size(), styles + 9 + StyleSheetScanLimit);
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
    removeHeader();
    fontTable_.emplace(fontTableText_);
    colourTable_.emplace(colourTableText_);
    colours_ = ColourTableSize(colourTableText_);
}

// The document's own words ("{\rtf1\ansi\deff0" ...) go, and nothing of its text: a first line
// that holds no text is the header and goes whole with the line ends after it (as the editor
// writes a text); a first line with text (as a text kept on one line) loses only the words
// after "{\rtf1" that format nothing, and the blank that ends them when no word is left.
void Converter::removeHeader()
{
    const qsizetype firstLineEnd = work_.indexOf(CrLf);
    if (firstLineEnd >= 0 && holdsNoText(QStringView(work_).left(firstLineEnd))) {
        qsizetype end = firstLineEnd;
        while (QStringView(work_).mid(end).startsWith(CrLf))
            end += CrLf.size();
        work_.remove(0, end);
        return;
    }
    const qsizetype start = work_.startsWith(QLatin1Char('{')) ? 1 : 0;
    QString kept;
    qsizetype p = start;
    for (qsizetype length = controlWordLength(work_, p); length > 0; length = controlWordLength(work_, p)) {
        const QStringView word = QStringView(work_).mid(p, length);
        if (IsFormattingRun(word.toString()) || word.startsWith(QLatin1String("\\uc")))
            kept += word;
        p += length;
    }
    if (kept.isEmpty() && p > start && p < work_.size() && work_.at(p) == u' ')
        ++p;
    work_.replace(start, p - start, kept);
}

// A "\ucN" holds up to the end of its group: the groups opened and closed before upTo keep
// and give back the length that was in force where they opened. Escaped braces are text.
void Converter::followGroups(qsizetype upTo)
{
    qsizetype p = groupsFollowed_;
    for (; p < upTo; ++p) {
        const QChar c = work_.at(p);
        if (c == u'\\') {
            ++p; // the escaped or control character after it is no group's brace
        } else if (c == u'{') {
            enclosingFallbackLengths_.append(fallbackLength_);
        } else if (c == u'}' && !enclosingFallbackLengths_.isEmpty()) {
            fallbackLength_ = enclosingFallbackLengths_.takeLast();
        }
    }
    groupsFollowed_ = qMax(groupsFollowed_, p);
}

// Skips the characters that stand after a "\uN" for readers without Unicode: as many as the
// last "\ucN" of the group said, each a "\'xx" or a character that is no brace and starts no
// control word.
qsizetype Converter::skipFallback(qsizetype pos)
{
    followGroups(pos);
    for (int k = 0; k < fallbackLength_ && pos < work_.size(); ++k) {
        const QChar c = work_.at(pos);
        if (escapeLength(work_, pos) == 4)
            pos += 4;
        else if (c != u'\\' && c != u'{' && c != u'}')
            ++pos;
        else
            break;
    }
    return pos;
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
        const QStringView escape = QStringView(work_).mid(pos, length);
        const std::optional<QChar> decoded = decodeEscape(escape);
        pos += length;
        if (decoded)
            out_ += escapedCharacterHtml(*decoded);
        if (escape.at(1) != u'u' || !decoded)
            continue; // a "\u" beyond 16 bits is left out, and its fallback shows
        if (pos < work_.size() && work_.at(pos) == u' ')
            ++pos; // the blank that ends the word belongs to it
        pos = skipFallback(pos);
    }
    return pos;
}

// The end of the run of control words that starts at b: the next blank or brace. Runs that
// end at the same delimiter share one search, and the place of the last bullet word before
// it, so that a long stretch without delimiters is searched once.
qsizetype Converter::runEnd(qsizetype b)
{
    if (delimiter_ > b)
        return delimiter_;
    delimiter_ = b + 1;
    while (delimiter_ < work_.size() && !isDelimiter(work_.at(delimiter_)))
        ++delimiter_;
    const QStringView stretch = QStringView(work_).mid(b, delimiter_ - b);
    const qsizetype text = stretch.lastIndexOf(QLatin1String("\\pntext"));
    const qsizetype textB = stretch.lastIndexOf(QLatin1String("\\pntxtb"));
    const qsizetype last = qMax(text, textB);
    bulletWord_ = last < 0 ? -1 : b + last;
    return delimiter_;
}

// Takes the "\ucN" words out of a run: N characters stand after each "\uN" that follows.
bool Converter::takeFallbackLength(QString& run)
{
    return TakeEach(run, u"\\uc", [this](QStringView following) {
        const qsizetype digits = AsciiDigitsAt(following);
        bool ok = false;
        const int length = following.left(qMin<qsizetype>(digits, 9)).toInt(&ok);
        if (ok)
            fallbackLength_ = length;
        return digits;
    }) > 0;
}

void Converter::scan()
{
    while (true) {
        const qsizetype b = work_.indexOf(QLatin1Char('\\'), done_);
        if (b < 0)
            return;
        if (escapeLength(work_, b) > 0) {
            out_ += escapeHtml(work_.mid(done_, b - done_));
            done_ = decodeEscapes(b);
            continue;
        }
        followGroups(b);
        const qsizetype delimiter = runEnd(b);
        qsizetype d = delimiter;
        // An escaped character directly after control words ends them, so that its text is
        // not lost with the run; in the bullet groups it is the bullet sign and goes with them.
        bool delimited = true;
        if (bulletWord_ < b) {
            const QStringView stretch = QStringView(work_).left(delimiter);
            for (qsizetype p = b + 1; p < delimiter; ++p) {
                if (work_.at(p) == u'\\' && escapeLength(stretch, p) > 0) {
                    d = p;
                    delimited = false;
                    break;
                }
            }
        }
        QString run = work_.mid(b, d - b);
        const qsizetype consumed = delimited ? qMin(d + 1, work_.size()) : d;
        const bool fallbackWords = takeFallbackLength(run);
        if (!fallbackWords && !IsFormattingRun(run)) {
            out_ += escapeHtml(work_.mid(done_, consumed - done_));
            done_ = consumed;
            continue;
        }
        out_ += escapeHtml(work_.mid(done_, b - done_));
        done_ = consumed;
        if (IsFormattingRun(run))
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
    if (TakeEach(run, "\\plain") > 0)
        cur_.bold = cur_.italic = cur_.underline = cur_.strike = false;
    for (int n = TakeEach(run, "\\pard"); n > 0; --n) {
        if (out_.endsWith(QStringLiteral("<li>")))
            out_.chop(4);
        cur_.centre = cur_.right = false;
    }
    out_ += Br.repeated(TakeEach(run, "\\par"));
    // A tab shows as a blank, so that the words around it stay apart.
    out_ += QString(TakeEach(run, "\\tab"), QLatin1Char(' '));
    if (TakeEach(run, "\\qc") > 0)
        cur_.centre = true;
    if (TakeEach(run, "\\qr") > 0)
        cur_.right = true;
}

void Converter::takeSizeFontAndColour(QString& run)
{
    TakeEach(run, u"\\fs", [this](QStringView following) {
        const qsizetype digits = AsciiDigitsAt(following);
        cur_.size = following.left(digits).toInt();
        return digits;
    });
    const int font = TakeNumberedWords(run, u"\\f", fontTable_->count() - 1);
    if (font >= 0) {
        cur_.font = font + 1;
        cur_.colour = 0;
    }
    const int colour = TakeNumberedWords(run, u"\\cf", colours_);
    if (colour >= 0)
        cur_.colour = colour;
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
        TakeEach(run, word);
    for (const auto& s : Styles) {
        const int off = TakeEach(run, s.off);
        const int on = TakeEach(run, s.on);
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
                    .arg(faceAttribute(fontTable_->face(cur_.font)), colourTable_->hex(cur_.colour),
                         HtmlSizeString(cur_.size),
                         PointSizeString(cur_.size));
    }
    for (const auto& s : Styles) {
        if (cur_.*s.flag && prev_.*s.flag != cur_.*s.flag)
            out_ += QLatin1String(s.open);
    }
}

void Converter::finish()
{
    out_ += escapeHtml(work_.mid(done_));
    out_.remove(QLatin1Char('{'));
    out_.remove(QLatin1Char('}'));
    const QString placeholder(3, QChar(0xFF));
    replace_text2(out_, QStringLiteral(">  "), out_, placeholder);
    replace_text2(out_, placeholder, out_, QStringLiteral("> "));
    out_ = cleanTags(out_);
    // The tail loses its line ends, blanks and "<br>" in any order until none is left; with
    // every brace gone, trimming it as a rich text would drop no more than the line ends.
    // Chopped in place, so that a tail of many empty paragraphs costs no copies of the text.
    while (true) {
        if (out_.endsWith(CrLf))
            out_.chop(CrLf.size());
        else if (out_.endsWith(QLatin1Char(' ')))
            out_.chop(1);
        else if (out_.endsWith(Br))
            out_.chop(Br.size());
        else
            break;
    }
    out_ = ReplaceBlanks(out_);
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

QString CreateHtmlText(const QString& Text)
{
    if (!Text.startsWith(QStringLiteral("{\\rtf1"))) {
        QString html = escapeHtml(Text);
        html.replace(CrLf, Br);
        return RemoveTrailingBreaks(cleanTags(html));
    }
    return Converter(Text).run();
}

QString RemoveTrailingBreaks(const QString& Text)
{
    QString text = Text;
    while (text.endsWith(Br))
        text.chop(Br.size());
    return text;
}

QString ReplaceBlanks(const QString& Text)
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

QString RemoveStrayClosingTags(const QString& Text, const QString& ClosingTag)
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

bool IsFormattingRun(const QString& Run)
{
    for (const char* word : FormattingWords) {
        if (Run.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

int FontTableSize(const QString& FontTable)
{
    return RtfFontTable(FontTable).count();
}

int ColourTableSize(const QString& ColourTable)
{
    return int(ColourTable.count(QLatin1Char(';')));
}

QString FontFace(const QString& FontTable, int Font)
{
    return RtfFontTable(FontTable).face(Font);
}

QString ColourString(const QString& ColourTable, int Colour)
{
    return RtfColourTable(ColourTable).hex(Colour);
}

QString HtmlSizeString(int Size)
{
    return QString::number(Round(Size / 10.0) + 1);
}

QString PointSizeString(int Size)
{
    return QString::number(Round(Size / 2.0));
}
