/*
 * Tests of the field colour command on a play with two sequences, each with a court part.
 * ApplyFieldColours takes the dialog's result together with the field colour settings in State.
 * The tests read the court parts back and count the records in the undo table. The fixture sets
 * both the shown and the chosen colours to the defaults, so nothing differs unless a test changes
 * it.
 */
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "drawing/colour_dialog_fixture.h"
#include "editor/field_colour_command.h"
#include "platform/message_dlg.h"

namespace {

// The four colours land, in order, in the court part's thickness, rotation, arrow and color
// fields.
const Fieldtype Chosen{Colors{false, 0x102030, ""}, Colors{false, 0x405060, ""}, Colors{false, 0x708090, ""},
                       Colors{false, 0xA0B0C0, ""}};

class FieldColourCommand : public ColourDialogFixture {
protected:
    void SetUp() override
    {
        ColourDialogFixture::SetUp();
        AddSequence(1, 1, false);
        AddSequence(2, 2, false);
        AddPart(1, 0, "Court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
        // The second court starts with court type 4 and stored colours in its first two colour
        // fields. The first starts with court type 0 and no colours.
        AddPart(2, 4, "Court", 0, 0, 0, 0, 0x111111, 0x222222, 0, 0, -1, 0, 0, 0, "", "", "", "");
        State().fieldColours.atShow = State().colours.defaultField;
        State().fieldColours.chosen = State().colours.defaultField;
    }
    PartFields field(int drawing) const
    {
        PartFields part;
        ReadPart(drawing, 1, part);
        return part;
    }
    int steps() const { return Datasets().undoTable.RecordCount(); }
    // Every call targets sequence 2 of the same play. With applyToSequence false the whole play is
    // coloured.
    void apply(int result) { ApplyFieldColours(result, "Drill", "Attack", "Run one", 2); }
};

}  // namespace

TEST(FieldColourCommandTypes, CourtTypesMapBetweenBlackAndWhiteAndColour)
{
    struct Case { int type, blackAndWhite, colour; };
    // For example, type 4 maps to 1 in black and white and stays 4 in colour. Types 12 and 13 both
    // map to 12 and 13.
    for (const Case& c : {Case{0, 0, 3}, Case{2, 2, 5}, Case{4, 1, 4}, Case{6, 6, 9}, Case{11, 8, 11}, Case{12, 12, 13},
                          Case{13, 12, 13}})
        EXPECT_EQ(std::make_pair(BlackAndWhiteCourtType(c.type), ColourCourtType(c.type)),
                  std::make_pair(c.blackAndWhite, c.colour)) << c.type;
}

TEST_F(FieldColourCommand, CancelChangesNothingForTheSequenceOrTheWholePlay)
{
    for (bool sequence : {true, false}) {
        State().fieldColours.applyToSequence = sequence;
        State().fieldColours.chosen = Chosen;  // as a dialog might leave them; Cancel is what counts
        apply(mrCancel);
    }
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(field(1).Graphicnr, 0);
    EXPECT_EQ(field(2).thickness, 0x111111);
}

TEST_F(FieldColourCommand, WholePlayRecordsOneStepAndColoursEveryField)
{
    State().fieldColours.applyToSequence = false;
    State().fieldColours.chosen = Chosen;
    apply(mrOk);
    ASSERT_EQ(steps(), 2);  // both fields in one step
    Datasets().undoTable.First();
    EXPECT_EQ(Datasets().undoTable.FieldByName("Command").AsString(), "Change all courts colors");
    for (int drawing : {1, 2}) {
        const PartFields f = field(drawing);
        EXPECT_EQ(std::make_tuple(f.thickness, f.rotation, f.arrow, f.color),
                  std::make_tuple(0x102030, 0x405060, 0x708090, 0xA0B0C0));
    }
    // In colour, court type 0 becomes 3 and type 4 stays 4, matching the mapping test above.
    EXPECT_EQ(field(1).Graphicnr, 3);
    EXPECT_EQ(field(2).Graphicnr, 4);
}

TEST_F(FieldColourCommand, TheSequenceAloneChangesOnlyWhenSomethingChanged)
{
    State().fieldColours.applyToSequence = true;
    apply(mrOk);
    // The chosen colours equal those shown and the mode is unchanged, so nothing is recorded.
    EXPECT_EQ(steps(), 0);

    // Switching to black and white turns sequence 2's court type 4 into 1. Its colours and
    // sequence 1 are left as they were.
    State().colours.blackAndWhite = true;
    apply(mrOk);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(field(2).Graphicnr, 1);
    EXPECT_EQ(field(2).thickness, 0x111111);  // stored colours kept
    EXPECT_EQ(field(1).Graphicnr, 0);
}
