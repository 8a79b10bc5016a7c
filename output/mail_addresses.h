#pragma once
// The recipient lists of the send-mail wizard: texts of addresses and group entries ("* " +
// group name), each followed by ";". Groups are replaced by their members, repeats removed,
// and every address checked before a send.
#include <QString>
#include <QStringList>

// The items of a list: split at ";", any text after the last ";" taken as one more item.
QStringList AddressListItems(QString List);

// The list with each group entry replaced by the addresses of the group's members; items with
// an at sign, and names that match no group, stay.
QString ExpandGroups(const QString& List);
// The list with every later repeat of an item (letter case ignored) removed.
QString removeDuplicates(const QString& List);
// The list as it is sent: trimmed, groups expanded, blanks removed, repeats removed.
QString CleanAddressList(const QString& List);

// The first fault of a cleaned list, or an empty text when every address is sound. The texts
// of the To and the Cc list differ.
enum class AddressField { To, Cc };
QString AddressListFault(const QString& CleanList, bool FieldEmpty, AddressField field);
