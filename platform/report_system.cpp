/*
 * Ties report code to its outputs: Execute builds a canvas on the device's paper and runs OnPrint
 * into a printer job, a PDF file or an in-memory page list, then shows the kept pages in the
 * preview, which can send them to the printer. One process-wide QPrinter, made on first use,
 * carries the set-up dialog's choices into every print. Function-local statics hold the test
 * seams, a PDF file, a test's own printer and hooks for the dialog and preview. PrinterInstalled,
 * Printer, SetupDialog and Execute consult them before the system's printers and windows.
 */
#include "platform/report_system.h"

#include "platform/report_painter.h"
#include "platform/report_preview.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Function-local statics: each seam is made on first use, lives to the process end and is shared
// by every ReportSystem.
QString& testPrinterFile()
{
    static QString file;
    return file;
}

QPrinter*& testPrinter()
{
    static QPrinter* printer = nullptr;
    return printer;
}

PrintDialogHook& printDialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

ReportPreviewHook& previewHook()
{
    static ReportPreviewHook hook;
    return hook;
}

// The small window that shows which page is being made, with a Cancel button.
class ReportStatusWindow : public QDialog {
public:
    ReportStatusWindow(QWidget* owner, const QString& title) : QDialog(owner)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(this);
        label_->setMinimumWidth(220);
        layout->addWidget(label_);
        auto* cancel = new QPushButton("Cancel", this);
        layout->addWidget(cancel);
        // The click only sets a flag; the report stops at its next showPage, where the flag is
        // checked.
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    }
    void showPage(const QString& text, int page)
    {
        // With "Printing page %p" and page 3 the label reads Printing page 3.
        label_->setText(QString(text).replace("%p", QString::number(page)));
        // Processing events here lets the window repaint and the Cancel click arrive while report
        // code holds the thread.
        QApplication::processEvents();
        if (cancelled_)
            throw ReportCancelled();
    }

private:
    QLabel* label_ = nullptr;
    bool cancelled_ = false;
};


} // namespace

const QString NoPrinterText = "No printer is installed: reports can only be previewed.";

ReportCancelled::ReportCancelled() : ProgramError("The report was cancelled.") {}

// A test printer or test file counts as installed even with no system printer.
bool PrinterInstalled()
{
    if (testPrinter() || !testPrinterFile().isEmpty())
        return true;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString CurrentPrinterName()
{
    if (testPrinter())
        return testPrinter()->printerName();
    if (!testPrinterFile().isEmpty())
        return "PDF";
    return PrinterInstalled() ? QPrinterInfo::defaultPrinterName() : QString();
}

void SetTestPrinterFile(const QString& pdfPath)
{
    testPrinterFile() = pdfPath;
}

QPrinter* SetTestPrinter(QPrinter* printer)
{
    return std::exchange(testPrinter(), printer);
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook)
{
    PrintDialogHook previous = printDialogHook();
    printDialogHook() = std::move(hook);
    return previous;
}

ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook)
{
    ReportPreviewHook previous = previewHook();
    previewHook() = std::move(hook);
    return previous;
}

ReportSystem::ReportSystem() = default;
ReportSystem::~ReportSystem() = default;

QPrinter& ReportSystem::Printer()
{
    if (testPrinter())
        return *testPrinter();
    // Kept to the end of the process: deleting it after the application would talk to a print
    // system that is gone.
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        made->setPageOrientation(QPageLayout::Portrait);
        return made;
    }();
    // Remembers that the shared printer was pointed at a test file, so clearing the file switches
    // it back to the native format once.
    static bool onTestFile = false;
    // The test printer is re-pointed on each use, so that each test gets its own file.
    if (!testPrinterFile().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(testPrinterFile());
        onTestFile = true;
    } else if (onTestFile) {
        printer->setOutputFileName(QString());
        printer->setOutputFormat(QPrinter::NativeFormat);
        onTestFile = false;
    }
    return *printer;
}

ReportDevice ReportSystem::Device()
{
    ReportDevice device;
    // Without a printer only the paper size is set, from the no-printer settings.
    if (!PrinterInstalled()) {
        device.pageWidth = noPrinterWidth;
        device.pageHeight = noPrinterHeight;
        return device;
    }
    QPrinter& printer = Printer();
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF printable = printer.pageRect(QPrinter::Inch);
    device.pageWidth = paper.width();
    device.pageHeight = paper.height();
    // qMax keeps each edge at zero or more; Letter paper 8.5 wide with the printable area ending
    // at 8.25 gives a right edge of 0.25.
    device.unprintableLeft = qMax(0.0, printable.left());
    device.unprintableTop = qMax(0.0, printable.top());
    device.unprintableRight = qMax(0.0, paper.width() - printable.right());
    device.unprintableBottom = qMax(0.0, paper.height() - printable.bottom());
    return device;
}

bool ReportSystem::SetupDialog(QWidget* owner)
{
    if (!PrinterInstalled())
        return false;
    // The hook stands in for the dialog and is handed the same shared printer to set up.
    if (printDialogHook())
        return printDialogHook()(Printer());
    QPrintDialog dialog(&Printer(), owner);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

bool ReportSystem::Execute(QWidget* owner)
{
    // Runs before Device reads the printer, so OnBeforePrint can change the paper the report is
    // laid out on.
    if (OnBeforePrint)
        OnBeforePrint();
    const ReportDevice device = Device();

    std::unique_ptr<ReportStatusWindow> status;
    if (showStatus) {
        status = std::make_unique<ReportStatusWindow>(owner, statusTitle);
        status->show();
    }
    // Printing shows its own status text; preview and file share statusText.
    const QString pageText = destination == ReportDestination::Printer ? printStatusText : statusText;

    std::unique_ptr<ReportOutput> output;
    ReportPageList* previewPages = nullptr;
    switch (destination) {
    case ReportDestination::File:
        output = std::make_unique<PdfReportOutput>(outputFileName, pdfOptions);
        break;
    case ReportDestination::Printer:
        // Checked only for this destination; a preview or a file needs no printer.
        if (!PrinterInstalled())
            throw ProgramError(NoPrinterText);
        Printer().setDocName(printerTitle);
        output = std::make_unique<PrinterReportOutput>(Printer());
        break;
    case ReportDestination::Preview:
        // The output owns the list; previewPages is kept only to read the pages after the run.
        previewPages = new ReportPageList;
        output.reset(previewPages);
        break;
    }

    ReportCanvas canvas(device, *output);
    if (status) {
        // Each page the canvas starts updates the window, which can throw ReportCancelled up
        // through the report code.
        canvas.OnPageStarted = [&](int page) { status->showPage(pageText, page); };
        // Page 1 is shown before OnPrint runs, which gives a first chance to cancel.
        status->showPage(pageText, 1);
    }
    try {
        if (OnPrint)
            OnPrint(canvas);
        canvas.Finish();
    } catch (const ReportCancelled&) {
        // Any other error goes on to the caller; a cancel returns before the preview, with no
        // message.
        return false;
    }
    // The status window closes before the preview opens.
    status.reset();

    if (previewPages) {
        // Needs both the setting and a printer installed at this moment.
        const bool printAllowed = allowPreviewPrint && PrinterInstalled();
        if (previewHook()) {
            // The hook takes the window's place, and nothing is printed from here.
            previewHook()(previewPages->pages, printAllowed);
            return true;
        }
        ReportPreviewWindow preview(owner, previewTitle, previewPages->pages, printAllowed);
        // Print sends the kept pages to the printer without running OnPrint again.
        if (preview.exec() == QDialog::Accepted && printAllowed)
            printPages(previewPages->pages);
    }
    return true;
}

void ReportSystem::printPages(const QList<ReportPage>& pages)
{
    // The pages pass through PrinterReportOutput as in a run, so the set-up's page range and
    // copies apply here too.
    Printer().setDocName(printerTitle);
    PrinterReportOutput output(Printer());
    for (const ReportPage& page : pages)
        output.addPage(page);
    output.finish();
}
