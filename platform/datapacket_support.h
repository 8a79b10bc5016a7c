#pragma once
// Shared by the datapacket readers and writers: the rows of a table in its own order, storing
// one row read from a file, and whole-file reads and replacing writes.
#include "platform/dataset.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// A reading copy of the table in the table's own key order, with no filter, on its first row.
std::unique_ptr<TClientDataSet> RowsInTableOrder(const TClientDataSet& table);
// Adds one row with the values (one per field, an invalid QVariant for an empty field);
// a row the table refuses raises FormatError naming the file.
void AppendFileRow(TClientDataSet& table, const std::vector<QVariant>& values, const QString& fileName);

// The bytes of a file; IoError naming it when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Writes the bytes to a new file beside Path and renames it over Path only when complete, so
// that a failed write leaves the previous file. Permissions, when given, are set on the new
// file before it takes the name. IoError naming Path when it fails.
void WriteFileReplacing(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {});
