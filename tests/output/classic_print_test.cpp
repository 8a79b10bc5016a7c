// The classic print: font scaling of the texts, the colour conversions of the print modes, the
// basket rows and their page numbers, print jobs of one page, and the preview without printer.
#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "output/classic_print_form.h"
#include "output/common_print.h"
#include "output/font_resize.h"
#include "pdf_tools.h"
#include "platform/images.h"
#include "platform/report_painter.h"
#include "print_fixture.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

const QString Zone = "Zone";

// What the preview hook saw: for each basket row, in sorted order, its page number and the size of
// its decoded picture, plus the header text, the counts of previews and pages, and whether the
// last preview allowed printing. Tests that run several cases reset it between them.
struct BasketSnapshot {
    QList<int> pagenrs;
    QList<QSize> pictures;
    QString headerText;
    int previews = 0;
    int pages = 0;
    bool printAllowed = true;
};

class ClassicPrintTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // "Five" has five drills, one of them rich text with an \fs size, and "Seven" seven
        // one-line drills; a category print takes the drills of both plays.
        AddPlay({Zone, "Five", {Lines(2), Lines(3), RichText("{\\fs24 Big} text"), Lines(1), Lines(2)}, true});
        AddPlay({Zone, "Seven", {Lines(1), Lines(1), Lines(1), Lines(1), Lines(1), Lines(1), Lines(1)}});
        // Stands in for the preview window and records the basket while it still exists, so the
        // tests can check the rows the form built. The earlier hook is kept for TearDown. When
        // PRINT_TEST_PDFS names a folder, the first page is also saved there as a picture for
        // inspection.
        previous_ = SetReportPreviewHook([this](const QList<ReportPage>& pages, bool allowed) {
            ++seen_.previews;
            seen_.pages += int(pages.size());
            seen_.printAllowed = allowed;
            auto rows = form_.basket.CloneCursor();
            // Sorting fixes the order of the rows, so pagenrs and pictures follow the drill order
            // however the rows were inserted.
            rows->setIndexFieldNames("Playtype;Category;Drillname;Sequence");
            for (rows->First(); !rows->Eof(); rows->Next()) {
                seen_.pagenrs.append(rows->FieldByName("Pagenr").AsInteger());
                seen_.pictures.append(DecodePicture(rows->FieldByName("Image").AsBytes(), "basket").size());
            }
            form_.headerTable.First();
            seen_.headerText = form_.headerTable.FieldByName("HeaderText").AsString();
            if (!pages.isEmpty() && !qEnvironmentVariable("PRINT_TEST_PDFS").isEmpty())
                RenderReportPage(pages[0], 60).save(qEnvironmentVariable("PRINT_TEST_PDFS") + "/classic-1.png");
        });
        form_.reportSystem.showStatus = false;
    }
    void TearDown() override
    {
        SetReportPreviewHook(previous_);
        PrintFixture::TearDown();
    }
    void Show(const QString& play)
    {
        form_.SetCurrentPlay("Offense", Zone, play);
        form_.FormShow();
    }

    ClassicPrintForm form_;
    BasketSnapshot seen_;
    ReportPreviewHook previous_;
};

} // namespace

// Only \fs followed by digits is a size: \fswiss in the font table stays as it is, a size at the
// very end of the text is still found, and text without any \fs comes back unchanged.
TEST(ResizeFont, ScalesEveryFontSize)
{
    struct Case { const char* text; int size; const char* result; };
    const Case cases[] = {
        {"{\\f0\\fs24 Big\\fs20 small}", 9, "{\\f0\\fs22 Big\\fs20 small}"},
        {"\\fs24 x", 8, "\\fs20 x"},
        {"\\fs24 x", 14, "\\fs34 x"},
        {"{\\fonttbl{\\f0\\fswiss Arial;}}\\fs24 a", 9, "{\\fonttbl{\\f0\\fswiss Arial;}}\\fs22 a"},
        {"\\fs24", 9, "\\fs22"},
        {"no sizes", 12, "no sizes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeFont(c.text, c.size).toStdString(), c.result) << c.text;
}

// Modes outside 2 to 4, and 1-bit pictures, are copied unchanged. Mode 2 brings 16- and 32-bit
// pictures to 24 bits, mode 3 turns every depth except 16 into 8 bits, and mode 4 turns 16, 24 and
// 32 bits into 4 and keeps 8.
TEST(PrintModes, ConversionByModeAndDepth)
{
    using C = PrintConversion;
    struct Case { int mode; int bits; C conversion; };
    const Case cases[] = {
        {1, 32, C::Copy}, {2, 8, C::Copy}, {2, 16, C::To24}, {2, 24, C::Copy}, {2, 32, C::To24},
        {3, 8, C::To8}, {3, 16, C::Copy}, {3, 24, C::To8}, {3, 32, C::To8}, {4, 8, C::Copy},
        {4, 16, C::To4}, {4, 24, C::To4}, {4, 32, C::To4}, {3, 1, C::Copy}, {7, 24, C::Copy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConversionFor(c.mode, c.bits), c.conversion) << c.mode << " " << c.bits;
}

// The settings are rows, not full page, A4, font 10, quality 4, mode 3 and a 28-character header.
// Without a printer the form forces preview, disables Print and switches to Letter.
TEST_F(ClassicPrintTest, PreviewWithoutPrinterNumbersTheRowsAndRendersAtScaleOne)
{
    WritePrintSettings(true, false, true, 10, 4, 3, "A header longer than fifteen");
    Show("Five");
    EXPECT_TRUE(form_.previewButton->isChecked());
    EXPECT_FALSE(form_.printButton->isEnabled());
    EXPECT_EQ(form_.headerTextEdit->text().toStdString(), "A header longer than fifteen");
    // The edit already holds its 28 characters, and the typed x does not lengthen it.
    QTest::keyClicks(form_.headerTextEdit, "x");
    EXPECT_EQ(form_.headerTextEdit->text().size(), 28);
    form_.onOkClicked();
    EXPECT_EQ(seen_.previews, 1);
    EXPECT_FALSE(seen_.printAllowed);
    // In rows layout the first three drills share page 0 and the last two take one page each, yet
    // the preview has only two pages.
    EXPECT_EQ(seen_.pagenrs, (QList<int>{0, 0, 0, 1, 2}));
    EXPECT_EQ(seen_.pictures, QList<QSize>(5, QSize(369, 465)));
    EXPECT_EQ(seen_.pages, 2);
    // The header table keeps only the first 15 characters of the header text.
    EXPECT_EQ(seen_.headerText.toStdString(), "A header longer");
    EXPECT_TRUE(form_.letterButton->isChecked()); // no printer: Letter
    EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
    // All three temporary files are gone once the preview is over.
    EXPECT_FALSE(QFile::exists(State().folders.temp + "printbask.xml"));
    EXPECT_FALSE(QFile::exists(State().folders.temp + "print~.bmp"));
    EXPECT_FALSE(QFile::exists(State().folders.temp + "print2~.bmp"));
}

// The settings are rows, Letter, font 9, quality 1, mode 3. Printing bypasses the preview hook, so
// seen_ stays empty.
TEST_F(ClassicPrintTest, PrintMakesOneJobAPageWithTheRowsOfThatPage)
{
    const QString printed = dir_ + "/classic.pdf";
    SetTestPrinterFile(printed);
    WritePrintSettings(true, false, false, 9, 1, 3, "Team");
    Show("Seven");
    form_.printButton->setChecked(true);
    form_.onOkClicked();
    EXPECT_EQ(seen_.previews, 0);
    // The last of three jobs holds the seventh picture alone, on page 3.
    ASSERT_EQ(QpdfCheck(printed).exitCode, 0);
    EXPECT_EQ(PdfPageCount(printed), 1);
    const QString text = PdfText(printed);
    EXPECT_TRUE(text.contains(QRegularExpression("Seven\\s+7"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression("Seven\\s+6")));
    EXPECT_TRUE(text.contains("Page 3"));
    EXPECT_TRUE(text.contains("Team"));
    EXPECT_TRUE(messages_.texts().isEmpty()) << qPrintable(messages_.texts().join('|'));
}

// With Category checked, the basket holds twelve rows, the five drills of Five and the seven of
// Seven. That gives six pages in columns and twelve on full page.
TEST_F(ClassicPrintTest, CategoryPreviewInColumnsAndFullPage)
{
    struct Case { bool fullPage; int pages; };
    for (const Case& c : {Case{false, 6}, Case{true, 12}}) {
        seen_ = BasketSnapshot{};
        WritePrintSettings(false, c.fullPage, true, 10, 2, 1, "Zone");
        Show("Five");
        form_.categoryButton->setChecked(true);
        form_.onOkClicked();
        EXPECT_EQ(seen_.pages, c.pages) << c.fullPage;
        EXPECT_EQ(seen_.pagenrs.size(), 12);
    }
}

// A4 is checked first, so the cases start from rows on A4. Each click suggests a size for its
// layout and paper, and full page also disables the slider until another layout is chosen.
TEST_F(ClassicPrintTest, LayoutAndPaperSuggestAFontSize)
{
    Show("Five");
    struct Case { QRadioButton* clicked; int size; bool enabled; };
    form_.a4Button->setChecked(true);
    const Case cases[] = {
        {form_.rowsButton, 9, true}, {form_.letterButton, 8, true}, {form_.columnsButton, 10, true},
        {form_.a4Button, 10, true}, {form_.fullPageButton, 8, false}, {form_.rowsButton, 9, true},
    };
    for (const Case& c : cases) {
        c.clicked->setChecked(true);
        EXPECT_EQ(form_.fontSizeSlider->value(), c.size) << qPrintable(c.clicked->text());
        EXPECT_EQ(form_.fontSizeSlider->isEnabled(), c.enabled) << qPrintable(c.clicked->text());
    }
}

// Closing with reject still stores the settings. The variables start at the opposite of what the
// test expects, so it can tell they were written.
TEST_F(ClassicPrintTest, ClosingStoresThePrintSettings)
{
    Show("Five");
    form_.columnsButton->setChecked(true);
    form_.letterButton->setChecked(true);
    form_.qualitySlider->setValue(3);
    form_.fontSizeSlider->setValue(12);
    form_.setPrintMode(4);
    form_.reject();
    bool rows = true, fullPage = true, a4 = true;
    int fontSize = 0, quality = 0, mode = 0;
    QString headText;
    ReadPrintSettings(rows, fullPage, a4, fontSize, quality, mode, headText);
    EXPECT_FALSE(rows);
    EXPECT_FALSE(fullPage);
    EXPECT_FALSE(a4);
    EXPECT_EQ(fontSize, 12);
    EXPECT_EQ(quality, 3);
    EXPECT_EQ(mode, 4);
}

// The logo file holds text, not a picture. The failure of one job does not stop the following
// ones, and the basket file is still removed afterwards.
TEST_F(ClassicPrintTest, AFailedRunIsReportedAndTheRunGoesOn)
{
    const QString logoFile = dir_ + "/logo.bmp";
    form_.SetLogoFile(logoFile);
    QFile logo(logoFile);
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("no picture");
    logo.close();
    const QString printed = dir_ + "/failing.pdf";
    SetTestPrinterFile(printed);
    WritePrintSettings(false, true, true, 10, 1, 1, "Team");
    Show("Five");
    form_.printButton->setChecked(true);
    form_.onOkClicked();
    // Full page with "Print": five print jobs, each refused by the damaged logo.
    EXPECT_EQ(messages_.texts(), QStringList(5, PrintFailedMessage));
    EXPECT_FALSE(QFile::exists(State().folders.temp + "printbask.xml"));
}
