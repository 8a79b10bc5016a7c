// The PDF documents of an export: they pass qpdf's check, hold the plays' names and texts,
// number their contents by the start pages, end with the credit line and carry the title of
// what was exported.
#include "output/pdf_export.h"
#include "pdf_tools.h"
#include "platform/report_system.h"
#include "print_fixture.h"

#include <gtest/gtest.h>

namespace {

// Each test adds the plays it needs, exports them with WritePlaysPdf and expects qpdf to accept
// every file.
class PdfExportTest : public PrintFixture {
protected:
    void AddPlays()
    {
        // The true flag adds an animation-only step after the rich text. The angle brackets,
        // ampersand and accented letter test whether such characters come through into the PDF's
        // text.
        AddPlay({"Zone", "Play <1>", {RichText("Start at the top & cut."), Lines(40)}, true});
        AddPlay({"Zone", "Tom & Jerry", {RichText("Swing the ball.")}});
        AddPlay({"Press", QString::fromUtf8("Élan"), {Lines(3, "Trap")}});
    }
    // The names are kept in AddPlays' order, and Export passes PlaysOf(names_), so the export
    // takes the plays in this order.
    const QStringList names_{"Play <1>", "Tom & Jerry", QString::fromUtf8("Élan")};

    // The write and the qpdf check are non-fatal expectations, so the path is returned even when
    // they fail, and the later checks still report.
    QString Export(const PdfExportOptions& options, const QString& name)
    {
        ReportSystem system;
        system.showStatus = false;
        const QString file = dir_ + "/" + name + ".pdf";
        EXPECT_TRUE(WritePlaysPdf(system, PlaysOf(names_), options, file));
        const ToolResult check = QpdfCheck(file);
        EXPECT_EQ(check.exitCode, 0) << qPrintable(check.output);
        return file;
    }
};

} // namespace

TEST_F(PdfExportTest, DocumentHoldsThePlaysWithAContentsPageNumberedByTheirStartPages)
{
    AddPlays();
    // The same checks run on the plain and the styled output.
    for (bool plain : {false, true}) {
        PdfExportOptions options;
        options.PlainText = plain;
        options.NewPageCategory = true;
        options.DocumentTitle = "My <list> & more";
        const QString pdf = Export(options, plain ? "plain" : "styled");
        const QString text = PdfText(pdf);
        for (const QString& expected : names_ + QStringList{"Start at the top & cut.", "Swing the ball.", "Line 40", "Trap 3"})
            EXPECT_TRUE(text.contains(expected)) << qPrintable(expected);
        const int pages = PdfPageCount(pdf);
        // With at least three pages, the page before the last is past the contents page.
        ASSERT_GT(pages, 2);
        EXPECT_TRUE(PdfText(pdf, 1).contains("Contents"));
        const QMap<QString, int> contents = ContentsNumbers(pdf, names_);
        for (const QString& name : names_)
            EXPECT_EQ(contents.value(name), FirstPageWith(pdf, name, pages)) << qPrintable(name);
        EXPECT_TRUE(PdfText(pdf, pages).contains(PdfCreditLine));
        // The credit line must appear on the last page only.
        EXPECT_FALSE(PdfText(pdf, pages - 1).contains(PdfCreditLine));
        // pdfinfo prints the metadata title. The pattern needs it verbatim, with its brackets and
        // ampersand, up to the end of the line.
        EXPECT_TRUE(RunTool("pdfinfo", {pdf}).output.contains(QRegularExpression("Title:\\s+My <list> & more\\n")));
    }
}

TEST_F(PdfExportTest, WithoutContentsTheFirstPageStartsWithThePlays)
{
    AddPlays();
    PdfExportOptions options;
    // With the contents off, page 1 must start with the first play.
    options.ShowContents = false;
    options.HeaderTitle = "Zone";
    const QString pdf = Export(options, "nocontents");
    const QString first = PdfText(pdf, 1);
    EXPECT_FALSE(first.contains("Contents"));
    EXPECT_TRUE(first.contains("Play <1>"));
    EXPECT_TRUE(first.contains("Zone"));
}
