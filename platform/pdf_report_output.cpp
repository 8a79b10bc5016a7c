#include "platform/pdf_report_output.h"

#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "platform/pdf_text_completion.h"
#include "platform/report_painter.h"

namespace {

// Fine enough for the thinnest lines and the smallest text steps.
constexpr int WriterDotsPerInch = 1200;
// The JPEG quality at which Qt's writer stores every picture it does not store without loss.
constexpr int QtJpegQuality = 94;

QByteArray xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The document's title and subject as the PDF's metadata carries them.
QByteArray metadata(const PdfOptions& options)
{
    return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
           "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>"
           + xmlEscaped(options.title)
           + "</rdf:li></rdf:Alt></dc:title><dc:description><rdf:Alt><rdf:li xml:lang='x-default'>"
           + xmlEscaped(options.subject)
           + "</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF></x:xmpmeta>\n"
             "<?xpacket end='w'?>";
}

} // namespace

PdfReportOutput::PdfReportOutput(const QString& path, const PdfOptions& options)
    : options_(options), file_(path), writer_(std::make_unique<QPdfWriter>(&document_))
{
    document_.open(QIODevice::WriteOnly);
    writer_->setResolution(WriterDotsPerInch);
    writer_->setTitle(options.title);
    writer_->setCreator("Dadariru Marvolen");
    writer_->setDocumentXmpMetadata(metadata(options));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
}

PdfReportOutput::~PdfReportOutput()
{
    // The painter is ended before the writer goes; the unfinished file is then dropped by
    // the replacing file.
    if (painter_.isActive())
        painter_.end();
}

const QImage& PdfReportOutput::pictureAtQuality(const QImage& picture)
{
    auto found = pictures_.constFind(picture.cacheKey());
    if (found != pictures_.constEnd())
        return found.value();
    // Qt's writer stores pictures as JPEG at a quality of 94 (or without loss, as at 100): a
    // lower quality is given to the picture itself before it is handed over.
    const QImage stored = options_.imageQuality < QtJpegQuality
                              ? DecodeJpeg(EncodeJpeg(picture, options_.imageQuality), file_.path())
                              : picture;
    return pictures_.insert(picture.cacheKey(), stored).value();
}

void PdfReportOutput::addPage(const ReportPage& page)
{
    const QPageSize size(QSizeF(page.width, page.height), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    if (!painter_.isActive()) {
        writer_->setPageSize(size);
        writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!painter_.begin(writer_.get()))
            throw IoError(file_.path(), "could not be started as a PDF document");
        painter_.setRenderHint(QPainter::LosslessImageRendering, options_.imageQuality >= 100);
    } else {
        writer_->setPageSize(size);
        if (!writer_->newPage())
            throw IoError(file_.path(), "could not take another page");
    }
    ReportPage stored = page;
    for (ReportItem& item : stored.items)
        if (auto* picture = std::get_if<ReportPictureItem>(&item))
            picture->picture = pictureAtQuality(picture->picture);
    PaintReportPage(painter_, stored, WriterDotsPerInch, &glyphs_);
}

void PdfReportOutput::finish()
{
    if (finished_)
        return;
    if (!painter_.isActive() && !painter_.begin(writer_.get()))
        throw IoError(file_.path(), "could not be started as a PDF document");
    if (!painter_.end())
        throw IoError(file_.path(), "could not be completed as a PDF document");
    const QByteArray& document = document_.data();
    file_.write(document);
    file_.write(PdfTextCompletion(document, glyphs_));
    file_.commit();
    finished_ = true;
}
