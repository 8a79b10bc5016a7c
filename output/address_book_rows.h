#pragma once
// The address book as rows of the settings store: entries "First", "Last", "Befor", "After" + n
// (n 0..999) and groups "Group" + g (g 0..15). An entry's groups are the bits of its "Befor"
// row's number; a group's bit is its row's number.
#include <QList>
#include <QString>

constexpr int MaxAddressEntries = 1000;
constexpr int MaxAddressGroups = 16;
// The mark before a group's name in the address lists ("* Coaches").
inline const QString GroupPrefix = QStringLiteral("* ");

struct AddressGroup {
    QString GroupName;
    int GroupBit = 0;
    quint32 GroupMask = 0;
};

struct AddressEntry {
    QString FirstName;
    QString LastName;
    QString Email;
    quint32 Groups = 0;
};

// The mask of a group bit; the bit is taken modulo 32 so that any stored number is safe.
quint32 GroupMaskOf(int bit);

QString EntryKey(const QString& word, int n);
// True when slot n holds an entry ("After" + n has a text and is Filled).
bool EntrySlotInUse(int n);
// True when group slot g holds a group.
bool GroupSlotInUse(int g);

// The groups in slot order; FirstFreeGroup gets the lowest free slot (16 when none).
QList<AddressGroup> ReadAddressGroups(int& FirstFreeGroup);
// The entries in slot order; FirstFreeSlot gets the lowest free slot (1000 when none).
QList<AddressEntry> ReadAddressEntries(int& FirstFreeSlot);
// The slot of the entry with this address (parts compared without regard to case), or -1.
int FindEntrySlot(const QString& address);
