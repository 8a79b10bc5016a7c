// The address book's entries: adding, changing and deleting a person on the Select page.
#include "output/address_book.h"

#include "data/mail_checks.h"
#include "data/name_helpers.h"
#include "data/settings_store.h"
#include "output/mail_addresses.h"
#include "output/settings_row.h"
#include "data/text_routines.h"
#include "platform/message_dlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The address is stored split into the part before and after the at sign, in separate rows; the
// group bits go in the number of the "Befor" row only.
void writeEntry(int n, const QString& first, const QString& last, const QString& address, int groups)
{
    QString name, domain;
    SplitMailAddress(address, name, domain);
    WriteParam(EntryKey("First", n), first, true, 0);
    WriteParam(EntryKey("Last", n), last, true, 0);
    WriteParam(EntryKey("Befor", n), name, true, groups);
    WriteParam(EntryKey("After", n), domain, true, 0);
}

} // namespace

// Clearing the selection and current item makes onEmailChanged offer Add instead of Update once an
// address is typed.
void AddressBook::onNewClicked()
{
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit}) {
        e->setEnabled(true);
        e->clear();
    }
    firstNameEdit->setFocus();
    entryList->clearSelection();
    entryList->setCurrentItem(nullptr);
}

// Only the first failing check is reported, and focus goes back to the address edit for
// correction.
bool AddressBook::checkAddress(const QString& address)
{
    QString name, domain, message;
    QString fault;
    if (!SplitMailAddress(address, name, domain))
        fault = address.isEmpty() ? "No e-mail address" : "No @ found in e-mail address";
    else if (!CheckMailName(name, message))
        fault = "E-mail address before @ is not correct:\r" + message;
    else if (!CheckMailDomain(domain, message))
        fault = "E-mail address after @ is not correct:\r" + message;
    if (fault.isEmpty())
        return true;
    MessageDlg(fault, MsgDlgType::Information, mbOK);
    emailEdit->setFocus();
    return false;
}

void AddressBook::refreshEntries()
{
    GetEmailList();
    newButton->setEnabled(EmailList.size() < MaxAddressEntries);
}

void AddressBook::onAddClicked()
{
    const QString first = firstNameEdit->text().trimmed();
    const QString last = lastNameEdit->text().trimmed();
    const QString address = emailEdit->text().trimmed();
    if (!checkAddress(address))
        return;
    // The duplicate check ignores case, as entryOf does.
    if (entryOf(address)) {
        MessageDlg("E-mail address:\r" + address + "\ralready exists.", MsgDlgType::Information, mbOK);
        firstNameEdit->setFocus();
        return;
    }
    // A full book cannot take another entry; writing past the last slot would lose it unseen.
    if (FirstFreeSlot >= MaxAddressEntries) {
        MessageDlg("The address book is full: it holds " + QString::number(MaxAddressEntries) +
                       " addresses.\rDelete an address before adding another.",
                   MsgDlgType::Information, mbOK);
        return;
    }
    // A new entry goes in the first free slot with no groups; the lists are then rebuilt unticked,
    // so CheckEmailList ticks listOut_'s items again.
    writeEntry(FirstFreeSlot, first, last, address, 0);
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit})
        e->clear();
    refreshEntries();
    CheckEmailList();
}

void AddressBook::onUpdateClicked()
{
    const QString first = firstNameEdit->text().trimmed();
    const QString last = lastNameEdit->text().trimmed();
    const QString address = emailEdit->text().trimmed();
    if (!checkAddress(address))
        return;
    // Counts entries already holding the typed address, ignoring case.
    int holders = 0;
    for (const AddressEntry& e : EmailList)
        holders += e.Email.compare(address, Qt::CaseInsensitive) == 0;
    if (holders >= 2) {
        MessageDlg("E-mail address:\r" + address + "\ralready exists.", MsgDlgType::Information, mbOK);
        firstNameEdit->setFocus();
        return;
    }
    const QListWidgetItem* item = entryList->currentItem();
    const QString old = item ? GetEmail(item->text()) : QString();
    const int n = FindEntrySlot(old);
    if (n >= 0) {
        // The entry's group bits are read back from its "Befor" row and written again, so an
        // update keeps its group memberships.
        writeEntry(n, first, last, address, ReadSettingsRow(EntryKey("Befor", n)).color);
        refreshEntries();
        // The changed address also replaces the old one in listOut_, so its tick follows the
        // entry.
        UpdateNewList(address, old);
        CheckEmailList();
    }
    // The edits are cleared whether or not a slot for the old address was found.
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit})
        e->clear();
}

void AddressBook::onDeleteClicked()
{
    const QString address = emailEdit->text();
    if (MessageDlg("This will delete the e-mail address\r" + address + ".\rAre you sure?", MsgDlgType::Warning, mbYesNo) !=
        mrYes)
        return;
    const int n = FindEntrySlot(address);
    if (n >= 0) {
        // All four rows of the slot are removed.
        for (const char* word : {"First", "Last", "Befor", "After"})
            DeleteParam(EntryKey(word, n));
    }
    GetEmailList();
    // New is enabled without a size check, since a deletion leaves room for another entry.
    newButton->setEnabled(true);
    CheckEmailList();
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit})
        e->clear();
}

AddressEntry* AddressBook::entryOf(const QString& address)
{
    // The search runs from the end and ignores case; nullptr means no entry holds the address.
    for (qsizetype i = EmailList.size() - 1; i >= 0; --i) {
        if (EmailList[i].Email.compare(address, Qt::CaseInsensitive) == 0)
            return &EmailList[i];
    }
    return nullptr;
}

// The address must match exactly, case included; the last matching entry wins, and the result is
// empty when none matches.
QString AddressBook::GetFirstName(const QString& address) const
{
    QString name;
    for (const AddressEntry& e : EmailList)
        if (e.Email == address)
            name = e.FirstName.trimmed();
    return name;
}

QString AddressBook::GetLastName(const QString& address) const
{
    QString name;
    for (const AddressEntry& e : EmailList)
        if (e.Email == address)
            name = e.LastName.trimmed();
    return name;
}

// Nothing changes when the address is the same; otherwise replace_text2 writes the replaced list
// into updated, which becomes listOut_.
void AddressBook::UpdateNewList(const QString& newAddress, const QString& oldAddress)
{
    if (newAddress == oldAddress)
        return;
    QString updated;
    replace_text2(listOut_, oldAddress, updated, newAddress);
    listOut_ = updated;
}
