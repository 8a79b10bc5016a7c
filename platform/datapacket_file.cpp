/*
 * Chooses the datapacket form from the file name alone, never from the file's content. A name
 * ending in ".xml", in any letter case such as "TABLE.XML", goes to the XML reader and writer;
 * every other name goes to the binary one.
 */
#include "platform/datapacket_file.h"

bool IsXmlDatapacketName(const QString& Path)
{
    return Path.endsWith(".xml", Qt::CaseInsensitive);
}

void SaveDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions)
{
    if (IsXmlDatapacketName(Path))
        SaveXmlDatapacket(table, Path, permissions);
    else
        SaveBinaryDatapacket(table, Path, permissions);
}

void LoadDatapacket(ClientDataSet& table, const QString& Path)
{
    if (IsXmlDatapacketName(Path))
        LoadXmlDatapacket(table, Path);
    else
        LoadBinaryDatapacket(table, Path);
}
