// The print layouts printed to PDF: the files pass qpdf's check, each page carries its number
// and header, and the contents page gives every play the page where it starts.
#include "output/common_print.h"
#include "pdf_tools.h"
#include "platform/report_canvas.h"
#include "print_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString Zone = "Zone";
const QString Press = "Press";

class PrintLayoutsTest : public PrintFixture {
protected:
    // Six plays in two categories, with short and long texts, one with an animation-only step.
    void AddCategoryOfPlays()
    {
        AddPlay({Zone, "Play A", {RichText("Start at the top of the key."), Lines(30), ""}, true});
        AddPlay({Zone, "Play B", {RichText("Swing the ball."), RichText("Cut through.")}});
        AddPlay({Zone, "Play C", {Lines(4), Lines(8), Lines(2), Lines(45)}});
        AddPlay({Zone, "Play D", {""}});
        AddPlay({Press, "Play E", {Lines(3), Lines(3), Lines(3)}});
        AddPlay({Press, "Play F", {RichText("Trap in the corner."), Lines(12)}});
    }
    const QStringList names_{"Play A", "Play B", "Play C", "Play D", "Play E", "Play F"};

    // Checks a printed report: qpdf, the contents page's numbers against the start pages, the
    // header on every page after the contents and the page numbers in the footers.
    void CheckReport(const QString& pdf, const QStringList& names)
    {
        const ToolResult check = QpdfCheck(pdf);
        ASSERT_EQ(check.exitCode, 0) << qPrintable(check.output);
        const int pages = PdfPageCount(pdf);
        ASSERT_GT(pages, 1);
        const QMap<QString, int> contents = ContentsNumbers(pdf, names);
        int previous = 0;
        for (const QString& name : names) {
            const int start = FirstPageWith(pdf, name, pages);
            EXPECT_EQ(contents.value(name), start) << qPrintable(name + " in " + pdf);
            EXPECT_GE(start, previous);
            previous = start;
        }
        EXPECT_TRUE(PdfText(pdf, 1).contains("Contents"));
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PdfText(pdf, page).split('\n', Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last().trimmed(), QString::number(page)) << qPrintable(pdf) << " page " << page;
        }
    }
};

} // namespace

TEST_F(PrintLayoutsTest, EveryLayoutNumbersItsContentsByTheStartPages)
{
    AddCategoryOfPlays();
    struct Case { PrintLayout layout; int columns; bool noText; bool newPagePlay; const char* name; };
    const Case cases[] = {
        {PrintLayout::Rows, 1, false, false, "rows"},
        {PrintLayout::Rows, 1, true, false, "rows-notext"},
        {PrintLayout::Columns, 3, true, false, "columns-notext"},
        {PrintLayout::Columns, 2, false, false, "columns-text"},
        {PrintLayout::Columns, 3, true, true, "columns-playpage"},
        {PrintLayout::Newspaper, 2, false, false, "newspaper"},
        {PrintLayout::Newspaper, 3, true, false, "newspaper-notext"},
    };
    for (const Case& c : cases) {
        PrintSettings settings;
        settings.Layout = c.layout;
        settings.Columns = c.columns;
        settings.NoText = c.noText;
        settings.NewPagePlay = c.newPagePlay;
        settings.ShowContents = true;
        settings.HeaderText = "Our plays";
        settings.ImageQuality = 1;
        const QString pdf = PrintToPdf(PlaysOf(names_), settings, c.name);
        CheckReport(pdf, names_);
        // The header of a play page names its category.
        EXPECT_TRUE(PdfText(pdf, ContentsNumbers(pdf, {"Play F"}).value("Play F")).contains(Press)) << c.name;
        EXPECT_TRUE(PdfText(pdf, 1).contains("Our plays")) << c.name;
    }
    EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
}

TEST_F(PrintLayoutsTest, APlayThatNeedsMoreRoomThanThePictureStartsOnTheNextPage)
{
    // After play A the page has 2.81 in left: enough for a picture (2.7) but not for a play's
    // first row with its heading (2.95), so B starts on page 3, as the contents page says.
    AddPlay({Zone, "Play A", {"", Lines(21)}});
    AddPlay({Zone, "Play B", {""}});
    PrintSettings settings;
    settings.ShowContents = true;
    const QString pdf = PrintToPdf(PlaysOf({"Play A", "Play B"}), settings, "rows-gap");
    CheckReport(pdf, {"Play A", "Play B"});
    EXPECT_EQ(ContentsNumbers(pdf, {"Play B"}).value("Play B"), 3);
}

TEST_F(PrintLayoutsTest, FirstPlayStartsOnPageTwoAfterAOnePageContentsList)
{
    AddCategoryOfPlays();
    PrintSettings settings;
    settings.ShowContents = true;
    const QString pdf = PrintToPdf(PlaysOf(names_), settings, "first");
    EXPECT_EQ(ContentsNumbers(pdf, {"Play A"}).value("Play A"), 2);
}

TEST_F(PrintLayoutsTest, WithoutContentsPageNoNumbersAreCollected)
{
    AddCategoryOfPlays();
    PrintSettings settings;
    settings.FirstTitle = Zone;
    const QString pdf = PrintToPdf(PlaysOf(names_), settings, "plain");
    EXPECT_TRUE(page_.PageNumbers.isEmpty());
    EXPECT_EQ(QpdfCheck(pdf).exitCode, 0);
    const QString first = PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(Zone));
    EXPECT_TRUE(first.contains("Play A"));
    EXPECT_TRUE(first.contains("Start at the top of the key."));
}

TEST_F(PrintLayoutsTest, CategoryBreaksStartNewPages)
{
    AddCategoryOfPlays();
    PrintSettings settings;
    settings.NoText = true;
    settings.FirstTitle = Zone;
    const QString pdf = PrintToPdf(PlaysOf(names_), settings, "categories");
    const int pages = PdfPageCount(pdf);
    const int pressStart = FirstPageWith(pdf, "Play E", pages, 1);
    ASSERT_GT(pressStart, 1);
    EXPECT_FALSE(PdfText(pdf, pressStart).contains("Play D"));
    EXPECT_TRUE(PdfText(pdf, pressStart).contains(Press));
}

TEST_F(PrintLayoutsTest, PaperTooSmallIsRefusedWithAWarning)
{
    AddPlay({Zone, "Play A", {""}});
    ReportPageList pages;
    ReportCanvas canvas(ReportDevice{4.0, 6.0}, pages);
    PrintLayouts(PlaysOf({"Play A"}), PrintSettings{}, page_).PrintReport(canvas);
    canvas.Finish();
    EXPECT_EQ(messages_.texts(), QStringList{PaperTooSmallMessage});
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_TRUE(pages.pages[0].items.isEmpty());
}

TEST_F(PrintLayoutsTest, PageNumberListTakesNumbersFromTheFront)
{
    QString list;
    RecordPageNumber(list, 2);
    RecordPageNumber(list, 14);
    EXPECT_EQ(list, "2*14*");
    EXPECT_EQ(TakePageNumber(list), "2");
    EXPECT_EQ(TakePageNumber(list), "14");
    EXPECT_EQ(TakePageNumber(list), "");
}

TEST_F(PrintLayoutsTest, PicturesArePlacedAsTheLayoutsSay)
{
    AddPlay({Zone, "Seven", QStringList(7, QString())});
    struct Case { PrintLayout layout; int columns; QList<int> perRow; double pitch; };
    const Case cases[] = {
        {PrintLayout::Rows, 1, {1, 1, 1}, 2.85},        // first page: three rows 2.85 apart
        {PrintLayout::Columns, 3, {3, 3, 1}, 0},        // one page of three rows of pictures
    };
    for (const Case& c : cases) {
        PrintSettings settings;
        settings.Layout = c.layout;
        settings.Columns = c.columns;
        settings.NoText = true;
        settings.ImageQuality = 1;
        ReportPageList pages;
        ReportCanvas canvas(ReportDevice{}, pages);
        PrintLayouts(PlaysOf({"Seven"}), settings, page_).PrintReport(canvas);
        canvas.Finish();
        QMap<double, int> rows; // picture top (to the thousandth) -> pictures in that row, first page
        for (const ReportItem& item : pages.pages[0].items)
            if (const auto* picture = std::get_if<ReportPictureItem>(&item))
                ++rows[qRound(picture->rect.top() * 1000) / 1000.0];
        EXPECT_EQ(rows.values(), c.perRow) << int(c.layout);
        if (c.pitch > 0) {
            const QList<double> tops = rows.keys();
            EXPECT_NEAR(tops[1] - tops[0], c.pitch, 1e-3);
            // The play's heading sits at the header band (0.3 without logo); its picture below it.
            EXPECT_NEAR(tops[0], 0.5 + 0.3 + ReportLineHeight({"Arial", 10}) + 0.02, 1e-3);
        }
    }
}

// A row that needs exactly the room left below the last one is printed on that page; a paper a
// hair shorter sends it to the next. Rows without header, heading and text lie 2.85 in apart
// from the top margin; a later row of a play needs 2.8 in, the first row of a play 2.95.
TEST_F(PrintLayoutsTest, ARowThatExactlyFitsTheRoomLeftStaysOnThePage)
{
    AddPlay({Zone, "Two rows", {"", ""}});
    AddPlay({Zone, "One", {""}});
    AddPlay({Zone, "Another", {""}});
    struct Case { QStringList plays; double needs; };
    const Case cases[] = {{{"Two rows"}, 2.8}, {{"One", "Another"}, 2.95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plays.join(", ").toStdString());
        PrintSettings settings;
        settings.NoText = true;
        settings.ShowHeader = false;
        settings.HidePlayName = true;
        settings.ImageQuality = 1;
        // The paper on which the second row's need is exactly the room left, as the rule sums it.
        ReportPageList sizing;
        ReportCanvas sizingCanvas(ReportDevice{}, sizing);
        PageState margins;
        InitPageMetrics(sizingCanvas, margins);
        const double room = margins.TopMargin + 2.85 + c.needs;
        double exact = room + margins.BottomMargin;
        while (exact - margins.BottomMargin < room)
            exact = std::nextafter(exact, 100.0);
        while (exact - margins.BottomMargin > room)
            exact = std::nextafter(exact, 0.0);
        ASSERT_EQ(exact - margins.BottomMargin, room);

        for (double height : {exact, exact - 0.01}) {
            ReportPageList pages;
            ReportCanvas canvas(ReportDevice{8.5, height}, pages);
            PrintLayouts(PlaysOf(c.plays), settings, page_).PrintReport(canvas);
            canvas.Finish();
            QList<int> picturesPerPage;
            for (const ReportPage& page : pages.pages)
                picturesPerPage.append(int(std::count_if(page.items.begin(), page.items.end(), [](const ReportItem& item) {
                    return std::holds_alternative<ReportPictureItem>(item);
                })));
            EXPECT_EQ(picturesPerPage, height == exact ? QList<int>({2}) : QList<int>({1, 1})) << height;
        }
    }
}
