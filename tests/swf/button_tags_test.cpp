// Button tags: the worked examples of both button forms, condition action sizes and bytes,
// button records with their optional parts, and the button sound tag.
#include "swf/action_records.h"
#include "swf/button_tags.h"
#include "swf_test_util.h"

namespace {

// Each call adds a record for character 3 at depth 1, shown in the Up and HitTest states, which
// gives a flags byte of 09.
SWFButtonRecord* AddUpRecord(SWFBasedButton& button)
{
    auto* record = button.ButtonRecords.Add(new SWFButtonRecord(3));
    record->States = ButtonStateUp | ButtonStateHitTest;
    record->Depth = 1;
    return record;
}

}  // namespace

TEST(ButtonTags, WorkedExampleOfDefineButton2)
{
    SWFDefineButton2 button;
    button.ButtonId = 5;
    AddUpRecord(button);
    auto* cond = button.Actions.Add(new SWFButtonCondAction());
    cond->Conditions = CondOverDownToOverUp;
    cond->Add(new SWFActionStop());
    const QByteArray bytes = WriteTag(button);
    // This is the id 5 and a zero flags byte. The action offset 0A 00 counts from its own first
    // byte (byte 3) to byte 13, past the record 09 03 00 01 00 and its empty matrix, colour
    // transform and end byte. Then comes the last condition action: size 00 00, conditions 00 08,
    // Stop (07) and the end flag.
    EXPECT_EQ(Hex(TagBody(bytes)), "05 00 00 0A 00 09 03 00 01 00 00 00 00 00 00 08 00 07 00");
    EXPECT_EQ(button.MinVersion(), 3);

    const auto back = ReadBack<SWFDefineButton2>(bytes);
    EXPECT_EQ(back->ButtonId, 5);
    ASSERT_EQ(back->ButtonRecords.Count(), 1);
    EXPECT_EQ(back->ButtonRecords[0]->States, ButtonStateUp | ButtonStateHitTest);
    EXPECT_EQ(back->ButtonRecords[0]->CharacterId, 3);
    ASSERT_EQ(back->Actions.Count(), 1);
    EXPECT_EQ(back->Actions[0]->Conditions, CondOverDownToOverUp);
    EXPECT_EQ(back->Actions[0]->GetAction(0)->ActionCode, 0x07);
}

TEST(ButtonTags, WorkedExampleOfDefineButton)
{
    SWFDefineButton button;
    button.ButtonId = 5;
    AddUpRecord(button);
    button.Actions.Add(new SWFActionStop());
    const QByteArray bytes = WriteTag(button);
    // Unlike DefineButton2, the record has no colour transform byte and the action list follows
    // directly after the record end byte.
    EXPECT_EQ(Hex(TagBody(bytes)), "05 00 09 03 00 01 00 00 00 07 00");
    const auto back = ReadBack<SWFDefineButton>(bytes);
    EXPECT_EQ(back->Actions.Count(), 1);
    EXPECT_EQ(back->ButtonRecords.Count(), 1);
}

TEST(ButtonTags, ButtonWithoutConditionActionsEndsAfterItsRecords)
{
    SWFDefineButton2 button;
    button.ButtonId = 2;
    button.TrackAsMenu = true;
    AddUpRecord(button);
    // Flags 01 are TrackAsMenu, and an action offset of 00 00 marks that no condition actions
    // follow.
    EXPECT_EQ(Hex(TagBody(WriteTag(button))), "02 00 01 00 00 09 03 00 01 00 00 00 00");
}

TEST(ButtonTags, OnlyTheLastConditionActionHasSizeZero)
{
    SWFDefineButton2 button;
    AddUpRecord(button);
    auto* first = button.Actions.Add(new SWFButtonCondAction());
    first->Conditions = CondIdleToOverUp;
    first->Add(new SWFActionPlay());
    auto* second = button.Actions.Add(new SWFButtonCondAction());
    second->Conditions = CondOverDownToOverUp;
    second->Add(new SWFActionStop());
    const QByteArray body = TagBody(WriteTag(button));
    // Size 6: its own two bytes, the condition and key bytes, Play and the end flag.
    EXPECT_EQ(Hex(body.right(12)), "06 00 01 00 06 00 00 00 08 00 07 00");

    const auto back = ReadBack<SWFDefineButton2>(WriteTag(button));
    ASSERT_EQ(back->Actions.Count(), 2);
    EXPECT_EQ(back->Actions[1]->Conditions, CondOverDownToOverUp);
}

TEST(ButtonTags, ConditionAndKeyBytes)
{
    struct Case {
        uint16_t conditions;
        uint8_t key;
        const char* bytes;
    } cases[] = {
        {CondOverDownToIdle, 0, "00 01"},
        {0, 13, "00 1A"},
        {CondOutDownToOverDown, 0, "20 00"},
        {CondOverDownToOutDown, 0, "10 00"},
        {CondIdleToOverDown | CondOutDownToIdle, 0, "C0 00"},
    };
    for (const Case& c : cases) {
        SWFDefineButton2 button;
        auto* cond = button.Actions.Add(new SWFButtonCondAction());
        cond->Conditions = c.conditions;
        cond->KeyPress = c.key;
        const QByteArray bytes = WriteTag(button);
        // Offset 8 skips the id, the flags byte, the action offset, the record end byte and the
        // 2-byte size; a key code goes into the high 7 bits of the second byte, so 13 becomes 13
        // << 1 = 0x1A.
        EXPECT_EQ(Hex(TagBody(bytes).mid(8, 2)), c.bytes) << c.conditions;
        const auto back = ReadBack<SWFDefineButton2>(bytes);
        EXPECT_EQ(back->Actions[0]->Conditions, c.conditions);
        EXPECT_EQ(back->Actions[0]->KeyPress, c.key);
    }
}

TEST(ButtonTags, ActionEndFlagIsAlwaysWritten)
{
    SWFDefineButton button;
    auto* raw = button.Actions.Add(new SWFActionByteCode());
    raw->Data = FromHex("07 00");
    // The raw bytes 07 00 are written as given, and the end flag is still added after them.
    EXPECT_EQ(Hex(TagBody(WriteTag(button)).right(3)), "07 00 00");
}

TEST(ButtonTags, RecordWithScaleFiltersAndBlendMode)
{
    SWFDefineButton2 button;
    SWFButtonRecord* record = AddUpRecord(button);
    record->States = ButtonStateOver;
    record->GetMatrix().SetScale(1.0f, 1.0f);
    record->Filters().AddFilter(FilterBlur);
    record->HasBlendMode = true;
    record->BlendMode = 2;
    const QByteArray bytes = WriteTag(button);
    // Flags: blend mode, filter list, Over; the matrix scale 1.0 in 18-bit fields.
    EXPECT_EQ(Hex(TagBody(bytes).mid(5, 5)), "34 03 00 01 00");

    const auto back = ReadBack<SWFDefineButton2>(bytes);
    SWFButtonRecord* read = back->ButtonRecords[0];
    EXPECT_EQ(read->BlendMode, 2);
    EXPECT_EQ(read->GetMatrix().ScaleX, 0x10000);
    EXPECT_EQ(read->Filters().Count(), 1);

    SWFDefineButton2 copy;
    copy.Assign(button);
    // Assign copies the records with their matrix, filters and blend mode, so the copy writes the
    // same bytes.
    EXPECT_EQ(WriteTag(copy), bytes);
}

TEST(ButtonTags, ButtonSoundSlots)
{
    SWFDefineButtonSound sound;
    sound.ButtonId = 4;
    EXPECT_FALSE(sound.HasAnySound());
    // The id is followed by four empty slots, each a zero sound id with no SOUNDINFO after it.
    EXPECT_EQ(Hex(TagBody(WriteTag(sound))), "04 00 00 00 00 00 00 00 00 00");

    sound.SoundOverDownToOverUp().SoundId = 9;
    sound.SoundOverUpToIdle();  // flag set but no sound id: written as 0
    EXPECT_TRUE(sound.HasAnySound());
    const QByteArray bytes = WriteTag(sound);
    // Slots in the order OverUpToIdle, IdleToOverUp, OverUpToOverDown, OverDownToOverUp; a set
    // slot is the sound id and its SOUNDINFO (an empty flags byte).
    EXPECT_EQ(Hex(TagBody(bytes)), "04 00 00 00 00 00 00 00 09 00 00");
    const auto back = ReadBack<SWFDefineButtonSound>(bytes);
    EXPECT_TRUE(back->HasOverDownToOverUp);
    // A slot written with sound id 0 reads back as not set.
    EXPECT_FALSE(back->HasOverUpToIdle);
    EXPECT_EQ(back->SoundOverDownToOverUp().SoundId, 9);
}
