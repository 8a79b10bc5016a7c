// The two print windows: their options and rules, the print job to a printer (Qt's PDF
// printer, and one that makes the copies itself) and to the preview, and the play-list print.
#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "output/classic_print_form.h"
#include "output/common_print.h"
#include "output/print_new_form.h"
#include "output/print_quick_form.h"
#include "copying_printer.h"
#include "pdf_tools.h"
#include "platform/report_painter.h"
#include "print_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Zone = "Zone";
const QString Press = "Press";

struct PreviewCatcher {
    PreviewCatcher()
    {
        previous = SetReportPreviewHook([this](const QList<ReportPage>& shown, bool allowed) {
            pages = shown;
            printAllowed = allowed;
            ++previews;
        });
    }
    ~PreviewCatcher() { SetReportPreviewHook(previous); }
    QList<ReportPage> pages;
    bool printAllowed = true;
    int previews = 0;
    ReportPreviewHook previous;
};

QStringList PageTexts(const ReportPage& page)
{
    QStringList texts;
    for (const ReportItem& item : page.items)
        if (const auto* t = std::get_if<ReportTextItem>(&item))
            texts << t->text;
    return texts;
}

QString PageText(const ReportPage& page)
{
    return PageTexts(page).join('|');
}

// For each page a printer was sent (the texts drawn on it), the number of the report page it
// shows, counted from 1; 0 for a page of none.
QList<int> ReportPagesPrinted(const QList<QStringList>& printed, const QList<ReportPage>& report)
{
    QList<QStringList> drawn;
    for (const ReportPage& page : report) {
        drawn.append(PageTexts(page));
        drawn.last().removeAll(QString()); // an empty text draws nothing
    }
    QList<int> numbers;
    for (const QStringList& page : printed)
        numbers.append(drawn.indexOf(page) + 1);
    return numbers;
}

// The page number in the footer of every page of the file.
QList<int> FooterNumbers(const QString& pdf)
{
    QList<int> numbers;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        const QStringList lines = PdfText(pdf, page).split('\n', Qt::SkipEmptyParts);
        numbers.append(lines.isEmpty() ? -1 : lines.last().trimmed().toInt());
    }
    return numbers;
}

// Clicks the window's Setup button; the print dialog comes back as from a coach who chose the
// pages from-to and the copies, collated or not.
void SetUpPagesAndCopies(PrintForm& form, int from, int to, int copies, bool collate)
{
    const PrintDialogHook previous = SetPrintDialogHook([=](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        return true;
    });
    QTest::mouseClick(form.setupButton, Qt::LeftButton);
    SetPrintDialogHook(previous);
}

class PrintFormTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        AddPlay({Zone, "Play A", {Lines(20), Lines(3)}, true});
        AddPlay({Zone, "Play B", {Lines(2)}});
        AddPlay({Zone, "Play C", {Lines(40), "", Lines(5)}});
        AddPlay({Press, "Play E", {Lines(3)}});
    }
    void Show(PrintForm& form)
    {
        form.reportSystem.showStatus = false;
        form.FormShow();
    }
};

} // namespace

TEST_F(PrintFormTest, PrintsTheCategoryToThePrinterWithItsContentsPage)
{
    const QString printed = dir_ + "/printer.pdf";
    SetTestPrinterFile(printed);
    WriteParam("Prconten", "", true, 0);
    PrintNewForm form;
    form.SetCurrentPlay("Offense", Zone, "Play B");
    form.reportSystem.Printer().setPageSize(QPageSize(QPageSize::Letter));
    Show(form);
    EXPECT_TRUE(form.previewCheck->isEnabled());
    form.categoryButton->setChecked(true);
    form.previewCheck->setChecked(false);
    form.headerEdit->setText("  Zone plays ");
    form.onOkClicked();

    EXPECT_EQ(QpdfCheck(printed).exitCode, 0);
    EXPECT_FALSE(QFile::exists(State().folders.temp + "TempPrint.prn"));
    EXPECT_EQ(form.pageState().ReportTitle, "Zone plays");
    const QStringList names{"Play A", "Play B", "Play C"};
    const QMap<QString, int> contents = ContentsNumbers(printed, names);
    const int pages = PdfPageCount(printed);
    for (const QString& name : names)
        EXPECT_EQ(contents.value(name), FirstPageWith(printed, name, pages)) << qPrintable(name);
    EXPECT_EQ(ContentsNumbers(printed, {"Play E"}).value("Play E"), -1); // another category

    // The PDF file breaks the same report into the same pages.
    const QString own = PrintToPdf(PlaysOf(names), form.CurrentSettings(), "own");
    EXPECT_EQ(PdfPageCount(own), pages);
    EXPECT_EQ(ContentsNumbers(own, names), contents);
    EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
}

TEST_F(PrintFormTest, WithoutAPrinterThePreviewIsForcedAndCannotPrint)
{
    PreviewCatcher preview;
    PrintNewForm form;
    form.SetCurrentPlay("Offense", Zone, "Play A");
    Show(form);
    EXPECT_TRUE(form.previewCheck->isChecked());
    EXPECT_FALSE(form.previewCheck->isEnabled());
    EXPECT_FALSE(form.setupButton->isEnabled());
    EXPECT_EQ(form.previewCheck->toolTip(), NoPrinterText);
    form.contentsCheck->setChecked(false);
    form.onOkClicked();
    ASSERT_EQ(preview.previews, 1);
    EXPECT_FALSE(preview.printAllowed);
    ASSERT_GE(preview.pages.size(), 1);
    EXPECT_DOUBLE_EQ(preview.pages[0].width, 8.5);
    EXPECT_DOUBLE_EQ(preview.pages[0].height, 11);
    EXPECT_TRUE(PageText(preview.pages[0]).contains("Play A"));
    EXPECT_FALSE(PageText(preview.pages.last()).contains("Play B")); // scope Play
    // The window stays open behind a preview, with its controls enabled again.
    EXPECT_TRUE(form.okButton->isEnabled());
    const QString keep = qEnvironmentVariable("PRINT_TEST_PDFS");
    if (!keep.isEmpty())
        RenderReportPage(preview.pages[0], 96).save(keep + "/preview-1.png");
}

TEST_F(PrintFormTest, ClosingStoresTheOptions)
{
    PrintNewForm form;
    Show(form);
    form.columnsButton->setChecked(true);
    form.columnsSpin->setValue(1);
    form.qualitySlider->setValue(4);
    form.noTextCheck->setChecked(true);
    form.headerEdit->setText(" Spaced ");
    form.onCancelClicked();
    struct Case { QString key; QString text; bool filled; int number; };
    const Case cases[] = {
        {"Prcolpri", "", true, 1}, {"primgqua", "", false, 4}, {"Prnotext", "", true, 0},
        {"Headtext", " Spaced ", true, 0}, {"Prprevie", "", true, 0}, {"Prshwhea", "", false, 0},
    };
    for (const Case& c : cases) {
        QString text;
        bool filled = false;
        int number = -1;
        ReadParam(c.key, text, filled, number);
        EXPECT_EQ(text, c.text) << qPrintable(c.key);
        EXPECT_EQ(filled, c.filled) << qPrintable(c.key);
        EXPECT_EQ(number, c.number) << qPrintable(c.key);
    }
}

TEST_F(PrintFormTest, ColumnCountTakesDigitsOnlyAndStaysWithinItsLimits)
{
    PrintNewForm form;
    Show(form);
    form.columnsSpin->setMaximum(3);
    form.columnsEdit->clear();
    form.rowsButton->setChecked(true);
    QTest::keyClicks(form.columnsEdit, "a");
    EXPECT_EQ(form.columnsEdit->text(), "");
    EXPECT_TRUE(form.rowsButton->isChecked());
    struct Case { QString typed; QString result; };
    for (const Case& c : {Case{"9", "3"}, Case{"2.5", "2"}, Case{"-4", "1"}, Case{"0", "1"}, Case{"3", "3"}}) {
        form.columnsEdit->setText(c.typed);
        form.onColumnsEditLeft();
        EXPECT_EQ(form.columnsEdit->text(), c.result) << qPrintable(c.typed);
    }
    EXPECT_TRUE(form.columnsButton->isChecked()); // a change of the count chooses columns
}

TEST_F(PrintFormTest, EnablingRules)
{
    PrintNewForm form;
    Show(form);
    form.playButton->click();
    EXPECT_FALSE(form.playNewPageCheck->isEnabled());
    form.categoryButton->click();
    EXPECT_TRUE(form.playNewPageCheck->isEnabled());
    form.contentsCheck->setChecked(false);
    form.onContentsClicked();
    EXPECT_FALSE(form.headerEdit->isEnabled());
    form.newspaperCheck->click();
    EXPECT_TRUE(form.columnsButton->isChecked());
}

TEST_F(PrintFormTest, PaperTooSmallWarnsInEachPass)
{
    PreviewCatcher preview;
    PrintNewForm form;
    form.SetCurrentPlay("Offense", Zone, "Play A");
    form.reportSystem.noPrinterWidth = 4;
    Show(form);
    form.contentsCheck->setChecked(true);
    form.onOkClicked();
    EXPECT_EQ(messages_.texts(), QStringList(2, PaperTooSmallMessage));
}

TEST_F(PrintFormTest, PlayListRowsPrintInListOrderWithCategoryBreaks)
{
    PreviewCatcher preview;
    QTableWidget grid(4, 4);
    const QStringList rows[] = {{"Offense", Zone, "Play B"}, {"Offense", Press, "Play E"},
                                {"Offense", Zone, "Play B"}, {"Offense", Press, "Play E"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setItem(r, c + 1, new QTableWidgetItem(rows[r][c]));
    PrintQuickForm form;
    form.SetPlayList(PlayListRowsOf(&grid), " My list ");
    Show(form);
    EXPECT_EQ(form.headerEdit->text(), " My list ");
    form.contentsCheck->setChecked(true);
    form.categoryNewPageCheck->setChecked(true);
    form.rowsButton->setChecked(true);
    form.onOkClicked();
    ASSERT_EQ(preview.previews, 1);
    // Contents page, then a page for each row: the categories alternate.
    ASSERT_EQ(preview.pages.size(), 5);
    const QString contents = PageText(preview.pages[0]);
    EXPECT_TRUE(contents.contains(" My list |Contents|Zone|Play B|2|Press|Play E|3|Zone|Play B|4|Press|Play E|5|1"))
        << contents.toStdString();
    for (int page = 1; page < 5; ++page)
        EXPECT_TRUE(PageText(preview.pages[page]).contains(rows[page - 1][2] + "|")) << page;
    EXPECT_EQ(form.pageState().ReportTitle, "My list");
}

TEST_F(PrintFormTest, PlayListOnlyPrintsTheListWithPageNumbersInTheFooters)
{
    PreviewCatcher preview;
    PrintQuickForm form;
    form.SetPlayList({{"Offense", Zone, "Play A"}, {"Offense", Zone, "Play B"}, {"Offense", Press, "Play E"}},
                     "Weekly");
    WriteParam("Pqshwhea", "", true, 0);
    Show(form);
    form.listOnlyCheck->setChecked(true);
    form.ListOnlyBoxClick();
    EXPECT_FALSE(form.rowsButton->isEnabled());
    EXPECT_TRUE(form.headerEdit->isEnabled());
    form.onOkClicked();
    ASSERT_EQ(preview.pages.size(), 1);
    EXPECT_EQ(PageText(preview.pages[0]).toStdString(), "Weekly|Weekly|Zone|Play A|Play B|Press|Play E|1");
}

TEST_F(PrintFormTest, WindowsCanBeLookedAt)
{
    // PRINT_TEST_PDFS keeps a picture of each window to be looked at.
    const QString keep = qEnvironmentVariable("PRINT_TEST_PDFS");
    PrintNewForm printNew;
    PrintQuickForm printQuick;
    ClassicPrintForm classic;
    PrintModeDialog mode;
    int index = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{&printNew, &printQuick, &classic, &mode}) {
        window->show();
        QApplication::processEvents();
        EXPECT_GT(window->width(), 100);
        if (!keep.isEmpty())
            window->grab().save(keep + QString("/window-%1.png").arg(index++));
        window->hide();
    }
}

TEST_F(PrintFormTest, SetupsChoiceOfPaperPagesAndCopiesHoldsForTheNextPrintsOfEveryWindow)
{
    const QString printed = dir_ + "/setup.pdf";
    SetTestPrinterFile(printed);
    PrintNewForm form;
    form.SetCurrentPlay("Offense", Zone, "Play A");
    form.reportSystem.Printer().setPageSize(QPageSize(QPageSize::Letter));
    Show(form);
    const int portraitColumns = form.columnsSpin->maximum();
    ASSERT_TRUE(form.rowsButton->isChecked());
    ASSERT_TRUE(form.setupButton->isEnabled());
    // What the system's print dialog hands back when the coach picks landscape paper, the
    // second page only and two uncollated copies.
    const PrintDialogHook previous = SetPrintDialogHook([](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        printer.setCopyCount(2);
        printer.setCollateCopies(false);
        return true;
    });
    QTest::mouseClick(form.setupButton, Qt::LeftButton);
    SetPrintDialogHook(previous);
    EXPECT_GT(form.columnsSpin->maximum(), portraitColumns); // wider paper, more columns
    EXPECT_TRUE(form.rowsButton->isChecked());         // the layout chosen before stays

    form.categoryButton->setChecked(true);
    form.previewCheck->setChecked(false);
    form.onOkClicked();
    ASSERT_EQ(QpdfCheck(printed).exitCode, 0);
    EXPECT_EQ(FooterNumbers(printed), QList<int>({2, 2})); // the report's second page, twice

    // Another print window finds the printer as the set-up left it.
    PrintQuickForm list;
    QPrinter& printer = list.reportSystem.Printer();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_FALSE(printer.collateCopies());
}

// A printer that makes no copies itself (Print to file, the PDF printer) is given them by the
// program, in the order the set-up's collate box asks for.
TEST_F(PrintFormTest, CopiesOfAPageRangeComeOutInTheOrderCollateAsks)
{
    AddPlay({Zone, "Play D", {Lines(60)}}); // the category then fills more than four pages
    struct Case { bool collate; QList<int> footers; };
    for (const Case& c : {Case{false, {3, 3, 4, 4}}, Case{true, {3, 4, 3, 4}}}) {
        SCOPED_TRACE(c.collate ? "collated" : "uncollated");
        const QString printed = dir_ + (c.collate ? "/collated.pdf" : "/uncollated.pdf");
        SetTestPrinterFile(printed);
        PrintNewForm form;
        form.SetCurrentPlay("Offense", Zone, "Play A");
        form.reportSystem.Printer().setPageSize(QPageSize(QPageSize::Letter));
        Show(form);
        ASSERT_FALSE(form.reportSystem.Printer().supportsMultipleCopies());
        SetUpPagesAndCopies(form, 3, 4, 2, c.collate);
        form.categoryButton->setChecked(true);
        form.previewCheck->setChecked(false);
        form.onOkClicked();
        ASSERT_EQ(QpdfCheck(printed).exitCode, 0);
        EXPECT_EQ(FooterNumbers(printed), c.footers);
        EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
    }
}

// A printer that makes the copies itself (a CUPS printer) is sent each chosen page once and
// asked for the copies, collated or not: three copies come out, not nine.
TEST_F(PrintFormTest, APrinterThatMakesCopiesGetsEachPageOnceAndTheCopiesToMake)
{
    AddPlay({Zone, "Play D", {Lines(60)}}); // the category then fills four pages
    for (const bool collate : {false, true}) {
        SCOPED_TRACE(collate ? "collated" : "uncollated");
        CopyingPrinter printer;
        PrintNewForm form;
        form.SetCurrentPlay("Offense", Zone, "Play A");
        Show(form);
        form.categoryButton->setChecked(true);
        // The report's pages on this printer's paper, as the preview shows them.
        PreviewCatcher preview;
        form.previewCheck->setChecked(true);
        QTest::mouseClick(form.okButton, Qt::LeftButton);
        ASSERT_GE(preview.pages.size(), 4);

        ASSERT_TRUE(form.setupButton->isEnabled());
        SetUpPagesAndCopies(form, 2, 3, 3, collate);
        form.previewCheck->setChecked(false);
        ASSERT_TRUE(form.okButton->isEnabled());
        QTest::mouseClick(form.okButton, Qt::LeftButton);

        EXPECT_EQ(ReportPagesPrinted(printer.pages(), preview.pages), QList<int>({2, 3}));
        EXPECT_EQ(printer.jobCopies(), 3);
        EXPECT_EQ(printer.jobCollated(), collate);
        EXPECT_EQ(preview.previews, 1);
        EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
    }
}
