/*
 * Tests of the rules that need no window: cleaning bullet groups out of stored rich text, the
 * single closing paragraph of a stored text, the play folder taken from the command line, the
 * backup reminder, the sample offer, the restored window top, and the list sort order. Each rule
 * is called directly with a table of cases, and its inputs are printed on failure.
 */
#include "editor/sequence_text_rules.h"
#include "editor/startup_rules.h"
#include "editor/sorted_box.h"
#include "test_support.h"

#include <gtest/gtest.h>

TEST(SequenceTextRules, BulletGroupsOfFontsZeroToTwentyAreRemoved)
{
    // Groups using fonts \f0 to \f20 are removed with their contents, and so is a lower-case
    // bullet and tab after \pard; a \f21 group is left as it is.
    const struct { QString source; QString expected; } cases[] = {
        {"{\\rtf1 {\\pntext\\f0\\'B7\\tab}\\pard\\'b7\\tab A\\par}", "{\\rtf1 \\pard A\\par}"},
        {"{\\pntext\\f20\\'B7\\tab}}", "}"},
        {"x{\\pntext\\f3\\'B7\\tab}\\pard y", "x\\pard y"},
        {"{\\pntext\\f21\\'B7\\tab}}", "{\\pntext\\f21\\'B7\\tab}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseBullets(c.source), c.expected) << c.source.toStdString();
}

TEST(SequenceTextRules, StoredTextEndsOnceWithTheClosingParagraph)
{
    // Two paragraph ends and trailing CRLFs must come out as one closing paragraph.
    const QString written = "{\\rtf1\\ansi Text\\par\r\n\\par\r\n}\r\n";
    const QString stored = TextForStore(written);
    EXPECT_TRUE(stored.endsWith(StoredTextEnding)) << stored.toStdString();
    EXPECT_EQ(stored.count("\\pard }"), 1);
    EXPECT_FALSE(stored.contains("\r\n\\par \\par"));
}

TEST(StartupRules, PlayRootFromTheLastWritableDashDFolder)
{
    const QString a = MakeTestDir("root-a");
    const QString b = MakeTestDir("root-b");
    const QString fallback = "/default/";
    // The last -d with an existing folder wins, and a trailing slash is added once; a missing or
    // empty value or a capital -D gives the fallback, and a later folder that does not exist
    // leaves the earlier one in force.
    const struct { QStringList arguments; QString expected; } cases[] = {
        {{"prog", "-d", a}, a + "/"},
        {{"prog", "-d", a + "/"}, a + "/"},
        {{"prog", "-d"}, fallback},
        {{"prog", "-D", a}, fallback},
        {{"prog", "-d", ""}, fallback},
        {{"prog", "-d", a, "-d", b}, b + "/"},
        {{"prog", "-d", a, "-d", "/nonexistent/folder"}, a + "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayRootFromArguments(c.arguments, fallback), c.expected) << c.arguments.join(' ').toStdString();
}

TEST(StartupRules, BackupReminderAndSampleOffer)
{
    // With the flag on, starts 25 and 50 are due, but 0 and 26 are not; with the flag off, nothing
    // is due.
    EXPECT_TRUE(BackupReminderDue(25, true));
    EXPECT_TRUE(BackupReminderDue(50, true));
    EXPECT_FALSE(BackupReminderDue(25, false));
    EXPECT_FALSE(BackupReminderDue(0, true));
    EXPECT_FALSE(BackupReminderDue(26, true));

    // The cases show that no offer is made without the file, that an empty store is offered at 5
    // starts but not at 6, and that 3 created with 2 starts is offered while 2 created with 2
    // starts is not.
    const struct { int created; bool empty; bool file; int starts; bool offered; } cases[] = {
        {4, false, true, 0, true},  {0, true, true, 5, true},   {0, true, true, 6, false},
        {3, false, true, 2, true},  {2, false, true, 2, false}, {4, true, false, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SampleOfferWanted(c.created, c.empty, c.file, c.starts), c.offered)
            << c.created << " " << c.empty << " " << c.file << " " << c.starts;
}

TEST(StartupRules, FormtopKeepsOnlyTopEdgesBelowTwenty)
{
    // A top below 20 is kept and a negative one becomes 0; a top of 200, or a false flag, gives no
    // top, and FormtopOfTop(300) stores 200 marked as not filled.
    EXPECT_EQ(RestoredTop(true, 10), 10);
    EXPECT_EQ(RestoredTop(true, -5), 0);
    EXPECT_EQ(RestoredTop(true, 200), std::nullopt);
    EXPECT_EQ(RestoredTop(false, 10), std::nullopt);
    EXPECT_TRUE(FormtopOfTop(15).Filled);
    EXPECT_EQ(FormtopOfTop(15).Number, 15);
    EXPECT_FALSE(FormtopOfTop(300).Filled);
    EXPECT_EQ(FormtopOfTop(300).Number, 200);
}

TEST(SortedBox, EntriesSortAsAListControlDoes)
{
    // The order ignores case: "drill" comes before "Formation" even though capitals sort first by
    // character code.
    EXPECT_EQ(SortedForList({"Play", "drill", "Formation"}), QStringList({"drill", "Formation", "Play"}));
    EXPECT_EQ(SortedForList({"cherry", "Banana", "apple"}), QStringList({"apple", "Banana", "cherry"}));
}
