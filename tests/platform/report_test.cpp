// The report layer: font widths, tab stops, memo text broken into lines and carried over to
// the next page, and the PDF file it writes, read back with the PDF tools.
#include "platform/errors.h"
#include "platform/pdf_report_output.h"
#include "platform/report_canvas.h"
#include "platform/report_memo.h"
#include "platform/report_painter.h"
#include "platform/report_system.h"
#include "pdf_tools.h"
#include "test_support.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Returns the first text item on the page whose text matches exactly. get_if gives null for
// pictures and lines, so those are skipped, and nullptr means no match. Callers ASSERT on it
// before dereferencing.
const ReportTextItem* TextItem(const ReportPage& page, const QString& text)
{
    for (const ReportItem& item : page.items)
        if (const auto* t = std::get_if<ReportTextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

} // namespace

TEST(ReportFonts, WidthsAreThoseOfTheFontsAndCoverEveryCharacter)
{
    // The Liberation fonts keep the advances of Arial, Times New Roman and Courier New; the
    // characters they lack are measured in the font that draws them.
    struct Case { ReportFont font; QString text; int thousandths; };
    // Widths are in thousandths of an em, so the expected width in inches is thousandths / 1000 ×
    // points / 72. For Arial 10 "A", that is 0.667 × 10 / 72 ≈ 0.0926 in. The Courier line is
    // three 600-unit glyphs (1800). The CJK character is one full em, taken from whichever font
    // draws it.
    const Case cases[] = {
        {{"Arial", 10, false, false}, "A", 667},
        {{"Arial", 10, true, false}, "A", 722},
        {{"Arial", 10, false, false}, "i", 222},
        {{"Times New Roman", 10, false, false}, "A", 722},
        {{"Courier New", 10, false, false}, "W", 600},
        {{"Courier New", 10, true, true}, "i", 600},
        {{"Courier New", 10, false, false}, QString::fromUtf8("ŁΩ€"), 1800},
        {{"Arial", 10, false, false}, QString::fromUtf8("中"), 1000},
    };
    // The tolerance of a thousandth of an inch absorbs rounding in the font metrics.
    for (const Case& c : cases)
        EXPECT_NEAR(ReportTextWidth(c.font, c.text), c.thousandths / 1000.0 * 10 / 72, 1e-3) << qPrintable(c.font.name + c.text);
    struct Family { QString name; ReportFamily family; };
    // Verdana is not one of the Liberation families, yet it must still map to sans. The family is
    // judged from a font given by its name alone.
    const Family families[] = {{"Verdana", ReportFamily::Sans}, {"Times New Roman", ReportFamily::Serif},
                               {"Liberation Sans", ReportFamily::Sans}, {"Courier New", ReportFamily::Mono}};
    for (const Family& f : families)
        EXPECT_EQ(ReportFamilyOf({f.name}), f.family) << qPrintable(f.name);
    // Colour and underline change no width.
    EXPECT_DOUBLE_EQ(ReportTextWidth({"Arial", 12, true, false, true, Qt::red}, "Wide"),
                     ReportTextWidth({"Arial", 12, true, false}, "Wide"));
}

// The right-justified tab's text must end at 1.0 + 6 = 7.0. So for a right tab, the third argument
// places the right edge relative to the tab position, while left text simply starts at 1.0.
TEST(ReportCanvas, TabStopsPlaceTextLeftOrRightJustified)
{
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    canvas.SetFont("Arial", 10);
    canvas.ClearTabs();
    canvas.SetTab(1.0, TabJustify::Left, 2);
    canvas.SetTab(1.0, TabJustify::Right, 6);
    canvas.SetLineTop(2.0);
    // Each PrintTab uses the next tab in the order the tabs were set: "left" goes to the first and
    // "right" to the second.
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
    // The baseline sits one font ascent below the line top.
    EXPECT_NEAR(left->baseline, 2.0 + ReportAscent(canvas.font), 1e-9);
    // NewLine advances the line top by 1.15 × size / 72 inches. For 10 pt, that is 1.15 × 10 / 72
    // ≈ 0.1597, giving 2.1597.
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
    // With room for 2.5 lines, only two whole lines are printed. The half line stays unused, and
    // the line top moves by exactly two line heights.
    memo.PrintHeight(canvas, 2.5 * line); // room for two whole lines
    EXPECT_FALSE(memo.Empty());
    EXPECT_NEAR(canvas.LineTop(), 1.0 + 2 * line, 1e-9);
    // The remaining words continue on a fresh page from a new line top. This is how a memo runs on
    // over a page break.
    canvas.NewPage();
    canvas.SetLineTop(0.5);
    memo.PrintHeight(canvas, 5);
    EXPECT_TRUE(memo.Empty());
    canvas.Finish();

    QStringList words;
    for (const ReportPage& page : pages.pages)
        for (const ReportItem& item : page.items)
            if (const auto* t = std::get_if<ReportTextItem>(&item)) {
                // Every printed piece must end within the column's right edge at 2.0 inches.
                EXPECT_LE(t->x + ReportTextWidth(t->font, t->text), 2.0 + 1e-9) << qPrintable(t->text);
                words += t->text.split(' ');
            }
    // Rejoining all pieces from both pages must give the original text back, so no word is lost or
    // printed twice across the break.
    EXPECT_EQ(words.join(' '), "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
}

TEST(ReportMemo, RichTextKeepsItsFontsAndBullets)
{
    // \fs24 is in half points and so means 12 pt. The \'B7 in the Symbol font is expected back as
    // U+2022. \fi-200\li200 (twips) indent the list paragraph.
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
    // The list text must start right of the 0.75 column edge, because the paragraph's left indent
    // moves it in.
    EXPECT_GT(point->x, 0.75);
}

TEST(PdfWriter, WritesAFileThePdfToolsRead)
{
    const QString dir = MakeTestDir("pdfwriter");
    const QString path = dir + "/report.pdf";
    const QString words = QString::fromUtf8("Page %1 (Caf\u00E9) \\ \u0141 \u03A9 \u20AC \u4E2D");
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
            canvas.PrintAt(1, words.arg(page));
            canvas.SetFont("Times New Roman", 10);
            canvas.Bold(true);
            canvas.NewLine();
            canvas.PrintAt(1, "Times bold");
            canvas.Bold(false);
            canvas.MoveTo(1, 2);
            canvas.LineTo(7, 2);
            // Each of the three pages draws the same picture into x 1–3, y 3–5.5 inches.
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
    EXPECT_TRUE(second.contains(words.arg(2))) << qPrintable(second);
    EXPECT_TRUE(second.contains("Times bold"));
    EXPECT_TRUE(RunTool("pdfinfo", {path}).output.contains(QRegularExpression("Title:\\s+Plays\\n")));
    // Every font is embedded, as a subset: the whole fonts (the CJK one alone is megabytes)
    // would not fit into the file.
    const QStringList fonts = PdfFonts(path);
    ASSERT_GE(fonts.size(), 3) << qPrintable(fonts.join('\n'));
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(QRegularExpression("CID TrueType\\s+Identity-H\\s+yes"))) << qPrintable(font);
    EXPECT_TRUE(fonts.join('\n').contains("WenQuanYi"));
    // Under 200 KB shows that only the subsets used are stored.
    EXPECT_LT(QFileInfo(path).size(), 200 * 1024);
    // Qt tags each subset in its font descriptor (pdffonts looks for the tag elsewhere).
    const QString objects = RunTool("qpdf", {"--qdf", "--object-streams=disable", path, "-"}).output;
    // Each embedded font must carry a six-capital subset tag in its FontName. The count is read
    // from the uncompressed object dump.
    EXPECT_EQ(objects.count(QRegularExpression("/FontName /[A-Z]{6}\\+")), fonts.size());
    // The picture is stored once for the three pages.
    const QStringList images = PdfImageObjects(path);
    // Three image uses but a single distinct object means the pages share one stored picture.
    EXPECT_EQ(images.size(), 3);
    EXPECT_EQ(QSet<QString>(images.begin(), images.end()).size(), 1);

    const QImage rendered = PdfPagePicture(path, 1, 72, dir + "/page1");
    ASSERT_FALSE(rendered.isNull());
    // At 72 dpi, pixel (144, 288) is the point (2, 4) inches, inside the picture rectangle, so it
    // must be red.
    const QColor inside = rendered.pixelColor(72 * 2, 72 * 4);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    // Pixel (288, 144) is the point (4, 2) inches, which lies on the line drawn from (1, 2) to (7,
    // 2).
    EXPECT_LT(QColor(rendered.pixel(72 * 4, 72 * 2)).lightness(), 128); // the line at y = 2 in
}

TEST(PdfWriter, AnUnfinishedFileLeavesTheEarlierOneAsItWas)
{
    const QString path = MakeTestDir("pdfunfinished") + "/report.pdf";
    WriteTextLines(path, {"earlier"});
    {
        // The canvas is never finished before the scope ends, so the half-written report must not
        // replace the file.
        PdfReportOutput pdf(path, PdfOptions{});
        ReportCanvas canvas(ReportDevice{}, pdf);
        canvas.PrintAt(1, "never finished");
        canvas.NewPage();
    }
    EXPECT_EQ(ReadTextLines(path), QStringList{"earlier"});
}

TEST(PdfWriter, LowerPictureQualityLosesDetailAndTheBestKeepsEveryPixel)
{
    const QString dir = MakeTestDir("pdfquality");
    // Fine grey noise: what JPEG loses first.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // This gives a deterministic but rough pattern. For x = 1 and y = 1 it is 37 + 91 + 13
            // = 141.
            const int grey = (x * 37 + y * 91 + x * y * 13) % 256;
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    auto errorAt = [&](int quality) {
        const QString path = dir + QString("/q%1.pdf").arg(quality);
        {
            PdfOptions options;
            options.imageQuality = quality;
            PdfReportOutput pdf(path, options);
            ReportCanvas canvas(ReportDevice{}, pdf);
            canvas.StretchDraw(QRectF(1, 1, 2, 2), picture);
            canvas.Finish();
        }
        // pdfimages writes the stored picture as q<quality>-000.png, which is read back below.
        RunTool("pdfimages", {"-png", path, dir + QString("/q%1").arg(quality)});
        const QImage stored = QImage(dir + QString("/q%1-000.png").arg(quality)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(stored.size(), picture.size()) << quality;
        // The error is the sum of absolute red differences over the overlapping area. The size
        // check above reports a mismatch separately.
        long error = 0;
        for (int y = 0; y < qMin(64, stored.height()); ++y)
            for (int x = 0; x < qMin(64, stored.width()); ++x)
                error += qAbs(qRed(stored.pixel(x, y)) - qRed(picture.pixel(x, y)));
        return error;
    };
    const long best = errorAt(100);
    const long good = errorAt(90);
    const long poor = errorAt(5);
    // Quality 100 must store the picture losslessly, so the error is exactly zero.
    EXPECT_EQ(best, 0);
    // The poorest quality must lose more than twice as much as quality 90.
    EXPECT_GT(poor, good * 2);
}

TEST(PdfWriter, AFileThatCannotBeMadeNamesIt)
{
    try {
        // The constructor itself must throw for a folder that does not exist. FAIL is reached only
        // if it does not.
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
    // At 96 dpi, a letter page of 8.5 × 11 inches is 816 × 1056 pixels.
    EXPECT_EQ(image.size(), QSize(816, 1056));
    // Pixel (144, 144) is the point (1.5, 1.5) inches, the middle of the blue one-inch square.
    EXPECT_EQ(QColor(image.pixel(144, 144)), QColor(Qt::blue));
    int dark = 0;
    // The scan covers about 0.625 inch right of x = 1 and 18 pixels above the 3-inch baseline,
    // where 20 pt glyphs are drawn.
    for (int x = 96; x < 96 + 60; ++x)
        for (int y = 3 * 96 - 18; y < 3 * 96; ++y)
            dark += QColor(image.pixel(x, y)).lightness() < 128;
    EXPECT_GT(dark, 50);
}

TEST(ReportSystem, PrintingWithoutAPrinterSaysSo)
{
    // The error is only expected with no printer, so a machine that has one cannot run this test.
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
    // The report is refused before OnPrint runs, so nothing is drawn.
    EXPECT_FALSE(drawn);
    // Even without a printer, the device still reports an 8.5-inch page width.
    EXPECT_DOUBLE_EQ(system.Device().pageWidth, 8.5);
}

TEST(ReportSystem, TestPrinterWritesAPdfThroughQtsPrinter)
{
    const QString path = MakeTestDir("qtprinter") + "/printed.pdf";
    // This routes printer output into a PDF file. It is reset to an empty path after the print so
    // later tests print normally.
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
    // The column is only 0.3 inch wide, so the long word cannot fit and must be cut into pieces.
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
    // The rejoined text has no blanks, so the blanks at line breaks are dropped, and each word or
    // piece is its own item.
    EXPECT_EQ(joined, "abSupercalifragilisticexpialidociouscd");
    // More than four items means the long word took at least three pieces besides "ab" and "cd".
    EXPECT_GT(pages.pages[0].items.size(), 4);
}

namespace {

// Colour index 0 is the empty entry, \cf1 is red and \cf2 is blue. The test expects \cf0 to give
// black.
const QString ColourRtf = QString::fromLatin1(
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\pard\\f0\\fs24 Plain \\cf1 red\\cf0  \\ul under\\ulnone  \\cf2\\b blue\\b0\\cf0\\par}");

// Prints the memo into the given column and collects the first page's items. std::get throws if
// any item is not text.
QList<ReportTextItem> MemoItems(const QString& text, double left, double right, double height = 10)
{
    ReportMemo memo(text);
    memo.SetColumn(left, right);
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    memo.PrintHeight(canvas, height);
    canvas.Finish();
    QList<ReportTextItem> items;
    for (const ReportItem& item : pages.pages[0].items)
        items.append(std::get<ReportTextItem>(item));
    return items;
}

} // namespace

TEST(ReportMemo, RichTextKeepsColoursAndUnderline)
{
    struct Case { QString text; QColor color; bool underline; bool bold; };
    const Case cases[] = {
        {"Plain", Qt::black, false, false},
        {"red", Qt::red, false, false},
        {"under", Qt::black, true, false},
        {"blue", Qt::blue, false, true},
    };
    const QList<ReportTextItem> items = MemoItems(ColourRtf, 1, 7);
    for (const Case& c : cases) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const ReportTextItem& item) { return item.text.trimmed() == c.text; });
        ASSERT_NE(found, items.end()) << qPrintable(c.text);
        EXPECT_EQ(found->font.color, c.color) << qPrintable(c.text);
        EXPECT_EQ(found->font.underline, c.underline) << qPrintable(c.text);
        EXPECT_EQ(found->font.bold, c.bold) << qPrintable(c.text);
    }
}

TEST(ReportMemo, AWrappedBulletKeepsItsIndentAndOneMark)
{
    const QString rtf = QString::fromLatin1(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\\pard\\f0\\fs20 "
        "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 "
        "one two three four five six seven eight nine ten\\par"
        "\\pard after\\par}");
    // In a one-inch column (1 to 2 inches), the ten words must wrap.
    const QList<ReportTextItem> items = MemoItems(rtf, 1, 2);
    int marks = 0;
    QStringList bulletWords;
    for (const ReportTextItem& item : items) {
        if (item.text == QString(QChar(0x2022))) {
            ++marks;
            // The mark sits at the column's left edge. The negative first-line indent pulls it
            // back from the paragraph indent.
            EXPECT_DOUBLE_EQ(item.x, 1);
            EXPECT_FALSE(item.font.underline);
        } else if (item.text == "after") {
            EXPECT_DOUBLE_EQ(item.x, 1); // the paragraph after the list is not indented
        } else {
            // Every wrapped line of the list paragraph must keep the same indent, not only its
            // first line.
            EXPECT_DOUBLE_EQ(item.x, 1.25) << qPrintable(item.text);
            EXPECT_LE(item.x + ReportTextWidth(item.font, item.text), 2 + 1e-9) << qPrintable(item.text);
            bulletWords << item.text;
        }
    }
    // Only one mark is allowed, although the paragraph spans several lines.
    EXPECT_EQ(marks, 1);
    EXPECT_GE(bulletWords.size(), 3); // wrapped onto several lines
    EXPECT_EQ(bulletWords.join(' '), "one two three four five six seven eight nine ten");
}

TEST(ReportMemo, EmptyLinesTakeTheirHeightExceptTheClosingOne)
{
    const QString rtfHead = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 ";
    struct Case { QString text; int lines; };
    // A closing line break adds no line ("a\n" is 1), but an empty line between or after does
    // ("a\n\nb" is 3, "a\r\n\r\n" is 2). A closing \par counts like a closing newline.
    const Case cases[] = {
        {"a", 1},
        {"a\n", 1},
        {"a\r\n\r\n", 2},
        {"a\n\nb", 3},
        {"\n", 1},
        {"", 0},
        {rtfHead + "a\\par}", 1},
        {rtfHead + "a\\par\\par b\\par}", 3},
        {rtfHead + "a}", 1},
    };
    const double line = ReportLineHeight(ReportFont{});
    for (const Case& c : cases) {
        ReportMemo memo(c.text);
        memo.SetColumn(1, 5);
        ReportPageList pages;
        ReportCanvas canvas(ReportDevice{}, pages);
        canvas.SetLineTop(1);
        memo.PrintHeight(canvas, 10);
        EXPECT_TRUE(memo.Empty()) << qPrintable(c.text);
        // The line top must advance by exactly the expected lines × the line height.
        EXPECT_NEAR(canvas.LineTop(), 1 + c.lines * line, 1e-9) << qPrintable(c.text);
    }
}

TEST(ReportPainter, ColouredAndUnderlinedTextPaintsInItsColourWithALine)
{
    ReportPage page;
    // The ReportFont fields run as name, size, bold, italic, underline, colour, matching the width
    // test above.
    page.items.append(ReportTextItem{1, 2, ReportFont{"Arial", 24, true, false, false, Qt::red}, "MMMM"});
    page.items.append(ReportTextItem{1, 4, ReportFont{"Arial", 24, false, false, true}, "u u"});
    const QImage image = RenderReportPage(page, 96);
    int red = 0;
    // The scan covers 60 pixels right of x = 1 inch and 20 pixels above the 2-inch baseline, where
    // the red capitals are drawn.
    for (int x = 96; x < 96 + 60; ++x)
        for (int y = 2 * 96 - 20; y < 2 * 96; ++y) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 100);
    // The underline runs on below the baseline, also under the blank between the letters.
    const double blankX = 1 + ReportTextWidth({"Arial", 24}, "u ") - ReportTextWidth({"Arial", 24}, " ") / 2;
    int dark = 0;
    // The first eight pixel rows below the 4-inch baseline must show the underline at that point.
    for (int y = 4 * 96; y < 4 * 96 + 8; ++y)
        dark += image.pixelColor(qRound(blankX * 96), y).lightness() < 128;
    EXPECT_GT(dark, 0);
}

TEST(ReportSystem, ThePrintDialogsChoiceHoldsForLaterPrintsAndItsPageRangeIsKept)
{
    const QString path = MakeTestDir("printdialog") + "/printed.pdf";
    SetTestPrinterFile(path);
    // Qt's PDF printer keeps no printer name or duplex mode (only a system printer does): the
    // printer the dialog fills in must be the one that later prints use.
    QPrinter* chosen = nullptr;
    // The hook stands in for the dialog. It asks for three uncollated copies of pages 2–3 and
    // accepts. The previous hook is kept so it can be restored.
    const PrintDialogHook previous = SetPrintDialogHook([&chosen](QPrinter& printer) {
        chosen = &printer;
        printer.setCopyCount(3);
        printer.setCollateCopies(false);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    {
        // The set-up object is destroyed before the later print, so the choice must outlive it.
        ReportSystem setup; // one window's set-up
        EXPECT_TRUE(setup.SetupDialog(nullptr));
    }
    ReportSystem later; // a later window's print
    later.showStatus = false;
    later.destination = ReportDestination::Printer;
    later.OnPrint = [](ReportCanvas& canvas) {
        for (int page = 1; page <= 4; ++page) {
            canvas.SetLineTop(1);
            canvas.PrintAt(1, QString("Sheet %1").arg(page));
            if (page < 4)
                canvas.NewPage();
        }
    };
    EXPECT_TRUE(later.Execute());
    QPrinter& printer = later.Printer();
    // The later print must use the very QPrinter the dialog filled in, not a copy of it.
    EXPECT_EQ(&printer, chosen);
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_FALSE(printer.collateCopies());
    // A set-up that is cancelled changes nothing.
    SetPrintDialogHook([](QPrinter& printer) { return printer.copyCount() < 0; });
    EXPECT_FALSE(later.SetupDialog(nullptr));
    SetPrintDialogHook(previous);
    // These reset the shared printer settings so later tests start from all pages and one copy.
    later.Printer().setPrintRange(QPrinter::AllPages);
    later.Printer().setCopyCount(1);
    SetTestPrinterFile(QString());
    // Qt's PDF printer makes no copies itself: the three uncollated copies are the program's.
    ASSERT_EQ(PdfPageCount(path), 6);
    for (int page = 1; page <= 6; ++page)
        EXPECT_TRUE(PdfText(path, page).contains(QString("Sheet %1").arg(page <= 3 ? 2 : 3))) << page;
}

TEST(ReportMemo, AWordIsNeverCutBetweenTheHalvesOfACharacter)
{
    // Characters beyond the first 65536 are two halves in a QString.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // Twelve clefs, an "x" and twelve more clefs make 49 UTF-16 units. The 0.2-inch column forces
    // many cuts.
    const QString word = clef.repeated(12) + "x" + clef.repeated(12);
    ReportMemo memo(word);
    memo.SetColumn(1.0, 1.2);
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{}, pages);
    memo.PrintHeight(canvas, 10);
    EXPECT_TRUE(memo.Empty());
    canvas.Finish();
    QString joined;
    int lines = 0;
    for (const ReportItem& item : pages.pages[0].items) {
        const QString& text = std::get<ReportTextItem>(item).text;
        // No piece may begin with a low half or end with a high half, so each cut falls between
        // whole characters.
        EXPECT_FALSE(text.front().isLowSurrogate()) << lines;
        EXPECT_FALSE(text.back().isHighSurrogate()) << lines;
        joined += text;
        ++lines;
    }
    EXPECT_EQ(joined, word);
    EXPECT_GT(lines, 2);
}

// Characters beyond the first 65536 (U+1D306, emoji) come back from the PDF's text like every
// other, in the PDF file and in a print to Qt's PDF printer, in every style and in the fonts
// that stand in for the report fonts where those lack them.
TEST(PdfWriter, CharactersBeyondTheBasicPlaneComeBackFromTheText)
{
    const QString dir = MakeTestDir("pdfwide");
    const QStringList lines{
        QString::fromUcs4(U"Tai xuan \U0001D306 jing and a grin \U0001F600 here"),
        QString::fromUcs4(U"Bold \U0001F60E\U0001F600 twice \U0001D306 again"),
        QString::fromUcs4(U"Card \U0001F0A1 \u4E2D \U0001D54F \U00010300 end"),
    };
    // The same drawing is used for the PDF file and for the printer, so both paths are checked
    // alike. Page 1 uses Arial with a bold second line, and page 2 uses Times New Roman.
    auto print = [&](ReportCanvas& canvas) {
        canvas.SetFont("Arial", 12);
        for (int i = 0; i < lines.size(); ++i) {
            canvas.Bold(i == 1);
            canvas.SetLineTop(1 + i);
            canvas.PrintAt(1, lines[i]);
        }
        canvas.NewPage();
        canvas.SetFont("Times New Roman", 10);
        canvas.SetLineTop(1);
        canvas.PrintAt(1, lines[0]);
    };
    const QString file = dir + "/file.pdf";
    {
        PdfReportOutput pdf(file, PdfOptions{});
        ReportCanvas canvas(ReportDevice{}, pdf);
        print(canvas);
        canvas.Finish();
    }
    const QString printed = dir + "/printed.pdf";
    SetTestPrinterFile(printed);
    ReportSystem system;
    system.showStatus = false;
    system.destination = ReportDestination::Printer;
    system.OnPrint = print;
    EXPECT_TRUE(system.Execute());
    SetTestPrinterFile(QString());

    // Both outputs must pass qpdf's check and give every line back from the page text.
    for (const QString& pdf : {file, printed}) {
        SCOPED_TRACE(pdf.toStdString());
        const ToolResult check = QpdfCheck(pdf);
        EXPECT_EQ(check.exitCode, 0) << qPrintable(check.output);
        const QString first = PdfText(pdf, 1);
        for (const QString& line : lines)
            EXPECT_TRUE(first.contains(line)) << qPrintable(first);
        EXPECT_TRUE(PdfText(pdf, 2).contains(lines[0]));
    }
}
