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
TForm13* Form13 = nullptr;

namespace {

constexpr int MaxFieldLength = 255;

QLineEdit* limitedEdit()
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(MaxFieldLength);
    return edit;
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
