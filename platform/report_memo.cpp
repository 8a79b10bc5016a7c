/*
 * Turns a plain or rich text into paragraphs of font runs, breaks them into lines on demand and
 * prints those lines onto a ReportCanvas. The constructor builds the paragraphs, and flatten joins
 * each paragraph's runs into one string with a run number per character, so that takeLine can
 * measure and cut by character position. The pair paragraph_ and offset_ marks how far printing
 * has got; PrintHeight takes lines while they fit, and when one does not, it puts the pair back so
 * the same text is broken again on the next call, possibly for another column.
 */
#include "platform/report_memo.h"

#include "platform/report_canvas.h"
#include "platform/rtf_reader.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// In inches: the bullet mark prints at the column's left edge and the paragraph's text starts this
// far in.
constexpr double BulletIndent = 0.25;
const QString BulletMark = QString(QChar(0x2022));

ReportFont fontOfFormat(const QTextCharFormat& format)
{
    ReportFont font;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        font.name = families.first();
    if (format.fontPointSize() > 0)
        font.size = format.fontPointSize();
    // ReportFont has only bold on or off, so DemiBold and every heavier weight count as bold.
    font.bold = format.fontWeight() >= QFont::DemiBold;
    font.italic = format.fontItalic();
    font.underline = format.fontUnderline();
    // Without a foreground brush the run keeps ReportFont's default black.
    if (format.foreground().style() != Qt::NoBrush)
        font.color = format.foreground().color();
    return font;
}

bool isRichText(const QString& text)
{
    // Rich text is recognised only by the opening group of RTF at the start of the text, after
    // surrounding white space is trimmed.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

} // namespace

ReportMemo::ReportMemo(const QString& text)
{
    if (!isRichText(text)) {
        const ReportFont plain;
        // Carriage return plus line feed comes first among the alternatives, so "a\r\nb" splits
        // into two lines, not three with an empty one between.
        for (const QString& line : text.split(QRegularExpression("\r\n|\n|\r"))) {
            Paragraph paragraph;
            paragraph.endFont = plain;
            if (!line.isEmpty())
                paragraph.runs.append({plain, line});
            paragraphs_.append(paragraph);
        }
        // A text that ends in a line break has no empty last line to print.
        if (!paragraphs_.isEmpty() && paragraphs_.last().runs.isEmpty())
            paragraphs_.removeLast();
        flatten();
        return;
    }
    QTextDocument document;
    ReadRtf(text, document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.endFont = fontOfFormat(block.charFormat());
        // Only the horizontal alignment flags are kept; PrintHeight tests them for right and
        // centred lines.
        paragraph.alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        paragraph.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && !fragment.text().isEmpty())
                paragraph.runs.append({fontOfFormat(fragment.charFormat()), fragment.text()});
        }
        paragraphs_.append(paragraph);
    }
    // The rich text's closing paragraph mark leaves an empty last block: it prints nothing.
    while (!paragraphs_.isEmpty() && paragraphs_.last().runs.isEmpty() && !paragraphs_.last().bullet)
        paragraphs_.removeLast();
    flatten();
}

void ReportMemo::flatten()
{
    for (Paragraph& paragraph : paragraphs_) {
        for (int r = 0; r < paragraph.runs.size(); ++r) {
            paragraph.text += paragraph.runs[r].text;
            // Runs "ab" and "c" give text "abc" and runOf [0, 0, 1].
            paragraph.runOf.append(QList<int>(paragraph.runs[r].text.size(), r));
        }
    }
}

void ReportMemo::SetColumn(double left, double right)
{
    left_ = left;
    right_ = right;
}

bool ReportMemo::Empty() const
{
    return paragraph_ >= paragraphs_.size();
}

ReportMemo::Line ReportMemo::takeLine(double width)
{
    const Paragraph& paragraph = paragraphs_[paragraph_];
    Line line;
    line.alignment = paragraph.alignment;
    if (paragraph.bullet) {
        line.indent = BulletIndent;
        // The mark belongs only to the paragraph's first line, the one that starts at offset 0.
        line.bulletMark = offset_ == 0;
    }
    // The small tolerance keeps a line whose widths add up exactly to the column from being
    // refused because of rounding.
    const double room = qMax(0.0, width - line.indent) + 1e-9;
    const QString& text = paragraph.text;
    const int length = int(text.size());
    // A character beyond the first 65536 is two halves: the first carries its width, and a
    // line is never cut between them.
    auto charWidth = [&](int i) {
        if (text[i].isLowSurrogate())
            return 0.0;
        return ReportTextWidth(paragraph.runs[paragraph.runOf[i]].font, text.mid(i, text[i].isHighSurrogate() ? 2 : 1));
    };

    // Whole words while they fit, scanning no further than the line reaches; a word wider
    // than the column is cut where it must be.
    int end = offset_;   // end of the words taken
    double used = 0;     // their width
    int scan = offset_;
    double scanned = 0;
    while (scan < length) {
        int wordEnd = scan;
        double wordWidth = 0;
        // A word here is the blanks before it plus its non-blank characters, so the blank between
        // two words counts toward the width of the second.
        while (wordEnd < length && text[wordEnd] == ' ')
            wordWidth += charWidth(wordEnd++);
        // Measuring stops as soon as the word no longer fits, so a very long word is not measured
        // further than the line could reach.
        while (wordEnd < length && text[wordEnd] != ' ' && (scanned + wordWidth <= room || text[wordEnd].isLowSurrogate()))
            wordWidth += charWidth(wordEnd++);
        const bool wordComplete = wordEnd == length || text[wordEnd] == ' ';
        if (wordComplete && scanned + wordWidth <= room) {
            scan = end = wordEnd;
            scanned = used = scanned + wordWidth;
            continue;
        }
        // end still at offset_ means nothing fits on the line. Taking at least one character makes
        // every call move the cursor, so PrintHeight always comes to an end; a word 1.5 inches
        // wide in a 1-inch column is cut after the characters that fit.
        if (end == offset_) {
            // Not even the first word fits: as many of its characters as fit, one at least.
            end = offset_ + 1;
            used = charWidth(offset_);
            while (end < length && text[end] != ' ' && (text[end].isLowSurrogate() || used + charWidth(end) <= room))
                used += charWidth(end++);
        }
        break;
    }
    int consumed = end;
    while (consumed < length && text[consumed] == ' ')
        ++consumed; // blanks at a break belong to neither line

    // Trailing blanks take no room on the line.
    int shown = end;
    // Removing the trailing blanks' width lets right-aligned and centred lines line up on their
    // visible text.
    while (shown > offset_ && text[shown - 1] == ' ')
        used -= charWidth(--shown);
    for (int i = offset_; i < shown;) {
        int j = i;
        // Neighbouring characters from the same run become one run of the line, so a change of
        // font splits the line into pieces drawn one after another.
        while (j < shown && paragraph.runOf[j] == paragraph.runOf[i])
            ++j;
        line.runs.append({paragraph.runs[paragraph.runOf[i]].font, text.mid(i, j - i)});
        i = j;
    }
    line.width = used;
    // An empty paragraph has no runs, so its blank line takes its height from the paragraph's end
    // font.
    const QList<Run> measured = line.runs.isEmpty() ? QList<Run>{{paragraph.endFont, QString()}} : line.runs;
    for (const Run& run : measured) {
        line.height = qMax(line.height, ReportLineHeight(run.font));
        line.ascent = qMax(line.ascent, ReportAscent(run.font));
    }

    offset_ = consumed;
    // An empty paragraph has length 0, so one call moves past it and returns one blank line.
    if (offset_ >= length) {
        ++paragraph_;
        offset_ = 0;
    }
    return line;
}

void ReportMemo::PrintHeight(ReportCanvas& canvas, double height, bool AtLeastOneLine)
{
    const double width = right_ - left_;
    double used = 0;
    while (!Empty()) {
        // The cursor is saved because takeLine advances it even for a line that is then left
        // unprinted.
        const int paragraph = paragraph_;
        const int offset = offset_;
        Line line = takeLine(width);
        const bool first = used == 0;
        // A refused line puts the cursor back; the next call breaks the same text again, for the
        // column set by then.
        if (used + line.height > height + 1e-9 && !(first && AtLeastOneLine)) {
            paragraph_ = paragraph;
            offset_ = offset;
            break;
        }
        const double top = canvas.LineTop();
        const ReportFont saved = canvas.font;
        double x = left_ + line.indent;
        if (line.alignment & Qt::AlignRight)
            x = right_ - line.width;
        else if (line.alignment & Qt::AlignHCenter)
            x = left_ + line.indent + (width - line.indent - line.width) / 2;
        if (line.bulletMark) {
            canvas.font = line.runs.isEmpty() ? paragraphs_[paragraph].endFont : line.runs.first().font;
            canvas.font.underline = false;
            // The mark's line top is set so that its baseline falls on the line's baseline, top
            // plus line.ascent.
            canvas.SetLineTop(top + line.ascent - ReportAscent(canvas.font));
            canvas.PrintAt(left_, BulletMark);
        }
        for (const Run& run : line.runs) {
            canvas.font = run.font;
            // Runs of different sizes share the line's baseline.
            canvas.SetLineTop(top + line.ascent - ReportAscent(run.font));
            canvas.PrintAt(x, run.text);
            x += ReportTextWidth(run.font, run.text);
        }
        // The caller's font is restored, and the line top moves below the line so the next line or
        // the caller's own text carries on from there.
        canvas.font = saved;
        canvas.SetLineTop(top + line.height);
        used += line.height;
    }
}
