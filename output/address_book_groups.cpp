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

QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace

QString AddressBook::chosenGroup() const
{
    return ComboBox1->currentText();
}

void AddressBook::setGroupBit(AddressEntry& entry, quint32 mask, bool on)
{
    entry.Groups = on ? (entry.Groups | mask) : (entry.Groups & ~mask);
}

void AddressBook::ComboBox1Change()
{
    if (GroupList.isEmpty())
        return;
    SaveEmailValues();
    Edit4->setText(chosenGroup());
    UpdGroupbtn->setEnabled(false);
    AddGroupBtn->setEnabled(false);
    ShowGroupMembers();
}

void AddressBook::ShowGroupMembers()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    filling_ = true;
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        const AddressEntry* entry = entryOf(GetEmail(CheckListBox2->item(i)->text()));
        CheckListBox2->item(i)->setCheckState(entry && (entry->Groups & mask) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    if (mask == 0)
        NewGroupBtnClick();
}

void AddressBook::CheckListBox2Click()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        if (AddressEntry* entry = entryOf(GetEmail(CheckListBox2->item(i)->text())))
            setGroupBit(*entry, mask, CheckListBox2->item(i)->checkState() == Qt::Checked);
    }
}

void AddressBook::ClegGroupBtnClick()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    filling_ = true;
    for (int i = 0; i < CheckListBox2->count(); ++i)
        CheckListBox2->item(i)->setCheckState(Qt::Unchecked);
    filling_ = false;
    for (AddressEntry& e : EmailList)
        setGroupBit(e, mask, false);
}

void AddressBook::ResGroupBtnClick()
{
    FillEmailList();
    refreshEntries();
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
}

void AddressBook::NewGroupBtnClick()
{
    Edit4->clear();
    AddGroupBtn->setEnabled(true);
    UpdGroupbtn->setEnabled(false);
    Edit4->setFocus();
}

void AddressBook::AddGroupBtnClick()
{
    QString name = Edit4->text().trimmed();
    if (name.isEmpty())
        return;
    name = capitalised(name);
    Edit4->setText(name);
    if (ComboBox1->findText(name, Qt::MatchExactly) >= 0) {
        MessageDlg("Group " + name + " already exists.", MsgDlgType::Information, mbOK);
        Edit4->setFocus();
        return;
    }
    if (FirstFreeGroup >= MaxAddressGroups) {
        MessageDlg("The address book already holds " + QString::number(MaxAddressGroups) + " groups.",
                   MsgDlgType::Information, mbOK);
        return;
    }
    SaveEmailValues();
    WriteParam(EntryKey("Group", FirstFreeGroup), name, true, FirstFreeGroup);
    GetGroupList();
    NewGroupBtn->setEnabled(GroupList.size() <= MaxAddressGroups - 1);
    UpdGroupbtn->setEnabled(false);
    AddGroupBtn->setEnabled(false);
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchExactly));
    Edit4->setText(name);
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

void AddressBook::UpdGroupbtnClick()
{
    const QString old = chosenGroup();
    QString name = Edit4->text().trimmed();
    if (name.isEmpty()) {
        MessageDlg("An empty group name is not allowed.", MsgDlgType::Information, mbOK);
        Edit4->setText(old);
        return;
    }
    name = capitalised(name);
    if (ComboBox1->findText(name, Qt::MatchExactly) >= 0) {
        MessageDlg("A group " + name + " already exists.\rNo changes will be made.", MsgDlgType::Information, mbOK);
        Edit4->setText(old);
        return;
    }
    const int bit = GetGroupnr(old);
    if (bit < 0)
        return;
    SaveEmailValues();
    WriteParam(EntryKey("Group", bit), name, true, bit);
    Edit4->setText(name);
    refreshAfterGroupChange();
    QString renamed;
    replace_text2(AddressListIn, GroupPrefix + old + ";", renamed, GroupPrefix + name + ";");
    AddressListIn = renamed;
    UpdGroupbtn->setEnabled(false);
    AddGroupBtn->setEnabled(false);
}

void AddressBook::DelGroupBtnClick()
{
    const QString name = chosenGroup();
    if (MessageDlg("This will delete the e-mail group\r" + name + ".\rAre you sure?", MsgDlgType::Warning, mbYesNo) != mrYes)
        return;
    ClegGroupBtnClick();
    const int bit = GetGroupnr(name);
    if (bit >= 0)
        DeleteParam(EntryKey("Group", bit));
    SaveEmailValues();
    Edit4->clear();
    refreshAfterGroupChange();
    NewGroupBtn->setEnabled(true);
    UpdGroupbtn->setEnabled(false);
    AddGroupBtn->setEnabled(false);
    if (GroupList.isEmpty())
        NewGroupBtnClick();
    QString rest;
    replace_text2(AddressListIn, GroupPrefix + name + ";", rest, QString());
    AddressListIn = rest;
}

void AddressBook::Edit4Change()
{
    if (Edit4->text() != chosenGroup() && !AddGroupBtn->isEnabled())
        UpdGroupbtn->setEnabled(true);
}

void AddressBook::SaveEmailValues()
{
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        const QString address = GetEmail(CheckListBox2->item(i)->text());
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
    const QListWidgetItem* item = CheckListBox1->currentItem();
    if (!item || !item->text().startsWith('*'))
        return;
    const int index = ComboBox1->findText(item->text().mid(GroupPrefix.size()), Qt::MatchFixedString);
    if (index >= 0) {
        ComboBox1->setCurrentIndex(index);
        Edit4->setText(ComboBox1->currentText());
    }
}

void AddressBook::syncGroupItems()
{
    filling_ = true;
    for (const AddressGroup& g : GroupList) {
        const QString text = GroupPrefix + g.GroupName;
        const QList<QListWidgetItem*> found = CheckListBox1->findItems(text, Qt::MatchExactly);
        const bool members = MembersInGroup(g.GroupName);
        if (members && found.isEmpty())
            setCheck(new QListWidgetItem(text, CheckListBox1), false);
        else if (!members && !found.isEmpty())
            delete found.first();
        else
            continue;
        CheckListBox1->setCurrentRow(0);
    }
    filling_ = false;
}

bool AddressBook::MembersInGroup(const QString& name) const
{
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
    quint32 mask = 0;
    for (const AddressGroup& g : GroupList) {
        if (g.GroupName.compare(name, Qt::CaseInsensitive) == 0)
            mask = g.GroupMask;
    }
    return mask;
}

int AddressBook::GetGroupnr(const QString& name) const
{
    int bit = -1;
    for (int g = 0; g < MaxAddressGroups; ++g) {
        const SettingsRow group = ReadSettingsRow(EntryKey("Group", g));
        if (group.text == name)
            bit = group.color;
    }
    return bit;
}
