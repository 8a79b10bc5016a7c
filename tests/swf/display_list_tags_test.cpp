// Display list tags: placements with matrices, clip actions in both widths, PlaceObject3
// features, surface filters, removals; each read back through its own read side.
#include "swf/action_records.h"
#include "swf/display_list_tags.h"
#include "swf_test_util.h"

// Writes a PlaceObject2 that names a character and carries a translation-only matrix, compares
// every byte, then parses the bytes back. SetCharacterId and Matrix() turn on HasCharacter and
// HasMatrix, and because no scale was set, HasScale is still false after the round trip.
TEST(DisplayListTags, PlacementOfAMovedCharacter)
{
    SWFPlaceObject2 tag;
    tag.Depth = 1;
    tag.SetCharacterId(2);
    // Only Y is moved. The value is in twips, so 9300 is 465 pixels at 20 twips per pixel.
    tag.Matrix().SetTranslate(0, 9300);
    const QByteArray bytes = WriteTag(tag);
    // The header word is 26 << 6 | 10 = 0x068A, written low byte first, so the body is ten bytes
    // long.
    EXPECT_EQ(Hex(bytes), "8A 06 06 01 00 02 00 1E 00 01 22 A0");

    // ReadBack parses the written tag through SWFPlaceObject2's own read side.
    const auto back = ReadBack<SWFPlaceObject2>(bytes);
    EXPECT_TRUE(back->HasCharacter);
    EXPECT_TRUE(back->HasMatrix);
    EXPECT_EQ(back->CharacterId, 2);
    EXPECT_EQ(back->Depth, 1);
    EXPECT_EQ(back->Matrix().TranslateY, 9300);
    EXPECT_FALSE(back->Matrix().HasScale);
}

TEST(DisplayListTags, OptionalFieldsFollowTheFlagOrder)
{
    SWFPlaceObject2 tag;
    tag.Depth = 7;
    tag.Move = true;
    // The multiplier is 8.8 fixed point, so 128 / 256 gives an alpha of 0.5.
    tag.ColorTransform().SetMultA(128);
    tag.SetRatio(0x1234);
    tag.SetName(QStringLiteral("ab"));
    tag.SetClipDepth(9);
    // Flags: clip depth, name, ratio, colour transform, move; the CXFORM with alpha holds only
    // multiplication terms (8.8, 256 = 1.0) in 10-bit fields.
    const QByteArray body = TagBody(WriteTag(tag));
    // Only the two ends of the body are compared. They are the flags with depth 7, and then ratio
    // 0x1234 low byte first, the name with its zero terminator and clip depth 9.
    EXPECT_EQ(Hex(body.left(3)), "79 07 00");
    EXPECT_EQ(Hex(body.right(7)), "34 12 61 62 00 09 00");

    // A second WriteTag gives the bytes that are read back, and each optional field set above
    // comes back with its value.
    const auto back = ReadBack<SWFPlaceObject2>(WriteTag(tag));
    EXPECT_TRUE(back->Move);
    EXPECT_EQ(back->Name, "ab");
    EXPECT_EQ(back->Ratio, 0x1234);
    EXPECT_EQ(back->ClipDepth, 9);
    EXPECT_EQ(back->ColorTransform().MultA, 128);

    // Setting an empty name turns HasName off, so the name drops out of the flags again.
    tag.SetName(QString());
    EXPECT_FALSE(tag.HasName);
}

TEST(DisplayListTags, EmptyClipActionContainerIsNotWritten)
{
    SWFPlaceObject2 tag;
    tag.Depth = 3;
    // ClipActions() is called only to create the container. Doing so sets HasClipActions.
    tag.ClipActions();
    EXPECT_TRUE(tag.HasClipActions);
    // With no records, the body is the zero flag byte and depth 3 only. The container is left out,
    // and the minimum version stays at 3.
    EXPECT_EQ(Hex(TagBody(WriteTag(tag))), "00 03 00");
    EXPECT_EQ(tag.MinVersion(), 3);
}

TEST(DisplayListTags, ClipActionsBeforeVersion6UseSixteenBitEvents)
{
    SWFPlaceObject2 tag;
    tag.Depth = 3;
    // AddRecord takes the event flags and a key code and returns the new record. Add returns the
    // action it was given, as the raw byte-code test further down relies on.
    tag.ClipActions().AddRecord(ClipEventLoad, 0)->Add(new SWFActionStop());
    const QByteArray bytes = WriteTag(tag);
    // Reserved word, all events, the record's events, its size (Stop and the end flag), the
    // actions, and the UI16 end flag.
    EXPECT_EQ(Hex(TagBody(bytes)), "80 03 00 00 00 01 00 01 00 02 00 00 00 07 00 00 00");
    // SWFVersion is 5 after writing, and that version selects the 16-bit event form in the bytes
    // above.
    EXPECT_EQ(tag.SWFVersion, 5);
    EXPECT_EQ(tag.MinVersion(), 5);

    // The width of the event flags depends on SWFVersion, so the prepare callback sets 5 before
    // parsing these bytes.
    const auto back = ReadBack<SWFPlaceObject2>(bytes, [](SWFPlaceObject2& t) { t.SWFVersion = 5; });
    ASSERT_EQ(back->ClipActions().Records.Count(), 1);
    // AllEventFlags gathers the events of every record. With one Load record, it equals
    // ClipEventLoad.
    EXPECT_EQ(back->ClipActions().AllEventFlags, uint32_t(ClipEventLoad));
    SWFClipActionRecord* record = back->ClipActions().Records[0];
    ASSERT_EQ(record->Count(), 1);
    EXPECT_EQ(record->GetAction(0)->ActionCode, 0x07);
}

TEST(DisplayListTags, KeyPressClipActionsOfPlaceObject3UseThirtyTwoBitEvents)
{
    SWFPlaceObject3 tag;
    tag.Depth = 1;
    // The record is created with no events and key code 0x41. The key code alone adds
    // ClipEventKeyPress, as the next check shows.
    SWFClipActionRecord* record = tag.ClipActions().AddRecord(0, 0x41);
    record->Add(new SWFActionPlay());
    EXPECT_EQ(record->EventFlags, uint32_t(ClipEventKeyPress));
    const QByteArray bytes = WriteTag(tag);
    // The size counts the key byte, Play and the end flag; the end flag of the list is a UI32.
    EXPECT_EQ(Hex(TagBody(bytes)),
              "80 00 01 00 00 00 00 00 02 00 00 00 02 00 03 00 00 00 41 06 00 00 00 00 00");

    const auto back = ReadBack<SWFPlaceObject3>(bytes);
    ASSERT_EQ(back->ClipActions().Records.Count(), 1);
    EXPECT_EQ(back->ClipActions().Records[0]->KeyCode, 0x41);
    EXPECT_EQ(back->ClipActions().Records[0]->Count(), 1);

    // Clearing the key code takes the KeyPress event away again, which leaves no events at all.
    record->SetKeyCode(0);
    EXPECT_EQ(record->EventFlags, 0u);
}

TEST(DisplayListTags, ClipActionListEndingInItsEndFlagGetsNoSecondOne)
{
    SWFPlaceObject2 tag;
    // Version 6 asks for 32-bit event flags and a UI32 end flag for the list, the same as in the
    // PlaceObject3 case.
    tag.SWFVersion = 6;
    auto* raw = tag.ClipActions().AddRecord(ClipEventEnterFrame, 0)->Add(new SWFActionByteCode());
    // The raw block is Play followed by an end byte. The record size is therefore 2, and no second
    // end byte follows it in the tail.
    raw->Data = FromHex("06 00");
    const QByteArray body = TagBody(WriteTag(tag));
    EXPECT_EQ(Hex(body.right(10)), "02 00 00 00 06 00 00 00 00 00");
}

TEST(DisplayListTags, PlaceObject3FeaturesAreDroppedWhenWrittenAsPlaceObject2)
{
    SWFPlaceObject3 tag;
    tag.Depth = 5;
    tag.HasBlendMode = true;
    tag.BlendMode = 3;
    tag.SurfaceFilters().AddFilter(FilterBlur);
    tag.WriteAsPlaceObject2 = true;
    // The flag and TagID are switched together each time, so the two always agree on the form
    // being written.
    tag.TagID = TagPlaceObject2;
    // As a PlaceObject2, the body is the flag byte and depth 5 only. The blend mode and the blur
    // filter are dropped.
    EXPECT_EQ(Hex(WriteTag(tag)), "83 06 00 05 00");

    tag.WriteAsPlaceObject2 = false;
    tag.TagID = TagPlaceObject3;
    const QByteArray bytes = WriteTag(tag);
    // As a PlaceObject3, the body has two flag bytes, depth 5 and the one-filter list, and the
    // blend mode 3 is the last byte.
    EXPECT_EQ(Hex(TagBody(bytes)), "00 03 05 00 01 01 00 00 00 00 00 00 00 00 08 03");
    const auto back = ReadBack<SWFPlaceObject3>(bytes);
    EXPECT_EQ(back->BlendMode, 3);
    ASSERT_EQ(back->SurfaceFilters().Count(), 1);
    EXPECT_EQ(back->SurfaceFilters()[0]->FilterId, FilterBlur);

    SWFPlaceObject3 empty;
    empty.SurfaceFilters();
    EXPECT_TRUE(empty.HasFilterList);
    // Calling SurfaceFilters() sets HasFilterList, but an empty list is not written. The body is
    // two zero flag bytes and depth 0.
    EXPECT_EQ(Hex(TagBody(WriteTag(empty))), "00 00 00 00");
}

TEST(DisplayListTags, EveryFilterReadsBackWhatItWrote)
{
    SWFFilterList filters;
    // The loop adds eight filters, one per id in the range, and the read side must find exactly
    // eight.
    for (uint8_t id = FilterDropShadow; id <= FilterGradientBevel; ++id)
        ASSERT_NE(filters.AddFilter(id), nullptr);
    // Id 8 is outside the range, so no filter is created.
    EXPECT_EQ(filters.AddFilter(8), nullptr);
    // Each cast relies on the filter at that position having that class, since the filters were
    // created in id order.
    static_cast<SWFDropShadowFilter*>(filters[0])->BlurX = 4.5f;
    static_cast<SWFBevelFilter*>(filters[3])->OnTop = true;
    auto* convolution = static_cast<SWFConvolutionFilter*>(filters[5]);
    convolution->MatrixX = 2;
    convolution->MatrixY = 1;
    // A 2 by 1 convolution needs exactly two matrix values.
    convolution->Matrix = {1.0f, -1.0f};
    // Index 19 is the last of the colour matrix's twenty values.
    static_cast<SWFColorMatrixFilter*>(filters[6])->Matrix[19] = 0.25f;

    // Written collects into a byte array everything the callback writes to a BitsEngine.
    const QByteArray bytes = Written([&](BitsEngine& be) { filters.WriteToStream(be); });
    // A drop shadow at creation: opaque black, composite source on.
    SWFFilterList shadowOnly;
    shadowOnly.AddFilter(FilterDropShadow);
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { shadowOnly.WriteToStream(be); })),
              "01 00 00 00 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 20");

    MemoryStream stream(bytes);
    BitsEngine engine(&stream);
    SWFFilterList back;
    back.ReadFromStream(engine);
    ASSERT_EQ(back.Count(), 8);
    // Writing the parsed list again gives identical bytes, so every field set above survives
    // reading.
    EXPECT_EQ(Written([&](BitsEngine& be) { back.WriteToStream(be); }), bytes);

    SWFFilterList copy;
    copy.Assign(filters);
    // A list rebuilt by Assign writes the same bytes as its source.
    EXPECT_EQ(Written([&](BitsEngine& be) { copy.WriteToStream(be); }), bytes);
}

TEST(DisplayListTags, Removals)
{
    SWFRemoveObject2 remove2;
    remove2.Depth = 3;
    // The header is 28 << 6 | 2 = 0x0702. The body is just depth 3.
    EXPECT_EQ(Hex(WriteTag(remove2)), "02 07 03 00");
    EXPECT_EQ(remove2.MinVersion(), 3);

    SWFRemoveObject remove;
    remove.CharacterId = 4;
    remove.Depth = 3;
    // The header is 5 << 6 | 4 = 0x0144. The body is character 4 followed by depth 3.
    EXPECT_EQ(Hex(WriteTag(remove)), "44 01 04 00 03 00");
    EXPECT_EQ(ReadBack<SWFRemoveObject>(WriteTag(remove))->CharacterId, 4);

    SWFShowFrame frame;
    // A ShowFrame has an empty body, so its header 1 << 6 = 0x0040 is the whole tag.
    EXPECT_EQ(Hex(WriteTag(frame)), "40 00");
}

TEST(DisplayListTags, AssignCopiesMatrixAndClipActions)
{
    SWFPlaceObject3 source;
    source.Depth = 4;
    source.SetCharacterId(9);
    source.Matrix().SetTranslate(20, 40);
    source.ClipActions().AddRecord(ClipEventPress, 0)->Add(new SWFActionStop());
    SWFPlaceObject3 copy;
    copy.Assign(source);
    // The copy matches only if Assign carries over the depth, the character, the matrix and the
    // clip action record.
    EXPECT_EQ(WriteTag(copy), WriteTag(source));
}
