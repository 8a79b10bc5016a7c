#pragma once
// Paints report pages with a QPainter: onto a picture for the preview, or onto a printer.
#include "platform/pdf_glyph_log.h"
#include "platform/report_page.h"

#include <QImage>

class QPainter;
class QPrinter;

// Paints the page with the painter's origin at the paper's top-left corner, at the given
// device dots per inch. A painter on Qt's PDF writer notes the texts in the glyph log.
void PaintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch, PdfGlyphLog* glyphs = nullptr);
// The page as a white picture at the resolution (96 is the preview's zoom 100).
QImage RenderReportPage(const ReportPage& page, double dotsPerInch);

// Sends each page to the printer as it comes; the printer's job starts with the first page
// printed. With a page range chosen, the pages outside it are left out. A printer that makes
// no copies itself (a file, Qt's PDF printer) is given the copies the set-up asks for: each
// page repeated in turn, or, collated, the whole run of pages again at the end. Printed to a
// PDF file, the file's text is completed with the characters Qt's writer leaves out of it.
class PrinterReportOutput : public ReportOutput {
public:
    explicit PrinterReportOutput(QPrinter& printer);
    ~PrinterReportOutput() override;
    void addPage(const ReportPage& page) override;
    // Ends the print job; ProgramError when the printer refused it.
    void finish() override;

private:
    void printPage(const ReportPage& page);

    QPrinter& printer_;
    QPainter* painter_ = nullptr;
    int pageNumber_ = 0;
    int copies_ = 1;               // the copies this output makes, 1 when the printer makes them
    bool collate_ = true;
    bool pdfFile_ = false;
    PdfGlyphLog glyphs_;
    QList<ReportPage> firstCopy_;  // the pages printed so far, for the further collated copies
};
