/*
 * Tests of the address-book dialog against the settings store: item texts and address extraction,
 * reuse of a freed slot, refusal of bad, repeated or surplus addresses, group naming and
 * membership, and the list the dialog hands back on OK or Cancel. The fixture writes each entry as
 * four settings rows of one slot (First, Last, Befor, After), where Befor holds the part of the
 * address before @ and After the domain. It then opens the dialog on an incoming list and fills
 * entries through the same clicks a user makes. ScriptedMessages collects the texts shown, and in
 * one test it also supplies the mrYes answer to the delete question.
 */
#include "data/data1_fixture.h"
#include "data/settings_store.h"
#include "output/address_book.h"
#include "output/settings_row.h"
#include "test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

class AddressBookTest : public Data1Fixture {
protected:
    // Writes slots 0 to count-1, so slot n gets first name "P"+n, no last name and the address
    // "p"+n+"@club.org". A second call starts again at slot 0, so addEntries(MaxAddressEntries)
    // after addEntries(2) rewrites the first two slots and fills the rest.
    void addEntries(int count)
    {
        for (int n = 0; n < count; ++n) {
            WriteParam("First" + QString::number(n), "P" + QString::number(n), true, 0);
            WriteParam("Last" + QString::number(n), "", true, 0);
            WriteParam("Befor" + QString::number(n), "p" + QString::number(n), true, 0);
            WriteParam("After" + QString::number(n), "club.org", true, 0);
        }
    }
    // Hands the incoming address list, empty by default, to the dialog before showing it; the
    // tests look at the lists only after this call.
    void open(const QString& incoming = QString())
    {
        book.setAddressList(incoming);
        book.show();
    }
    // Fills the fields of a new entry; nothing is stored until the caller clicks Add.
    void typeEntry(const QString& first, const QString& last, const QString& address)
    {
        book.onNewClicked();
        book.firstNameEdit->setText(first);
        book.lastNameEdit->setText(last);
        book.emailEdit->setText(address);
    }
    // Gives the first item with exactly this text or null, so EXPECT_TRUE and EXPECT_FALSE on it
    // test whether the item is present.
    QListWidgetItem* item(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    AddressBook book;
};

} // namespace

// Empty name parts are left out together with their separator, and GetEmail yields the trailing
// address; a group item such as "* Team" gives an empty address.
TEST_F(AddressBookTest, ItemTextsAndTheirAddresses)
{
    EXPECT_EQ(EntryItemText({"Ann", "Lee", "ann@club.org", 0}), "Ann Lee, ann@club.org");
    EXPECT_EQ(EntryItemText({"", "Lee", "ann@club.org", 0}), "Lee, ann@club.org");
    EXPECT_EQ(EntryItemText({"", "", "ann@club.org", 0}), "ann@club.org");
    EXPECT_EQ(GetEmail("Lee, Ann, ann@club.org"), "ann@club.org");
    EXPECT_EQ(GetEmail("* Team"), "");
}

// Deleting p3's entry empties slot 3, so the new entry goes there rather than to the free slot 10.
// Its address is split at @ into Befor3 "new" and After3 "club.org".
TEST_F(AddressBookTest, NewEntryTakesTheLowestFreeSlot)
{
    addEntries(10);
    ScriptedMessages answers({mrYes});
    open();
    book.emailEdit->setText("p3@club.org");
    book.onDeleteClicked();
    EXPECT_FALSE(ReadSettingsRow("After3").filled);
    typeEntry("New", "Person", "new@club.org");
    book.onAddClicked();
    EXPECT_EQ(ReadSettingsRow("First3").text, "New");
    EXPECT_EQ(ReadSettingsRow("Last3").text, "Person");
    EXPECT_EQ(ReadSettingsRow("Befor3").text, "new");
    EXPECT_EQ(ReadSettingsRow("After3").text, "club.org");
    EXPECT_TRUE(item(book.entryList, "New Person, new@club.org"));
}

TEST_F(AddressBookTest, BadOrRepeatedAddressesAndAFullBookAreRefused)
{
    addEntries(2);
    ScriptedMessages messages;
    open();
    typeEntry("", "", "P1@CLUB.org");
    book.onAddClicked();
    typeEntry("", "", "-x@club.org");
    book.onAddClicked();
    EXPECT_EQ(messages.texts(), QStringList({"E-mail address:\rP1@CLUB.org\ralready exists.",
                                             "E-mail address before @ is not correct:\rFirst character is invalid"}));
    EXPECT_FALSE(ReadSettingsRow("After2").filled);

    book.hide();
    addEntries(MaxAddressEntries);
    open();
    EXPECT_FALSE(book.newButton->isEnabled());
    typeEntry("", "", "one.more@club.org");
    book.onAddClicked();
    EXPECT_TRUE(messages.texts().last().startsWith("The address book is full"));
    EXPECT_EQ(book.EmailList.size(), MaxAddressEntries);
}

// "TEAM" is stored as "Team" in the first free group row, Group5, with colour 5. GetGroupValue
// finds it by a name of any case and gives 32, which is 1 << 5. Ticking P1 as a member stores that
// bit as the colour of Befor1, and renaming the group keeps the bit, so the members stay.
TEST_F(AddressBookTest, GroupsAreCapitalisedUniqueAndKeepTheirMembersWhenRenamed)
{
    addEntries(2);
    for (int g = 0; g < 5; ++g)
        WriteParam("Group" + QString::number(g), "G" + QString::number(g), true, g);
    ScriptedMessages messages;
    open();
    book.pages->setCurrentIndex(1);
    book.onNewGroupClicked();
    book.groupNameEdit->setText("TEAM");
    book.onAddGroupClicked();
    EXPECT_EQ(ReadSettingsRow("Group5").text, "Team");
    EXPECT_EQ(ReadSettingsRow("Group5").color, 5);
    EXPECT_EQ(book.GetGroupValue("team"), 32u);
    // Without members the group has no item to tick.
    EXPECT_FALSE(item(book.entryList, "* Team"));

    book.onNewGroupClicked();
    book.groupNameEdit->setText("team");
    book.onAddGroupClicked();
    EXPECT_EQ(messages.texts(), QStringList({"Group Team already exists."}));

    item(book.memberList, "P1, p1@club.org")->setCheckState(Qt::Checked);
    book.pages->setCurrentIndex(0);
    EXPECT_EQ(ReadSettingsRow("Befor1").color, 32);
    EXPECT_TRUE(item(book.entryList, "* Team"));

    book.pages->setCurrentIndex(1);
    book.groupBox->setCurrentIndex(book.groupBox->findText("Team"));
    book.groupNameEdit->setText("Squad");
    book.onUpdateGroupClicked();
    EXPECT_EQ(ReadSettingsRow("Group5").text, "Squad");
    EXPECT_EQ(ReadSettingsRow("Befor1").color, 32);
    EXPECT_TRUE(book.MembersInGroup("squad"));
}

// An incoming address that is not in the book comes back ahead of the book's entries, which follow
// in list order (p0 before p1) whatever order they were ticked in. Cancel returns the incoming
// list unchanged.
TEST_F(AddressBookTest, UnknownItemsComeBackFirstAndCancelGivesTheListBack)
{
    addEntries(2);
    open("x@unknown.org;p1@club.org;");
    EXPECT_EQ(item(book.entryList, "P1, p1@club.org")->checkState(), Qt::Checked);
    item(book.entryList, "P0, p0@club.org")->setCheckState(Qt::Checked);
    book.onOkClicked();
    EXPECT_EQ(book.addressList(), "x@unknown.org;p0@club.org;p1@club.org;");

    open("x@unknown.org;p1@club.org;");
    item(book.entryList, "P0, p0@club.org")->setCheckState(Qt::Checked);
    book.onCancelClicked();
    EXPECT_EQ(book.addressList(), "x@unknown.org;p1@club.org;");
}
