/*
 * These tests check how undo steps are written to the undo table for one play, keyed by play type,
 * category and drill name. A step is identified by Sequence and Undonr, and its rows by Undosubnr
 * counting from 1. Parts are added with add(), then a Record* function is called and journal()
 * reads the whole table back in key order to compare with the expected rows. undoStep stands in
 * for an undo by marking every row of one step as a redo row.
 */
#include "data/undo_journal.h"

#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/selection.h"
#include "data1_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString T = "Offense";
const QString C = "Zone";
const QString N = "Play";

// One journal row as the tests look at it.
struct JournalRow {
    int Sequence;
    int Undonr;
    int Undosubnr;
    QString Action;
    QString Command;
    int Drawingnr;
    int Partnr;
    QString Type;
    // The defaulted comparison checks every field, which lets EXPECT_EQ compare whole lists of
    // rows.
    bool operator==(const JournalRow&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to print rows that do not match.
void PrintTo(const JournalRow& r, std::ostream* os)
{
    *os << r.Sequence << "/" << r.Undonr << "/" << r.Undosubnr << " " << r.Action.toStdString() << " '"
        << r.Command.toStdString() << "' d" << r.Drawingnr << " p" << r.Partnr << " " << r.Type.toStdString();
}

class UndoJournalTest : public Data1Fixture {
protected:
    // The journal in key order.
    static QList<JournalRow> journal()
    {
        QList<JournalRow> rows;
        // A cloned cursor walks the rows without moving the shared table's current record.
        auto copy = Datasets().undoTable.CloneCursor();
        // The clone is given the table's index so that rows come out in key order.
        copy->setIndexFieldNames(Datasets().undoTable.IndexFieldNames());
        for (copy->First(); !copy->Eof(); copy->Next())
            rows.append({copy->FieldByName("Sequence").AsInteger(), copy->FieldByName("Undonr").AsInteger(),
                         copy->FieldByName("Undosubnr").AsInteger(), copy->FieldByName("Action").AsString(),
                         copy->FieldByName("Command").AsString(), copy->FieldByName("Drawingnr").AsInteger(),
                         copy->FieldByName("Partnr").AsInteger(), copy->FieldByName("Type").AsString()});
        return rows;
    }
    static int add(int d, const QString& type, int graphicnr = 0)
    {
        // The geometry is always the same, and the return value is the new part's number. Parts
        // are numbered 1, 2, 3, and so on within a drawing.
        return AddPart(d, graphicnr, type, 10, 10, 20, 20, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
    }
    // Marks the rows of one step as undone.
    static void undoStep(int sequence, int undonr)
    {
        ClientDataSet& undo = Datasets().undoTable;
        // The loop stops at the first missing subnumber, so it relies on the rows of a step being
        // numbered 1, 2, 3 with no gaps.
        for (int sub = 1; undo.Locate("Playtype;Category;Drillname;Sequence;Undonr;Undosubnr",
                                      {T, C, N, sequence, undonr, sub});
             ++sub) {
            undo.Edit();
            undo.FieldByName("Action").setAsString(RedoAction);
            undo.Post();
        }
    }
};

TEST_F(UndoJournalTest, KindWords)
{
    // Matching is case-sensitive: "Goal" is a base but "goal" is a player, and "PASS" has no word
    // at all.
    const QList<std::pair<QString, QString>> cases = {
        {"pass", "line"},     {"ppass", "line"},   {"Ball", "ball"},      {"Ballf", "ball"},
        {"Circle", "player"}, {"Goal", "base"},    {"goal", "player"},    {"Pylon", "pylon"},
        {"Rack", "ball rack"}, {"Coach", "coach"}, {"Text", "text"},      {"ellipse", "ellipse"},
        {"poly", "polygoon"}, {"ppoly", "polygoon"}, {"Court", "court"},  {"PASS", ""},
    };
    for (const auto& [type, word] : cases)
        EXPECT_EQ(UndoKindWord(type), word) << type.toStdString();
}

TEST_F(UndoJournalTest, AddedLineIsOneStepWithItsChainAndStepsCountPerSequence)
{
    add(1, "Circle", 3);
    add(1, "pass");
    add(1, "pass");
    add(1, "ppass");
    RecordAddUndo(T, C, N, 1, 1);
    add(2, "Goal", 1);
    RecordAddUndo(T, C, N, 2, 2);
    add(1, "Rack", 1);
    RecordAddUndo(T, C, N, 1, 1);
    // A line's chain is recorded newest part first (4, 3, 2), and the circle before it is left
    // out. Undonr counts separately in each sequence: the rack is step 2 of sequence 1, while the
    // goal is step 1 of sequence 2.
    const QList<JournalRow> expected = {
        {1, 1, 1, "Undo", "Add line", 1, 4, "ppass"},
        {1, 1, 2, "Undo", "Add line", 1, 3, "pass"},
        {1, 1, 3, "Undo", "Add line", 1, 2, "pass"},
        {1, 2, 1, "Undo", "Add ball rack", 1, 5, "Rack"},
        {2, 1, 1, "Undo", "Add base", 2, 1, "Goal"},
    };
    EXPECT_EQ(journal(), expected);
    EXPECT_EQ(LastUndoNr(T, C, N, 1), 2);
    EXPECT_EQ(LastUndoNr("offense", "zone", "play", 2), 1);
    // A sequence with no steps gives 0.
    EXPECT_EQ(LastUndoNr(T, C, N, 3), 0);
}

TEST_F(UndoJournalTest, DeleteRecordsTheObjectAndItsChain)
{
    add(1, "ellipse");
    add(1, "poly");
    add(1, "poly");
    add(1, "ppoly");
    RecordDeleteUndo(T, C, N, "ellipse", 1, 1, 1);
    RecordDeleteUndo(T, C, N, "ppoly", 4, 1, 1);
    // Deleting the ppoly (part 4) also records its chain, parts 3 and 2, but not the ellipse, part
    // 1.
    const QList<JournalRow> expected = {
        {1, 1, 1, "Undo", "Delete ellipse", 1, 1, "ellipse"},
        {1, 2, 1, "Undo", "Delete polygoon", 1, 4, "ppoly"},
        {1, 2, 2, "Undo", "Delete polygoon", 1, 3, "poly"},
        {1, 2, 3, "Undo", "Delete polygoon", 1, 2, "poly"},
    };
    EXPECT_EQ(journal(), expected);
}

TEST_F(UndoJournalTest, SelectionStepsAndFlipTakesTheField)
{
    add(1, "Court", 2);
    add(1, "Circle", 1);
    add(1, "Circle", 2);
    add(1, "Ball", 1);
    SetPartSelected(1, 1, 1);
    SetPartSelected(1, 2, 1);
    // Only a selection value of 1 counts; part 3, with value 2, never appears.
    SetPartSelected(1, 3, 2); // handles not drawn yet: not recorded
    SetPartSelected(1, 4, 1);
    RecordSelectionUndo(T, C, N, "Mirror", 1, 1);
    RecordSelectionUndo(T, C, N, "Flip", 1, 1);
    SetPartSelected(1, 2, 0);
    SetPartSelected(1, 4, 0);
    // With no qualifying part, no step is written and no Undonr is used up, so the journal ends at
    // step 2.
    RecordSelectionUndo(T, C, N, "Delete selection", 1, 1); // nothing qualifies: no step
    // Mirror leaves out the court, part 1, but Flip includes it.
    const QList<JournalRow> expected = {
        {1, 1, 1, "Undo", "Mirror", 1, 2, "Circle"}, {1, 1, 2, "Undo", "Mirror", 1, 4, "Ball"},
        {1, 2, 1, "Undo", "Flip", 1, 1, "Court"},    {1, 2, 2, "Undo", "Flip", 1, 2, "Circle"},
        {1, 2, 3, "Undo", "Flip", 1, 4, "Ball"},
    };
    EXPECT_EQ(journal(), expected);
}

TEST_F(UndoJournalTest, NewStepAfterUndoReplacesTheRedoSteps)
{
    for (int i = 0; i < 5; ++i) {
        add(1, "Circle", i + 1);
        RecordAddUndo(T, C, N, 1, 1);
    }
    undoStep(1, 5);
    undoStep(1, 4);
    EXPECT_TRUE(HasRedo(T, C, N, 1));
    // After undoing steps 5 and 4, the next undo is step 3 and the next redo is step 4, the lowest
    // redo step.
    EXPECT_EQ(NextUndoNr(T, C, N, 1), 3);
    EXPECT_EQ(NextRedoNr(T, C, N, 1), 4);
    // Recording a new step deletes redo steps 4 and 5 first, and the new step takes number 4.
    RecordObjectUndo(T, C, N, 1, 1, 2, "Circle", "Change", "", 0);
    EXPECT_FALSE(HasRedo(T, C, N, 1));
    EXPECT_EQ(LastUndoNr(T, C, N, 1), 4);
    EXPECT_EQ(journal().last(), (JournalRow{1, 4, 1, "Undo", "Change player", 1, 2, "Circle"}));
    EXPECT_EQ(NextRedoNr(T, C, N, 1), 0);

    // A recorder that finds no part writes nothing but still drops the redo steps.
    undoStep(1, 4);
    // Part 99 does not exist.
    RecordObjectUndo(T, C, N, 1, 1, 99, "Circle", "Move", "", 0);
    EXPECT_EQ(LastUndoNr(T, C, N, 1), 3);
    EXPECT_FALSE(HasRedo(T, C, N, 1));
}

TEST_F(UndoJournalTest, VertexDragNumbersTheChainAsItWillBeAdded)
{
    add(1, "pass");  // 1
    add(1, "pass");  // 2
    add(1, "ppass"); // 3
    RecordAddUndo(T, C, N, 1, 1); // an older step naming parts 3, 2, 1
    // Circles are added until part 20 exists, so the three chain parts would be re-added as 21, 22
    // and 23.
    while (LastPartNr(1) < 20)
        add(1, "Circle", LastPartNr(1));
    RecordObjectUndo(T, C, N, 1, 1, 3, "ppass", "Move", "point", 3);
    const QList<JournalRow> expected = {
        {1, 1, 1, "Undo", "Add line", 1, 23, "ppass"}, {1, 1, 2, "Undo", "Add line", 1, 22, "pass"},
        {1, 1, 3, "Undo", "Add line", 1, 21, "pass"},  {1, 2, 1, "Undo", "Move line point", 1, 23, "ppass"},
        {1, 2, 2, "Undo", "Move line point", 1, 22, "pass"}, {1, 2, 3, "Undo", "Move line point", 1, 21, "pass"},
    };
    // Both the new Move step and the older Add step name the chain by the numbers it will get when
    // re-added (23, 22, 21), not by its current numbers 3, 2, 1.
    EXPECT_EQ(journal(), expected);
}

TEST_F(UndoJournalTest, CourtChangesAndClearingASequence)
{
    for (int k = 1; k <= 4; ++k) {
        // Sequence k uses drawing 10 + k, so the all-courts step has one row for each of drawings
        // 11 to 14.
        AddSequence(k, 10 + k, false);
        add(10 + k, "Court", 1);
    }
    RecordObjectUndo(T, C, N, 2, 12, 1, "Court", "Change", "Colors", 0);
    RecordAllCourtsUndo(T, C, N, 2);
    const QList<JournalRow> expected = {
        {2, 1, 1, "Undo", "Change court Colors", 12, 1, "Court"},
        {2, 2, 1, "Undo", "Change all courts colors", 11, 1, "Court"},
        {2, 2, 2, "Undo", "Change all courts colors", 12, 1, "Court"},
        {2, 2, 3, "Undo", "Change all courts colors", 13, 1, "Court"},
        {2, 2, 4, "Undo", "Change all courts colors", 14, 1, "Court"},
    };
    EXPECT_EQ(journal(), expected);
    // Clearing sequence 2 removes both of its steps, which are every row in the table.
    ClearSequenceUndo(T, C, N, 2);
    EXPECT_TRUE(journal().isEmpty());
}

} // namespace
