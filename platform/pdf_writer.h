#pragma once
// Writes the pages of a report as a PDF file of our own making: content streams compressed
// with zlib's deflate (Flate), pictures as JPEG (DCT) images, texts in the standard fonts
// with the Windows-1252 (WinAnsi) encoding and no font embedded. A character the code page
// lacks is written as '?'. The file is written beside its name and put in place only when
// it is complete.
#include "platform/report_page.h"

#include <QHash>
#include <QSaveFile>
#include <QString>
#include <memory>

struct PdfOptions {
    QString title;
    QString subject;
    QString author;
    bool compress = true;  // deflate the content streams
    int imageQuality = 90; // JPEG quality of the pictures, 1 to 100
};

class PdfReportOutput : public ReportOutput {
public:
    // Opens the file for writing; IoError when it cannot be made.
    PdfReportOutput(const QString& path, const PdfOptions& options);
    ~PdfReportOutput() override;

    void addPage(const ReportPage& page) override;
    // Writes the page tree, fonts, cross-reference table and trailer and puts the file in
    // place; IoError when that fails.
    void finish() override;

private:
    int newObject();
    void beginObject(int number);
    void write(const QByteArray& bytes);
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data);
    int fontObject(StandardFont font);
    int imageObject(const QImage& picture);

    QString path_;
    PdfOptions options_;
    std::unique_ptr<QSaveFile> file_;
    qint64 written_ = 0;
    QList<qint64> offsets_; // by object number - 1
    QList<int> pageObjects_;
    QHash<int, int> fonts_;         // standard font -> object
    QHash<qint64, int> images_;     // picture cache key -> object
    int pagesObject_ = 0;
    int catalogObject_ = 0;
    bool finished_ = false;
};
