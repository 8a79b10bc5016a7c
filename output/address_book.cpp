// The address book dialog: its two pages, the lists of people and groups it shows, and the
// ticked items it hands back to the send-mail wizard.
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
AddressBook* theAddressBook = nullptr;

namespace {

constexpr int MaxFieldLength = 255;

QLineEdit* limitedEdit()
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(MaxFieldLength);
    return edit;
}

} // namespace

QString EntryItemText(const AddressEntry& entry)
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

AddressBook::AddressBook(QWidget* parent) : Form(parent)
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

    connect(PageControl1, &QTabWidget::currentChanged, this, &AddressBook::PageControl1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &AddressBook::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &AddressBook::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        ShowHelpTopic(PageControl1->currentIndex() == 0 ? "Selectemailaddresses" : "Selecteditmailgroups");
    });
    theAddressBook = this;
}

AddressBook::~AddressBook()
{
    if (theAddressBook == this)
        theAddressBook = nullptr;
}

QWidget* AddressBook::buildSelectTab()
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
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, &AddressBook::CheckListBox1DblClick);
    connect(Edit3, &QLineEdit::textChanged, this, &AddressBook::Edit3Change);
    connect(Newbtn, &QPushButton::clicked, this, &AddressBook::NewbtnClick);
    connect(Addbtn, &QPushButton::clicked, this, &AddressBook::AddbtnClick);
    connect(Updbtn, &QPushButton::clicked, this, &AddressBook::UpdbtnClick);
    connect(Delbtn, &QPushButton::clicked, this, &AddressBook::DelbtnClick);
    return tab;
}

QWidget* AddressBook::buildGroupTab()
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
    connect(ComboBox1, &QComboBox::activated, this, &AddressBook::ComboBox1Change);
    connect(CheckListBox2, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            CheckListBox2Click();
    });
    connect(Edit4, &QLineEdit::textEdited, this, &AddressBook::Edit4Change);
    connect(ClegGroupBtn, &QPushButton::clicked, this, &AddressBook::ClegGroupBtnClick);
    connect(ResGroupBtn, &QPushButton::clicked, this, &AddressBook::ResGroupBtnClick);
    connect(DelGroupBtn, &QPushButton::clicked, this, &AddressBook::DelGroupBtnClick);
    connect(NewGroupBtn, &QPushButton::clicked, this, &AddressBook::NewGroupBtnClick);
    connect(AddGroupBtn, &QPushButton::clicked, this, &AddressBook::AddGroupBtnClick);
    connect(UpdGroupbtn, &QPushButton::clicked, this, &AddressBook::UpdGroupbtnClick);
    return tab;
}

void AddressBook::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void AddressBook::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BitBtn3->click();
        return;
    }
    Form::keyPressEvent(event);
}

void AddressBook::FormShow()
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

void AddressBook::GetGroupList()
{
    GroupList = ReadAddressGroups(FirstFreeGroup);
    ComboBox1->clear();
    QStringList names;
    for (const AddressGroup& g : GroupList)
        names += g.GroupName;
    names.sort();
    ComboBox1->addItems(names);
    const int typed = ComboBox1->findText(Edit4->text());
    ComboBox1->setCurrentIndex(typed >= 0 ? typed : 0);
    Edit4->setText(ComboBox1->currentText());
    DelGroupBtn->setEnabled(!GroupList.isEmpty());
}

void AddressBook::FillEmailList()
{
    EmailList = ReadAddressEntries(FirstFreeSlot);
}

void AddressBook::GetEmailList()
{
    filling_ = true;
    CheckListBox1->clear();
    CheckListBox2->clear();
    FillEmailList();
    for (const AddressGroup& g : GroupList) {
        if (MembersInGroup(g.GroupName))
            setCheck(new QListWidgetItem(GroupPrefix + g.GroupName, CheckListBox1), false);
    }
    for (const AddressEntry& e : EmailList) {
        setCheck(new QListWidgetItem(EntryItemText(e), CheckListBox1), false);
        setCheck(new QListWidgetItem(EntryItemText(e), CheckListBox2), false);
    }
    filling_ = false;
}

void AddressBook::setCheck(QListWidgetItem* item, bool on)
{
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void AddressBook::SplitList()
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

void AddressBook::CheckEmailList()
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

void AddressBook::CheckListBox1ClickCheck()
{
    AddressListOut.clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        AddressListOut += (item->text().startsWith('*') ? item->text() : GetEmail(item->text())) + ";";
    }
}

void AddressBook::CheckListBox1Click()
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

void AddressBook::CheckListBox1DblClick()
{
    SelectGroup();
    PageControl1->setCurrentIndex(1);
}

void AddressBook::Edit3Change()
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

void AddressBook::PageControl1Change(int index)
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

void AddressBook::BitBtn1Click()
{
    if (PageControl1->currentIndex() == 1)
        SaveEmailValues();
    AddressListOut = AddressListKept + AddressListOut;
    accept();
}

void AddressBook::BitBtn2Click()
{
    reject();
}

void AddressBook::reject()
{
    AddressListOut = AddressListIn;
    Form::reject();
}
