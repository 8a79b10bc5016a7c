// Explanations printed as the coach wrote them: the sample plays and a play whose text holds
// colours, underline, bold and characters of many scripts, printed in every layout, exported
// and read back with the PDF tools; and the same page breaks in the preview, on the printer
// and in the PDF.
#include "data/exchange_writer.h"
#include "output/classic_layouts.h"
#include "output/common_print.h"
#include "output/pdf_export.h"
#include "pdf_tools.h"
#include "platform/report_system.h"
#include "print_fixture.h"
#include "sample_plays_file.h"

#include <gtest/gtest.h>

namespace {

// Among them two beyond the first 65536, each stored as its two halves: U+1D306 and an emoji.
const QStringList Characters{"\u00E9", "\u20AC", "\u0141", "\u03A9", "\u4E2D",
                             QString::fromUcs4(U"\U0001D306"), QString::fromUcs4(U"\U0001F600")};
const QColor Red(220, 0, 0);
const QColor Blue(0, 0, 200);

// 12-point text: the characters, then a red, an underlined, a bold and a blue word.
const QString ColourText = QString::fromLatin1(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
    "{\\colortbl ;\\red220\\green0\\blue0;\\red0\\green0\\blue200;}\\pard\\f0\\fs24 "
    "Chars \\'e9 \\'80 \\u321? \\u937? \\u20013? \\u-10188?\\u-8442? \\u-10179?\\u-8704? end\\par "
    "\\cf1 RedWord\\cf0  \\ul UnderWord\\ulnone  \\b BoldWord\\b0  \\cf2 BlueWord\\cf0\\par}");

// Share of the box's pixels close to the colour.
double ColourShare(const QImage& page, const QRect& box, const QColor& colour)
{
    int near = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            near += qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60
                    && qAbs(c.blue() - colour.blue()) < 60;
        }
    return double(near) / qMax(1, box.width() * box.height());
}

// The longest share of a pixel row in the bottom of the box (below the letters of a word
// without descenders) that is dark: about 1 under an underlined word, 0 under a plain one.
double UnderlineShare(const QImage& page, const QRect& box)
{
    double longest = 0;
    for (int y = box.bottom() - box.height() / 5; y <= box.bottom(); ++y) {
        int dark = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            dark += page.pixelColor(x, y).lightness() < 160;
        longest = qMax(longest, double(dark) / qMax(1, box.width()));
    }
    return longest;
}

class RichPrintTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        Store().FillPlayDataset();
        ImportAnswersCancel host;
        PlayImport import(host);
        ASSERT_TRUE(import.KDZFileTest(SamplePlaysFile));
        Store().FillPlayDataset();
        for (const PlayKey& key : CollectionPlays())
            plays_.append({key.Playtype, key.Category, key.Drillname});
        ASSERT_GE(plays_.size(), 2);
        AddPlay({"Zone", "Colours", {ColourText, RichText("Second step.")}});
        plays_.append(PlaysOf({"Colours"}));
    }

    // Runs the report into the destination (the test printer writes a PDF too), with the
    // first pass of the contents page into a scratch file; the preview's pages are counted.
    // The test printer is there for every destination, so that all get its paper.
    QString Run(const PrintSettings& settings, ReportDestination destination, const QString& name)
    {
        const QString path = dir_ + "/" + name + ".pdf";
        SetTestPrinterFile(destination == ReportDestination::Printer ? path : dir_ + "/unused.pdf");
        ReportSystem system;
        system.showStatus = false;
        PageState page;
        system.OnPrint = [&](ReportCanvas& report) { PrintLayouts(plays_, settings, page).PrintReport(report); };
        system.destination = ReportDestination::File;
        system.outputFileName = dir_ + "/first-pass.pdf";
        system.Execute();
        system.destination = destination;
        system.outputFileName = path;
        previewPages_ = -1;
        const ReportPreviewHook previous =
            SetReportPreviewHook([this](const QList<ReportPage>& pages, bool) { previewPages_ = int(pages.size()); });
        system.Execute();
        SetReportPreviewHook(previous);
        SetTestPrinterFile(QString());
        return path;
    }

    // The file passes qpdf, embeds its fonts, gives back every character and shows the words
    // in their colours, the underlined one with its line.
    void CheckRichText(const QString& pdf)
    {
        SCOPED_TRACE(pdf.toStdString());
        const ToolResult check = QpdfCheck(pdf);
        ASSERT_EQ(check.exitCode, 0) << qPrintable(check.output);
        const QStringList fonts = PdfFonts(pdf);
        ASSERT_FALSE(fonts.isEmpty());
        for (const QString& font : fonts)
            EXPECT_TRUE(font.contains(QRegularExpression("Identity-H\\s+yes"))) << qPrintable(font);
        const QString text = PdfText(pdf);
        for (const QString& expected : Characters + QStringList{"RedWord", "UnderWord", "BoldWord", "BlueWord"})
            EXPECT_TRUE(text.contains(expected)) << qPrintable(expected);

        QMap<QString, PdfWord> words;
        for (const PdfWord& word : PdfWords(pdf))
            if (word.text.endsWith("Word"))
                words.insert(word.text, word);
        ASSERT_EQ(words.size(), 4);
        constexpr int Dpi = 144;
        const QImage page = PdfPagePicture(pdf, words["RedWord"].page, Dpi, pdf + "-page");
        ASSERT_FALSE(page.isNull());
        auto pixels = [&](const QString& word) {
            const QRectF& b = words[word].box;
            return QRectF(b.topLeft() * Dpi / 72, b.bottomRight() * Dpi / 72).toAlignedRect();
        };
        EXPECT_GT(ColourShare(page, pixels("RedWord"), Red), 0.12);
        EXPECT_LT(ColourShare(page, pixels("BoldWord"), Red), 0.01);
        EXPECT_GT(ColourShare(page, pixels("BlueWord"), Blue), 0.12);
        EXPECT_GT(UnderlineShare(page, pixels("UnderWord")), 0.9);
        EXPECT_LT(UnderlineShare(page, pixels("BoldWord")), 0.2);
    }

    QList<PrintPlay> plays_;
    int previewPages_ = -1;
};

} // namespace

TEST_F(RichPrintTest, EveryLayoutKeepsTheTextAndBreaksAlikeInPreviewPrinterAndPdf)
{
    struct Case { PrintLayout layout; int columns; const char* name; };
    const Case cases[] = {
        {PrintLayout::Rows, 1, "rows"},
        {PrintLayout::Columns, 2, "columns"},
        {PrintLayout::Newspaper, 2, "newspaper"},
    };
    for (const Case& c : cases) {
        PrintSettings settings;
        settings.Layout = c.layout;
        settings.Columns = c.columns;
        settings.ShowContents = true;
        settings.HeaderText = "Samples";
        settings.ImageQuality = 1;
        const QString file = Run(settings, ReportDestination::File, QString(c.name) + "-file");
        const QString printed = Run(settings, ReportDestination::Printer, QString(c.name) + "-printed");
        Run(settings, ReportDestination::Preview, QString(c.name) + "-preview");
        CheckRichText(file);
        CheckRichText(printed);
        const int pages = PdfPageCount(file);
        ASSERT_GT(pages, 2) << c.name;
        EXPECT_EQ(PdfPageCount(printed), pages) << c.name;
        EXPECT_EQ(previewPages_, pages) << c.name;
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(PdfText(printed, page).toStdString(), PdfText(file, page).toStdString()) << c.name << " page " << page;
        // The contents page gives each play the page its heading is on.
        QStringList names;
        for (const PrintPlay& play : plays_)
            names << play.Drillname;
        const QMap<QString, int> contents = ContentsNumbers(file, names);
        for (const QString& name : names)
            EXPECT_EQ(contents.value(name), FirstPageWith(file, name, pages)) << c.name << " " << qPrintable(name);
        KeepToLookAt(file, QString("rich-") + c.name);
    }
}

TEST_F(RichPrintTest, TheExportKeepsTheTextWithItsContentsNumbers)
{
    PdfExportOptions options;
    options.DocumentTitle = "Samples";
    ReportSystem system;
    system.showStatus = false;
    const QString pdf = dir_ + "/export.pdf";
    ASSERT_TRUE(WritePlaysPdf(system, plays_, options, pdf));
    CheckRichText(pdf);
    KeepToLookAt(pdf, "rich-export");
    const int pages = PdfPageCount(pdf);
    for (const QString& name : {QString("Colours"), plays_.first().Drillname})
        EXPECT_EQ(ContentsNumbers(pdf, {name}).value(name), FirstPageWith(pdf, name, pages)) << qPrintable(name);
    EXPECT_TRUE(PdfText(pdf, pages).contains(PdfCreditLine));
}

TEST_F(RichPrintTest, EveryClassicLayoutKeepsTheTextInItsBox)
{
    for (ClassicLayout layout : {ClassicLayout::Rows, ClassicLayout::Columns, ClassicLayout::FullPage}) {
        const QString pdf = dir_ + QString("/classic-%1.pdf").arg(int(layout));
        QImage picture(369, 465, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QList<ClassicRow> rows{{"Offense", "Zone", "Colours", 1, 1, 1, ColourText, picture}};
        ReportSystem system;
        system.showStatus = false;
        system.destination = ReportDestination::File;
        system.outputFileName = pdf;
        system.OnPrint = [&](ReportCanvas& report) { PrintClassicReport(report, layout, rows, {QImage(), "Team"}, 1); };
        ASSERT_TRUE(system.Execute());
        CheckRichText(pdf);
        EXPECT_EQ(PdfPageCount(pdf), 1);
        KeepToLookAt(pdf, QString("rich-classic-%1").arg(int(layout)));
    }
}
