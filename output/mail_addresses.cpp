/*
 * Turns the typed To and Cc texts into the lists that are sent, and finds the first fault in them.
 * Group names are looked up in the "Group" settings rows and replaced by every "Befor"/"After"
 * entry whose colour bits share a bit with that group's mask. The cleaned list then has its blanks
 * stripped and repeated addresses removed. AddressListFault checks each address with
 * SplitMailAddress, CheckMailName and CheckMailDomain and stops at the first failure.
 */
#include "output/mail_addresses.h"

#include "data/mail_checks.h"
#include "data/name_helpers.h"
#include "output/settings_row.h"
#include "output/address_book_rows.h"

#include <QStringList>

namespace {

// The mask of the group with this lower-case name, searched from the highest slot; 0 when none.
quint32 groupMaskNamed(const QString& name)
{
    // When two slots hold the same name, the mask of the higher slot is the one returned.
    for (int g = MaxAddressGroups - 1; g >= 0; --g) {
        const SettingsRow group = ReadSettingsRow(EntryKey("Group", g));
        // Empty group rows are skipped. The stored name is lower-cased here because callers pass
        // the searched name already lower-cased.
        if (!group.text.isEmpty() && group.text.toLower() == name)
            return GroupMaskOf(group.color);
    }
    return 0;
}

QString membersOf(quint32 mask)
{
    QString result;
    // Each entry has an "After" row with the text after the at sign and a "Befor" row with the
    // text before it. The colour of the "Befor" row holds the groups the entry belongs to.
    for (int n = 0; n < MaxAddressEntries; ++n) {
        const QString after = ReadSettingsRow(EntryKey("After", n)).text;
        // Entries with no text after the at sign are skipped even when they belong to a group.
        if (after.isEmpty())
            continue;
        const SettingsRow before = ReadSettingsRow(EntryKey("Befor", n));
        // An entry is included when it shares any bit with the mask, and it is added as
        // "name@domain;".
        if (static_cast<quint32>(before.color) & mask)
            result += before.text + "@" + after + ";";
    }
    return result;
}

} // namespace

QString ExpandGroups(const QString& List)
{
    QString result;
    for (const QString& raw : AddressListItems(List)) {
        QString item = raw.trimmed();
        // Any item containing an at sign counts as an address and is kept trimmed, with no group
        // lookup.
        if (item.contains('@')) {
            result += item + ";";
            continue;
        }
        QString name = item;
        // Leading asterisks are removed while more than two characters remain. "* Team" becomes "
        // Team", which is trimmed and lower-cased to "team". "**" is kept as it is.
        while (name.startsWith('*') && name.size() > 2)
            name.remove(0, 1);
        const quint32 mask = groupMaskNamed(name.trimmed().toLower());
        // A name that matches no group stays in the list as typed, asterisk included, so
        // AddressListFault reports it later.
        result += mask ? membersOf(mask) : item + ";";
    }
    return result;
}

QString removeDuplicates(const QString& List)
{
    QStringList rest = AddressListItems(List);
    QString result;
    while (!rest.isEmpty()) {
        const QString item = rest.takeFirst();
        result += item + ";";
        // All later items equal to the one just taken are removed, ignoring letter case, so the
        // first spelling and its order are kept. "a@x;A@X;b@y" becomes "a@x;b@y;".
        rest.removeIf([&](const QString& other) { return other.compare(item, Qt::CaseInsensitive) == 0; });
    }
    return result;
}

QString CleanAddressList(const QString& List)
{
    // Groups are expanded first, so a member who was also typed by hand is removed as a repeat.
    return removeDuplicates(StripSpaces(ExpandGroups(List.trimmed())));
}

QString AddressListFault(const QString& CleanList, bool FieldEmpty, AddressField field)
{
    const bool cc = field == AddressField::Cc;
    // An empty list is replaced by ";", which gives one empty item. The loop therefore runs once
    // and checks the empty address instead of passing with no check.
    for (const QString& address : AddressListItems(CleanList.isEmpty() ? QStringLiteral(";") : CleanList)) {
        QString name, domain, message;
        if (!SplitMailAddress(address, name, domain)) {
            if (FieldEmpty)
                return "No e-mail address";
            return cc ? "No @ found in CC:e-mail address" : "No @ found in e-mail address";
        }
        if (!CheckMailName(name, message))
            return (cc ? "CC:E-mail address before a @ is not correct: " : "E-mail address before a @ is not correct: ") +
                   message;
        if (!CheckMailDomain(domain, message))
            return (cc ? "CC:E-mail address after a @ is not correct: " : "E-mail address after a @ is not correct: ") +
                   message;
    }
    return QString();
}

QStringList AddressListItems(QString List)
{
    if (List.isEmpty())
        return {};
    // The added ";" makes split end with one empty item, which removeLast drops. "a;b" gives
    // ["a","b"], and "a;b;" gives the same. An empty item between two separators is kept.
    if (!List.endsWith(';'))
        List += ';';
    QStringList items = List.split(';');
    items.removeLast();
    return items;
}
