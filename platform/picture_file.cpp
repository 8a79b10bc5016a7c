#include "platform/picture_file.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(path, "Cannot create the picture");
    if (file.write(bytes) != bytes.size())
        throw IoError(path, "Cannot write the picture");
    if (!file.commit())
        throw IoError(path, "Cannot write the picture");
}
