/*
 * Writes a PDF file directly, object by object, into a QSaveFile that replaces the target only on
 * commit. Object numbers are reserved with newObject before their contents exist: the catalog and
 * page tree in the constructor, each font on first use. offsets_ records where beginObject wrote
 * each object, counted by written_. addPage writes each page's content stream, any new image
 * objects and the page object at once. finish then writes the reserved fonts, the page tree, the
 * catalog, the information dictionary, and the cross-reference table built from offsets_.
 */
#include "platform/pdf_writer.h"

#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "platform/text_file.h"

#include <QSet>
#include <zlib.h>

namespace {

constexpr double PointsPerInch = 72;

QByteArray number(double value)
{
    // Three decimals with trailing zeros and point removed, so 12.500 gives "12.5" and 72.000
    // gives "72". A value such as -0.0004 becomes "-0.000", which trims to "-0" and is returned as
    // "0".
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

// A literal string of Windows-1252 bytes with the characters PDF reserves escaped.
QByteArray literalString(const QByteArray& bytes)
{
    QByteArray out = "(";
    for (unsigned char c : bytes) {
        // Brackets and the backslash are escaped with a backslash. Control and non-ASCII bytes
        // become three-digit octal, so 0xE9 is written as \351.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 32 || c >= 127) {
            out += '\\' + QByteArray::number(c, 8).rightJustified(3, '0');
        } else {
            out += char(c);
        }
    }
    return out + ")";
}

// A text string of the document information: UTF-16 with its byte-order mark, in hex.
QByteArray infoString(const QString& text)
{
    // The FE FF mark makes the string UTF-16BE. Each unit is written high byte first, so "A" gives
    // <FEFF0041>.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return "<" + bytes.toHex().toUpper() + ">";
}

QByteArray deflate(const QByteArray& data)
{
    // compressBound gives the most room compress2 can need. After the call, size holds the real
    // length, and the buffer is cut to it.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(int(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw ProgramError("The page contents could not be compressed.");
    out.resize(int(size));
    return out;
}

} // namespace

PdfReportOutput::PdfReportOutput(const QString& path, const PdfOptions& options)
    : path_(path), options_(options), file_(std::make_unique<QSaveFile>(path))
{
    if (!file_->open(QIODevice::WriteOnly))
        throw IoError(path, "could not be created");
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Catalog and page tree take numbers 1 and 2 here, before any page refers to the tree. Their
    // contents are written in finish().
    catalogObject_ = newObject();
    pagesObject_ = newObject();
}

PdfReportOutput::~PdfReportOutput()
{
    // Without finish(), cancelWriting discards the partly written file and leaves any earlier file
    // at the path as it was.
    if (!finished_ && file_)
        file_->cancelWriting();
}

int PdfReportOutput::newObject()
{
    // Numbers start at 1. The slot stays -1 until beginObject records the object's offset.
    offsets_.append(-1);
    return int(offsets_.size());
}

void PdfReportOutput::beginObject(int number)
{
    offsets_[number - 1] = written_;
    write(QByteArray::number(number) + " 0 obj\n");
}

void PdfReportOutput::write(const QByteArray& bytes)
{
    // Every byte goes through here, so written_ is always the offset at which the next object
    // begins.
    if (file_->write(bytes) != bytes.size())
        throw IoError(path_, "could not be written: " + file_->errorString());
    written_ += bytes.size();
}

void PdfReportOutput::writeStream(int number, const QByteArray& dictionary, const QByteArray& data)
{
    beginObject(number);
    // /Length gives the data's byte count, so binary data such as JPEG or deflated bytes needs no
    // escaping.
    write("<<" + dictionary + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
}

// Only reserves a number. The font dictionary itself is written in finish() for each entry of
// fonts_.
int PdfReportOutput::fontObject(StandardFont font)
{
    auto found = fonts_.constFind(int(font));
    if (found != fonts_.constEnd())
        return found.value();
    const int object = newObject();
    fonts_.insert(int(font), object);
    return object;
}

int PdfReportOutput::imageObject(const QImage& picture)
{
    // The same picture on many pages (the logo) is stored once.
    auto found = images_.constFind(picture.cacheKey());
    if (found != images_.constEnd())
        return found.value();
    const int object = newObject();
    // The picture is encoded and written at once, between page objects, and its cache key is
    // recorded so later pages reuse the object.
    const QByteArray jpeg = EncodeJpeg(picture, options_.imageQuality);
    writeStream(object,
                "/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) + " /Height "
                    + QByteArray::number(picture.height())
                    + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
                jpeg);
    images_.insert(picture.cacheKey(), object);
    return object;
}

void PdfReportOutput::addPage(const ReportPage& page)
{
    // PDF places its origin at the bottom left in points, while items are given in inches from the
    // top, so y is flipped. On an 11-inch page, 1 inch from the top is 792 - 72 = 720.
    const double height = page.height * PointsPerInch;
    auto x = [](double inches) { return number(inches * PointsPerInch); };
    auto y = [height](double inches) { return number(height - inches * PointsPerInch); };

    QByteArray content;
    QSet<int> usedFonts;
    QSet<int> usedImages;
    for (const ReportItem& item : page.items) {
        if (const auto* text = std::get_if<ReportTextItem>(&item)) {
            const StandardFont font = StandardFontOf(text->font);
            usedFonts.insert(int(font));
            // Each text gets its own BT ... ET block, placed with Td at its baseline. The resource
            // name /F<n> uses the standard font's enum value.
            content += "BT /F" + QByteArray::number(int(font)) + " " + number(text->font.size) + " Tf "
                       + x(text->x) + " " + y(text->baseline) + " Td " + literalString(EncodeAnsi(text->text))
                       + " Tj ET\n";
        } else if (const auto* line = std::get_if<ReportLineItem>(&item)) {
            content += number(line->width * PointsPerInch) + " w " + x(line->x1) + " " + y(line->y1) + " m "
                       + x(line->x2) + " " + y(line->y2) + " l S\n";
        } else if (const auto* picture = std::get_if<ReportPictureItem>(&item)) {
            const int object = imageObject(picture->picture);
            usedImages.insert(object);
            // The cm matrix scales the image's unit square to the rectangle's size and moves it to
            // the rectangle's left and bottom edges, since PDF draws images from their lower-left
            // corner.
            content += "q " + number(picture->rect.width() * PointsPerInch) + " 0 0 "
                       + number(picture->rect.height() * PointsPerInch) + " " + x(picture->rect.left()) + " "
                       + y(picture->rect.bottom()) + " cm /Im" + QByteArray::number(object) + " Do Q\n";
        }
    }

    QByteArray resources = "/ProcSet [/PDF /Text /ImageC]";
    if (!usedFonts.isEmpty()) {
        resources += " /Font <<";
        // fontObject may reserve a new number here, for a font first used on this page.
        for (int font : usedFonts)
            resources += " /F" + QByteArray::number(font) + " " + QByteArray::number(fontObject(StandardFont(font)))
                         + " 0 R";
        resources += ">>";
    }
    if (!usedImages.isEmpty()) {
        resources += " /XObject <<";
        for (int object : usedImages)
            resources += " /Im" + QByteArray::number(object) + " " + QByteArray::number(object) + " 0 R";
        resources += ">>";
    }

    // The content stream is numbered and written before the page object that refers to it.
    const int contents = newObject();
    if (options_.compress)
        writeStream(contents, "/Filter /FlateDecode", deflate(content));
    else
        writeStream(contents, QByteArray(), content);

    const int pageObject = newObject();
    beginObject(pageObject);
    write("<</Type /Page /Parent " + QByteArray::number(pagesObject_) + " 0 R /MediaBox [0 0 "
          + number(page.width * PointsPerInch) + " " + number(height) + "] /Resources <<" + resources
          + ">> /Contents " + QByteArray::number(contents) + " 0 R>>\nendobj\n");
    pageObjects_.append(pageObject);
}

void PdfReportOutput::finish()
{
    if (finished_)
        return;
    // Writes each font reserved while pages were added, at the numbers the pages already refer to.
    for (auto it = fonts_.constBegin(); it != fonts_.constEnd(); ++it) {
        beginObject(it.value());
        write("<</Type /Font /Subtype /Type1 /BaseFont /" + StandardFontPdfName(StandardFont(it.key()))
              + " /Encoding /WinAnsiEncoding>>\nendobj\n");
    }
    QByteArray kids;
    for (int page : pageObjects_)
        kids += QByteArray::number(page) + " 0 R ";
    beginObject(pagesObject_);
    write("<</Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pageObjects_.size())
          + ">>\nendobj\n");
    beginObject(catalogObject_);
    write("<</Type /Catalog /Pages " + QByteArray::number(pagesObject_) + " 0 R>>\nendobj\n");

    // The information dictionary is numbered last, so it is the final entry in the table.
    const int info = newObject();
    beginObject(info);
    QByteArray infoDictionary = "<</Producer " + infoString("Dadariru Marvolen");
    if (!options_.title.isEmpty())
        infoDictionary += " /Title " + infoString(options_.title);
    if (!options_.subject.isEmpty())
        infoDictionary += " /Subject " + infoString(options_.subject);
    if (!options_.author.isEmpty())
        infoDictionary += " /Author " + infoString(options_.author);
    write(infoDictionary + ">>\nendobj\n");

    const qint64 xref = written_;
    // Entry 0 heads the free list. Object n's entry comes from offsets_[n - 1], padded to ten
    // digits.
    QByteArray table = "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 offset : offsets_)
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    write(table);
    write("trailer\n<</Size " + QByteArray::number(offsets_.size() + 1) + " /Root "
          + QByteArray::number(catalogObject_) + " 0 R /Info " + QByteArray::number(info) + " 0 R>>\nstartxref\n"
          + QByteArray::number(xref) + "\n%%EOF\n");
    // commit moves the complete file into place. finished_ is set only after it succeeds, so after
    // a failure the destructor still cancels.
    if (!file_->commit())
        throw IoError(path_, "could not be written: " + file_->errorString());
    finished_ = true;
}
