#pragma once
// Runs a report: asks the report code for its pages and sends them to the printer, to a
// preview window or to a PDF file, with a status window that shows the page being made and
// lets the user cancel. Without an installed printer the pages are Letter size and the
// preview cannot print.
#include "platform/errors.h"
#include "platform/pdf_report_output.h"
#include "platform/report_canvas.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

enum class ReportDestination { Printer, Preview, File };

// Raised out of the report code when the user cancels in the status window.
class ReportCancelled : public ProgramError {
public:
    ReportCancelled();
};

// True when the system has a printer to print on.
bool PrinterInstalled();
// The current printer's name, or an empty text without a printer.
QString CurrentPrinterName();
// What the windows say where they offer the preview only.
extern const QString NoPrinterText;

// Test seam: while set, the program's printer is Qt's PDF printer writing to this file and
// counts as installed. An empty name restores the system's printers.
void SetTestPrinterFile(const QString& pdfPath);
// Test seam: while set, the program's printer is the test's own (one with engines of its own,
// such as a printer that makes the copies itself) and counts as installed; it comes before the
// test printer file. Null restores the program's printer. Returns the previous one.
QPrinter* SetTestPrinter(QPrinter* printer);
// Test seam: while set, the set-up asks the hook instead of showing the system's print
// dialog; the hook sets up the printer as the dialog would and answers whether it was
// confirmed.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);
// Test seam: while set, a preview is handed to the hook instead of being shown.
using ReportPreviewHook = std::function<void(const QList<ReportPage>& pages, bool printAllowed)>;
ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook);

class ReportSystem {
public:
    ReportSystem();
    ~ReportSystem();
    ReportSystem(const ReportSystem&) = delete;
    ReportSystem& operator=(const ReportSystem&) = delete;

    ReportDestination destination = ReportDestination::Preview;
    QString outputFileName;         // the File destination's PDF
    PdfOptions pdfOptions;
    bool allowPreviewPrint = true;  // printing from the preview
    bool showStatus = true;
    QString statusText = "Generating page %p";
    QString printStatusText = "Printing page %p";
    QString statusTitle = "Report Status";
    QString previewTitle = "Report Preview";
    QString printerTitle = "ReportPrinter Report";
    // Paper of a report made without a printer.
    double noPrinterWidth = 8.5;
    double noPrinterHeight = 11;

    std::function<void()> OnBeforePrint;
    std::function<void(ReportCanvas&)> OnPrint;

    // Runs the report once. Errors of the report code and of the output come out of it;
    // a cancel in the status window ends the run quietly and gives false.
    bool Execute(QWidget* owner = nullptr);

    // The printer of the reports, one for the whole program (made on first use) so that the
    // choices of a set-up hold for every print until the program ends; and the paper and
    // unprintable edges it gives, or the no-printer paper.
    QPrinter& Printer();
    ReportDevice Device();
    // Shows the system's print dialog (printer, copies, collate, duplex, page range, print to
    // a file, and the paper in its properties); true when the user confirmed it.
    bool SetupDialog(QWidget* owner);

private:
    void printPages(const QList<ReportPage>& pages);
};
