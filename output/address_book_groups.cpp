// The address book's groups: the Groups page that makes, renames and deletes groups and ticks
// their members, and the look-ups of a group by name.
#include "output/address_book.h"

#include "data/mail_checks.h"
#include "data/name_helpers.h"
#include "data/settings_store.h"
#include "output/mail_addresses.h"
#include "output/settings_row.h"
#include "data/text_routines.h"
#include "platform/message_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Upper-cases the first character and lower-cases the rest, so "cOACHES" becomes "Coaches". A
// one-letter name is just upper-cased, and an empty name stays empty.
QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace

// The group named in the combo box is the one whose bit every tick, clear and rename on the page
// acts on.
QString AddressBook::chosenGroup() const
{
    return groupBox->currentText();
}

void AddressBook::setGroupBit(AddressEntry& entry, quint32 mask, bool on)
{
    // Only the mask's bits change. For example, Groups 0b0101 with mask 0b0100 and on false gives
    // 0b0001, and with on true it stays 0b0101.
    entry.Groups = on ? (entry.Groups | mask) : (entry.Groups & ~mask);
}

void AddressBook::onGroupChosen()
{
    // With no groups there is nothing to show. Otherwise the current ticks are written to the
    // store before the page switches to another group's ticks.
    if (GroupList.isEmpty())
        return;
    SaveEmailValues();
    groupNameEdit->setText(chosenGroup());
    updateGroupButton->setEnabled(false);
    addGroupButton->setEnabled(false);
    ShowGroupMembers();
}

void AddressBook::ShowGroupMembers()
{
    // The mask is 0 when no group in GroupList matches the chosen name. Then every box is unticked
    // and the page drops into new-group entry.
    const quint32 mask = GetGroupValue(chosenGroup());
    // filling_ is raised while the ticks are set here, as it is in every other place in this file
    // that changes ticks or items by code.
    filling_ = true;
    for (int i = 0; i < memberList->count(); ++i) {
        // A row whose address has no entry is shown unticked.
        const AddressEntry* entry = entryOf(GetEmail(memberList->item(i)->text()));
        memberList->item(i)->setCheckState(entry && (entry->Groups & mask) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    if (mask == 0)
        onNewGroupClicked();
}

void AddressBook::onMemberChecked()
{
    // This recomputes every shown entry's bit from its tick, not only the row that changed. The
    // change stays in memory until SaveEmailValues writes it.
    const quint32 mask = GetGroupValue(chosenGroup());
    for (int i = 0; i < memberList->count(); ++i) {
        if (AddressEntry* entry = entryOf(GetEmail(memberList->item(i)->text())))
            setGroupBit(*entry, mask, memberList->item(i)->checkState() == Qt::Checked);
    }
}

void AddressBook::onClearGroupClicked()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    filling_ = true;
    for (int i = 0; i < memberList->count(); ++i)
        memberList->item(i)->setCheckState(Qt::Unchecked);
    filling_ = false;
    // This clears the bit in every entry of EmailList, not only the rows on show. Nothing reaches
    // the store until SaveEmailValues runs.
    for (AddressEntry& e : EmailList)
        setGroupBit(e, mask, false);
}

void AddressBook::onResetGroupClicked()
{
    // This rebuilds like refreshAfterGroupChange does, but starts from FillEmailList instead of
    // GetGroupList, then re-ticks the page from the result.
    FillEmailList();
    refreshEntries();
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
}

void AddressBook::onNewGroupClicked()
{
    groupNameEdit->clear();
    // Add mode: Add is enabled and Update disabled. onGroupNameChanged only offers Update while
    // Add is disabled.
    addGroupButton->setEnabled(true);
    updateGroupButton->setEnabled(false);
    groupNameEdit->setFocus();
}

void AddressBook::onAddGroupClicked()
{
    QString name = groupNameEdit->text().trimmed();
    if (name.isEmpty())
        return;
    name = capitalised(name);
    groupNameEdit->setText(name);
    // The name is compared after capitalisation, so "coaches" and "Coaches" both end up as
    // "Coaches" before the check.
    if (groupBox->findText(name, Qt::MatchExactly) >= 0) {
        MessageDlg("Group " + name + " already exists.", MsgDlgType::Information, mbOK);
        groupNameEdit->setFocus();
        return;
    }
    // FirstFreeGroup equals MaxAddressGroups (16) when every group slot is taken.
    if (FirstFreeGroup >= MaxAddressGroups) {
        MessageDlg("The address book already holds " + QString::number(MaxAddressGroups) + " groups.",
                   MsgDlgType::Information, mbOK);
        return;
    }
    SaveEmailValues();
    // The new group goes into the lowest free slot, and its number is that slot, so its bit equals
    // its slot. GetGroupList then rereads the groups so the combo box can find the new name.
    WriteParam(EntryKey("Group", FirstFreeGroup), name, true, FirstFreeGroup);
    GetGroupList();
    // New stays possible only while fewer than 16 groups exist, i.e. at most 15.
    newGroupButton->setEnabled(GroupList.size() <= MaxAddressGroups - 1);
    updateGroupButton->setEnabled(false);
    addGroupButton->setEnabled(false);
    groupBox->setCurrentIndex(groupBox->findText(name, Qt::MatchExactly));
    groupNameEdit->setText(name);
    ShowGroupMembers();
}

void AddressBook::refreshAfterGroupChange()
{
    GetGroupList();
    refreshEntries();
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
}

void AddressBook::onUpdateGroupClicked()
{
    const QString old = chosenGroup();
    QString name = groupNameEdit->text().trimmed();
    if (name.isEmpty()) {
        MessageDlg("An empty group name is not allowed.", MsgDlgType::Information, mbOK);
        groupNameEdit->setText(old);
        return;
    }
    name = capitalised(name);
    if (groupBox->findText(name, Qt::MatchExactly) >= 0) {
        MessageDlg("A group " + name + " already exists.\rNo changes will be made.", MsgDlgType::Information, mbOK);
        groupNameEdit->setText(old);
        return;
    }
    // A rename keeps the group's slot and bit, so the members' stored bits need no change. Only
    // the slot's text is rewritten.
    const int bit = GetGroupNumber(old);
    if (bit < 0)
        return;
    SaveEmailValues();
    WriteParam(EntryKey("Group", bit), name, true, bit);
    groupNameEdit->setText(name);
    refreshAfterGroupChange();
    QString renamed;
    // Occurrences of "* old;" in listIn_ become "* new;", so text already holding the old group
    // name follows the rename.
    replace_text2(listIn_, GroupPrefix + old + ";", renamed, GroupPrefix + name + ";");
    listIn_ = renamed;
    updateGroupButton->setEnabled(false);
    addGroupButton->setEnabled(false);
}

void AddressBook::onDeleteGroupClicked()
{
    const QString name = chosenGroup();
    if (MessageDlg("This will delete the e-mail group\r" + name + ".\rAre you sure?", MsgDlgType::Warning, mbYesNo) != mrYes)
        return;
    // The bit is cleared from every entry first. SaveEmailValues below then writes the cleared
    // bits to the store, so no stored entry keeps a bit that a later new group in the freed slot
    // would reuse.
    onClearGroupClicked();
    // The slot is found by exact text in the store. If no slot matches, no group row is deleted,
    // but the entries' bits are still cleared.
    const int bit = GetGroupNumber(name);
    if (bit >= 0)
        DeleteParam(EntryKey("Group", bit));
    SaveEmailValues();
    groupNameEdit->clear();
    refreshAfterGroupChange();
    newGroupButton->setEnabled(true);
    updateGroupButton->setEnabled(false);
    addGroupButton->setEnabled(false);
    if (GroupList.isEmpty())
        onNewGroupClicked();
    QString rest;
    // Every "* name;" in listIn_ is removed with the group.
    replace_text2(listIn_, GroupPrefix + name + ";", rest, QString());
    listIn_ = rest;
}

void AddressBook::onGroupNameChanged()
{
    if (groupNameEdit->text() != chosenGroup() && !addGroupButton->isEnabled())
        updateGroupButton->setEnabled(true);
}

// Only rows whose address has both a store slot and an entry are written. A row is rewritten only
// when its stored number differs from the entry's Groups; the "Befor" text is kept and the number
// becomes the group bits.
void AddressBook::SaveEmailValues()
{
    for (int i = 0; i < memberList->count(); ++i) {
        const QString address = GetEmail(memberList->item(i)->text());
        const int n = FindEntrySlot(address);
        const AddressEntry* entry = entryOf(address);
        if (n < 0 || !entry)
            continue;
        const SettingsRow before = ReadSettingsRow(EntryKey("Befor", n));
        if (static_cast<quint32>(before.color) != entry->Groups)
            WriteParam(EntryKey("Befor", n), before.text, true, static_cast<int>(entry->Groups));
    }
}

void AddressBook::SelectGroup()
{
    // Only group items, whose text starts with '*', select a group. The prefix is cut off and the
    // rest is matched without regard to case.
    const QListWidgetItem* item = entryList->currentItem();
    if (!item || !item->text().startsWith('*'))
        return;
    const int index = groupBox->findText(item->text().mid(GroupPrefix.size()), Qt::MatchFixedString);
    if (index >= 0) {
        groupBox->setCurrentIndex(index);
        groupNameEdit->setText(groupBox->currentText());
    }
}

void AddressBook::syncGroupItems()
{
    filling_ = true;
    // For each group, the "* Name" item is added to entryList when the group has members and no
    // item exists, and removed when it has none. The current row is reset to 0 only when an item
    // was added or removed.
    for (const AddressGroup& g : GroupList) {
        const QString text = GroupPrefix + g.GroupName;
        const QList<QListWidgetItem*> found = entryList->findItems(text, Qt::MatchExactly);
        const bool members = MembersInGroup(g.GroupName);
        if (members && found.isEmpty())
            setCheck(new QListWidgetItem(text, entryList), false);
        else if (!members && !found.isEmpty())
            delete found.first();
        else
            continue;
        entryList->setCurrentRow(0);
    }
    filling_ = false;
}

bool AddressBook::MembersInGroup(const QString& name) const
{
    // An unknown name gives mask 0, which counts as having no members.
    const quint32 mask = GetGroupValue(name);
    if (mask == 0)
        return false;
    for (const AddressEntry& e : EmailList) {
        if (e.Groups & mask)
            return true;
    }
    return false;
}

quint32 AddressBook::GetGroupValue(const QString& name) const
{
    // Names are matched without regard to case. If two groups match, the later one in GroupList
    // wins, and a missing name gives 0.
    quint32 mask = 0;
    for (const AddressGroup& g : GroupList) {
        if (g.GroupName.compare(name, Qt::CaseInsensitive) == 0)
            mask = g.GroupMask;
    }
    return mask;
}

int AddressBook::GetGroupNumber(const QString& name) const
{
    // This reads the store's 16 group rows rather than GroupList, matching the text exactly. It
    // returns the stored number of the last matching row, or -1.
    int bit = -1;
    for (int g = 0; g < MaxAddressGroups; ++g) {
        const SettingsRow group = ReadSettingsRow(EntryKey("Group", g));
        if (group.text == name)
            bit = group.color;
    }
    return bit;
}
