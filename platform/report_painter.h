#pragma once
// Paints report pages with a QPainter: onto a picture for the preview, or onto a printer.
#include "platform/report_page.h"

#include <QImage>

class QPainter;
class QPrinter;

// Paints the page with the painter's origin at the paper's top-left corner, at the given
// device dots per inch.
void PaintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch);
// The page as a white picture at the resolution (96 is the preview's zoom 100).
QImage RenderReportPage(const ReportPage& page, double dotsPerInch);

// Sends each page to the printer as it comes; the printer's job starts with the first page
// printed. With a page range chosen, the pages outside it are left out.
class PrinterReportOutput : public ReportOutput {
public:
    explicit PrinterReportOutput(QPrinter& printer);
    ~PrinterReportOutput() override;
    void addPage(const ReportPage& page) override;
    // Ends the print job; ProgramError when the printer refused it.
    void finish() override;

private:
    QPrinter& printer_;
    QPainter* painter_ = nullptr;
    int pageNumber_ = 0;
};
