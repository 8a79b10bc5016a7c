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

// The list the wizard hands in and the list the dialog gives back (items each followed by ";").
extern QString AddressListIn;
extern QString AddressListOut;

// The text of an entry in the lists: "First Last, address", or the address alone.
QString EntryItemText(const AddressEntry& entry);
// The address of a list item: the text from its at sign to the end with the name part before
// it (after the last ","), trimmed; empty when the item has no at sign.
QString GetEmail(const QString& item);

class AddressBook : public Form {
    Q_OBJECT
public:
    explicit AddressBook(QWidget* parent = nullptr);
    ~AddressBook() override;

    void FormShow();
    void GetGroupList();
    void FillEmailList();
    void GetEmailList();
    void SplitList();
    void CheckEmailList();
    void CheckListBox1ClickCheck();
    void CheckListBox1Click();
    void CheckListBox1DblClick();
    void NewbtnClick();
    void AddbtnClick();
    void UpdbtnClick();
    void DelbtnClick();
    void Edit3Change();
    void NewGroupBtnClick();
    void AddGroupBtnClick();
    void UpdGroupbtnClick();
    void DelGroupBtnClick();
    void ClegGroupBtnClick();
    void ResGroupBtnClick();
    void ComboBox1Change();
    void CheckListBox2Click();
    void Edit4Change();
    void ShowGroupMembers();
    void SaveEmailValues();
    void SelectGroup();
    void PageControl1Change(int index);
    bool MembersInGroup(const QString& name) const;
    quint32 GetGroupValue(const QString& name) const;
    int GetGroupnr(const QString& name) const;
    QString GetFirstName(const QString& address) const;
    QString GetLastName(const QString& address) const;
    void UpdateNewList(const QString& newAddress, const QString& oldAddress);
    void BitBtn1Click();
    void BitBtn2Click();
    // Cancel and Escape give the incoming list back unchanged.
    void reject() override;

    QList<AddressGroup> GroupList;
    QList<AddressEntry> EmailList;
    int FirstFreeSlot = 0;
    int FirstFreeGroup = 0;
    QString AddressListKept;

    QTabWidget* PageControl1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLineEdit* Edit1 = nullptr; // first name
    QLineEdit* Edit2 = nullptr; // last name
    QLineEdit* Edit3 = nullptr; // e-mail
    QPushButton* Newbtn = nullptr;
    QPushButton* Addbtn = nullptr;
    QPushButton* Updbtn = nullptr;
    QPushButton* Delbtn = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* ClegGroupBtn = nullptr;
    QPushButton* ResGroupBtn = nullptr;
    QPushButton* DelGroupBtn = nullptr;
    QListWidget* CheckListBox2 = nullptr;
    QLineEdit* Edit4 = nullptr; // group name
    QPushButton* NewGroupBtn = nullptr;
    QPushButton* AddGroupBtn = nullptr;
    QPushButton* UpdGroupbtn = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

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
    int previousTab_ = 0;
    bool filling_ = false;
};

extern AddressBook* theAddressBook;
