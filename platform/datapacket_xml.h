#pragma once
// Tables as XML datapackets: a DATAPACKET with METADATA (one FIELD per field, PARAMS) and
// ROWDATA (one ROW per row, the values as attributes, memos and pictures base64).
#include "platform/dataset.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The datapacket of the table's fields and of all its rows in the table's order.
QByteArray XmlDatapacketBytes(const ClientDataSet& table);
// Defines the table's fields by the datapacket and fills it with its rows. Element and
// attribute names may be in any letter case; attributes it does not know are ignored.
// Raises FormatError naming Source when the datapacket is damaged or a row is refused.
void ReadXmlDatapacket(ClientDataSet& table, const QByteArray& bytes, const QString& Source);

// Writes the datapacket to a new file and puts it in place of Path only when it is complete.
// Permissions, when given, are those of the new file. Raises IoError when the file cannot be written.
void SaveXmlDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions = {});
// Reads the file into the table. IoError when it cannot be read, FormatError when damaged.
void LoadXmlDatapacket(ClientDataSet& table, const QString& Path);
