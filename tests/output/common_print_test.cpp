// The page helpers: margins from the device, header and footer positions, the column limit
// of the paper and the picture cell of a column layout.
#include "output/common_print.h"
#include "platform/errors.h"
#include "platform/report_canvas.h"
#include "test_support.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Gives the first text item whose text is exactly the one asked for, or null if there is none.
const ReportTextItem* FindText(const ReportPage& page, const QString& text)
{
    for (const ReportItem& item : page.items)
        if (const auto* t = std::get_if<ReportTextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

// Gives the first line item on the page; after a page header that is the rule under the title.
const ReportLineItem* FirstLine(const ReportPage& page)
{
    for (const ReportItem& item : page.items)
        if (const auto* l = std::get_if<ReportLineItem>(&item))
            return l;
    return nullptr;
}

class CommonPrint : public ::testing::Test {
protected:

    // Writes a fixed 261 by 178 blue BMP into a test folder of its own, so the header positions
    // with a logo come out the same on every run.
    QString MakeLogo()
    {
        const QString path = MakeTestDir("logo") + "/logo.bmp";
        QImage logo(261, 178, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        logo.save(path, "BMP");
        return path;
    }
    ReportPageList pages_;
    PageState page_;
};

} // namespace

// The device values read as page width, page height, then left, top, right and bottom margins.
// Each margin is raised to a minimum of 0.75 left, 0.5 top, 0.5 right and 0.6 bottom, and the
// bottom also gains 0.1 (0.7 gives 0.8, 0.55 gives 0.65). Hence EXPECT_NEAR for the bottom.
// InitPageMetrics also resets PageCount to 0.
TEST_F(CommonPrint, MarginsAreRaisedToTheirMinimums)
{
    struct Case { ReportDevice device; double top, bottom, left, right; };
    const Case cases[] = {
        {{8.5, 11, 0, 0, 0, 0}, 0.5, 0.6, 0.75, 0.5},
        {{8.5, 11, 0.25, 0.3, 0.2, 0.7}, 0.5, 0.8, 0.75, 0.5},
        {{8.27, 11.69, 1.0, 0.6, 0.8, 0.55}, 0.6, 0.65, 1.0, 0.8},
    };
    for (const Case& c : cases) {
        ReportCanvas canvas(c.device, pages_);
        page_.PageCount = 5;
        InitPageMetrics(canvas, page_);
        EXPECT_EQ(page_.PageCount, 0);
        EXPECT_DOUBLE_EQ(page_.TopMargin, c.top);
        EXPECT_NEAR(page_.BottomMargin, c.bottom, 1e-12);
        EXPECT_DOUBLE_EQ(page_.LeftMargin, c.left);
        EXPECT_DOUBLE_EQ(page_.RightMargin, c.right);
        EXPECT_DOUBLE_EQ(page_.PageWidth, c.device.pageWidth);
        EXPECT_DOUBLE_EQ(page_.PageHeight, c.device.pageHeight);
    }
}

// On the default Letter device the title ends at the right margin, 8.5 - 0.5. With a logo, the
// title, the rule and the content start all sit 0.5 lower than without one. The canvas font is
// back at 10 after the 13-point title.
TEST_F(CommonPrint, HeaderWithAndWithoutLogo)
{
    struct Case { bool logo; double titleTop, rule, content; };
    for (const Case& c : {Case{true, 0.5, 0.73, 0.8}, Case{false, 0, 0.23, 0.3}}) {
        page_.LogoFile = c.logo ? MakeLogo() : QString();
        ReportPageList pages;
        ReportCanvas canvas(ReportDevice{}, pages);
        InitPageMetrics(canvas, page_);
        PrintPageHeader(canvas, page_, "Zone offense");
        EXPECT_DOUBLE_EQ(page_.ContentTop, c.content);
        EXPECT_DOUBLE_EQ(page_.RowTop, c.content);
        EXPECT_DOUBLE_EQ(canvas.font.size, 10);
        canvas.Finish();
        const ReportPage& page = pages.pages[0];
        const ReportTextItem* title = FindText(page, "Zone offense");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->baseline - ReportAscent(title->font), 0.5 + c.titleTop, 1e-9);
        EXPECT_DOUBLE_EQ(title->font.size, 13);
        EXPECT_NEAR(title->x + ReportTextWidth(title->font, title->text), 8.5 - 0.5, 1e-9); // ends at the right margin
        const ReportLineItem* rule = FirstLine(page);
        ASSERT_TRUE(rule);
        EXPECT_DOUBLE_EQ(rule->y1, 0.5 + c.rule);
        EXPECT_DOUBLE_EQ(rule->x1, 0.75);
        EXPECT_DOUBLE_EQ(rule->x2, 8.0);
        EXPECT_EQ(rule->width, 0);
        const bool hasPicture = std::any_of(page.items.begin(), page.items.end(), [](const ReportItem& item) {
            return std::holds_alternative<ReportPictureItem>(item);
        });
        EXPECT_EQ(hasPicture, c.logo);
    }
}

// An unreadable logo surfaces as a ProgramError from PrintPageHeader rather than as a header
// without a picture.
TEST_F(CommonPrint, AnUnreadableLogoRaises)
{
    page_.LogoFile = MakeTestDir("badlogo") + "/logo.bmp";
    QFile file(page_.LogoFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ReportCanvas canvas(ReportDevice{}, pages_);
    InitPageMetrics(canvas, page_);
    EXPECT_THROW(PrintPageHeader(canvas, page_, "x"), ProgramError);
}

// StartNewPage without a header leaves ContentTop and RowTop at 0, and with one sets them below
// the logo-less header (0.3). Each of the three pages carries its number, ending at 8.0, and only
// the last one has the title.
TEST_F(CommonPrint, FootersNumberThePagesFromOne)
{
    ReportCanvas canvas(ReportDevice{}, pages_);
    InitPageMetrics(canvas, page_);
    StartNewPage(canvas, page_, "Title", false);
    EXPECT_EQ(page_.ContentTop, 0);
    EXPECT_EQ(page_.RowTop, 0);
    StartNewPage(canvas, page_, "Title", true);
    EXPECT_DOUBLE_EQ(page_.ContentTop, 0.3);
    PrintPageFooter(canvas, page_);
    canvas.Finish();
    ASSERT_EQ(pages_.pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ReportTextItem* number = FindText(pages_.pages[i], QString::number(i + 1));
        ASSERT_TRUE(number) << i;
        EXPECT_NEAR(number->baseline - ReportAscent(number->font), 10.1, 1e-9);
        EXPECT_NEAR(number->x + ReportTextWidth(number->font, number->text), 8.0, 1e-9);
    }
    EXPECT_TRUE(FindText(pages_.pages[2], "Title"));
    EXPECT_FALSE(FindText(pages_.pages[1], "Title"));
}

// The heading moves the content down by one 10-point Arial line plus 0.02, and RowTop follows it.
TEST_F(CommonPrint, SectionHeadingIsBoldAndMovesTheContentDown)
{
    ReportCanvas canvas(ReportDevice{}, pages_);
    InitPageMetrics(canvas, page_);
    page_.ContentTop = 1.0;
    PrintSectionHeading(canvas, page_, "Pick and roll");
    EXPECT_NEAR(page_.ContentTop, 1.0 + ReportLineHeight({"Arial", 10}) + 0.02, 1e-9);
    EXPECT_EQ(page_.RowTop, page_.ContentTop);
    canvas.Finish();
    const ReportTextItem* heading = FindText(pages_.pages[0], "Pick and roll");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->font.bold);
    EXPECT_DOUBLE_EQ(heading->x, 0.75);
}

// The values are resolution, printable width, offset and page width, all in device pixels. A
// printable width of 3.2 inches already gives no column.
TEST(MaxPrintColumns, OneColumnPerTwoInchesOfPrintableWidth)
{
    struct Case { double printableInches; int columns; };
    for (const Case& c : {Case{8.0, 3}, Case{20, 7}, Case{3.2, 0}, Case{7.25, 3}}) {
        const PrinterMetrics printer{600, c.printableInches * 600, 0.1 * 600, (c.printableInches + 0.2) * 600};
        EXPECT_EQ(MaxPrintColumnsOf(printer), c.columns) << c.printableInches;
    }
    // A device that reports no resolution is taken at 100 pixels an inch.
    EXPECT_EQ(MaxPrintColumnsOf({0, 800, 0, 800}), 3);
}

// The full column width 7.25 is the Letter width less the minimum margins, 8.5 - 0.75 - 0.5. Zero
// columns is laid out like one. In one column the picture cell is narrower than the column, and
// its height stops at 8.5.
TEST_F(CommonPrint, CellSizeOnLetterWithLogoHeader)
{
    page_.LogoFile = MakeLogo();
    ReportCanvas canvas(ReportDevice{}, pages_);
    InitPageMetrics(canvas, page_);
    struct Case { int columns; double column, width, height; };
    for (const Case& c : {Case{2, 3.55, 3.55, 4.4736}, Case{1, 7.25, 6.7452, 8.5}, Case{0, 7.25, 6.7452, 8.5}}) {
        double column = 0, width = 0, height = 0;
        CalcCellSize(page_, c.columns, true, column, width, height);
        EXPECT_NEAR(column, c.column, 1e-4) << c.columns;
        EXPECT_NEAR(width, c.width, 1e-4) << c.columns;
        EXPECT_NEAR(height, c.height, 1e-4) << c.columns;
    }
}
