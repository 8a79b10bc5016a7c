/*
 * Lays out report pages in inches on a ReportCanvas, working on one PageState that InitPageMetrics
 * must fill first. PrintPageHeader draws the optional logo, a title ending at the right margin and
 * a rule, then sets ContentTop and RowTop below them, relative to TopMargin. StartNewPage prints
 * the current page's footer and then turns the page, so the footer of the final page is left for
 * the caller to print. MaxPrintColumns turns the printer's pixel geometry into a column count, and
 * CalcCellSize sizes one picture cell for that count and for the height left below the header.
 */
#include "output/common_print.h"

#include "platform/images.h"
#include "platform/report_canvas.h"
#include "platform/report_system.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

constexpr double MinTopMargin = 0.5;
constexpr double MinBottomMargin = 0.5;
constexpr double MinLeftMargin = 0.75;
constexpr double MinRightMargin = 0.5;
constexpr double FooterGap = 0.1;
constexpr double LogoWidth = 1.063;
constexpr double LogoHeight = 0.7087;
constexpr double ColumnGap = 0.15;
constexpr int MostColumns = 7;

bool logoExists(const PageState& page)
{
    return !page.LogoFile.isEmpty() && QFileInfo(page.LogoFile).isFile();
}

// The band the header takes below the top margin.
double headerBand(const PageState& page)
{
    // With a logo, the rule sits 0.73 below the top margin, under the 0.7087-inch logo. Without
    // one it sits at 0.23, and the bands leave a small gap beneath either rule.
    return logoExists(page) ? 0.8 : 0.3;
}

void oneTabAcross(ReportCanvas& report, const PageState& p, TabJustify justify)
{
    report.ClearTabs();
    // One tab spans the whole width between the margins, so right-justified text ends at the right
    // margin.
    report.SetTab(p.LeftMargin, justify, p.PageWidth - p.RightMargin - p.LeftMargin);
}

} // namespace

void InitPageMetrics(ReportCanvas& report, PageState& p)
{
    const ReportDevice& device = report.device();
    p.PageCount = 0;
    p.PageWidth = device.pageWidth;
    p.PageHeight = device.pageHeight;
    p.TopMargin = qMax(device.unprintableTop, MinTopMargin);
    // A device with an unprintable bottom of 0.25 gets 0.5 + 0.1 = 0.6 inches.
    p.BottomMargin = qMax(device.unprintableBottom, MinBottomMargin) + FooterGap;
    p.LeftMargin = qMax(device.unprintableLeft, MinLeftMargin);
    p.RightMargin = qMax(device.unprintableRight, MinRightMargin);
}

void PrintPageHeader(ReportCanvas& report, PageState& p, const QString& title)
{
    const bool logo = logoExists(p);
    if (logo) {
        const QImage picture = LoadPicture(p.LogoFile);
        report.StretchDraw(QRectF(p.LeftMargin, p.TopMargin, LogoWidth, LogoHeight), picture);
    }
    report.SetFont("Arial", 13);
    report.Bold(false);
    // With a logo, the title line starts 0.5 below the top margin, beside the lower part of the
    // logo.
    report.SetLineTop(logo ? p.TopMargin + 0.5 : p.TopMargin);
    oneTabAcross(report, p, TabJustify::Right);
    report.PrintTab(title);
    report.SetPenWidth(0);
    const double rule = p.TopMargin + (logo ? 0.73 : 0.23);
    report.MoveTo(p.LeftMargin, rule);
    report.LineTo(p.PageWidth - p.RightMargin, rule);
    p.ContentTop = p.RowTop = headerBand(p);
    report.SetLineTop(p.TopMargin + p.ContentTop);
    report.SetFont("Arial", 10);
}

void PrintPageFooter(ReportCanvas& report, PageState& p)
{
    report.SetFont("Arial", 10);
    report.Bold(false);
    report.SetLineTop(p.PageHeight - p.TopMargin - p.BottomMargin + 0.2);
    oneTabAcross(report, p, TabJustify::Right);
    ++p.PageCount;
    report.PrintTab(QString::number(unsigned(p.PageCount)));
}

void StartNewPage(ReportCanvas& report, PageState& p, const QString& title, bool withHeader)
{
    PrintPageFooter(report, p);
    report.NewPage();
    report.SetLineTop(p.TopMargin);
    report.ClearTabs();
    p.ContentTop = p.RowTop = 0;
    if (withHeader)
        PrintPageHeader(report, p, title);
}

void PrintSectionHeading(ReportCanvas& report, PageState& p, const QString& text)
{
    oneTabAcross(report, p, TabJustify::Left);
    report.SetFont("Arial", 10);
    report.SetLineTop(p.TopMargin + p.ContentTop);
    report.Bold(true);
    report.PrintTab(text);
    report.Bold(false);
    report.NewLine();
    // Converts the canvas's absolute line top back to a position relative to TopMargin, leaving a
    // further 0.02 gap.
    p.ContentTop = p.RowTop = report.LineTop() - p.TopMargin + 0.02;
}

int MaxPrintColumnsOf(const PrinterMetrics& printer)
{
    // A resolution of zero or less is taken as 100 per inch, so the divisions below never divide
    // by zero.
    const double perInch = printer.pixelsPerInch > 0 ? printer.pixelsPerInch : 100;
    const double printable = printer.printableWidth / perInch;
    const double left = qMax(printer.physicalOffset / perInch, MinLeftMargin);
    const double right =
        qMax((printer.physicalWidth - printer.physicalOffset - printer.printableWidth) / perInch, MinRightMargin);
    // At 600 dpi with a printable width of 4800, an offset of 150 and a paper width of 5100, the
    // margins become 0.75 and 0.5. That gives (8 − 1.25) / 2 = 3.375, truncated to 3 columns.
    const int columns = int((printable - left - right) / 2);
    return qMin(columns, MostColumns);
}

int MaxPrintColumns(ReportSystem& system)
{
    if (!PrinterInstalled())
        return 2;
    QPrinter& printer = system.Printer();
    const double dpi = printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    if (paper.width() <= 0)
        return 2;
    // The offset is the printable rectangle's left edge minus the paper's, both in device pixels.
    return MaxPrintColumnsOf({dpi, printable.width(), printable.left() - paper.left(), paper.width()});
}

void CalcCellSize(const PageState& p, int Columns, bool WithHeader, double& ColumnWidth, double& PictureWidth,
                  double& PictureHeight)
{
    const int n = qMax(1, Columns); // a printer too narrow for one column still gets one
    const double usableWidth = p.PageWidth - p.LeftMargin - p.RightMargin;
    double usableHeight = p.PageHeight - p.TopMargin - p.BottomMargin - 0.6;
    if (WithHeader)
        usableHeight -= headerBand(p);
    // A usable width of 7.25 inches in three columns gives (7.25 − 0.3) / 3 ≈ 2.317 inches per
    // column, and a picture height of about 2.92.
    ColumnWidth = PictureWidth = (usableWidth - (n - 1) * ColumnGap) / n;
    PictureHeight = PictureWidth * PlayPictureAspect;
    // A picture that is too tall is capped at the usable height and narrowed to keep its aspect,
    // so it ends up narrower than its column.
    if (PictureHeight > usableHeight) {
        PictureHeight = usableHeight;
        PictureWidth = usableHeight / PlayPictureAspect;
    }
}
