/*
 * This file maps the address book onto numbered rows of the settings store. EntryKey builds the
 * row names. The slot tests and readers scan every slot in order, collect the used ones and report
 * the lowest free slot. Groups carry a bit mask derived from their stored number, and entries
 * carry the group bits read from their "Befor" row. FindEntrySlot scans for an address by its two
 * parts.
 */
#include "output/address_book_rows.h"

#include "data/mail_checks.h"
#include "output/settings_row.h"


quint32 GroupMaskOf(int bit)
{
    // The bit is taken modulo 32 by masking, so bit 33 gives mask 2 and bit -1 gives 1<<31.
    return quint32(1) << (bit & 31);
}

QString EntryKey(const QString& word, int n)
{
    return word + QString::number(n);
}

bool EntrySlotInUse(int n)
{
    const SettingsRow after = ReadSettingsRow(EntryKey("After", n));
    return !after.text.isEmpty() && after.filled;
}

bool GroupSlotInUse(int g)
{
    const SettingsRow group = ReadSettingsRow(EntryKey("Group", g));
    return !group.text.isEmpty() && group.filled;
}

QList<AddressGroup> ReadAddressGroups(int& FirstFreeGroup)
{
    QList<AddressGroup> groups;
    FirstFreeGroup = MaxAddressGroups;
    for (int g = 0; g < MaxAddressGroups; ++g) {
        if (!GroupSlotInUse(g)) {
            // This keeps the lowest unused slot. With slots 0, 1 and 3 in use it is 2, and with
            // all 16 in use it stays 16.
            FirstFreeGroup = std::min(FirstFreeGroup, g);
            continue;
        }
        const SettingsRow row = ReadSettingsRow(EntryKey("Group", g));
        groups.push_back({row.text, row.color, GroupMaskOf(row.color)});
    }
    return groups;
}

QList<AddressEntry> ReadAddressEntries(int& FirstFreeSlot)
{
    QList<AddressEntry> entries;
    FirstFreeSlot = MaxAddressEntries;
    for (int n = 0; n < MaxAddressEntries; ++n) {
        if (!EntrySlotInUse(n)) {
            FirstFreeSlot = std::min(FirstFreeSlot, n);
            continue;
        }
        const SettingsRow before = ReadSettingsRow(EntryKey("Befor", n));
        // The address is rebuilt as the "Befor" text, "@", then the "After" text. The "Befor"
        // number holds the entry's group bits.
        entries.push_back({ReadSettingsRow(EntryKey("First", n)).text, ReadSettingsRow(EntryKey("Last", n)).text,
                           before.text + "@" + ReadSettingsRow(EntryKey("After", n)).text, static_cast<quint32>(before.color)});
    }
    return entries;
}

int FindEntrySlot(const QString& address)
{
    QString name, domain;
    // An address that does not split into name and domain has no slot. Otherwise the first slot
    // whose two parts match, ignoring case, wins.
    if (!SplitMailAddress(address, name, domain))
        return -1;
    for (int n = 0; n < MaxAddressEntries; ++n) {
        if (ReadSettingsRow(EntryKey("After", n)).text.compare(domain, Qt::CaseInsensitive) == 0 &&
            ReadSettingsRow(EntryKey("Befor", n)).text.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    }
    return -1;
}
