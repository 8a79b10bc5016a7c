/*
 * Tests the play and sequence access routines on the fixture's datasets, including which of them
 * move the play table's current row. They cover listing play types, categories and names, locating
 * a play, reading or writing its info, and the sequence helpers. addPlay appends a play with a
 * known intro and date so tests can see those fields left alone. currentPlayName reads the current
 * row.
 */
#include "data/play_access.h"
#include "data1_fixture.h"

namespace {

class PlayAccess : public Data1Fixture {
protected:
    // Sets only the key fields, Quality, Intro and Credate; every other field keeps what Append
    // gives it.
    static void addPlay(const QString& type, const QString& category, const QString& name, int quality = 0)
    {
        ClientDataSet& plays = Datasets().playTable;
        plays.Append();
        plays.FieldByName("Playtype").setAsString(type);
        plays.FieldByName("Category").setAsString(category);
        plays.FieldByName("Drillname").setAsString(name);
        plays.FieldByName("Quality").setAsInteger(quality);
        plays.FieldByName("Intro").setAsString("intro of " + name);
        plays.FieldByName("Credate").setAsString("1-1-2020");
        plays.Post();
    }

    static QString currentPlayName() { return Datasets().playTable.FieldByName("Drillname").AsString(); }
};

TEST_F(PlayAccess, ListPlayTypesPutsFormationLast)
{
    addPlay("Offense", "A", "p1");
    addPlay("Formation", "F", "f1");
    addPlay("Defense", "D", "d1");
    addPlay("Offense", "B", "p2");
    QStringList list{"stale"};
    // The list is cleared first, so "stale" is gone. Types come distinct in table order, with
    // "Formation" moved to the end.
    ListPlayTypes(list);
    EXPECT_EQ(list, (QStringList{"Offense", "Defense", "Formation"})); // order of adding
    // Under the key order Defense sorts before Offense, and Formation still goes last.
    Datasets().playTable.setIndexFieldNames(PlayKeyOrder);
    ListPlayTypes(list);
    EXPECT_EQ(list, (QStringList{"Defense", "Offense", "Formation"}));
}

TEST_F(PlayAccess, ListPlayTypesWithoutFormationEndsWithTheLastKeyAndKeepsTheCurrentRow)
{
    addPlay("Zone", "A", "z");
    addPlay("offense", "A", "same");
    addPlay("Offense", "A", "same");
    Datasets().playTable.setIndexFieldNames(PlayKeyOrder);
    // PlayExists matches regardless of case and makes the found row current; ListPlayTypes below
    // leaves it there.
    ASSERT_TRUE(PlayExists("zone", "a", "Z"));
    QStringList list;
    ListPlayTypes(list);
    EXPECT_EQ(list, (QStringList{"Offense", "offense", "Zone"})); // distinct by exact comparison
    EXPECT_EQ(currentPlayName(), "z");
}

// ListCategories and ListPlayNames match play type and category exactly and give distinct values
// in row order. PlayExists ignores case and moves the current row only when it finds a play.
TEST_F(PlayAccess, ListsCompareCaseWhilePlayExistsDoesNot)
{
    addPlay("Offense", "A", "B");
    addPlay("Offense", "Zone", "Pick");
    addPlay("Offense", "A", "Cut");
    addPlay("Offense", "A", "Another");
    QStringList list;
    ListCategories(list, "offense");
    EXPECT_TRUE(list.isEmpty());
    ListCategories(list, "Offense");
    EXPECT_EQ(list, (QStringList{"A", "Zone"}));
    ListPlayNames(list, "Offense", "a");
    EXPECT_TRUE(list.isEmpty());
    ListPlayNames(list, "Offense", "A");
    EXPECT_EQ(list, (QStringList{"B", "Cut", "Another"}));

    EXPECT_TRUE(PlayExists("offense", "a", "b"));
    EXPECT_EQ(currentPlayName(), "B");
    EXPECT_FALSE(PlayExists("offense", "a", "x"));
    EXPECT_EQ(currentPlayName(), "B");
}

TEST_F(PlayAccess, ReadPlayInfoFillsOnlyItsFieldsAndLeavesTheTableAlone)
{
    addPlay("Offense", "A", "First", 1);
    addPlay("Offense", "A", "Second", 7);
    Datasets().playTable.First();

    PlayInfo_type info;
    info.Intro = "caller's intro";
    info.Credate = "caller's date";
    info.Quality = 99;
    PlayInfo_type unchanged = info;
    // With no matching play, ReadPlayInfo leaves the record as it was.
    ReadPlayInfo("Offense", "A", "Missing", unchanged);
    EXPECT_EQ(unchanged.Quality, 99);
    EXPECT_EQ(unchanged.Intro, "caller's intro");

    // The lookup ignores case, and the key fields take the stored spelling. Intro and Credate are
    // not read, so the caller's values stay, and the table stays on its first row.
    ReadPlayInfo("OFFENSE", "a", "second", info);
    EXPECT_EQ(info.Playtype, "Offense");
    EXPECT_EQ(info.Category, "A");
    EXPECT_EQ(info.Drillname, "Second");
    EXPECT_EQ(info.Quality, 7);
    EXPECT_EQ(info.Intro, "caller's intro");
    EXPECT_EQ(info.Credate, "caller's date");
    EXPECT_EQ(currentPlayName(), "First");
}

TEST_F(PlayAccess, WritePlayInfoKeepsTheStoredKeyAndTheOtherFields)
{
    addPlay("Offense", "Zone", "Pick");
    PlayInfo_type info;
    info.Quality = 3;
    info.Nrplayers = 5;
    info.Subcat2 = "s2";
    info.Createdby = "coach";
    info.Intro = "not written";
    info.Credate = "not written";
    // An existing play is found regardless of case and keeps its stored key. Only the info fields
    // other than Intro and Credate are written.
    WritePlayInfo("offense", "zone", "pick", info);

    ClientDataSet& plays = Datasets().playTable;
    EXPECT_EQ(plays.RecordCount(), 1);
    EXPECT_EQ(plays.FieldByName("Playtype").AsString(), "Offense");
    EXPECT_EQ(plays.FieldByName("Drillname").AsString(), "Pick");
    EXPECT_EQ(plays.FieldByName("Quality").AsInteger(), 3);
    EXPECT_EQ(plays.FieldByName("Nrplayers").AsInteger(), 5);
    EXPECT_EQ(plays.FieldByName("Subcat2").AsString(), "s2");
    EXPECT_EQ(plays.FieldByName("Createdby").AsString(), "coach");
    EXPECT_EQ(plays.FieldByName("Intro").AsString(), "intro of Pick");
    EXPECT_EQ(plays.FieldByName("Credate").AsString(), "1-1-2020");

    // An unknown key appends a new row with that key, leaving Intro null and Playnr 0.
    WritePlayInfo("Defense", "Man", "New", info);
    EXPECT_EQ(plays.RecordCount(), 2);
    EXPECT_EQ(plays.FieldByName("Drillname").AsString(), "New");
    EXPECT_EQ(plays.FieldByName("Quality").AsInteger(), 3);
    EXPECT_TRUE(plays.FieldByName("Intro").IsNull());
    EXPECT_EQ(plays.FieldByName("Playnr").AsInteger(), 0);
}

// AddSequence takes sequence, drawing and animation-only flag, and ignores a sequence number
// already present. Readers of a missing sequence give 0, false or an empty text.
TEST_F(PlayAccess, SequenceRoutines)
{
    EXPECT_EQ(MaxDrawingNr(), 0);
    AddSequence(1, 1, false);
    AddSequence(3, 7, true);
    AddSequence(2, 4, false);
    AddSequence(3, 9, false); // exists: nothing changes
    EXPECT_EQ(SequenceCount(), 3);
    EXPECT_EQ(DrawingOfSequence(3), 7);
    EXPECT_TRUE(SequenceAnimationOnly(3));
    EXPECT_EQ(DrawingOfSequence(5), 0);
    EXPECT_FALSE(SequenceAnimationOnly(5));
    EXPECT_EQ(SequenceText(5), "");
    // MaxDrawingNr is the highest drawing, 7. ShownSequenceCount counts the sequences not marked
    // animation only.
    EXPECT_EQ(MaxDrawingNr(), 7);
    EXPECT_EQ(ShownSequenceCount(), 2);

    // Added order is 1, 3, 2: the first two rows hold one shown sequence.
    const int shown[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {10, 2}};
    // ShownSequenceNumber counts shown rows among the first n in table order, so 10 gives the
    // total of 2.
    for (const auto& s : shown)
        EXPECT_EQ(ShownSequenceNumber(s[0]), s[1]) << s[0];

    ClientDataSet& sequences = Datasets().sequenceTable;
    ASSERT_TRUE(sequences.Locate("Sequence", {2}));
    sequences.Edit();
    sequences.FieldByName("Text").setAsString("text 2");
    sequences.FieldByName("Focus").setAsString("focus 2");
    sequences.FieldByName("Extra2").setAsString("extra 2");
    sequences.Post();
    sequences.First();
    EXPECT_EQ(SequenceText(2), "text 2");
    EXPECT_EQ(SequenceFocus(2), "focus 2");
    EXPECT_EQ(SequenceExtra2(2), "extra 2");
    EXPECT_EQ(sequences.FieldByName("Sequence").AsInteger(), 1); // readers leave the table alone

    // Setting or deleting sequence 8, which does not exist, changes nothing.
    SetSequenceAnimationOnly(2, true);
    SetSequenceAnimationOnly(8, true);
    EXPECT_EQ(ShownSequenceCount(), 1);
    DeleteSequence(3);
    DeleteSequence(8);
    EXPECT_EQ(SequenceCount(), 2);
    EXPECT_EQ(MaxDrawingNr(), 4);
}

// Both tables are emptied although filters hid some of their rows, and ClearUndoJournal empties
// the undo table.
TEST_F(PlayAccess, ClearingIgnoresFilters)
{
    AddSequence(1, 1, false);
    AddSequence(2, 2, true);
    ClientDataSet& parts = Datasets().partTable;
    for (int i = 1; i <= 3; ++i) {
        parts.Append();
        parts.FieldByName("Drawingnr").setAsInteger(i);
        parts.FieldByName("Partnr").setAsInteger(1);
        parts.Post();
    }
    parts.setFilter(Condition::Equal("Drawingnr", 2));
    parts.setFiltered(true);
    Datasets().sequenceTable.setFilter(Condition::Equal("Animationonly", true));
    Datasets().sequenceTable.setFiltered(true);
    ClearSequencesAndParts();
    EXPECT_EQ(SequenceCount(), 0);
    EXPECT_TRUE(parts.CloneCursor()->IsEmpty());

    ClientDataSet& undo = Datasets().undoTable;
    undo.Append();
    undo.FieldByName("Drawingnr").setAsInteger(1);
    undo.FieldByName("Partnr").setAsInteger(1);
    undo.Post();
    ClearUndoJournal();
    EXPECT_TRUE(undo.IsEmpty());
}

} // namespace
