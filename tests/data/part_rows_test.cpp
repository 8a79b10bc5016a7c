/*
 * Exercises the part-row routines on the fixture's datasets and program state: part numbering,
 * zoom scaling, chain deletion, tag numbering across sequences, court colours and the swf object
 * rows. The helper add fills AddPart's long argument list with a 10 by 10 box and zeros.
 * partNumbers lists one drawing's part numbers in row order, so tests can check which rows a
 * routine left behind.
 */
#include "data/part_rows.h"

#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data1_fixture.h"

#include <gtest/gtest.h>

namespace {

class PartRowsTest : public Data1Fixture {
protected:
    // Adds a part of the type at (x, y) with the tag and returns its part number.
    static int add(int d, const QString& type, int graphicnr = 0, int tag = 0, int x = 0, int y = 0)
    {
        return AddPart(d, graphicnr, type, x, y, x + 10, y + 10, 0, 0, 0, 0, -1, tag, 0, 0, "", "", "", "");
    }
    static QList<int> partNumbers(int d)
    {
        QList<int> numbers;
        // A cloned cursor collects the rows without moving the part table's own current row.
        auto rows = Datasets().partTable.CloneCursor();
        for (; !rows->Eof(); rows->Next())
            if (rows->FieldByName("Drawingnr").AsInteger() == d)
                numbers.append(rows->FieldByName("Partnr").AsInteger());
        return numbers;
    }
};

TEST_F(PartRowsTest, AddPartNumbersFromOneAndGivesTheNumber)
{
    // Numbers count per drawing from 1: drawing 2's first part is 1 although drawing 1 already
    // holds two.
    EXPECT_EQ(add(1, "Circle", 3), 1);
    EXPECT_EQ(add(1, "Circle", 4), 2);
    EXPECT_EQ(add(2, "Ball", 1), 1);
    // LastPartNr gives the highest part number of a drawing and 0 for a drawing without parts.
    EXPECT_EQ(LastPartNr(1), 2);
    EXPECT_EQ(LastPartNr(9), 0);
}

// AddPart halves all four corners at zoom 2, so 201 becomes 100.5 and is stored as 100. Updating
// the Circle keeps x2 and y2 as given. Updated as a "pass", the row is halved again in all four,
// so 40 and 120 become 20 and 60.
TEST_F(PartRowsTest, AddAndUpdateDivideByZoomButKeepSymbolSize)
{
    State().zoomFactor = 2.0;
    AddPart(1, 3, "Circle", 201, 100, 50, 100, 0, 0, 0, 0, -1, 1, 4000, 0, "", "", "", "");
    PartFields p;
    ASSERT_TRUE(ReadPart(1, 1, p));
    EXPECT_EQ(p.x1, 100); // 100.5 goes to the even neighbour
    EXPECT_EQ(p.y1, 50);
    EXPECT_EQ(p.y2, 50); // AddPart divides all four

    UpdatePart(1, 1, 3, "Circle", 80, 60, 40, 120, 0, 0, 0, 0, -1, 1, 4000, 0, "", "", "", "");
    ReadPart(1, 1, p);
    EXPECT_EQ(p.x1, 40);
    EXPECT_EQ(p.y1, 30);
    EXPECT_EQ(p.x2, 40);
    EXPECT_EQ(p.y2, 120); // the size percent stays unscaled

    UpdatePart(1, 1, 0, "pass", 80, 60, 40, 120, 0, 0, 0, 0, -1, 1, 6000, 0, "", "", "", "");
    ReadPart(1, 1, p);
    EXPECT_EQ(p.x2, 20);
    EXPECT_EQ(p.y2, 60);
}

TEST_F(PartRowsTest, ReadPartOfMissingPartLeavesRecord)
{
    PartFields p;
    p.Type = "kept";
    p.x1 = 7;
    EXPECT_FALSE(ReadPart(1, 5, p));
    EXPECT_EQ(p.Type, "kept");
    EXPECT_EQ(p.x1, 7);
}

// Deleting from a line part walks back over the "pass" parts before it and stops at the previous
// "ppass". A Circle goes alone, and the remaining parts keep their numbers.
TEST_F(PartRowsTest, DeleteDrawingObjectWalksBackItsChainOnly)
{
    for (const char* type : {"pass", "pass", "ppass", "pass", "ppass"})
        add(1, type);
    // Parts 1 to 5 are pass, pass, ppass, pass, ppass, so starting at 5 removes 5 and 4 and keeps
    // the ppass at 3.
    DeleteDrawingObject(1, 5, "ppass");
    EXPECT_EQ(partNumbers(1), (QList<int>{1, 2, 3}));

    add(1, "Circle", 3); // part 4 again
    add(1, "Circle", 3);
    DeleteDrawingObject(1, 4, "Circle");
    EXPECT_EQ(partNumbers(1), (QList<int>{1, 2, 3, 5}));

    // From 3 the walk removes 3 and the two passes before it, leaving only the Circle at 5.
    DeleteDrawingObject(1, 3, "ppass");
    EXPECT_EQ(partNumbers(1), (QList<int>{5}));
}

// NewTagNr returns the tag of the first part of the previous sequence with that type and graphic
// that has no counterpart in the given sequence. Otherwise it returns 12, one above the highest
// tag used here, 11.
TEST_F(PartRowsTest, NewTagNrContinuesFirstUnmatchedObjectOfPreviousSequence)
{
    AddSequence(1, 1, false);
    AddSequence(2, 2, false);
    add(1, "Circle", 3, 4);
    add(1, "Circle", 3, 9);
    add(1, "Circle", 5, 11);
    add(2, "Circle", 3, 4);
    EXPECT_EQ(NewTagNr("Circle", 3, 2), 9);
    EXPECT_EQ(NewTagNr("Circle", 5, 2), 11);
    EXPECT_EQ(NewTagNr("circle", 5, 2), 12); // types compare exactly
    // Sequence 1 has no sequence before it, so only the new number is left.
    EXPECT_EQ(NewTagNr("Circle", 3, 1), 12);
    add(2, "Circle", 3, 9);
    EXPECT_EQ(NewTagNr("Circle", 3, 2), 12);
}

// Each zero colour slot of the court falls back to the default of that slot, so slot 1 takes 12.
// Only the Color members of the record change.
TEST_F(PartRowsTest, CourtColorsFallBackToDefaultsSlotBySlot)
{
    State().colours.defaultField[0].Color = 11;
    State().colours.defaultField[1].Color = 12;
    State().colours.defaultField[2].Color = 13;
    State().colours.defaultField[3].Color = 14;
    AddPart(1, 2, "Court", 0, 0, 369, 465, 101, 0, 103, 104, -1, 0, 0, 0, "", "", "", "");
    Fieldtype colours;
    colours[1].Text = "kept";
    GetCourtColors(1, colours);
    EXPECT_EQ(colours[0].Color, 101);
    EXPECT_EQ(colours[1].Color, 12);
    EXPECT_EQ(colours[2].Color, 103);
    EXPECT_EQ(colours[3].Color, 104);
    EXPECT_EQ(colours[1].Text, "kept");

    GetCourtColors(2, colours); // no field part at all
    EXPECT_EQ(colours[0].Color, 11);
    // CourtOfDrawing gives the court part's graphic number, and 0 for a drawing without one.
    EXPECT_EQ(CourtOfDrawing(1), 2);
    EXPECT_EQ(CourtOfDrawing(2), 0);
}

TEST_F(PartRowsTest, DrawingQuestions)
{
    AddPart(1, 2, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "pack7", "", "", "");
    AddPart(1, 0, "court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "other", "", "", "");
    for (const char* type : {"pass", "ppass", "poly", "ppoly", "ellipse", "Text"})
        add(1, type);
    EXPECT_EQ(LinePartCount(1), 3); // pass, ppass and the lower-case "court"
    EXPECT_EQ(GetPartText(1, "Court"), "pack7");
    EXPECT_EQ(GetPartText(1, "Missing"), "");
    EXPECT_TRUE(HasPluginCourt(1));
    SetCourtGraphic(1, 9);
    EXPECT_EQ(CourtOfDrawing(1), 9);
    DeleteDrawingParts(1);
    EXPECT_EQ(LastPartNr(1), 0);
    EXPECT_FALSE(HasPluginCourt(1));
}

// The swf key is object number, name and sequence, with the name compared regardless of case, so
// "IMG" under number 4 adds no row.
TEST_F(PartRowsTest, SwfObjectsKeepOneRowPerKey)
{
    EXPECT_EQ(LastSwfObjectNr(), 0);
    AddSwfObject(4, "img", "bitmap", 1, 0, "", 0, 0, 10, 10, 10, 10, 0, 0);
    AddSwfObject(4, "IMG", "bitmap", 1, 0, "", 5, 5, 10, 10, 10, 10, 0, 0);
    AddSwfObject(2, "img", "bitmap", 1, 0, "", 0, 0, 10, 10, 10, 10, 0, 0);
    EXPECT_EQ(Datasets().swfObjectTable.RecordCount(), 2);
    // LastSwfObjectNr gives the highest object number, 0 on an empty table.
    EXPECT_EQ(LastSwfObjectNr(), 4);
    ClearSwfObjects();
    EXPECT_EQ(LastSwfObjectNr(), 0);
}

} // namespace
