/*
 * Decodes a picture by its first bytes, whatever its file name, sending it to the bitmap, JPEG or
 * PNG decoder. LoadPicture reads the file and then takes the same path.
 */
#include "platform/images.h"

#include "platform/errors.h"
#include "platform/picture_file.h"

QImage DecodePicture(const QByteArray& bytes, const QString& name)
{
    if (bytes.startsWith("BM"))
        return DecodeBmp(bytes, name);
    if (bytes.startsWith("\xFF\xD8"))
        return DecodeJpeg(bytes, name);
    if (bytes.startsWith("\x89PNG"))
        return DecodePng(bytes, name);
    throw FormatError("Not a bitmap, JPEG or PNG picture: " + name);
}

QImage LoadPicture(const QString& path)
{
    return DecodePicture(ReadPictureBytes(path), path);
}
