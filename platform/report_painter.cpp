/*
 * Turns a page's inch coordinates into device dots by multiplying by the dots per inch, for a
 * white picture or for a printer job. PaintReportPage draws the items in list order, so a later
 * item covers an earlier one. RenderReportPage and PrinterReportOutput both paint through it.
 * PrinterReportOutput opens its painter on the first page it prints and calls newPage for each
 * further one. Its finish sends the remaining collated copies, ends the job and, for a PDF file,
 * completes the file's text from the glyph log filled while painting.
 */
#include "platform/report_painter.h"

#include "platform/errors.h"
#include "platform/pdf_text_completion.h"

#include <QPainter>
#include <QPrinter>

void PaintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch, PdfGlyphLog* glyphs)
{
    // Saved and restored around the page, so the hints, font and pen set here do not stay on a
    // painter that goes on to print further pages.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const ReportItem& item : page.items) {
        if (const auto* text = std::get_if<ReportTextItem>(&item)) {
            // ReportPaintFont is given both the requested dots per inch and the device's own
            // logical vertical dpi.
            painter.setFont(ReportPaintFont(text->font, dotsPerInch, painter.device()->logicalDpiY()));
            painter.setPen(text->font.color);
            // Logged with the font as the painter now holds it, and only when a glyph log is
            // given.
            if (glyphs)
                glyphs->addText(text->text, painter.font());
            // The point is the left end of the baseline, not the text's top; x 1.0 and baseline
            // 0.5 at 600 dpi draw at (600, 300).
            painter.drawText(QPointF(text->x * dotsPerInch, text->baseline * dotsPerInch), text->text);
        } else if (const auto* line = std::get_if<ReportLineItem>(&item)) {
            QPen pen(Qt::black);
            pen.setWidthF(line->width * dotsPerInch); // 0: a cosmetic one-dot line
            painter.setPen(pen);
            painter.drawLine(QPointF(line->x1 * dotsPerInch, line->y1 * dotsPerInch),
                             QPointF(line->x2 * dotsPerInch, line->y2 * dotsPerInch));
        } else if (const auto* picture = std::get_if<ReportPictureItem>(&item)) {
            const QRectF& r = picture->rect;
            painter.drawImage(QRectF(r.left() * dotsPerInch, r.top() * dotsPerInch, r.width() * dotsPerInch,
                                     r.height() * dotsPerInch),
                              picture->picture);
        }
    }
    painter.restore();
}

QImage RenderReportPage(const ReportPage& page, double dotsPerInch)
{
    // qMax keeps each side at one dot or more, so a zero-sized page still gives a valid image; at
    // 96 dpi a Letter page is 816 by 1056.
    QImage image(qMax(1, qRound(page.width * dotsPerInch)), qMax(1, qRound(page.height * dotsPerInch)),
                 QImage::Format_RGB32);
    // RGB32 has no alpha, so this fill is the paper colour the items are painted over.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, dotsPerInch);
    return image;
}

// copies_ is 1 when the printer makes the copies itself, otherwise the set-up's count with at
// least 1; pdfFile_ holds only for Qt's PDF writer with a file name.
PrinterReportOutput::PrinterReportOutput(QPrinter& printer)
    : printer_(printer),
      copies_(printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount())),
      collate_(printer.collateCopies()),
      pdfFile_(printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
{
}

PrinterReportOutput::~PrinterReportOutput()
{
    delete painter_;
}

void PrinterReportOutput::addPage(const ReportPage& page)
{
    // Counts every page given, inside the range or not, so it is the page's number in the whole
    // report from 1; toPage 0 sets no upper bound, so from 3 to 0 prints page 3 to the end.
    ++pageNumber_;
    // The page range of the print dialog: the report is laid out whole (so that its contents
    // numbers hold) and only the chosen pages go to the printer.
    if (printer_.printRange() == QPrinter::PageRange
        && (pageNumber_ < printer_.fromPage() || (printer_.toPage() > 0 && pageNumber_ > printer_.toPage())))
        return;
    // Only collated copies need the pages kept, because finish repeats the whole run.
    if (collate_ && copies_ > 1)
        firstCopy_.append(page);
    // Uncollated, each page goes out copies_ times now: with 3 copies, page 1 three times, then
    // page 2 three times.
    const int copiesNow = collate_ ? 1 : copies_;
    for (int copy = 0; copy < copiesNow; ++copy)
        printPage(page);
}

void PrinterReportOutput::printPage(const ReportPage& page)
{
    // The first printed page begins the job, so a report whose pages all fall outside the range
    // never opens one.
    if (!painter_) {
        printer_.setFullPage(true); // our coordinates start at the paper's corner
        painter_ = new QPainter;
        if (!painter_->begin(&printer_))
            throw ProgramError("The printer \"" + printer_.printerName() + "\" did not accept the print job.");
    } else if (!printer_.newPage()) {
        throw ProgramError("The printer \"" + printer_.printerName() + "\" could not start a new page.");
    }
    // The printer's resolution is the dots per inch of the painter's device, so inch coordinates
    // land on the paper.
    PaintReportPage(*painter_, page, printer_.resolution(), pdfFile_ ? &glyphs_ : nullptr);
}

// Collated with 3 copies, the first run went out as pages came and the loop sends firstCopy_ twice
// more; uncollated, firstCopy_ is empty and the loop prints nothing.
void PrinterReportOutput::finish()
{
    for (int copy = 1; copy < copies_; ++copy) // uncollated copies were made page by page
        for (const ReportPage& page : std::as_const(firstCopy_))
            printPage(page);
    // Without a painter no page was printed and there is no job to end.
    if (painter_ && !painter_->end())
        throw ProgramError("The printer \"" + printer_.printerName() + "\" could not finish the print job.");
    // The text is completed only after end(), when Qt has written the file.
    if (painter_ && pdfFile_)
        CompletePdfFileText(printer_.outputFileName(), glyphs_);
}
