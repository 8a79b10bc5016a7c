#pragma once
// Saving and loading a table by file name: a name ending in ".xml" is an XML datapacket, any
// other name the binary datapacket.
#include "platform/datapacket_binary.h"
#include "platform/datapacket_xml.h"

// True when the file name asks for the XML form.
bool IsXmlDatapacketName(const QString& Path);
void SaveDatapacket(const ClientDataSet& table, const QString& Path, QFileDevice::Permissions permissions = {});
void LoadDatapacket(ClientDataSet& table, const QString& Path);
