#include "platform/file_bytes.h"

#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path, "Cannot open the file for reading (" + file.errorString() + ")");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(path, "Cannot read the file (" + file.errorString() + ")");
    return bytes;
}

void WriteFileReplacing(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(path, "Cannot create the file (" + file.errorString() + ")");
    if (permissions && !file.setPermissions(permissions)) {
        file.cancelWriting();
        throw IoError(path, "Cannot set the permissions of the file");
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw IoError(path, "Cannot write the file (" + file.errorString() + ")");
    }
    if (!file.commit())
        throw IoError(path, "Cannot write the file (" + file.errorString() + ")");
}
