#include "output/address_book.h"

#include "data/mail_checks.h"
#include "data/name_helpers.h"
#include "data/settings_store.h"
#include "output/mail_addresses.h"
#include "output/settings_row.h"
#include "data/text_routines.h"
#include "platform/help_topic.h"
#include "platform/key_filter.h"
#include "platform/message_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QString AddressListIn;
QString AddressListOut;
TForm13* Form13 = nullptr;

namespace {

constexpr int MaxFieldLength = 255;
const QString GroupPrefix = QStringLiteral("* ");

QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QLineEdit* limitedEdit()
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(MaxFieldLength);
    return edit;
}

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

QString EntryItemText(const TEmail& entry)
{
    QString text = entry.FirstName;
    if (!entry.LastName.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + entry.LastName;
    return text.isEmpty() ? entry.Email : text + ", " + entry.Email;
}

QString GetEmail(const QString& item)
{
    const qsizetype at = item.indexOf('@');
    if (at < 0)
        return QString();
    const qsizetype comma = item.lastIndexOf(',', at);
    return (item.mid(comma + 1, at - comma - 1) + item.mid(at)).trimmed();
}

TForm13::TForm13(QWidget* parent) : TForm(parent)
{
    setWindowTitle("Select addresses");
    resize(400, 327);
    PageControl1 = new QTabWidget;
    PageControl1->addTab(buildSelectTab(), "Select");
    PageControl1->addTab(buildGroupTab(), "Edit Groups");
    BitBtn1 = new QPushButton("OK");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Cancel");
    BitBtn3 = new QPushButton("&Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);

    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm13::PageControl1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm13::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm13::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        ShowHelpTopic(PageControl1->currentIndex() == 0 ? "Selectemailaddresses" : "Selecteditmailgroups");
    });
    Form13 = this;
}

TForm13::~TForm13()
{
    if (Form13 == this)
        Form13 = nullptr;
}

QWidget* TForm13::buildSelectTab()
{
    auto* tab = new QWidget;
    CheckListBox1 = new QListWidget;
    CheckListBox1->setSortingEnabled(true);
    Edit1 = limitedEdit();
    Edit2 = limitedEdit();
    Edit3 = limitedEdit();
    Newbtn = new QPushButton("New");
    Addbtn = new QPushButton("Add");
    Updbtn = new QPushButton("Update");
    Delbtn = new QPushButton("Delete");
    InstallKeyFilter(Edit1, [](QChar c) { return CharAllowed(c) && c != '@'; });
    InstallKeyFilter(Edit2, [](QChar c) { return CharAllowed(c) && c != '@'; });
    InstallKeyFilter(Edit3, CharAllowed);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(CheckListBox1, 0, 0, 1, 4);
    grid->addWidget(new QLabel("First name:"), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Last name:"), 2, 0);
    grid->addWidget(Edit2, 2, 1, 1, 3);
    grid->addWidget(new QLabel("E-mail:"), 3, 0);
    grid->addWidget(Edit3, 3, 1, 1, 3);
    grid->addWidget(Newbtn, 4, 0);
    grid->addWidget(Addbtn, 4, 1);
    grid->addWidget(Updbtn, 4, 2);
    grid->addWidget(Delbtn, 4, 3);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            CheckListBox1ClickCheck();
    });
    connect(CheckListBox1, &QListWidget::currentItemChanged, this, [this] {
        if (!filling_)
            CheckListBox1Click();
    });
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, &TForm13::CheckListBox1DblClick);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm13::Edit3Change);
    connect(Newbtn, &QPushButton::clicked, this, &TForm13::NewbtnClick);
    connect(Addbtn, &QPushButton::clicked, this, &TForm13::AddbtnClick);
    connect(Updbtn, &QPushButton::clicked, this, &TForm13::UpdbtnClick);
    connect(Delbtn, &QPushButton::clicked, this, &TForm13::DelbtnClick);
    return tab;
}

QWidget* TForm13::buildGroupTab()
{
    auto* tab = new QWidget;
    ComboBox1 = new QComboBox;
    ClegGroupBtn = new QPushButton("Clear");
    ResGroupBtn = new QPushButton("Reset");
    DelGroupBtn = new QPushButton("Delete");
    CheckListBox2 = new QListWidget;
    CheckListBox2->setSortingEnabled(true);
    Edit4 = limitedEdit();
    InstallKeyFilter(Edit4, NameKeyAllowed);
    NewGroupBtn = new QPushButton("New");
    AddGroupBtn = new QPushButton("Add");
    UpdGroupbtn = new QPushButton("Update");
    auto* grid = new QGridLayout(tab);
    grid->addWidget(ComboBox1, 0, 0);
    grid->addWidget(ClegGroupBtn, 0, 1);
    grid->addWidget(ResGroupBtn, 0, 2);
    grid->addWidget(DelGroupBtn, 0, 3);
    grid->addWidget(CheckListBox2, 1, 0, 1, 4);
    grid->addWidget(Edit4, 2, 0);
    grid->addWidget(NewGroupBtn, 2, 1);
    grid->addWidget(AddGroupBtn, 2, 2);
    grid->addWidget(UpdGroupbtn, 2, 3);
    connect(ComboBox1, &QComboBox::activated, this, &TForm13::ComboBox1Change);
    connect(CheckListBox2, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            CheckListBox2Click();
    });
    connect(Edit4, &QLineEdit::textEdited, this, &TForm13::Edit4Change);
    connect(ClegGroupBtn, &QPushButton::clicked, this, &TForm13::ClegGroupBtnClick);
    connect(ResGroupBtn, &QPushButton::clicked, this, &TForm13::ResGroupBtnClick);
    connect(DelGroupBtn, &QPushButton::clicked, this, &TForm13::DelGroupBtnClick);
    connect(NewGroupBtn, &QPushButton::clicked, this, &TForm13::NewGroupBtnClick);
    connect(AddGroupBtn, &QPushButton::clicked, this, &TForm13::AddGroupBtnClick);
    connect(UpdGroupbtn, &QPushButton::clicked, this, &TForm13::UpdGroupbtnClick);
    return tab;
}

void TForm13::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TForm13::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BitBtn3->click();
        return;
    }
    TForm::keyPressEvent(event);
}

void TForm13::FormShow()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    for (QPushButton* b : {Newbtn, Addbtn, Updbtn, Delbtn, NewGroupBtn, AddGroupBtn, UpdGroupbtn})
        b->setEnabled(false);
    GetGroupList();
    NewGroupBtn->setEnabled(GroupList.size() < MaxAddressGroups);
    GetEmailList();
    Newbtn->setEnabled(EmailList.size() < MaxAddressEntries);
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
    previousTab_ = 0;
    PageControl1->blockSignals(true);
    PageControl1->setCurrentIndex(0);
    PageControl1->blockSignals(false);
}

void TForm13::GetGroupList()
{
    GroupList = ReadAddressGroups(FirstFreeGroup);
    ComboBox1->clear();
    QStringList names;
    for (const TEmailGroup& g : GroupList)
        names += g.GroupName;
    names.sort();
    ComboBox1->addItems(names);
    const int typed = ComboBox1->findText(Edit4->text());
    ComboBox1->setCurrentIndex(typed >= 0 ? typed : 0);
    Edit4->setText(ComboBox1->currentText());
    DelGroupBtn->setEnabled(!GroupList.isEmpty());
}

void TForm13::FillEmailList()
{
    EmailList = ReadAddressEntries(FirstFreeSlot);
}

void TForm13::GetEmailList()
{
    filling_ = true;
    CheckListBox1->clear();
    CheckListBox2->clear();
    FillEmailList();
    for (const TEmailGroup& g : GroupList) {
        if (MembersInGroup(g.GroupName))
            setCheck(new QListWidgetItem(GroupPrefix + g.GroupName, CheckListBox1), false);
    }
    for (const TEmail& e : EmailList) {
        setCheck(new QListWidgetItem(EntryItemText(e), CheckListBox1), false);
        setCheck(new QListWidgetItem(EntryItemText(e), CheckListBox2), false);
    }
    filling_ = false;
}

void TForm13::setCheck(QListWidgetItem* item, bool on)
{
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TForm13::SplitList()
{
    AddressListOut.clear();
    AddressListKept.clear();
    for (const QString& raw : AddressListItems(AddressListIn)) {
        QString item = raw.trimmed();
        bool known = false;
        if (item.contains('@')) {
            for (int i = 0; i < CheckListBox1->count() && !known; ++i)
                known = GetEmail(CheckListBox1->item(i)->text()).toLower() == item.toLower();
        } else {
            if (!item.startsWith('*'))
                item = GroupPrefix + item;
            for (int i = 0; i < CheckListBox1->count() && !known; ++i)
                known = CheckListBox1->item(i)->text().toLower() == item.toLower();
        }
        (known ? AddressListOut : AddressListKept) += item + ";";
    }
}

void TForm13::CheckEmailList()
{
    filling_ = true;
    for (const QString& raw : AddressListItems(AddressListOut)) {
        const QString item = raw.toLower();
        for (int i = CheckListBox1->count() - 1; i >= 0; --i) {
            QListWidgetItem* entry = CheckListBox1->item(i);
            const QString text = entry->text();
            const QString key = text.startsWith('*') ? text.toLower() : GetEmail(text).toLower();
            if (key == item) {
                entry->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    filling_ = false;
}

void TForm13::CheckListBox1ClickCheck()
{
    AddressListOut.clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        AddressListOut += (item->text().startsWith('*') ? item->text() : GetEmail(item->text())) + ";";
    }
}

void TForm13::CheckListBox1Click()
{
    const QListWidgetItem* item = CheckListBox1->currentItem();
    if (!item)
        return;
    const bool group = item->text().startsWith('*');
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        e->setEnabled(!group);
        if (group)
            e->clear();
    }
    if (!group) {
        const QString address = GetEmail(item->text());
        Edit3->setText(address);
        Edit2->setText(GetLastName(address));
        Edit1->setText(GetFirstName(address));
    }
    Delbtn->setEnabled(!group);
}

void TForm13::CheckListBox1DblClick()
{
    SelectGroup();
    PageControl1->setCurrentIndex(1);
}

void TForm13::Edit3Change()
{
    const QString text = Edit3->text();
    if (text.isEmpty()) {
        for (QPushButton* b : {Addbtn, Updbtn, Delbtn})
            b->setEnabled(false);
        return;
    }
    const QListWidgetItem* item = CheckListBox1->currentItem();
    if (item && item->isSelected()) {
        Updbtn->setEnabled(true);
        Delbtn->setEnabled(text.compare(GetEmail(item->text()), Qt::CaseInsensitive) == 0);
    } else {
        Addbtn->setEnabled(true);
    }
}

void TForm13::NewbtnClick()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        e->setEnabled(true);
        e->clear();
    }
    Edit1->setFocus();
    CheckListBox1->clearSelection();
    CheckListBox1->setCurrentItem(nullptr);
}

bool TForm13::checkAddress(const QString& address)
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
    Edit3->setFocus();
    return false;
}

void TForm13::refreshEntries()
{
    GetEmailList();
    Newbtn->setEnabled(EmailList.size() < MaxAddressEntries);
}

void TForm13::AddbtnClick()
{
    const QString first = Edit1->text().trimmed();
    const QString last = Edit2->text().trimmed();
    const QString address = Edit3->text().trimmed();
    if (!checkAddress(address))
        return;
    if (entryOf(address)) {
        MessageDlg("E-mail address:\r" + address + "\ralready exists.", MsgDlgType::Information, mbOK);
        Edit1->setFocus();
        return;
    }
    // A full book cannot take another entry; writing past the last slot would lose it unseen.
    if (FirstFreeSlot >= MaxAddressEntries) {
        MessageDlg("The address book is full: it holds " + QString::number(MaxAddressEntries) +
                       " addresses.\rDelete an address before adding another.",
                   MsgDlgType::Information, mbOK);
        return;
    }
    writeEntry(FirstFreeSlot, first, last, address, 0);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
    refreshEntries();
    CheckEmailList();
}

void TForm13::UpdbtnClick()
{
    const QString first = Edit1->text().trimmed();
    const QString last = Edit2->text().trimmed();
    const QString address = Edit3->text().trimmed();
    if (!checkAddress(address))
        return;
    int holders = 0;
    for (const TEmail& e : EmailList)
        holders += e.Email.compare(address, Qt::CaseInsensitive) == 0;
    if (holders >= 2) {
        MessageDlg("E-mail address:\r" + address + "\ralready exists.", MsgDlgType::Information, mbOK);
        Edit1->setFocus();
        return;
    }
    const QListWidgetItem* item = CheckListBox1->currentItem();
    const QString old = item ? GetEmail(item->text()) : QString();
    const int n = FindEntrySlot(old);
    if (n >= 0) {
        writeEntry(n, first, last, address, ReadSettingsRow(EntryKey("Befor", n)).color);
        refreshEntries();
        UpdateNewList(address, old);
        CheckEmailList();
    }
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
}

void TForm13::DelbtnClick()
{
    const QString address = Edit3->text();
    if (MessageDlg("This will delete the e-mail address\r" + address + ".\rAre you sure?", MsgDlgType::Warning, mbYesNo) !=
        mrYes)
        return;
    const int n = FindEntrySlot(address);
    if (n >= 0) {
        for (const char* word : {"First", "Last", "Befor", "After"})
            DeleteParam(EntryKey(word, n));
    }
    GetEmailList();
    Newbtn->setEnabled(true);
    CheckEmailList();
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
}

QString TForm13::chosenGroup() const
{
    return ComboBox1->currentText();
}

TEmail* TForm13::entryOf(const QString& address)
{
    for (qsizetype i = EmailList.size() - 1; i >= 0; --i) {
        if (EmailList[i].Email.compare(address, Qt::CaseInsensitive) == 0)
            return &EmailList[i];
    }
    return nullptr;
}

void TForm13::setGroupBit(TEmail& entry, quint32 mask, bool on)
{
    entry.Groups = on ? (entry.Groups | mask) : (entry.Groups & ~mask);
}

void TForm13::ComboBox1Change()
{
    if (GroupList.isEmpty())
        return;
    SaveEmailValues();
    Edit4->setText(chosenGroup());
    UpdGroupbtn->setEnabled(false);
    AddGroupBtn->setEnabled(false);
    ShowGroupMembers();
}

void TForm13::ShowGroupMembers()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    filling_ = true;
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        const TEmail* entry = entryOf(GetEmail(CheckListBox2->item(i)->text()));
        CheckListBox2->item(i)->setCheckState(entry && (entry->Groups & mask) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    if (mask == 0)
        NewGroupBtnClick();
}

void TForm13::CheckListBox2Click()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        if (TEmail* entry = entryOf(GetEmail(CheckListBox2->item(i)->text())))
            setGroupBit(*entry, mask, CheckListBox2->item(i)->checkState() == Qt::Checked);
    }
}

void TForm13::ClegGroupBtnClick()
{
    const quint32 mask = GetGroupValue(chosenGroup());
    filling_ = true;
    for (int i = 0; i < CheckListBox2->count(); ++i)
        CheckListBox2->item(i)->setCheckState(Qt::Unchecked);
    filling_ = false;
    for (TEmail& e : EmailList)
        setGroupBit(e, mask, false);
}

void TForm13::ResGroupBtnClick()
{
    FillEmailList();
    refreshEntries();
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
}

void TForm13::NewGroupBtnClick()
{
    Edit4->clear();
    AddGroupBtn->setEnabled(true);
    UpdGroupbtn->setEnabled(false);
    Edit4->setFocus();
}

void TForm13::AddGroupBtnClick()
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

void TForm13::refreshAfterGroupChange()
{
    GetGroupList();
    refreshEntries();
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
}

void TForm13::UpdGroupbtnClick()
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

void TForm13::DelGroupBtnClick()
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

void TForm13::Edit4Change()
{
    if (Edit4->text() != chosenGroup() && !AddGroupBtn->isEnabled())
        UpdGroupbtn->setEnabled(true);
}

void TForm13::SaveEmailValues()
{
    for (int i = 0; i < CheckListBox2->count(); ++i) {
        const QString address = GetEmail(CheckListBox2->item(i)->text());
        const int n = FindEntrySlot(address);
        const TEmail* entry = entryOf(address);
        if (n < 0 || !entry)
            continue;
        const SettingsRow before = ReadSettingsRow(EntryKey("Befor", n));
        if (static_cast<quint32>(before.color) != entry->Groups)
            WriteParam(EntryKey("Befor", n), before.text, true, static_cast<int>(entry->Groups));
    }
}

void TForm13::SelectGroup()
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

void TForm13::syncGroupItems()
{
    filling_ = true;
    for (const TEmailGroup& g : GroupList) {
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

void TForm13::PageControl1Change(int index)
{
    if (previousTab_ == 0 && index != 0)
        SelectGroup();
    if (previousTab_ == 1 && index != 1)
        SaveEmailValues();
    previousTab_ = index;
    if (index == 0)
        syncGroupItems();
    else
        ShowGroupMembers();
}

bool TForm13::MembersInGroup(const QString& name) const
{
    const quint32 mask = GetGroupValue(name);
    if (mask == 0)
        return false;
    for (const TEmail& e : EmailList) {
        if (e.Groups & mask)
            return true;
    }
    return false;
}

quint32 TForm13::GetGroupValue(const QString& name) const
{
    quint32 mask = 0;
    for (const TEmailGroup& g : GroupList) {
        if (g.GroupName.compare(name, Qt::CaseInsensitive) == 0)
            mask = g.GroupMask;
    }
    return mask;
}

int TForm13::GetGroupnr(const QString& name) const
{
    int bit = -1;
    for (int g = 0; g < MaxAddressGroups; ++g) {
        const SettingsRow group = ReadSettingsRow(EntryKey("Group", g));
        if (group.text == name)
            bit = group.color;
    }
    return bit;
}

QString TForm13::GetFirstName(const QString& address) const
{
    QString name;
    for (const TEmail& e : EmailList)
        if (e.Email == address)
            name = e.FirstName.trimmed();
    return name;
}

QString TForm13::GetLastName(const QString& address) const
{
    QString name;
    for (const TEmail& e : EmailList)
        if (e.Email == address)
            name = e.LastName.trimmed();
    return name;
}

void TForm13::UpdateNewList(const QString& newAddress, const QString& oldAddress)
{
    if (newAddress == oldAddress)
        return;
    QString updated;
    replace_text2(AddressListOut, oldAddress, updated, newAddress);
    AddressListOut = updated;
}

void TForm13::BitBtn1Click()
{
    if (PageControl1->currentIndex() == 1)
        SaveEmailValues();
    AddressListOut = AddressListKept + AddressListOut;
    accept();
}

void TForm13::BitBtn2Click()
{
    reject();
}

void TForm13::reject()
{
    AddressListOut = AddressListIn;
    TForm::reject();
}
