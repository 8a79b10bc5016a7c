/*
 * Converts between QImage pictures and PNG bytes through libpng's simplified png_image interface,
 * and reads or writes whole files through the picture-file helpers. Encoding first converts the
 * picture to packed 8-bit RGB or RGBA, then runs the writer twice: once to learn the size, once to
 * fill a buffer of that size. Decoding reads the header and checks the size against the picture
 * limits before NewPicture allocates anything, then has libpng write BGRA rows straight into the
 * picture's memory. Failures raise FormatError or PictureTooLargeError.
 */
#include "platform/png_file.h"

#include "platform/errors.h"
#include "platform/picture_file.h"
#include "platform/picture_memory.h"

#include <png.h>
#include <vector>

QByteArray EncodePng(const QImage& picture)
{
    if (picture.isNull())
        throw FormatError("An empty picture cannot be written as PNG");
    const bool alpha = picture.hasAlphaChannel();
    // A null result is taken to mean the converted copy could not be allocated, so it is reported
    // as a picture too large rather than as a format error.
    const QImage source = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (source.isNull())
        throw PictureTooLargeError(picture.width(), picture.height());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(source.width());
    image.height = png_uint_32(source.height());
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Qt pads each line to a multiple of four bytes, so the stride is not always width times
    // three: an RGB888 picture 3 pixels wide has 9 bytes of pixels but a stride of 12.
    const png_int_32 stride = png_int_32(source.bytesPerLine());
    png_alloc_size_t size = 0;
    // With a null buffer this call only stores in size the number of bytes the encoding needs; the
    // second call encodes into a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.constBits(), stride, nullptr))
        throw FormatError(QString("Cannot write the PNG picture: %1").arg(image.message));
    QByteArray out(qsizetype(size), '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.constBits(), stride, nullptr))
        throw FormatError(QString("Cannot write the PNG picture: %1").arg(image.message));
    out.truncate(qsizetype(size));
    return out;
}

void SavePng(const QImage& picture, const QString& path)
{
    WritePictureBytes(path, EncodePng(picture));
}

QImage DecodePng(const QByteArray& bytes, const QString& name)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), size_t(bytes.size())))
        throw FormatError(QString("Not a readable PNG picture (%1): %2").arg(image.message, name));
    const int width = int(image.width), height = int(image.height);
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    // The raw header values are compared as unsigned numbers first, so a width beyond the range of
    // int is refused before the casts above could change its value.
    if (image.width > uint32_t(MaxPictureSide) || image.height > uint32_t(MaxPictureSide) || !PictureSizeAllowed(width, height)) {
        png_image_free(&image);
        throw PictureTooLargeError(width, height);
    }
    // BGRA bytes in memory are the QRgb words of a 32-bit picture on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    QImage picture;
    try {
        picture = NewPicture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    } catch (const PictureTooLargeError&) {
        png_image_free(&image); // the reader holds its own memory until the picture is read
        throw;
    }
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel layout assumes a little-endian machine");
    // The row stride handed over is the picture's own bytesPerLine, so libpng steps over any
    // padding Qt keeps at the end of each line.
    if (!png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr)) {
        const QString message = image.message;
        png_image_free(&image);
        throw FormatError(QString("Not a readable PNG picture (%1): %2").arg(message, name));
    }
    return picture;
}

QImage LoadPng(const QString& path)
{
    return DecodePng(ReadPictureBytes(path), path);
}
