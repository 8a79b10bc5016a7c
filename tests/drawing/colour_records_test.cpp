/*
 * Tests LoadDefaultColors, which copies the field slot colours and the offense and defense records
 * from the settings store into State().colours, and the constant slot keys, labels and default
 * records those settings use.
 */
#include "data/data1_fixture.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/colour_records.h"

namespace {

class ColourRecords : public Data1Fixture {};

}  // namespace

TEST_F(ColourRecords, DefaultsComeFromTheSettingsStore)
{
    WriteParam("Border", "", true, 0x438B13);
    WriteParam("court", "", true, 0x318EB0);
    WriteParam("Threepoi", "", true, 0x111111);
    WriteParam("Offense", "0", true, 0xD0FFF8);
    WriteParam("Defense", "Dcircle", false, 0x80EAA0);
    // Values set before loading: the slot text must survive the load, while blackAndWhite must be
    // cleared by it.
    State().colours.defaultField[3].Text = "kept";
    State().colours.blackAndWhite = true;

    LoadDefaultColors();
    EXPECT_EQ(State().colours.defaultField[0].Color, 0x438B13);
    EXPECT_EQ(State().colours.defaultField[1].Color, 0x318EB0);
    EXPECT_EQ(State().colours.defaultField[2].Color, 0x111111);
    EXPECT_EQ(State().colours.defaultField[3].Color, 0);  // "Bucket" missing
    EXPECT_EQ(State().colours.defaultField[3].Text, "kept");
    EXPECT_EQ(State().colours.offense, (Colors{true, 0xD0FFF8, "0"}));
    EXPECT_EQ(State().colours.defense, (Colors{false, 0x80EAA0, "Dcircle"}));
    EXPECT_FALSE(State().colours.blackAndWhite);
}

TEST_F(ColourRecords, AnEmptySideTextStaysEmpty)
{
    // An empty stored text replaces the older one rather than being skipped.
    WriteParam("Offense", "", true, 0x123456);
    State().colours.offense.Text = "old";
    LoadDefaultColors();
    EXPECT_EQ(State().colours.offense.Text, "");
    EXPECT_EQ(State().colours.offense.Color, 0x123456);
}

TEST(ColourRecordDefaults, SlotsKeysLabelsAndDefaultValues)
{
    EXPECT_EQ(FieldSlotKeys[2], "Threepoi");
    EXPECT_EQ(FieldSlotLabels[0], " Out field");
    EXPECT_EQ(FieldSlotLabels[3], " ");
    EXPECT_EQ(DefaultSlotColors[0], 0x438B13);
    EXPECT_EQ(DefaultOffense, (Colors{true, 0xD0FFF8, "0"}));
    EXPECT_EQ(DefaultDefense, (Colors{true, 0x80EAA0, "1"}));
}
