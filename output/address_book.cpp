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
    pages = new QTabWidget;
    pages->addTab(buildSelectTab(), "Select");
    pages->addTab(buildGroupTab(), "Edit Groups");
    okButton = new QPushButton("OK");
    okButton->setDefault(true);
    cancelButton = new QPushButton("Cancel");
    helpButton = new QPushButton("&Help");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {okButton, cancelButton, helpButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    connect(pages, &QTabWidget::currentChanged, this, &AddressBook::onPageChanged);
    connect(okButton, &QPushButton::clicked, this, &AddressBook::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &AddressBook::onCancelClicked);
    setCancelButton(cancelButton);
    // The help topic follows the page shown when Help or F1 is used.
    connect(helpButton, &QPushButton::clicked, this, [this] {
        ShowHelpTopic(pages->currentIndex() == 0 ? "Selectemailaddresses" : "Selecteditmailgroups");
    });
}

QWidget* AddressBook::buildSelectTab()
{
    auto* tab = new QWidget;
    entryList = new QListWidget;
    entryList->setSortingEnabled(true);
    firstNameEdit = limitedEdit();
    lastNameEdit = limitedEdit();
    emailEdit = limitedEdit();
    newButton = new QPushButton("New");
    addButton = new QPushButton("Add");
    updateButton = new QPushButton("Update");
    deleteButton = new QPushButton("Delete");
    // Names may not hold '@', because GetEmail looks for the first at sign in the item text, and
    // EntryItemText puts the names before the address.
    InstallKeyFilter(firstNameEdit, [](QChar c) { return CharAllowed(c) && c != '@'; });
    InstallKeyFilter(lastNameEdit, [](QChar c) { return CharAllowed(c) && c != '@'; });
    InstallKeyFilter(emailEdit, CharAllowed);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(entryList, 0, 0, 1, 4);
    grid->addWidget(new QLabel("First name:"), 1, 0);
    grid->addWidget(firstNameEdit, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Last name:"), 2, 0);
    grid->addWidget(lastNameEdit, 2, 1, 1, 3);
    grid->addWidget(new QLabel("E-mail:"), 3, 0);
    grid->addWidget(emailEdit, 3, 1, 1, 3);
    grid->addWidget(newButton, 4, 0);
    grid->addWidget(addButton, 4, 1);
    grid->addWidget(updateButton, 4, 2);
    grid->addWidget(deleteButton, 4, 3);
    // setCheckState during filling also emits itemChanged; filling_ stops those programmatic ticks
    // from rebuilding the outgoing list.
    connect(entryList, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            onEntryChecked();
    });
    connect(entryList, &QListWidget::currentItemChanged, this, [this] {
        if (!filling_)
            onEntryChosen();
    });
    connect(entryList, &QListWidget::itemDoubleClicked, this, &AddressBook::onEntryDoubleClicked);
    connect(emailEdit, &QLineEdit::textChanged, this, &AddressBook::onEmailChanged);
    connect(newButton, &QPushButton::clicked, this, &AddressBook::onNewClicked);
    connect(addButton, &QPushButton::clicked, this, &AddressBook::onAddClicked);
    connect(updateButton, &QPushButton::clicked, this, &AddressBook::onUpdateClicked);
    connect(deleteButton, &QPushButton::clicked, this, &AddressBook::onDeleteClicked);
    return tab;
}

QWidget* AddressBook::buildGroupTab()
{
    auto* tab = new QWidget;
    groupBox = new QComboBox;
    clearGroupButton = new QPushButton("Clear");
    resetGroupButton = new QPushButton("Reset");
    deleteGroupButton = new QPushButton("Delete");
    memberList = new QListWidget;
    memberList->setSortingEnabled(true);
    groupNameEdit = limitedEdit();
    InstallKeyFilter(groupNameEdit, NameKeyAllowed);
    newGroupButton = new QPushButton("New");
    addGroupButton = new QPushButton("Add");
    updateGroupButton = new QPushButton("Update");
    auto* grid = new QGridLayout(tab);
    grid->addWidget(groupBox, 0, 0);
    grid->addWidget(clearGroupButton, 0, 1);
    grid->addWidget(resetGroupButton, 0, 2);
    grid->addWidget(deleteGroupButton, 0, 3);
    grid->addWidget(memberList, 1, 0, 1, 4);
    grid->addWidget(groupNameEdit, 2, 0);
    grid->addWidget(newGroupButton, 2, 1);
    grid->addWidget(addGroupButton, 2, 2);
    grid->addWidget(updateGroupButton, 2, 3);
    connect(groupBox, &QComboBox::activated, this, &AddressBook::onGroupChosen);
    connect(memberList, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            onMemberChecked();
    });
    connect(groupNameEdit, &QLineEdit::textEdited, this, &AddressBook::onGroupNameChanged);
    connect(clearGroupButton, &QPushButton::clicked, this, &AddressBook::onClearGroupClicked);
    connect(resetGroupButton, &QPushButton::clicked, this, &AddressBook::onResetGroupClicked);
    connect(deleteGroupButton, &QPushButton::clicked, this, &AddressBook::onDeleteGroupClicked);
    connect(newGroupButton, &QPushButton::clicked, this, &AddressBook::onNewGroupClicked);
    connect(addGroupButton, &QPushButton::clicked, this, &AddressBook::onAddGroupClicked);
    connect(updateGroupButton, &QPushButton::clicked, this, &AddressBook::onUpdateGroupClicked);
    return tab;
}

void AddressBook::showEvent(QShowEvent* event)
{
    // FormShow runs on every show, so the lists are rebuilt each time from the stored rows and the
    // list handed in.
    Form::showEvent(event);
    FormShow();
}

void AddressBook::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        helpButton->click();
        return;
    }
    Form::keyPressEvent(event);
}

// The order matters: groups are read before entries because GetEmailList lists groups from
// GroupList; SplitList matches against the filled entryList; CheckEmailList ticks what SplitList
// put in listOut_.
void AddressBook::FormShow()
{
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit, groupNameEdit})
        e->clear();
    for (QPushButton* b : {newButton, addButton, updateButton, deleteButton, newGroupButton, addGroupButton, updateGroupButton})
        b->setEnabled(false);
    GetGroupList();
    newGroupButton->setEnabled(GroupList.size() < MaxAddressGroups);
    GetEmailList();
    newButton->setEnabled(EmailList.size() < MaxAddressEntries);
    SplitList();
    CheckEmailList();
    ShowGroupMembers();
    previousTab_ = 0;
    // Signals are blocked so that returning to the first page does not run onPageChanged's
    // SelectGroup or SaveEmailValues while the dialog opens.
    pages->blockSignals(true);
    pages->setCurrentIndex(0);
    pages->blockSignals(false);
}

void AddressBook::GetGroupList()
{
    GroupList = ReadAddressGroups(FirstFreeGroup);
    groupBox->clear();
    QStringList names;
    for (const AddressGroup& g : GroupList)
        names += g.GroupName;
    names.sort();
    groupBox->addItems(names);
    // A name already typed in the group edit stays chosen if it is in the box; otherwise the first
    // sorted name is chosen, and the edit takes it.
    const int typed = groupBox->findText(groupNameEdit->text());
    groupBox->setCurrentIndex(typed >= 0 ? typed : 0);
    groupNameEdit->setText(groupBox->currentText());
    deleteGroupButton->setEnabled(!GroupList.isEmpty());
}

void AddressBook::FillEmailList()
{
    EmailList = ReadAddressEntries(FirstFreeSlot);
}

// The Select page lists only groups that have members, before the entries; each entry goes into
// both lists unticked, and sorting orders them.
void AddressBook::GetEmailList()
{
    filling_ = true;
    entryList->clear();
    memberList->clear();
    FillEmailList();
    for (const AddressGroup& g : GroupList) {
        if (MembersInGroup(g.GroupName))
            setCheck(new QListWidgetItem(GroupPrefix + g.GroupName, entryList), false);
    }
    for (const AddressEntry& e : EmailList) {
        setCheck(new QListWidgetItem(EntryItemText(e), entryList), false);
        setCheck(new QListWidgetItem(EntryItemText(e), memberList), false);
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
    listOut_.clear();
    AddressListKept.clear();
    // Items with an at sign are matched by address, others by full group text, both ignoring case;
    // a name lacking the '*' prefix gets GroupPrefix first.
    for (const QString& raw : AddressListItems(listIn_)) {
        QString item = raw.trimmed();
        bool known = false;
        if (item.contains('@')) {
            for (int i = 0; i < entryList->count() && !known; ++i)
                known = GetEmail(entryList->item(i)->text()).toLower() == item.toLower();
        } else {
            if (!item.startsWith('*'))
                item = GroupPrefix + item;
            for (int i = 0; i < entryList->count() && !known; ++i)
                known = entryList->item(i)->text().toLower() == item.toLower();
        }
        (known ? listOut_ : AddressListKept) += item + ";";
    }
}

void AddressBook::CheckEmailList()
{
    // Without the guard each tick would run onEntryChecked, rebuilding listOut_ while its items
    // are still being ticked.
    filling_ = true;
    for (const QString& raw : AddressListItems(listOut_)) {
        const QString item = raw.toLower();
        for (int i = entryList->count() - 1; i >= 0; --i) {
            QListWidgetItem* entry = entryList->item(i);
            const QString text = entry->text();
            // Group items compare by their whole text, entries by address alone; the first match
            // from the end is ticked.
            const QString key = text.startsWith('*') ? text.toLower() : GetEmail(text).toLower();
            if (key == item) {
                entry->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    filling_ = false;
}

void AddressBook::onEntryChecked()
{
    // listOut_ is rebuilt from scratch in list order, groups by their text and entries by address,
    // so it matches the ticks after each change.
    listOut_.clear();
    for (int i = 0; i < entryList->count(); ++i) {
        const QListWidgetItem* item = entryList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        listOut_ += (item->text().startsWith('*') ? item->text() : GetEmail(item->text())) + ";";
    }
}

void AddressBook::onEntryChosen()
{
    // Group items disable and clear the name and address edits and Delete; for entries the names
    // are found by the address in EmailList.
    const QListWidgetItem* item = entryList->currentItem();
    if (!item)
        return;
    const bool group = item->text().startsWith('*');
    for (QLineEdit* e : {firstNameEdit, lastNameEdit, emailEdit}) {
        e->setEnabled(!group);
        if (group)
            e->clear();
    }
    if (!group) {
        const QString address = GetEmail(item->text());
        emailEdit->setText(address);
        lastNameEdit->setText(GetLastName(address));
        firstNameEdit->setText(GetFirstName(address));
    }
    deleteButton->setEnabled(!group);
}

void AddressBook::onEntryDoubleClicked()
{
    SelectGroup();
    pages->setCurrentIndex(1);
}

// With a selected item, Update is enabled and Delete only while the edit still holds that item's
// address, ignoring case; with no selection only Add is offered.
void AddressBook::onEmailChanged()
{
    const QString text = emailEdit->text();
    if (text.isEmpty()) {
        for (QPushButton* b : {addButton, updateButton, deleteButton})
            b->setEnabled(false);
        return;
    }
    const QListWidgetItem* item = entryList->currentItem();
    if (item && item->isSelected()) {
        updateButton->setEnabled(true);
        deleteButton->setEnabled(text.compare(GetEmail(item->text()), Qt::CaseInsensitive) == 0);
    } else {
        addButton->setEnabled(true);
    }
}

// Leaving the Select page chooses the group for the other page; leaving the group page saves its
// edits; entering a page refreshes what it shows.
void AddressBook::onPageChanged(int index)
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

void AddressBook::onOkClicked()
{
    // Edits on the group page are saved as if it were left, because OK does not change the page.
    if (pages->currentIndex() == 1)
        SaveEmailValues();
    // Addresses and groups that the book does not know go back in front of the ticked ones.
    listOut_ = AddressListKept + listOut_;
    accept();
}

void AddressBook::onCancelClicked()
{
    reject();
}

void AddressBook::reject()
{
    // Ticks may have rebuilt listOut_, so it is set back to the incoming list before the dialog
    // closes.
    listOut_ = listIn_;
    Form::reject();
}
