/*
 * Checks the address-list helpers against settings written through WriteParam before each call
 * that reads them. CleanAddressList drops repeats ignoring case and ends each address with ";". A
 * "*" name is replaced by the addresses of the entries whose group bits include that group.
 * AddressListFault reports a fault prefixed by the field it belongs to.
 */
#include "data/data1_fixture.h"
#include "data/settings_store.h"
#include "output/mail_addresses.h"

namespace {

using MailAddressLists = Data1Fixture;

// An entry is the pair of rows "Befor" and "After" with the same number. The group bitmask is kept
// on the "Befor" row only, and the "After" row always gets 0.
void addEntry(int n, const QString& before, const QString& after, int groups)
{
    WriteParam("Befor" + QString::number(n), before, true, groups);
    WriteParam("After" + QString::number(n), after, true, 0);
}

} // namespace

TEST_F(MailAddressLists, RepeatsAreRemovedIgnoringCaseAndBlanksGo)
{
    EXPECT_EQ(CleanAddressList("a@b.com; A@B.COM; c@d.org"), "a@b.com;c@d.org;");
    EXPECT_EQ(removeDuplicates(""), "");
    EXPECT_EQ(removeDuplicates("x@y.z"), "x@y.z;");
}

TEST_F(MailAddressLists, GroupEntriesBecomeTheirMembers)
{
    // Group N stands for bit 1 << N, so Team (2) is 4 and Staff (3) is 8, as the entries below
    // use.
    WriteParam("Group2", "Team", true, 2);
    WriteParam("Group3", "Staff", true, 3);
    addEntry(0, "ann", "club.org", 4);      // bit 2
    addEntry(1, "bob", "club.org", 8 | 4);  // bits 2 and 3
    addEntry(2, "cy", "club.org", 8);       // bit 3
    // Its bits match Team, yet without an "After3" row this "Befor3" adds no address to either
    // list.
    WriteParam("Befor3", "gone", true, 4);  // no "After3": not an entry
    // "* team" matches "Team" ignoring case and becomes its members in entry order, followed by
    // the plain address.
    EXPECT_EQ(ExpandGroups("* team;x@y.org"), "ann@club.org;bob@club.org;x@y.org;");
    // Both groups name bob, but the repeat is removed, so he appears once.
    EXPECT_EQ(CleanAddressList("* Team; *Staff"), "ann@club.org;bob@club.org;cy@club.org;");
    // A name that is no group stays, and then is no address.
    EXPECT_EQ(CleanAddressList("* Nobody"), "*Nobody;");
    EXPECT_EQ(AddressListFault("*Nobody;", false, AddressField::To), "No @ found in e-mail address");
}

TEST_F(MailAddressLists, FaultsNameTheFieldAndThePart)
{
    const struct {
        QString list;
        bool empty;
        AddressField field;
        QString fault;
    } cases[] = {
        {"", true, AddressField::To, "No e-mail address"},
        {"a@b.org;", false, AddressField::To, ""},
        {"a@b.org;bad;", false, AddressField::To, "No @ found in e-mail address"},
        {"bad;", false, AddressField::Cc, "No @ found in CC:e-mail address"},
        {"-a@b.org;", false, AddressField::To, "E-mail address before a @ is not correct: First character is invalid"},
        {"a@borg;", false, AddressField::Cc, "CC:E-mail address after a @ is not correct: No . found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(AddressListFault(c.list, c.empty, c.field), c.fault);
    }
}
