// The report layer: standard-font widths, tab stops, memo text broken into lines and carried
// over to the next page, and the PDF file our own writer makes, read back with the PDF tools.
#include "platform/errors.h"
#include "platform/pdf_writer.h"
#include "platform/report_canvas.h"
#include "platform/report_memo.h"
#include "platform/report_painter.h"
#include "platform/report_system.h"
#include "pdf_tools.h"
#include "test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const ReportTextItem* TextItem(const ReportPage& page, const QString& text)
{
    for (const ReportItem& item : page.items)
        if (const auto* t = std::get_if<ReportTextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

} // namespace

TEST(ReportFonts, WidthsAreThoseOfTheStandardFonts)
{
    struct Case { ReportFont font; QString text; int thousandths; };
    const Case cases[] = {
        {{"Arial", 10, false, false}, "A", 667},
        {{"Arial", 10, true, false}, "A", 722},
        {{"Arial", 10, false, false}, "i", 222},
        {{"Times New Roman", 10, false, false}, "A", 722},
        {{"Courier New", 10, false, false}, "W", 600},
        {{"Courier New", 10, true, true}, "i", 600},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ReportTextWidth(c.font, c.text), c.thousandths / 1000.0 * 10 / 72, 1e-3) << qPrintable(c.font.name + c.text);
    EXPECT_EQ(StandardFontPdfName(StandardFontOf({"Verdana", 10, true, true})), "Helvetica-BoldOblique");
    EXPECT_EQ(StandardFontPdfName(StandardFontOf({"Times New Roman", 10, false, true})), "Times-Italic");
}

TEST(ReportCanvas, TabStopsPlaceTextLeftOrRightJustified)
{
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    canvas.SetFont("Arial", 10);
    canvas.ClearTabs();
    canvas.SetTab(1.0, TabJustify::Left, 2);
    canvas.SetTab(1.0, TabJustify::Right, 6);
    canvas.SetLineTop(2.0);
    canvas.PrintTab("left");
    canvas.PrintTab("right");
    canvas.NewLine();
    canvas.Finish();
    ASSERT_EQ(pages.pages.size(), 1);
    const ReportTextItem* left = TextItem(pages.pages[0], "left");
    const ReportTextItem* right = TextItem(pages.pages[0], "right");
    ASSERT_TRUE(left && right);
    EXPECT_DOUBLE_EQ(left->x, 1.0);
    EXPECT_NEAR(right->x + ReportTextWidth(canvas.font, "right"), 7.0, 1e-9);
    EXPECT_NEAR(left->baseline, 2.0 + ReportAscent(canvas.font), 1e-9);
    EXPECT_NEAR(canvas.LineTop(), 2.0 + 1.15 * 10 / 72, 1e-9);
}

TEST(ReportMemo, BreaksAtWordsAndKeepsTheRestForTheNextHeight)
{
    // Twelve words of Arial 10 in a one-inch column: a few words a line.
    ReportMemo memo("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
    memo.SetColumn(1.0, 2.0);
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    canvas.SetLineTop(1.0);
    const double line = ReportLineHeight(ReportFont{});
    memo.PrintHeight(canvas, 2.5 * line); // room for two whole lines
    EXPECT_FALSE(memo.Empty());
    EXPECT_NEAR(canvas.LineTop(), 1.0 + 2 * line, 1e-9);
    canvas.NewPage();
    canvas.SetLineTop(0.5);
    memo.PrintHeight(canvas, 5);
    EXPECT_TRUE(memo.Empty());
    canvas.Finish();

    QStringList words;
    for (const ReportPage& page : pages.pages)
        for (const ReportItem& item : page.items)
            if (const auto* t = std::get_if<ReportTextItem>(&item)) {
                EXPECT_LE(t->x + ReportTextWidth(t->font, t->text), 2.0 + 1e-9) << qPrintable(t->text);
                words += t->text.split(' ');
            }
    EXPECT_EQ(words.join(' '), "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
}

TEST(ReportMemo, RichTextKeepsItsFontsAndBullets)
{
    ReportMemo memo(QString::fromLatin1(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
        "\\pard\\f0\\fs24 Plain \\b bold\\b0\\par"
        "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 Point one\\par}"));
    memo.SetColumn(0.75, 5);
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    memo.PrintHeight(canvas, 5);
    canvas.Finish();
    const ReportPage& page = pages.pages[0];
    const ReportTextItem* bold = TextItem(page, "bold");
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->font.bold);
    EXPECT_DOUBLE_EQ(bold->font.size, 12);
    ASSERT_TRUE(TextItem(page, QString(QChar(0x2022))));
    const ReportTextItem* point = TextItem(page, "Point one");
    ASSERT_TRUE(point);
    EXPECT_GT(point->x, 0.75);
}

TEST(PdfWriter, WritesAFileThePdfToolsRead)
{
    const QString dir = MakeTestDir("pdfwriter");
    const QString path = dir + "/report.pdf";
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        PdfOptions options;
        options.title = "Plays";
        PdfReportOutput pdf(path, options);
        ReportCanvas canvas(ReportDevice{}, pdf);
        for (int page = 1; page <= 3; ++page) {
            canvas.SetFont("Arial", 12);
            canvas.SetLineTop(1);
            canvas.PrintAt(1, QString("Page %1 (Caf\u00E9) \\ \u0141").arg(page));
            canvas.SetFont("Times New Roman", 10);
            canvas.Bold(true);
            canvas.NewLine();
            canvas.PrintAt(1, "Times bold");
            canvas.Bold(false);
            canvas.MoveTo(1, 2);
            canvas.LineTo(7, 2);
            canvas.StretchDraw(QRectF(1, 3, 2, 2.5), picture);
            if (page < 3)
                canvas.NewPage();
        }
        canvas.Finish();
    }
    const ToolResult check = QpdfCheck(path);
    EXPECT_EQ(check.exitCode, 0) << qPrintable(check.output);
    EXPECT_EQ(PdfPageCount(path), 3);
    const QString second = PdfText(path, 2);
    EXPECT_TRUE(second.contains("Page 2 (Caf\u00E9) \\ ?")) << qPrintable(second);
    EXPECT_TRUE(second.contains("Times bold"));
    // The picture is stored once for the three pages.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 1);

    const QImage rendered = PdfPagePicture(path, 1, 72, dir + "/page1");
    ASSERT_FALSE(rendered.isNull());
    const QColor inside = rendered.pixelColor(72 * 2, 72 * 4);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    EXPECT_LT(QColor(rendered.pixel(72 * 4, 72 * 2)).lightness(), 128); // the line at y = 2 in
}

TEST(PdfWriter, AFileThatCannotBeMadeNamesIt)
{
    try {
        PdfReportOutput pdf("/nonexistent-folder/x.pdf", PdfOptions{});
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.fileName(), "/nonexistent-folder/x.pdf");
    }
}

TEST(ReportPainter, PreviewPictureShowsTextAndPicture)
{
    ReportPage page;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    page.items.append(ReportPictureItem{QRectF(1, 1, 1, 1), picture});
    page.items.append(ReportTextItem{1, 3, ReportFont{"Arial", 20}, "Text"});
    const QImage image = RenderReportPage(page, 96);
    EXPECT_EQ(image.size(), QSize(816, 1056));
    EXPECT_EQ(QColor(image.pixel(144, 144)), QColor(Qt::blue));
    int dark = 0;
    for (int x = 96; x < 96 + 60; ++x)
        for (int y = 3 * 96 - 18; y < 3 * 96; ++y)
            dark += QColor(image.pixel(x, y)).lightness() < 128;
    EXPECT_GT(dark, 50);
}

TEST(ReportSystem, PrintingWithoutAPrinterSaysSo)
{
    if (PrinterInstalled())
        GTEST_SKIP() << "this machine has a printer";
    ReportSystem system;
    system.showStatus = false;
    system.destination = ReportDestination::Printer;
    bool drawn = false;
    system.OnPrint = [&](ReportCanvas&) { drawn = true; };
    try {
        system.Execute();
        FAIL() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.message(), NoPrinterText);
    }
    EXPECT_FALSE(drawn);
    EXPECT_DOUBLE_EQ(system.Device().pageWidth, 8.5);
}

TEST(ReportSystem, TestPrinterWritesAPdfThroughQtsPrinter)
{
    const QString path = MakeTestDir("qtprinter") + "/printed.pdf";
    SetTestPrinterFile(path);
    ReportSystem system;
    system.showStatus = false;
    system.destination = ReportDestination::Printer;
    system.OnPrint = [](ReportCanvas& canvas) {
        canvas.SetLineTop(1);
        canvas.PrintAt(1, "First page");
        canvas.NewPage();
        canvas.SetLineTop(1);
        canvas.PrintAt(1, "Second page");
    };
    EXPECT_TRUE(system.Execute());
    SetTestPrinterFile(QString());
    EXPECT_EQ(QpdfCheck(path).exitCode, 0);
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_TRUE(PdfText(path, 2).contains("Second page"));
}

TEST(ReportMemo, AWordWiderThanTheColumnIsCut)
{
    ReportMemo memo("ab Supercalifragilisticexpialidocious cd");
    memo.SetColumn(1.0, 1.3);
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    memo.PrintHeight(canvas, 10);
    EXPECT_TRUE(memo.Empty());
    canvas.Finish();
    QString joined;
    for (const ReportItem& item : pages.pages[0].items) {
        const auto& text = std::get<ReportTextItem>(item);
        EXPECT_LE(text.x + ReportTextWidth(text.font, text.text), 1.3 + 1e-9) << qPrintable(text.text);
        joined += text.text;
    }
    EXPECT_EQ(joined, "abSupercalifragilisticexpialidociouscd");
    EXPECT_GT(pages.pages[0].items.size(), 4);
}
