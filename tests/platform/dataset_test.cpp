/*
 * Exercises ClientDataSet as an in-memory table: field definitions with widths and required flags,
 * and the Append, Insert, Edit, Post, Cancel and Delete states. It also covers Locate, Condition
 * filters, key order through setIndexFieldNames, unique keys, field conversions, and cursors from
 * CloneCursor that share one set of rows. The fixture defines a seven-field parts table in SetUp,
 * and add posts one row through the table's own cursor. Most tests then check which rows a cursor
 * walks and which row stays current after a change.
 */
#include "platform/dataset.h"
#include "platform/errors.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A small part-like table: key fields, a 16-bit coordinate, a required name.
class DataSetTest : public ::testing::Test {
protected:
    // Runs before each TEST_F, so every test starts from an empty table with these definitions.
    // Drawingnr, Partnr and Name are required; Type holds 8 characters and Name 10.
    void SetUp() override
    {
        table.setName("Parts");
        table.CreateDataSet({{"Drawingnr", FieldType::Integer, 0, true},
                             {"Partnr", FieldType::Integer, 0, true},
                             {"Type", FieldType::Text, 8, false},
                             {"x1", FieldType::SmallInt, 0, false},
                             {"Name", FieldType::Text, 10, true},
                             {"Shown", FieldType::Boolean, 0, false},
                             {"Note", FieldType::Memo, 0, false}});
    }

    // Sets only the keys, Type and Name, leaving x1, Shown and Note empty. Post may raise
    // ProgramError, for instance on a repeated unique key, and tests rely on that.
    void add(int drawing, int part, const QString& type, const QString& name = "n")
    {
        table.Append();
        table.FieldByName("Drawingnr").setAsInteger(drawing);
        table.FieldByName("Partnr").setAsInteger(part);
        table.FieldByName("Type").setAsString(type);
        table.FieldByName("Name").setAsString(name);
        table.Post();
    }

    // The values of one field over a cursor, first to last.
    static QStringList column(ClientDataSet& cursor, const QString& field)
    {
        // Walks the given cursor itself and leaves it at Eof. Tests that need a current row
        // afterwards call Locate again.
        QStringList out;
        for (cursor.First(); !cursor.Eof(); cursor.Next())
            out << cursor.FieldByName(field).AsString();
        return out;
    }

    ClientDataSet table;
};

TEST_F(DataSetTest, TextLongerThanItsFieldIsCutMemoIsNot)
{
    const QString longText = "abcdefghijklmnop";
    table.Append();
    table.FieldByName("Drawingnr").setAsInteger(1);
    table.FieldByName("Partnr").setAsInteger(1);
    // Field names are looked up ignoring letter case, as "type" and "NAME" show.
    table.FieldByName("type").setAsString(longText);
    table.FieldByName("Name").setAsString(longText);
    table.FieldByName("Note").setAsString(longText + longText);
    table.Post();
    // Type is cut to its 8 characters and Name to its 10, while the memo keeps all 32.
    EXPECT_EQ(table.FieldByName("Type").AsString(), "abcdefgh");
    EXPECT_EQ(table.FieldByName("NAME").AsString(), "abcdefghij");
    EXPECT_EQ(table.FieldByName("Note").AsString(), longText + longText);
}

TEST_F(DataSetTest, SmallIntOutsideItsRangeRefusesTheRowAndAddsNone)
{
    // -32768 and 32767 are the 16-bit limits and are stored. 32768, -32769 and 40000 lie outside
    // and must be refused.
    const struct { qint64 value; bool stored; } cases[] = {
        {-32768, true}, {32767, true}, {0, true}, {32768, false}, {-32769, false}, {40000, false},
    };
    for (const auto& c : cases) {
        table.EmptyDataSet();
        table.Append();
        table.FieldByName("Drawingnr").setAsInteger(1);
        table.FieldByName("Partnr").setAsInteger(1);
        table.FieldByName("Name").setAsString("p");
        table.FieldByName("x1").setAsInteger(c.value);
        if (c.stored) {
            table.Post();
            EXPECT_EQ(table.FieldByName("x1").AsInteger(), c.value);
        } else {
            // The range is checked at Post, not when the value is set.
            EXPECT_THROW(table.Post(), ProgramError) << c.value;
        }
        // A refused Append adds no row and still returns the table to Browse.
        EXPECT_EQ(table.RecordCount(), c.stored ? 1 : 0) << c.value;
        EXPECT_EQ(table.state(), ClientDataSet::State::Browse);
    }
}

TEST_F(DataSetTest, RefusedEditLeavesTheRowAsItWas)
{
    add(1, 1, "Circle");
    table.Edit();
    // After the refused Post, x1 reads as null again, the value the row had before Edit.
    table.FieldByName("x1").setAsInteger(100000);
    EXPECT_THROW(table.Post(), ProgramError);
    EXPECT_TRUE(table.FieldByName("x1").IsNull());
    table.Edit();
    // An empty text counts as missing for the required Name, and the stored "n" remains.
    table.FieldByName("Name").setAsString("");
    EXPECT_THROW(table.Post(), ProgramError);
    EXPECT_EQ(table.FieldByName("Name").AsString(), "n");
}

TEST_F(DataSetTest, RequiredFieldsMustHoldAValue)
{
    table.Append();
    table.FieldByName("Drawingnr").setAsInteger(1);
    table.FieldByName("Partnr").setAsInteger(1);
    try {
        table.Post();
        FAIL() << "a row without its required Name was stored";
    } catch (const ProgramError& e) {
        // The message names the missing field.
        EXPECT_TRUE(e.message().contains("Name")) << e.message().toStdString();
    }
    table.Append();
    table.FieldByName("Drawingnr").setAsInteger(1);
    table.FieldByName("Name").setAsString("x");
    EXPECT_THROW(table.Post(), ProgramError); // Partnr missing
    // Neither refused Append left a row behind.
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(DataSetTest, LocateIgnoresCaseWhileFiltersCompareExactly)
{
    add(1, 1, "court");
    add(1, 2, "Court");
    add(2, 1, "Circle");

    // Locate compares ignoring case and stops at the first match in the current order, which here
    // is insertion order. So "COURT" lands on Partnr 1, "court".
    ASSERT_TRUE(table.Locate("type", {"COURT"}));
    EXPECT_EQ(table.FieldByName("Partnr").AsInteger(), 1); // the first in the table's order
    ASSERT_TRUE(table.Locate("Drawingnr;Type", {2, "circle"}));
    EXPECT_EQ(table.FieldByName("Type").AsString(), "Circle");

    // Filters compare exactly: only "Court" passes, and "COURT" matches no row, so the filtered
    // table is empty. A new filter applies at once while filtering is on.
    table.setFilter(Condition::Equal("Type", "Court"));
    table.setFiltered(true);
    EXPECT_EQ(column(table, "Partnr"), QStringList{"2"});
    table.setFilter(Condition::Equal("Type", "COURT"));
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(DataSetTest, LocateOfAMissingRowKeepsTheCurrentRow)
{
    add(1, 1, "Circle");
    add(1, 2, "Ball");
    ASSERT_TRUE(table.Locate("Type", {"ball"}));
    // A failed Locate keeps "Ball" current. Text that is not a number for an Integer field fails
    // without an exception.
    EXPECT_FALSE(table.Locate("Type", {"goal"}));
    EXPECT_FALSE(table.Locate("Drawingnr", {"not a number"}));
    EXPECT_EQ(table.FieldByName("Type").AsString(), "Ball");
}

TEST_F(DataSetTest, AQuoteInAFilterValueIsOnlyData)
{
    add(1, 1, "Text", "O'Neil");
    add(1, 2, "Text", "x'or'1'='1");
    add(1, 3, "Text", "Smith");
    // The quotes are compared as plain characters, so the value matches only its own row and never
    // acts as syntax.
    table.setFilter(Condition::Equal("Name", "x'or'1'='1"));
    table.setFiltered(true);
    EXPECT_EQ(column(table, "Partnr"), QStringList{"2"});
    table.setFilter(Condition::Equal("Name", "O'Neil") || Condition::Equal("Name", "Smith"));
    EXPECT_EQ(column(table, "Partnr"), (QStringList{"1", "3"}));
}

TEST_F(DataSetTest, FilterComparisonsFollowTheFieldType)
{
    add(1, 1, "pass");
    add(1, 2, "ppass");
    add(2, 3, "Court");
    table.Append();
    table.FieldByName("Drawingnr").setAsInteger(1);
    table.FieldByName("Partnr").setAsInteger(4);
    table.FieldByName("Name").setAsString("no type, no coordinate");
    table.Post();
    // First in insertion order is Partnr 1, so only that row gets x1 = 10.
    table.First();
    table.Edit();
    table.FieldByName("x1").setAsInteger(10);
    table.Post();

    // Drawingnr 1 given as text matches parts 1, 2 and 4. Greater and Less are strict, giving 2
    // and 3. Part 4's empty Type counts as "" for NotEqual and Equal. Only part 1 holds an x1, so
    // Less finds only it. The negation leaves part 3. "x" is no number and matches nothing. Custom
    // calls the lambda on each record.
    const struct { Condition condition; QStringList parts; } cases[] = {
        {Condition::Equal("Drawingnr", "1"), {"1", "2", "4"}},          // numbers given as text
        {Condition::Greater("Partnr", 1) && Condition::Less("Partnr", 4), {"2", "3"}},
        {Condition::NotEqual("Type", "Court"), {"1", "2", "4"}},        // an empty text is ""
        {Condition::Equal("Type", ""), {"4"}},
        {Condition::Less("x1", 100), {"1"}},                            // empty numbers match nothing
        {!Condition::Equal("Drawingnr", 1), {"3"}},
        {Condition::Equal("Drawingnr", "x"), {}},                       // no number: no match
        {Condition::Custom([](const Record& r) { return r.AsString("Type").startsWith("p"); }), {"1", "2"}},
    };
    table.setFiltered(true);
    for (const auto& c : cases) {
        table.setFilter(c.condition);
        EXPECT_EQ(column(table, "Partnr"), c.parts);
    }
    // A condition naming an unknown field is refused when it is set, not when rows are read.
    EXPECT_THROW(table.setFilter(Condition::Equal("Nofield", 1)), ProgramError);
}

TEST_F(DataSetTest, KeyOrderIgnoresCaseFirstAndKeepsTheCurrentRow)
{
    // Rows are added out of order, with "a" before "A", to show how ties are broken.
    add(2, 1, "b");
    add(1, 2, "B");
    add(1, 1, "a");
    add(1, 1, "A");
    // Finds the row "B" (Partnr 2, Drawingnr 1); it must stay current through the change of order.
    ASSERT_TRUE(table.Locate("Partnr;Drawingnr", {2, 1}));
    table.setIndexFieldNames("Drawingnr;Type");
    EXPECT_EQ(table.FieldByName("Type").AsString(), "B"); // still current
    // Within Drawingnr 1, case is ignored first and then "A" precedes "a", although "a" was added
    // first. "b" sorts last because its Drawingnr is 2.
    EXPECT_EQ(column(table, "Type"), (QStringList{"A", "a", "B", "b"}));
    // An empty key list returns to insertion order.
    table.setIndexFieldNames("");
    EXPECT_EQ(column(table, "Type"), (QStringList{"b", "B", "a", "A"}));
}

TEST_F(DataSetTest, ReadingCopySeesInsertionOrderAndLeavesTheTableAlone)
{
    add(2, 1, "second");
    add(1, 2, "first2");
    add(1, 1, "first1");
    table.setIndexFieldNames("Drawingnr;Partnr");
    table.setFilter(Condition::Equal("Drawingnr", 1));
    table.setFiltered(true);
    ASSERT_TRUE(table.Locate("Drawingnr;Partnr", {1, 2}));

    // The clone starts unfiltered, without a key and in insertion order. The table keeps its
    // filter, its order and its current row "first2".
    auto copy = table.CloneCursor();
    EXPECT_FALSE(copy->Filtered());
    EXPECT_EQ(copy->IndexFieldNames(), "");
    EXPECT_EQ(column(*copy, "Type"), (QStringList{"second", "first2", "first1"}));
    EXPECT_EQ(table.FieldByName("Type").AsString(), "first2");
    EXPECT_EQ(column(table, "Type"), (QStringList{"first1", "first2"}));

    // A row added through the table appears at the end of the copy's order.
    add(0, 9, "new");
    EXPECT_EQ(column(*copy, "Type"), (QStringList{"second", "first2", "first1", "new"}));
}

TEST_F(DataSetTest, CopiesOfATableWithACopyOrderSeeThatOrder)
{
    // Clones start in the copy order, while the table itself keeps insertion order.
    table.setCopyOrder("Drawingnr;Partnr");
    add(2, 1, "c");
    add(1, 2, "b");
    add(1, 1, "a");
    auto copy = table.CloneCursor();
    EXPECT_EQ(column(*copy, "Type"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(column(table, "Type"), (QStringList{"c", "b", "a"}));
}

TEST_F(DataSetTest, ChangesThroughOneCursorAreSeenByTheOthers)
{
    add(1, 1, "a");
    add(1, 2, "b");
    auto copy = table.CloneCursor();
    // Moves the clone to the second row; the edit made through it must show through the table.
    copy->Next();
    copy->Edit();
    copy->FieldByName("Type").setAsString("changed");
    copy->Post();
    ASSERT_TRUE(table.Locate("Partnr", {2}));
    EXPECT_EQ(table.FieldByName("Type").AsString(), "changed");
}

TEST_F(DataSetTest, ACopyWhoseCurrentRowIsDeletedMovesOnSafely)
{
    add(1, 1, "a");
    add(1, 2, "b");
    add(1, 3, "c");
    auto copy = table.CloneCursor();
    copy->Next(); // on "b"
    ASSERT_TRUE(table.Locate("Partnr", {2}));
    table.Delete();
    // After its current row is deleted, the clone moves to the row that followed, "c".
    EXPECT_EQ(copy->FieldByName("Type").AsString(), "c"); // the row that followed
    EXPECT_FALSE(copy->Eof());
    EXPECT_EQ(table.FieldByName("Type").AsString(), "c");

    ASSERT_TRUE(table.Locate("Partnr", {3}));
    table.Delete(); // the copy's current row, and the last one
    EXPECT_TRUE(copy->Eof());
    // With its current row gone and none after it, the clone is at Eof and its fields read the
    // last remaining row, "a".
    EXPECT_EQ(copy->FieldByName("Type").AsString(), "a");
    copy->Next();
    EXPECT_TRUE(copy->Eof());

    // Once all rows are gone, the clone's fields are null and Edit and Delete are refused.
    table.EmptyDataSet();
    EXPECT_TRUE(copy->IsEmpty());
    EXPECT_TRUE(copy->Eof());
    EXPECT_TRUE(copy->FieldByName("Type").IsNull());
    EXPECT_THROW(copy->Edit(), ProgramError);
    EXPECT_THROW(copy->Delete(), ProgramError);
}

TEST_F(DataSetTest, EditOfARowDeletedThroughAnotherCursorIsRefused)
{
    add(1, 1, "a");
    add(1, 2, "b");
    auto copy = table.CloneCursor();
    // The clone edits the first row, "a", which the table then deletes before the clone posts.
    copy->Edit();
    copy->FieldByName("Type").setAsString("late");
    table.First();
    table.Delete();
    // The Post is refused, the clone returns to Browse and the deletion stands.
    EXPECT_THROW(copy->Post(), ProgramError);
    EXPECT_EQ(copy->state(), ClientDataSet::State::Browse);
    EXPECT_EQ(column(table, "Type"), QStringList{"b"});
}

TEST_F(DataSetTest, DeleteLoopWithAFilterRemovesExactlyTheSelectedRows)
{
    // Odd i gives Drawingnr 1 (parts 1, 3, 5), even i gives 0 (parts 2, 4, 6).
    for (int i = 1; i <= 6; ++i)
        add(i % 2, i, "t");
    table.setFilter(Condition::Equal("Drawingnr", 1));
    table.setFiltered(true);
    table.First();
    // Each Delete under the filter moves to the next passing row, so the loop ends after exactly
    // three deletes.
    while (!table.Eof())
        table.Delete();
    table.setFiltered(false);
    EXPECT_EQ(column(table, "Partnr"), (QStringList{"2", "4", "6"}));
}

TEST_F(DataSetTest, AnEditThatLeavesTheFilterMovesToTheNextRow)
{
    add(1, 1, "a");
    add(1, 2, "b");
    add(1, 3, "c");
    table.setFilter(Condition::NotEqual("Type", "done"));
    table.setFiltered(true);
    table.First();
    // Setting Type to "done" takes the row out of the filter, so after Post the next passing row,
    // "b", becomes current.
    table.Edit();
    table.FieldByName("Type").setAsString("done");
    table.Post();
    EXPECT_EQ(table.FieldByName("Type").AsString(), "b");
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST_F(DataSetTest, MovingWhileInsertingStoresTheRowAndDeleteCancelsIt)
{
    add(1, 1, "a");
    // Moving with First while the appended row is pending stores it, as the count of 2 shows.
    table.Append();
    table.FieldByName("Drawingnr").setAsInteger(1);
    table.FieldByName("Partnr").setAsInteger(2);
    table.FieldByName("Name").setAsString("x");
    table.First();
    EXPECT_EQ(table.RecordCount(), 2);

    // Deleting during Insert discards the new row instead of removing a stored one.
    table.Insert();
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 2);
    // After that Delete the table is no longer editing, so setting a value is refused.
    EXPECT_THROW(table.FieldByName("Type").setAsString("x"), ProgramError); // not editing
}

TEST_F(DataSetTest, EditedKeyMovesTheRowInTheOrderAndItStaysCurrent)
{
    for (int i = 1; i <= 4; ++i)
        add(1, i, "t");
    // With key Partnr, changing 1 to 9 moves the row to the end. It stays current, so the next
    // step reaches Eof.
    table.setIndexFieldNames("Partnr");
    ASSERT_TRUE(table.Locate("Partnr", {1}));
    table.Edit();
    table.FieldByName("Partnr").setAsInteger(9);
    table.Post();
    EXPECT_EQ(table.FieldByName("Partnr").AsInteger(), 9);
    table.Next();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(column(table, "Partnr"), (QStringList{"2", "3", "4", "9"}));
}

TEST_F(DataSetTest, UniqueKeyRefusesAnExactRepeatOnly)
{
    // The unique key compares exactly, so "SNAP" is no repeat of "Snap", while Locate would match
    // them.
    table.setUniqueKey("Drawingnr;Type");
    add(1, 1, "Snap");
    add(1, 2, "SNAP");
    EXPECT_THROW(add(1, 3, "Snap"), ProgramError);
    EXPECT_EQ(table.RecordCount(), 2);
    table.First();
    table.Edit(); // storing a row unchanged is no repeat of itself
    table.Post();
}

TEST_F(DataSetTest, UniqueKeyFollowsChangedDeletedAndEarlierRows)
{
    add(1, 1, "Snap");
    add(1, 2, "Pass");
    table.setUniqueKey("Drawingnr;Type"); // rows stored before the key was set count too
    // "Pass" on Drawingnr 1 already exists, so this third row is refused.
    EXPECT_THROW(add(1, 3, "Pass"), ProgramError);
    ASSERT_TRUE(table.Locate("Partnr", {1}));
    table.Edit();
    table.FieldByName("Type").setAsString("Run");
    table.Post();
    add(1, 4, "Snap"); // the changed row left its old key free
    EXPECT_THROW(add(1, 5, "Run"), ProgramError);
    ASSERT_TRUE(table.Locate("Partnr", {2}));
    table.Edit();
    table.FieldByName("Type").setAsString("Run");
    // Changing part 2 to "Run" would repeat part 1's new key. The refused change leaves the order
    // Run (part 1), Pass (part 2), Snap (part 4).
    EXPECT_THROW(table.Post(), ProgramError);
    EXPECT_EQ(column(table, "Type"), (QStringList{"Run", "Pass", "Snap"})) << "a refused change leaves the row";
    ASSERT_TRUE(table.Locate("Partnr", {2}));
    table.Delete();
    add(1, 6, "Pass"); // a deleted row's key is free
    // Emptying the table also clears the stored keys, so "Run" is accepted again.
    table.EmptyDataSet();
    add(1, 7, "Run");
    EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(DataSetTest, FieldsConvertBetweenTheirForms)
{
    add(1, 1, "t");
    table.Edit();
    // "TRUE" is parsed into the Boolean, which reads back as "True". The memo stores -12 as text
    // and converts it back.
    table.FieldByName("Shown").setAsString("TRUE");
    table.FieldByName("Note").setAsInteger(-12);
    table.Post();
    EXPECT_TRUE(table.FieldByName("Shown").AsBoolean());
    EXPECT_EQ(table.FieldByName("Shown").AsString(), "True");
    EXPECT_EQ(table.FieldByName("Note").AsInteger(), -12);
    EXPECT_EQ(table.FieldByName("x1").AsInteger(), 0); // empty
    EXPECT_EQ(table.FieldByName("Drawingnr").AsVariant(), QVariant(1));
    // Text that is not a number raises FormatError on reading as well as on setting. An unknown
    // field name raises ProgramError, and Cancel drops the pending edit.
    EXPECT_THROW(table.FieldByName("Type").AsInteger(), FormatError);
    table.Edit();
    EXPECT_THROW(table.FieldByName("Partnr").setAsString("12a"), FormatError);
    EXPECT_THROW(table.FieldByName("nofield"), ProgramError);
    table.Cancel();
}

TEST(DataSetTimeStamp, IsKeptAsLocalTimeOfTheSameInstant)
{
    ClientDataSet table;
    table.CreateDataSet({{"TST", FieldType::TimeStamp}});
    // A UTC instant is stored. It reads back equal, since QDateTime equality compares instants,
    // but in local time. Its text is the local ISO form with milliseconds.
    const QDateTime utc(QDate(2024, 1, 31), QTime(13, 45, 7, 120), Qt::UTC);
    table.Append();
    table.FieldByName("TST").setAsDateTime(utc);
    table.Post();
    EXPECT_EQ(table.FieldByName("TST").AsDateTime(), utc);
    EXPECT_EQ(table.FieldByName("TST").AsDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(table.FieldByName("TST").AsString(), utc.toLocalTime().toString(Qt::ISODateWithMs));
    table.Edit();
    // The UTC ISO text parses to the same instant, which Locate also finds.
    table.FieldByName("TST").setAsString(utc.toString(Qt::ISODateWithMs));
    table.Post();
    EXPECT_EQ(table.FieldByName("TST").AsDateTime(), utc);
    EXPECT_TRUE(table.Locate("TST", {utc}));
}

TEST_F(DataSetTest, CannotRedefineATableThatHasCopies)
{
    auto copy = table.CloneCursor();
    // While a clone exists, any redefinition is refused, even an empty one.
    EXPECT_THROW(table.CreateDataSet({{"A", FieldType::Integer, 0, false}}), ProgramError);
    EXPECT_THROW(table.CreateDataSet({}), ProgramError);
    copy.reset();
    // With the clone gone, two names differing only in letter case are still refused.
    EXPECT_THROW(table.CreateDataSet({{"A", FieldType::Integer}, {"a", FieldType::Text, 5}}), ProgramError);
}

// The ordered search must find the same row as a plain scan, whatever the letter case.
TEST(DataSetLocate, OrderedSearchAgreesWithAScan)
{
    ClientDataSet ordered;
    ordered.CreateDataSet({{"Playtype", FieldType::Text, 25}, {"Category", FieldType::Text, 25},
                           {"Drillname", FieldType::Text, 50}, {"Nr", FieldType::Integer}});
    // A fixed seed makes the 400 rows the same on every run. The words mix letter case and include
    // "", so many rows tie when case is ignored.
    QRandomGenerator random(7);
    const QStringList words = {"a", "A", "b", "B", "ab", "Ab", "c", ""};
    for (int i = 0; i < 400; ++i) {
        ordered.Append();
        ordered.FieldByName("Playtype").setAsString(words[random.bounded(words.size())]);
        ordered.FieldByName("Category").setAsString(words[random.bounded(words.size())]);
        ordered.FieldByName("Drillname").setAsString(words[random.bounded(words.size())]);
        ordered.FieldByName("Nr").setAsInteger(i);
        ordered.Post();
    }
    ordered.setIndexFieldNames("Playtype;Category;Drillname");
    auto scanned = ordered.CloneCursor(); // ordered by a field no key begins with: a plain scan
    scanned->setIndexFieldNames("Nr");
    auto walked = ordered.CloneCursor();  // walked by hand in the same order as the table
    walked->setIndexFieldNames(ordered.IndexFieldNames());
    for (const QString& keys : {QString("Playtype"), QString("Category;Playtype"), QString("Playtype;Category;Drillname")}) {
        const QStringList names = keys.split(';');
        for (const QString& w1 : words)
            for (const QString& w2 : words) {
                // The first value is upper-cased, the second kept and the third fixed at "ab",
                // then cut to the number of keys. For example, "Category;Playtype" with "b" and
                // "A" gives {"B", "A"}.
                const QVariantList values = QVariantList{w1.toUpper(), w2, "ab"}.mid(0, names.size());
                int firstNr = -1;
                // The expected row is the first, in the table's order, whose fields all equal the
                // values ignoring case. Its Nr identifies it, and -1 means none.
                for (walked->First(); !walked->Eof() && firstNr < 0; walked->Next()) {
                    bool all = true;
                    for (int i = 0; i < names.size(); ++i)
                        all = all && walked->FieldByName(names[i]).AsString().compare(values[i].toString(), Qt::CaseInsensitive) == 0;
                    if (all)
                        firstNr = walked->FieldByName("Nr").AsInteger();
                }
                // The ordered Locate must agree on whether a row exists and land on that same
                // first row, even for "Category;Playtype", whose field order differs from the key.
                ASSERT_EQ(ordered.Locate(keys, values), firstNr >= 0) << keys.toStdString();
                if (firstNr >= 0) {
                    EXPECT_EQ(ordered.FieldByName("Nr").AsInteger(), firstNr) << keys.toStdString();
                }
                // The scanning clone is checked only on whether a row is found, since its order
                // differs.
                EXPECT_EQ(scanned->Locate(keys, values), firstNr >= 0) << keys.toStdString();
            }
    }
}

} // namespace
