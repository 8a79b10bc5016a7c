/*
 * Reads a picture file's bytes whole, reporting open or read failures as IoError, and writes bytes
 * through WriteFileReplacing.
 */
#include "platform/picture_file.h"

#include "platform/errors.h"
#include "platform/file_bytes.h"

#include <QFile>

QByteArray ReadPictureBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path, "Cannot open the picture");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(path, "Cannot read the picture");
    return bytes;
}

void WritePictureBytes(const QString& path, const QByteArray& bytes)
{
    WriteFileReplacing(path, bytes);
}
