#pragma once
// Writes the pages of a report as a PDF file through Qt's PDF writer, painted by the same code
// as the preview and the printer: texts keep their colours and every character, with the
// fonts embedded as subsets and a text layer that readers can search and copy (completed with
// the characters beyond the basic plane that Qt's writer leaves out of it). The document is
// made in memory; the file is written beside its name and takes its place only when it is
// complete.
#include "platform/pdf_glyph_log.h"
#include "platform/replacing_file.h"
#include "platform/report_page.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

struct PdfOptions {
    QString title;
    QString subject;
    // JPEG quality of the pictures, 1 to 100; 100 stores them without loss.
    int imageQuality = 90;
};

class PdfReportOutput : public ReportOutput {
public:
    // Opens the file for writing; IoError when it cannot be made.
    PdfReportOutput(const QString& path, const PdfOptions& options);
    // Without finish() the file is dropped and an earlier one stays as it was.
    ~PdfReportOutput() override;

    void addPage(const ReportPage& page) override;
    // Ends the document and puts the file in place; IoError when that fails.
    void finish() override;

private:
    const QImage& pictureAtQuality(const QImage& picture);

    PdfOptions options_;
    ReplacingFile file_;
    QBuffer document_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    PdfGlyphLog glyphs_;
    // Each picture once at the chosen quality, so that Qt stores the same picture (the logo on
    // every page) only once.
    QHash<qint64, QImage> pictures_;
    bool finished_ = false;
};
