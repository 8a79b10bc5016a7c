/*
 * This file lays out and draws the classic print report on a ReportCanvas measured in inches.
 * PrintClassicReport derives the body rectangle from the page size and fixed margins and works out
 * how many pages the rows need. For each page it prints the header, then cuts the body into one
 * cell per sequence and prints the footer. Each cell gets a caption, a picture fitted to the play
 * shape and text clipped to the space left, with the picture beside the text in rows layout and
 * above it otherwise.
 */
#include "output/classic_layouts.h"

#include "output/common_print.h"
#include "platform/report_canvas.h"
#include "platform/report_memo.h"

namespace {

constexpr double Margin = 0.5;
constexpr double LeftMargin = 0.75;
constexpr double HeaderBand = 0.85;  // logo, header text and rule
constexpr double FooterBand = 0.5;
constexpr double CaptionHeight = 0.22;
constexpr double Gap = 0.15;
constexpr double LogoWidth = 1.063;
constexpr double LogoHeight = 0.7087;

// The space between the header band and the footer band. On Letter it runs from 0.75 to 8.0 across
// and from 1.35 to 10.0 down.
struct Body {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

void printHeader(ReportCanvas& report, const ClassicHeader& header, const Body& body)
{
    if (!header.Logo.isNull())
        report.StretchDraw(QRectF(body.left, Margin, LogoWidth, LogoHeight), header.Logo);
    report.SetFont("Arial", 14);
    report.Bold(true);
    report.ClearTabs();
    report.SetTab(body.left, TabJustify::Right, body.width());
    // The text's line top is set one line height above the logo's bottom, so the header text sits
    // level with the lower edge of the logo.
    report.SetLineTop(Margin + LogoHeight - ReportLineHeight(report.font));
    report.PrintTab(header.HeaderText);
    report.Bold(false);
    report.SetPenWidth(0);
    // The rule runs across the body width, 0.75 in below the top margin.
    report.MoveTo(body.left, Margin + 0.75);
    report.LineTo(body.right, Margin + 0.75);
}

void printFooter(ReportCanvas& report, const Body& body, int page)
{
    report.SetFont("Arial", 9);
    report.Bold(false);
    report.ClearTabs();
    report.SetTab(body.left, TabJustify::Center, body.width());
    // The page number is centred 0.2 in below the body, inside the footer band.
    report.SetLineTop(body.bottom + 0.2);
    report.PrintTab("Page " + QString::number(page));
}

// Play name and number of the sequence above its picture.
void printCaption(ReportCanvas& report, const ClassicRow& row, double x, double top, double width)
{
    report.SetFont("Arial", 10);
    report.Bold(true);
    report.ClearTabs();
    report.SetTab(x, TabJustify::Left, width);
    report.SetLineTop(top);
    report.PrintTab(row.Drillname + "  " + QString::number(row.Sequence));
    report.Bold(false);
}

void printText(ReportCanvas& report, const ClassicRow& row, const QRectF& box)
{
    ReportMemo memo(row.Text);
    memo.SetColumn(box.left(), box.right());
    report.SetLineTop(box.top());
    // Only as much of the rich text as fits in the box's height is printed.
    memo.PrintHeight(report, box.height());
}

// The largest picture of the play space's shape inside the box, at its top, centred.
QRectF pictureIn(const QRectF& box)
{
    double width = box.width();
    // The picture is fitted to the width first. If that makes it too tall, it is fitted to the
    // height instead, and the leftover width is split evenly on both sides.
    double height = width * PlayPictureAspect;
    if (height > box.height()) {
        height = box.height();
        width = height / PlayPictureAspect;
    }
    return QRectF(box.left() + (box.width() - width) / 2, box.top(), width, height);
}

void printCell(ReportCanvas& report, ClassicLayout layout, const ClassicRow& row, const QRectF& cell)
{
    printCaption(report, row, cell.left(), cell.top(), cell.width());
    const QRectF area(cell.left(), cell.top() + CaptionHeight, cell.width(), cell.height() - CaptionHeight);
    if (layout == ClassicLayout::Rows) {
        // Picture at the left, text beside it.
        const QRectF picture = pictureIn(QRectF(area.left(), area.top(), area.width() / 2, area.height()));
        // The picture is fitted into the left half but drawn flush at the area's left edge. The
        // text then starts one Gap after the picture's actual width.
        report.StretchDraw(QRectF(area.left(), area.top(), picture.width(), picture.height()), row.Image);
        printText(report, row,
                  QRectF(area.left() + picture.width() + Gap, area.top(), area.width() - picture.width() - Gap,
                         area.height()));
        return;
    }
    // Picture on top, text below it.
    const double share = layout == ClassicLayout::Columns ? 0.62 : 0.68;
    const QRectF picture = pictureIn(QRectF(area.left(), area.top(), area.width(), area.height() * share));
    report.StretchDraw(picture, row.Image);
    const double textTop = picture.bottom() + Gap;
    printText(report, row, QRectF(area.left(), textTop, area.width(), area.bottom() - textTop));
}

} // namespace

int ClassicPicturesPerPage(ClassicLayout layout)
{
    switch (layout) {
    case ClassicLayout::Rows: return 3;
    case ClassicLayout::Columns: return 2;
    case ClassicLayout::FullPage: return 1;
    }
    // This is reached only with a value outside the three named layouts.
    return 1;
}

QSizeF ClassicPaperSize(ClassicPaper paper)
{
    // A4's 210 by 297 mm become about 8.27 by 11.69 in.
    return paper == ClassicPaper::A4 ? QSizeF(210 / 25.4, 297 / 25.4) : QSizeF(8.5, 11);
}

void PrintClassicReport(ReportCanvas& report, ClassicLayout layout, const QList<ClassicRow>& rows,
                        const ClassicHeader& header, int FirstPage)
{
    const Body body{LeftMargin, Margin + HeaderBand, report.PageWidth() - Margin,
                    report.PageHeight() - Margin - FooterBand};
    const int perPage = ClassicPicturesPerPage(layout);
    // This is a rounded-up division. For example, 7 rows at 3 a page give (7+2)/3 = 3 pages, and 0
    // rows still give 1 page.
    const int pages = qMax(1, int((rows.size() + perPage - 1) / perPage));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            report.NewPage();
        printHeader(report, header, body);
        for (int k = 0; k < perPage; ++k) {
            const int index = page * perPage + k;
            if (index >= rows.size())
                break;
            QRectF cell;
            if (layout == ClassicLayout::Columns) {
                // Two cells side by side with one Gap between. On Letter this gives (7.25 - 0.15)
                // / 2 = 3.55 in each.
                const double width = (body.width() - Gap) / 2;
                cell = QRectF(body.left + k * (width + Gap), body.top, width, body.height());
            } else {
                // Cells are stacked with Gap between them. On Letter in rows layout this gives
                // (8.65 - 2 × 0.15) / 3 ≈ 2.78 in each.
                const double height = (body.height() - (perPage - 1) * Gap) / perPage;
                cell = QRectF(body.left, body.top + k * (height + Gap), body.width(), height);
            }
            printCell(report, layout, rows[index], cell);
        }
        printFooter(report, body, FirstPage + page);
    }
}
