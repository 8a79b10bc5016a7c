#pragma once
// Whole files as bytes: reads that are checked and name the file, and writes that replace a
// file only once the new one is complete.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The bytes of a file; IoError naming it when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Writes the bytes to a new file beside Path and renames it over Path only when complete, so
// that a failed write leaves the previous file. Permissions, when given, are set on the new
// file before it takes the name. IoError naming Path when it fails.
void WriteFileReplacing(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {});
