/*
 * Writes plays to a PDF through the report system, using a rows layout built from the export
 * options. When a contents page is wanted, a first run lays the report out into a scratch file so
 * the shared page state learns where each play starts; a second run then writes the real file. The
 * optional last-page footer prints the credit line beside the final page number.
 */
#include "output/pdf_export.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "output/common_print.h"
#include "output/print_layouts.h"
#include "platform/report_system.h"

#include <QFile>

const QString PdfCreditLine = QStringLiteral("Created with Dadariru Marvolen from Kelvoran");

namespace {

// The first pass lays the pages out here to learn where each play starts.
const QString ScratchFileName = QStringLiteral("pdfexport~.pdf");

// Fields not set here keep the PrintSettings defaults. The last-page footer is hooked in only when
// the credit line is wanted.
PrintSettings layoutOf(const PdfExportOptions& options)
{
    PrintSettings settings;
    settings.Layout = PrintLayout::Rows;
    settings.ShowHeader = options.ShowHeader;
    settings.ShowContents = options.ShowContents;
    settings.NewPagePlay = options.NewPagePlay;
    settings.NewPageCategory = options.NewPageCategory;
    settings.PlainText = options.PlainText;
    settings.ExportPictures = true;
    settings.ListOnly = true; // the contents page's heading is "Contents" alone
    settings.HeaderText = "Contents";
    settings.FirstTitle = options.HeaderTitle;
    if (options.CreditLine)
        settings.LastFooter = PrintLastPageNumber;
    return settings;
}

// Puts the system back as the windows expect it between runs.
class RunSettings {
public:
    explicit RunSettings(ReportSystem& system) : system_(system) {}
    // Runs on every exit from WritePlaysPdf, including a cancelled first run and a thrown error.
    // It puts back the page-generating status text and deletes the scratch file.
    ~RunSettings()
    {
        system_.statusText = "Generating page %p";
        QFile::remove(State().folders.temp + ScratchFileName);
    }

private:
    ReportSystem& system_;
};

} // namespace

void PrintLastPageNumber(ReportCanvas& report, PageState& p)
{
    report.SetFont("Arial", 10);
    report.Bold(false);
    report.SetLineTop(p.PageHeight - p.TopMargin - p.BottomMargin + 0.1);
    report.ClearTabs();
    const double across = p.PageWidth - p.RightMargin - p.LeftMargin;
    report.SetTab(p.LeftMargin, TabJustify::Left, across);
    // Both tabs span the same printable width from the left margin, one left-justified and one
    // right-justified. The two PrintTab calls therefore put the credit line at the left and the
    // number at the right.
    report.SetTab(p.LeftMargin, TabJustify::Right, across);
    report.PrintTab(PdfCreditLine);
    ++p.PageCount;
    report.PrintTab(QString::number(unsigned(p.PageCount)));
}

bool WritePlaysPdf(ReportSystem& System, const QList<PrintPlay>& Plays, const PdfExportOptions& Options,
                   const QString& File, QWidget* Owner)
{
    if (Plays.isEmpty())
        throw ProgramError("There are no plays to export.");
    RunSettings restore(System);
    const PrintSettings settings = layoutOf(Options);
    System.destination = ReportDestination::File;
    System.pdfOptions.title = Options.DocumentTitle;
    System.pdfOptions.subject = "Dadariru";
    System.pdfOptions.imageQuality = Options.ImageQuality;
    PageState page;
    page.LogoFile = Options.LogoFile;
    // page is captured by reference, so the page numbers gathered in the first run are still there
    // for the second.
    System.OnPrint = [&](ReportCanvas& report) { PrintLayouts(Plays, settings, page).PrintReport(report); };
    if (Options.ShowContents) {
        System.outputFileName = State().folders.temp + ScratchFileName;
        System.statusText = "Calculating page numbers %p";
        if (!System.Execute(Owner))
            return false;
        System.statusText = "Generating page %p";
    }
    System.outputFileName = File;
    return System.Execute(Owner);
}
