/*
 * Writes a text document as RTF in two passes over its paragraphs. The first pass, collectTables,
 * builds the font and colour tables and notes whether any paragraph is in a list; it must run
 * before runFormat, fontIndex and colourIndex, which look their numbers up in those tables. The
 * second pass, write, emits the header, the tables and each paragraph. formatChange and
 * paragraphStart compare the wanted formats with written_ and writtenPara_, the formats last
 * emitted, so only the control words that differ are written.
 */
#include "platform/rtf_writer.h"

#include "platform/rounding.h"
#include "platform/text_file.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString SymbolFont = QStringLiteral("Symbol");
constexpr double DefaultPoints = 12;
constexpr int BulletFont = 1; // the Symbol font always takes number 1 when a text has bullets
constexpr int AnsiCharset = 0;
constexpr int SymbolCharset = 2;
// A paragraph end as written: a line end, then the control word and its blank.
const QString ParagraphEnd = QStringLiteral("\r\n\\par ");
// What a reader shows in place of a bullet: a character in font 1 followed by a tab.
const QString BulletText = QStringLiteral("{\\pntext\\f1\\'B7\\tab}");
// The numbering group marks a bullet level in font 1; "\fi-200\li200" gives the paragraph a
// hanging indent of 200 twips.
const QString BulletNumbering =
    QStringLiteral("{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200");

// A run's formatting as RTF writes it: font and colour are table numbers, and halfPoints is the
// "\fs" value, twice the point size.
struct RunFormat {
    int font = 0;
    int halfPoints = 0;
    int colour = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
};

// Only what a paragraph control word can express; equality decides whether the paragraph controls
// must be written again.
struct ParaFormat {
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bullet = false;
    bool operator==(const ParaFormat&) const = default;
};

ParaFormat paraFormatOf(const QTextBlock& block)
{
    ParaFormat p;
    // Centre is tested first, then right, then justify; any other horizontal value, such as
    // leading, is written as left, which needs no control word.
    const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        p.alignment = Qt::AlignHCenter;
    else if (a & Qt::AlignRight)
        p.alignment = Qt::AlignRight;
    else if (a & Qt::AlignJustify)
        p.alignment = Qt::AlignJustify;
    // Any list, whatever its style, is written as a bullet.
    p.bullet = block.textList() != nullptr;
    return p;
}

// Text as RTF: the control characters escaped, Windows-1252 characters as "\'xx", the rest
// as "\uN?" (the "?" is what a reader without Unicode shows).
QString escapeText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These three characters are RTF syntax, so each gets a backslash before it.
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == u'\t') {
            // The blank ends the control word, so a letter after the tab does not join it.
            out += QStringLiteral("\\tab ");
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            continue; // pictures and control characters have no place in these texts
        } else if (const QByteArray ansi = EncodeAnsi(QString(c)); ansi != "?") {
            // Two hex digits, in lower case, with a leading zero where needed: byte 0xE9 gives
            // "\'e9".
            out += QStringLiteral("\\'%1").arg(uchar(ansi.at(0)), 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1?").arg(u > 0x7FFF ? int(u) - 65536 : int(u));
        }
    }
    return out;
}

// The blank that ends a control word standing directly before text.
QString delimiterAfter(const QString& controls)
{
    // A control word ends at the first character that is not a letter or digit. Empty controls, or
    // controls ending in "}" as BulletText does, need no blank; "\qc" gets one.
    if (controls.isEmpty() || !controls.back().isLetterOrNumber())
        return QString();
    return QStringLiteral(" ");
}

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& document) : document_(document) {}
    QString write();

private:
    void collectTables();
    int fontIndex(const QTextCharFormat& format) const;
    int colourIndex(const QTextCharFormat& format) const;
    RunFormat runFormat(const QTextCharFormat& format) const;
    QString formatChange(const RunFormat& to, bool all);
    QString paragraphStart(const QTextBlock& block, bool first);
    QString familyOf(const QTextCharFormat& format) const;

    // Read only; the writer exists for a single write call.
    const QTextDocument& document_;
    // Position in this list is the "\f" number; entry 0 is the "\deff0" default.
    QStringList fonts_;
    // Entry i has "\cf" number i + 1, because the colour table starts with an empty entry for the
    // reader's default colour.
    QList<QColor> colours_;
    bool hasBullets_ = false;
    // The run and paragraph formats last emitted, against which the next ones are compared.
    RunFormat written_;
    ParaFormat writtenPara_;
};

QString RtfWriter::familyOf(const QTextCharFormat& format) const
{
    // The first entry of the family list wins. Without one, the single family is used, and then
    // the document's default font.
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    const QString family = format.property(QTextFormat::FontFamily).toString();
    return family.isEmpty() ? document_.defaultFont().family() : family;
}

// The character formats of a paragraph: its fragments', or its own when it is empty.
QList<QTextCharFormat> formatsOf(const QTextBlock& block)
{
    // An empty paragraph has no fragments. Its own character format still brings its font and
    // colour into the tables, and the first paragraph's opening format.
    QList<QTextCharFormat> formats;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormat());
    if (formats.isEmpty())
        formats.append(block.charFormat());
    return formats;
}

void RtfWriter::collectTables()
{
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            hasBullets_ = true;
        for (const QTextCharFormat& format : formatsOf(block)) {
            const QString family = familyOf(format);
            if (!fonts_.contains(family))
                fonts_.append(family);
            // A colour missing from the table is added once. It is rebuilt from its opaque RGB
            // value, so equal RGB values compare equal.
            const int colour = colourIndex(format);
            if (colour < 0)
                colours_.append(QColor(format.foreground().color().rgb()));
        }
    }
    // Ensures that font 0, the "\deff0" default, exists.
    if (fonts_.isEmpty())
        fonts_.append(document_.defaultFont().family());
    // The Symbol font of the bullets comes directly after the text's first font.
    if (hasBullets_)
        fonts_.insert(BulletFont, SymbolFont);
}

int RtfWriter::fontIndex(const QTextCharFormat& format) const
{
    const QString family = familyOf(format);
    // When the text itself uses Symbol, the search starts past the bullet's entry, so the run gets
    // the text's own entry. If that entry is at 0, nothing is found past 2, and the fallback to 0
    // still finds it.
    const qsizetype index = fonts_.indexOf(family, hasBullets_ && family == SymbolFont ? BulletFont + 1 : 0);
    return index < 0 ? 0 : int(index);
}

int RtfWriter::colourIndex(const QTextCharFormat& format) const
{
    // No foreground colour gives 0, which is "\cf0", the reader's default colour.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
        return 0;
    const qsizetype index = colours_.indexOf(QColor(format.foreground().color().rgb()));
    return index < 0 ? -1 : int(index) + 1; // -1: a colour not in the table yet
}

RunFormat RtfWriter::runFormat(const QTextCharFormat& format) const
{
    RunFormat r;
    r.font = fontIndex(format);
    double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                    : document_.defaultFont().pointSizeF();
    if (points <= 0)
        points = DefaultPoints; // a font sized in pixels has no point size
    // 10.5 points gives "\fs21".
    r.halfPoints = Round(points * 2);
    r.colour = colourIndex(format);
    // Weights above Medium count as bold, so DemiBold is bold and Medium is not.
    r.bold = format.fontWeight() > QFont::Medium;
    r.italic = format.fontItalic();
    r.underline = format.fontUnderline();
    r.strike = format.fontStrikeOut();
    r.vertical = format.verticalAlignment();
    // Other vertical alignments, such as middle or top, have no control word here and are written
    // as normal.
    if (r.vertical != QTextCharFormat::AlignSuperScript && r.vertical != QTextCharFormat::AlignSubScript)
        r.vertical = QTextCharFormat::AlignNormal;
    return r;
}

// The control words that take the written format to the wanted one, ended by a blank.
// Sub- and superscript stand in runs of their own, "\nosupersub" first and the others last,
// so that the converter nests its tags; a font change repeats the colour, because the
// converter resets the colour with every font change.
QString RtfWriter::formatChange(const RunFormat& to, bool all)
{
    QString out;
    const RunFormat& from = written_;
    // Leaving a sub- or superscript. In the all case nothing had been switched on, so there is
    // nothing to end.
    if (!all && from.vertical != QTextCharFormat::AlignNormal && to.vertical != from.vertical)
        out += QStringLiteral("\\nosupersub ");
    QString words;
    auto flag = [&](bool was, bool now, const char* onWord, const char* offWord) {
        // Bold that goes from on to off writes "\b0". Under all, a flag that is off writes
        // nothing.
        if (all ? now : was != now)
            words += QLatin1String(now ? onWord : offWord);
    };
    flag(from.bold, to.bold, "\\b", "\\b0");
    flag(from.italic, to.italic, "\\i", "\\i0");
    flag(from.underline, to.underline, "\\ul", "\\ulnone");
    flag(from.strike, to.strike, "\\strike", "\\strike0");
    const bool fontChanged = all || from.font != to.font;
    if (fontChanged)
        words += QStringLiteral("\\f%1").arg(to.font);
    if (all || from.halfPoints != to.halfPoints)
        words += QStringLiteral("\\fs%1").arg(to.halfPoints);
    // A change back to colour 0 without a font change still writes "\cf0".
    if ((fontChanged && to.colour != 0) || (!all && from.colour != to.colour))
        words += QStringLiteral("\\cf%1").arg(to.colour);
    if (!words.isEmpty())
        out += words + QLatin1Char(' ');
    // Under all, the comparison is with normal, since no vertical shift has been written yet.
    if (to.vertical != (all ? QTextCharFormat::AlignNormal : from.vertical)) {
        if (to.vertical == QTextCharFormat::AlignSuperScript)
            out += QStringLiteral("\\super ");
        else if (to.vertical == QTextCharFormat::AlignSubScript)
            out += QStringLiteral("\\sub ");
    }
    // The next call then writes only what differs from this run.
    written_ = to;
    return out;
}

QString RtfWriter::paragraphStart(const QTextBlock& block, bool first)
{
    const ParaFormat para = paraFormatOf(block);
    QString out;
    // The first paragraph uses the "\pard" of the header. A later change needs "\pard", which
    // resets every paragraph property, so the numbering and the alignment are written again.
    const bool changed = first || !(para == writtenPara_);
    if (changed && !first)
        out += QStringLiteral("\\pard");
    // The bullet text is shown per paragraph, so it is written for every bulleted paragraph, even
    // when nothing changed.
    if (para.bullet)
        out += BulletText;
    if (changed) {
        if (para.bullet)
            out += BulletNumbering;
        if (para.alignment == Qt::AlignHCenter)
            out += QStringLiteral("\\qc");
        else if (para.alignment == Qt::AlignRight)
            out += QStringLiteral("\\qr");
        else if (para.alignment == Qt::AlignJustify)
            out += QStringLiteral("\\qj");
    }
    writtenPara_ = para;
    return out;
}

QString RtfWriter::write()
{
    // The tables must be complete before any run is given its font and colour numbers.
    collectTables();
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
    for (int i = 0; i < fonts_.size(); ++i) {
        const bool symbol = hasBullets_ && i == BulletFont;
        QString name = fonts_[i];
        // A semicolon would end the font table entry early.
        name.remove(QLatin1Char(';'));
        out += QStringLiteral("{\\f%1\\fnil\\fcharset%2 %3;}")
                   .arg(i)
                   .arg(symbol ? SymbolCharset : AnsiCharset)
                   .arg(escapeText(name));
    }
    out += QStringLiteral("}") + CrLf;
    if (!colours_.isEmpty()) {
        out += QStringLiteral("{\\colortbl ;");
        for (const QColor& c : colours_)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out += QStringLiteral("}") + CrLf;
    }
    out += QStringLiteral("\\viewkind4\\uc1\\pard");

    bool first = true;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        // Each paragraph but the first starts with a paragraph end, and one more is written after
        // the last, so N paragraphs end with N "\par".
        if (!first)
            out += ParagraphEnd;
        QString start = paragraphStart(block, first);
        if (first)
            start += formatChange(runFormat(formatsOf(block).first()), true);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString change = formatChange(runFormat(fragment.charFormat()), false);
            out += start;
            // A non-empty change already ends in a blank; otherwise the pending paragraph controls
            // need their own.
            if (change.isEmpty())
                out += delimiterAfter(start);
            // The paragraph controls go only before the first fragment.
            start.clear();
            out += change;
            QString text = fragment.text();
            // A line break inside a paragraph is written as a paragraph end: the dialect has none.
            text.replace(QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator));
            const QStringList lines = text.split(QChar(QChar::ParagraphSeparator));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    out += ParagraphEnd + (writtenPara_.bullet ? BulletText : QString());
                out += escapeText(lines[i]);
            }
        }
        // Only a paragraph without fragments still has its controls pending here.
        out += start + delimiterAfter(start);
        first = false;
    }
    out += ParagraphEnd + QStringLiteral("}") + CrLf;
    return out;
}

} // namespace

QString WriteRtf(const QTextDocument& document)
{
    // A fresh writer for each call, so no tables or written formats carry over from an earlier
    // document.
    return RtfWriter(document).write();
}
