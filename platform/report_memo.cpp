#include "platform/report_memo.h"

#include "platform/report_canvas.h"
#include "platform/rtf_reader.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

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
    font.bold = format.fontWeight() >= QFont::DemiBold;
    font.italic = format.fontItalic();
    return font;
}

bool isRichText(const QString& text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

} // namespace

ReportMemo::ReportMemo(const QString& text)
{
    if (!isRichText(text)) {
        const ReportFont plain;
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
        return;
    }
    QTextDocument document;
    ReadRtf(text, document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.endFont = fontOfFormat(block.charFormat());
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
        line.bulletMark = offset_ == 0;
    }
    const double room = qMax(0.0, width - line.indent);

    // The paragraph's characters from offset_ on, each with the run it belongs to.
    QString rest;
    QList<int> runOf;
    int position = 0;
    for (int r = 0; r < paragraph.runs.size(); ++r) {
        const QString& text = paragraph.runs[r].text;
        for (int i = 0; i < text.size(); ++i, ++position) {
            if (position < offset_)
                continue;
            rest += text[i];
            runOf.append(r);
        }
    }
    QList<double> charWidth(rest.size());
    for (int i = 0; i < rest.size(); ++i)
        charWidth[i] = ReportTextWidth(paragraph.runs[runOf[i]].font, rest.mid(i, 1));
    auto widthOf = [&](int from, int to) {
        double total = 0;
        for (int i = from; i < to; ++i)
            total += charWidth[i];
        return total;
    };

    // Whole words while they fit; a word wider than the column is cut where it must be.
    int end = 0;
    double used = 0;
    while (end < rest.size()) {
        int wordEnd = end;
        while (wordEnd < rest.size() && rest[wordEnd] == ' ')
            ++wordEnd;
        while (wordEnd < rest.size() && rest[wordEnd] != ' ')
            ++wordEnd;
        const double wordWidth = widthOf(end, wordEnd);
        if (used + wordWidth <= room + 1e-9) {
            used += wordWidth;
            end = wordEnd;
            continue;
        }
        if (end == 0) {
            while (end < rest.size() && (end == 0 || used + widthOf(end, end + 1) <= room + 1e-9)) {
                used += widthOf(end, end + 1);
                ++end;
            }
        }
        break;
    }
    int consumed = end;
    while (consumed < rest.size() && rest[consumed] == ' ')
        ++consumed; // blanks at a break belong to neither line

    // Trailing blanks take no room on the line.
    int shown = end;
    while (shown > 0 && rest[shown - 1] == ' ')
        --shown;
    for (int i = 0; i < shown;) {
        int j = i;
        while (j < shown && runOf[j] == runOf[i])
            ++j;
        line.runs.append({paragraph.runs[runOf[i]].font, rest.mid(i, j - i)});
        i = j;
    }
    line.width = widthOf(0, shown);
    const QList<Run> measured = line.runs.isEmpty() ? QList<Run>{{paragraph.endFont, QString()}} : line.runs;
    for (const Run& run : measured) {
        line.height = qMax(line.height, ReportLineHeight(run.font));
        line.ascent = qMax(line.ascent, ReportAscent(run.font));
    }

    offset_ += consumed;
    if (offset_ >= position) {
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
        const int paragraph = paragraph_;
        const int offset = offset_;
        Line line = takeLine(width);
        const bool first = used == 0;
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
        canvas.font = saved;
        canvas.SetLineTop(top + line.height);
        used += line.height;
    }
}
