/*
 * Reads a whole file and throws IoError naming the file when it cannot be opened or read. Writes
 * go through ReplacingFile, which receives optional permissions and the bytes and is then
 * committed.
 */
#include "platform/file_bytes.h"

#include "platform/errors.h"
#include "platform/replacing_file.h"

#include <QFile>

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
    ReplacingFile file(path);
    // Empty permissions leave the new file with its default permissions.
    if (permissions)
        file.setPermissions(permissions);
    file.write(bytes);
    file.commit();
}
