#pragma once
// Tables in the program's own binary datapacket: a magic and a version, the field
// definitions, the rows, and a checksum over all of it, so that a damaged file is recognised.
#include "platform/dataset.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The datapacket of the table's fields and of all its rows in the table's order.
QByteArray BinaryDatapacketBytes(const ClientDataSet& table);
// Defines the table's fields by the datapacket and fills it with its rows. Raises FormatError
// naming Source when the datapacket is damaged, of another version, or a row is refused.
void ReadBinaryDatapacket(ClientDataSet& table, const QByteArray& bytes, const QString& Source);

// Writes to a new file and puts it in place of Path only when complete; IoError on failure.
void SaveBinaryDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions = {});
// IoError when the file cannot be read, FormatError when it is damaged.
void LoadBinaryDatapacket(ClientDataSet& table, const QString& Path);
