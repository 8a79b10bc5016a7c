/*
 * Parses rich text into a QTextDocument in one pass over the characters, keeping a stack of groups
 * whose copied character state and destination decide how each character is taken. Text characters
 * gather in a pending buffer that flushText inserts with the format current at that moment, so
 * each formatting word flushes what came before it. The font and colour tables fill maps that
 * later \f and \cf words index. Paragraph ends are held back until content follows, so a closing
 * \par adds no empty block. ReadRtf reads input not opening with {\rtf as plain text, and
 * RtfToPlainText turns the blocks back into CRLF lines.
 */
#include "platform/rtf_reader.h"

#include "platform/text_file.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cctype>
#include <vector>

namespace {

constexpr int DefaultHalfPoints = 24; // RTF's size when a text names none
constexpr int SymbolCharset = 2;
constexpr char16_t Bullet = 0x2022;
// Qt marks every item of a list for a new layout whenever an item joins it, so one list of n
// paragraphs costs n * n; a longer run of bullet paragraphs goes into several lists, which
// look the same because disc bullets carry no numbers.
constexpr int MaxListItems = 64;

struct FontEntry {
    QString name;
    // Charset 2 marks a symbol font, in which hexCharacter reads byte 0xB7 as a bullet.
    int charset = 0;
};

struct CharState {
    int font = 0;
    // Half points as RTF counts them: 24 is 12 points.
    int halfPoints = DefaultHalfPoints;
    int colour = 0; // colour table index; 0 is the automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int skipAfterUnicode = 1;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bullet = false;
};

// A group opened inside Skip inherits it unless it begins with \pn; Numbering reads only whether
// the paragraph is bulleted.
enum class Destination { Text, FontTable, ColourTable, Numbering, Skip };

struct Group {
    CharState chars;
    Destination destination = Destination::Text;
};

// Control words that open a group whose content is not text of the document.
bool isSkippedDestination(const QString& word)
{
    // Checked only for the first word of a group.
    static const QStringList words = {
        "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr",
        "headerf", "footerl", "footerr", "footerf", "footnote", "fldinst", "pntext", "pntxtb",
        "pntxta", "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "generator", "bkmkstart", "bkmkend"};
    return words.contains(word);
}

QChar namedCharacter(const QString& word)
{
    // \line maps to the line separator, which character turns into a paragraph end.
    static const QHash<QString, char16_t> names = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", Bullet}, {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"tab", u'\t'}, {"line", 0x2028}};
    // An unknown word gives the null character, which controlWord reads as no named character.
    return QChar(names.value(word, 0));
}

bool isHexDigit(QChar c)
{
    // The ASCII test keeps wider values away from isxdigit, which takes only unsigned-char values.
    return c.unicode() < 0x80 && std::isxdigit(c.unicode());
}

class RtfParser {
public:
    RtfParser(const QString& rtf, QTextDocument& document)
        : rtf_(rtf), cursor_(&document)
    {
    }

    void run();

private:
    void controlWord(const QString& word, bool hasParam, int param);
    void controlSymbol(QChar symbol);
    void character(QChar c);
    void hexCharacter(int byte);
    void flushText();
    // Opens the block of a paragraph whose start was held back by pendingBreak_.
    void startPendingParagraph();
    void endParagraph();
    void applyParagraph(QTextCursor& cursor) const;
    QTextCharFormat charFormat() const;
    CharState& chars() { return groups_.back().chars; }
    Destination destination() const { return groups_.back().destination; }

    // A reference, so the parser must not outlive the string it was given.
    const QString& rtf_;
    QTextCursor cursor_;
    // Starts with one outermost group, and run never pops below it, so back() always has a group.
    std::vector<Group> groups_{Group{}};
    QHash<int, FontEntry> fonts_;
    int fontBeingRead_ = 0;
    int defaultFont_ = 0;
    std::vector<QColor> colours_;
    QColor colourBeingRead_{0, 0, 0};
    // An entry with no component, such as the leading ';' of a colour table, becomes an invalid
    // colour, which charFormat leaves as the automatic colour.
    bool colourHasComponent_ = false;
    ParaState para_;
    QString pendingText_;
    bool pendingBreak_ = false; // a paragraph ended; the next one starts only when it has content
    int unicodeSkip_ = 0;
    // Set by '{' and cleared by the next token, so a control word can tell it opens the group.
    bool groupJustOpened_ = false;
    bool starred_ = false; // the group began with "\*": an optional destination
};

QTextCharFormat RtfParser::charFormat() const
{
    const CharState& s = groups_.back().chars;
    QTextCharFormat format;
    // A font number missing from the table, or one with no name, leaves the family unset.
    const auto font = fonts_.constFind(s.font);
    if (font != fonts_.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    // \fs21 gives 10.5 points.
    format.setFontPointSize(s.halfPoints / 2.0);
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    format.setFontStrikeOut(s.strike);
    format.setVerticalAlignment(s.vertical);
    // Index 0 and indexes outside the table leave the foreground unset.
    if (s.colour > 0 && s.colour < int(colours_.size()) && colours_[s.colour].isValid())
        format.setForeground(colours_[s.colour]);
    return format;
}

void RtfParser::startPendingParagraph()
{
    if (!pendingBreak_)
        return;
    // The new block takes the current character format, so an empty paragraph keeps the font and
    // size where it stood.
    cursor_.insertBlock(QTextBlockFormat(), charFormat());
    pendingBreak_ = false;
}

void RtfParser::flushText()
{
    if (pendingText_.isEmpty())
        return;
    // Text opens any held-back paragraph first, so it lands in a block of its own.
    startPendingParagraph();
    cursor_.insertText(pendingText_, charFormat());
    pendingText_.clear();
}

void RtfParser::applyParagraph(QTextCursor& cursor) const
{
    // Alignment and bullet are applied when a paragraph ends, so the state at that point decides
    // them.
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(para_.alignment);
    block.setIndent(0);
    cursor.setBlockFormat(block);
    QTextBlock current = cursor.block();
    QTextList* list = current.textList();
    // A paragraph without a bullet is taken out of any list it belongs to.
    if (!para_.bullet) {
        if (list)
            list->remove(current);
        return;
    }
    if (list)
        return;
    QTextList* previous = current.previous().isValid() ? current.previous().textList() : nullptr;
    // Joins the disc list of the paragraph just before until it holds MaxListItems; the 65th
    // bullet paragraph in a row starts a new list.
    if (previous && previous->format().style() == QTextListFormat::ListDisc && previous->count() < MaxListItems) {
        previous->add(current);
        return;
    }
    QTextListFormat listFormat;
    listFormat.setStyle(QTextListFormat::ListDisc);
    cursor.createList(listFormat);
}

void RtfParser::endParagraph()
{
    flushText();
    startPendingParagraph(); // an empty paragraph still becomes a block of its own
    applyParagraph(cursor_);
    // The block's own character format follows the state at its end, which sizes an empty line.
    cursor_.setBlockCharFormat(charFormat());
    // The next block opens only with content or another \par, so a final \par leaves no empty
    // block.
    pendingBreak_ = true;
}

void RtfParser::character(QChar c)
{
    if (unicodeSkip_ > 0) {
        --unicodeSkip_;
        return;
    }
    switch (destination()) {
    case Destination::Text:
        if (c.unicode() == 0x2028 || c.unicode() == 0x2029) {
            endParagraph();
            return;
        }
        pendingText_.append(c);
        return;
    case Destination::FontTable:
        // The ';' ends a font entry; every other character joins the name, which is trimmed when
        // its group closes.
        if (c == u';')
            return;
        fonts_[fontBeingRead_].name.append(c);
        return;
    case Destination::ColourTable:
        // Only ';' counts here: it closes one entry, whose components came from \red, \green and
        // \blue.
        if (c != u';')
            return;
        colours_.push_back(colourHasComponent_ ? colourBeingRead_ : QColor());
        colourBeingRead_ = QColor(0, 0, 0);
        colourHasComponent_ = false;
        return;
    default:
        return;
    }
}

void RtfParser::hexCharacter(int byte)
{
    const auto font = fonts_.constFind(chars().font);
    const bool symbol = font != fonts_.constEnd() && font->charset == SymbolCharset;
    // Any other byte is decoded by DecodeAnsi, whose first character is taken.
    if (symbol && byte == 0xB7) {
        character(QChar(Bullet));
        return;
    }
    const QString decoded = DecodeAnsi(QByteArray(1, char(byte)));
    character(decoded.at(0));
}

void RtfParser::controlSymbol(QChar symbol)
{
    switch (symbol.unicode()) {
    case u'\\':
    case u'{':
    case u'}':
        character(symbol);
        return;
    case u'~':
        character(QChar(0x00A0));
        return;
    case u'_':
        character(QChar(0x2011));
        return;
    case u'*':
        // "{\*\word": an optional destination; skipped unless it is the paragraph numbering.
        starred_ = groupJustOpened_;
        return;
    default:
        return; // "\-" (optional hyphen) and other symbols show nothing
    }
}

void RtfParser::controlWord(const QString& word, bool hasParam, int param)
{
    // Both flags are read and cleared first, so only this word sees them.
    const bool firstInGroup = groupJustOpened_;
    const bool starred = starred_;
    groupJustOpened_ = false;
    starred_ = false;
    if (word == "u" && hasParam) {
        // A number outside the signed 16 bits of the word names no character: the word is
        // left out and its fallback shows, as in a reader that does not know "\u".
        if (param < -32768 || param > 32767)
            return;
        character(QChar(char16_t(param < 0 ? param + 65536 : param)));
        unicodeSkip_ = chars().skipAfterUnicode;
        return;
    }
    // Any other control word ends a pending fallback.
    unicodeSkip_ = 0;
    Group& group = groups_.back();
    // \pn keeps its group readable for \pnlvlblt, even after a \* before it.
    if (firstInGroup && word == "pn") {
        group.destination = Destination::Numbering;
        return;
    }
    if (firstInGroup && (starred || isSkippedDestination(word))) {
        group.destination = Destination::Skip;
        return;
    }
    // In a skipped group every later word is ignored.
    if (group.destination == Destination::Skip)
        return;
    if (word == "fonttbl") {
        group.destination = Destination::FontTable;
        return;
    }
    if (word == "colortbl") {
        group.destination = Destination::ColourTable;
        return;
    }
    switch (group.destination) {
    case Destination::Skip:
        return;
    case Destination::Numbering:
        if (word == "pnlvlblt")
            para_.bullet = true;
        return;
    case Destination::FontTable:
        // Each \f entry starts fresh, so a repeated number replaces the earlier entry.
        if (word == "f") {
            fontBeingRead_ = param;
            fonts_[param] = FontEntry{};
        } else if (word == "fcharset") {
            fonts_[fontBeingRead_].charset = param;
        }
        return;
    case Destination::ColourTable: {
        // Components are clamped to 0..255: \red300 gives 255.
        const int value = qBound(0, param, 255);
        if (word == "red")
            colourBeingRead_.setRed(value);
        else if (word == "green")
            colourBeingRead_.setGreen(value);
        else if (word == "blue")
            colourBeingRead_.setBlue(value);
        else
            return;
        colourHasComponent_ = true;
        return;
    }
    case Destination::Text:
        break;
    }

    const QChar named = namedCharacter(word);
    if (!named.isNull()) {
        character(named);
        return;
    }
    // Tables of other editors: a cell ends with a tab and a row with a paragraph, so that
    // their cells do not run together.
    if (word == "cell") {
        character(QChar(u'\t'));
        return;
    }
    if (word == "par" || word == "row") {
        endParagraph();
        return;
    }
    // Every other word changes the formatting of the text that follows.
    flushText();
    CharState& s = chars();
    // A word with no number switches on and the number 0 switches off: \b on, \b0 off.
    const bool on = !hasParam || param != 0;
    if (word == "pard") {
        // \pard resets alignment and bullet for the paragraph being read.
        para_ = ParaState{};
    } else if (word == "plain") {
        const int skip = s.skipAfterUnicode;
        s = CharState{};
        s.font = defaultFont_;
        s.skipAfterUnicode = skip;
    } else if (word == "deff") {
        defaultFont_ = param;
        s.font = param;
    } else if (word == "ql") {
        para_.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        para_.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        para_.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        para_.alignment = Qt::AlignJustify;
    } else if (word == "f") {
        s.font = param;
    } else if (word == "fs") {
        // A missing, zero or negative size goes back to 24 half points.
        s.halfPoints = hasParam && param > 0 ? param : DefaultHalfPoints;
    } else if (word == "cf") {
        s.colour = param;
    } else if (word == "b") {
        s.bold = on;
    } else if (word == "i") {
        s.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
        s.underline = on;
    } else if (word == "ulnone") {
        s.underline = false;
    } else if (word == "strike") {
        s.strike = on;
    } else if (word == "super") {
        s.vertical = QTextCharFormat::AlignSuperScript;
    } else if (word == "sub") {
        s.vertical = QTextCharFormat::AlignSubScript;
    } else if (word == "nosupersub") {
        s.vertical = QTextCharFormat::AlignNormal;
    } else if (word == "uc") {
        s.skipAfterUnicode = qMax(0, param);
    }
}

void RtfParser::run()
{
    // One edit block for the whole read, so the document takes it as a single undo step.
    cursor_.beginEditBlock();
    const qsizetype n = rtf_.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf_.at(i);
        if (c == u'{') {
            flushText();
            // A new group starts with a copy of the enclosing state, so its '}' restores the
            // formatting from before it.
            groups_.push_back(groups_.back());
            groupJustOpened_ = true;
            starred_ = false;
            unicodeSkip_ = 0;
            ++i;
            continue;
        }
        if (c == u'}') {
            flushText();
            if (destination() == Destination::FontTable)
                fonts_[fontBeingRead_].name = fonts_[fontBeingRead_].name.trimmed();
            // An unmatched '}' never pops the outermost group.
            if (groups_.size() > 1)
                groups_.pop_back();
            groupJustOpened_ = false;
            unicodeSkip_ = 0;
            ++i;
            continue;
        }
        // Raw line ends in RTF are not text.
        if (c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        if (c != u'\\') {
            groupJustOpened_ = false;
            character(c);
            ++i;
            continue;
        }
        // A backslash: a control word, "\'xx" or a control symbol.
        ++i;
        if (i >= n)
            break;
        const QChar next = rtf_.at(i);
        if (next == u'\'') {
            groupJustOpened_ = false;
            ++i;
            qsizetype digits = 0;
            // Up to two hex digits; "\'4" followed by a non-hex character uses the one digit and
            // shows nothing.
            while (digits < 2 && i + digits < n && isHexDigit(rtf_.at(i + digits)))
                ++digits;
            // Only two hex digits make a character; a cut-off "\'" shows nothing.
            if (digits == 2)
                hexCharacter(rtf_.mid(i, 2).toInt(nullptr, 16)); // skipped like any character after a "\u"
            i += digits;
            continue;
        }
        // A non-letter or a non-ASCII character after the backslash makes a control symbol.
        if (!next.isLetter() || next.unicode() > 0x7F) {
            if (next == u'\r' || next == u'\n') {
                // "\" before a line end stands for a paragraph end.
                controlWord(QStringLiteral("par"), false, 0);
            } else {
                controlSymbol(next);
                // After \* groupJustOpened_ stays set, so the word after it still counts as first
                // in the group.
                if (next != u'*')
                    groupJustOpened_ = false;
            }
            ++i;
            continue;
        }
        qsizetype start = i;
        // A control word is ASCII letters only.
        while (i < n && rtf_.at(i).unicode() < 0x80 && rtf_.at(i).isLetter())
            ++i;
        const QString word = rtf_.mid(start, i - start);
        qsizetype digits = i;
        if (digits < n && rtf_.at(digits) == u'-')
            ++digits;
        while (digits < n && rtf_.at(digits).isDigit() && rtf_.at(digits).unicode() < 0x80)
            ++digits;
        bool hasParam = false;
        int param = 0;
        // A lone '-' is no number: "\b-x" reads as \b without a parameter, and the '-' is then
        // read as text.
        if (digits > i && !(digits == i + 1 && rtf_.at(i) == u'-')) {
            // A number too large for int makes toInt fail, leaving hasParam false and param 0,
            // though its digits are still consumed.
            param = rtf_.mid(i, digits - i).toInt(&hasParam);
            i = digits;
        }
        if (i < n && rtf_.at(i) == u' ')
            ++i; // the blank that ends a control word belongs to it
        controlWord(word, hasParam, param);
    }
    flushText();
    // Text after the last \par still needs its paragraph's alignment and bullet.
    if (!pendingBreak_)
        applyParagraph(cursor_);
    cursor_.endEditBlock();
}

} // namespace

void ReadRtf(const QString& rtf, QTextDocument& document)
{
    document.clear();
    // Anything not opening with {\rtf is plain text, with CRLF first turned into LF.
    if (!rtf.startsWith(QStringLiteral("{\\rtf"))) {
        QString text = rtf;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        document.setPlainText(text);
        return;
    }
    RtfParser parser(rtf, document);
    parser.run();
}

QString RtfToPlainText(const QString& rtf)
{
    QTextDocument document;
    ReadRtf(rtf, document);
    QString text;
    // Each block gives one line ending in CRLF, the last one too, and line separators still inside
    // a block become CRLF as well.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = block.text();
        line.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
        text += line + QStringLiteral("\r\n");
    }
    return text;
}
