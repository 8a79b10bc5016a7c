#pragma once
// The address book dialog "Select addresses": ticks people and groups for the To or Cc list
// of the send-mail wizard, and edits the entries and groups kept in the settings rows.
#include "output/address_book_rows.h"
#include "platform/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

// The text of an entry in the lists: "First Last, address", or the address alone.
QString EntryItemText(const AddressEntry& entry);
// The address of a list item: the text from its at sign to the end with the name part before
// it (after the last ","), trimmed; empty when the item has no at sign.
QString GetEmail(const QString& item);

class AddressBook : public Form {
    Q_OBJECT
public:
    explicit AddressBook(QWidget* parent = nullptr);

    // The list the wizard hands in before it shows the dialog and the list the dialog gives
    // back (items each followed by ";").
    void setAddressList(const QString& list) { listIn_ = list; }
    QString addressList() const { return listOut_; }

    void FormShow();
    void GetGroupList();
    void FillEmailList();
    void GetEmailList();
    void SplitList();
    void CheckEmailList();
    void onEntryChecked();
    void onEntryChosen();
    void onEntryDoubleClicked();
    void onNewClicked();
    void onAddClicked();
    void onUpdateClicked();
    void onDeleteClicked();
    void onEmailChanged();
    void onNewGroupClicked();
    void onAddGroupClicked();
    void onUpdateGroupClicked();
    void onDeleteGroupClicked();
    void onClearGroupClicked();
    void onResetGroupClicked();
    void onGroupChosen();
    void onMemberChecked();
    void onGroupNameChanged();
    void ShowGroupMembers();
    void SaveEmailValues();
    void SelectGroup();
    void onPageChanged(int index);
    bool MembersInGroup(const QString& name) const;
    quint32 GetGroupValue(const QString& name) const;
    int GetGroupNumber(const QString& name) const;
    QString GetFirstName(const QString& address) const;
    QString GetLastName(const QString& address) const;
    void UpdateNewList(const QString& newAddress, const QString& oldAddress);
    void onOkClicked();
    void onCancelClicked();
    // Cancel and Escape give the incoming list back unchanged.
    void reject() override;

    QList<AddressGroup> GroupList;
    QList<AddressEntry> EmailList;
    int FirstFreeSlot = 0;
    int FirstFreeGroup = 0;
    QString AddressListKept;

    QTabWidget* pages = nullptr;
    QListWidget* entryList = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QComboBox* groupBox = nullptr;
    QPushButton* clearGroupButton = nullptr;
    QPushButton* resetGroupButton = nullptr;
    QPushButton* deleteGroupButton = nullptr;
    QListWidget* memberList = nullptr;
    QLineEdit* groupNameEdit = nullptr;
    QPushButton* newGroupButton = nullptr;
    QPushButton* addGroupButton = nullptr;
    QPushButton* updateGroupButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildSelectTab();
    QWidget* buildGroupTab();
    bool checkAddress(const QString& address);
    void refreshEntries();
    void refreshAfterGroupChange();
    QString chosenGroup() const;
    AddressEntry* entryOf(const QString& address);
    void setCheck(QListWidgetItem* item, bool on);
    void syncGroupItems();
    void setGroupBit(AddressEntry& entry, quint32 mask, bool on);
    QString listIn_;
    QString listOut_;
    int previousTab_ = 0;
    bool filling_ = false;
};
