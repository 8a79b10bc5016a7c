#pragma once
// Shared by the datapacket readers and writers: the rows of a table in its own order and
// storing one row read from a file; whole-file reads and replacing writes come with it.
#include "platform/dataset.h"
#include "platform/file_bytes.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// A reading copy of the table in the table's own key order, with no filter, on its first row.
std::unique_ptr<ClientDataSet> RowsInTableOrder(const ClientDataSet& table);
// Adds one row with the values (one per field, an invalid QVariant for an empty field);
// a row the table refuses raises FormatError naming the file.
void AppendFileRow(ClientDataSet& table, const std::vector<QVariant>& values, const QString& fileName);
