// Action records: bytes of the records, offsets from markers, copying and reading lists back.
#include "swf/action_push.h"
#include "swf/action_records.h"
#include "swf/do_action.h"
#include "swf_test_util.h"

namespace {

// Gives the bytes WriteActionList produces for the list alone, with no tag header; every list in
// these tests ends in a zero byte.
QByteArray ListBytes(const SWFActionList& list)
{
    return Written([&](BitsEngine& be) { WriteActionList(be, list); });
}

}  // namespace

// Play and Stop are one byte each, while codes of 0x80 and above carry a two-byte little-endian
// length: the push of 5 has length 5, made of a type byte and four value bytes. The GetUrl length
// 0x10 is the 14 UTF-8 bytes of the URL, its zero, and the zero of the empty target.
TEST(ActionRecords, RecordsTheExportsWrite)
{
    SWFActionList list;
    list.Add(new SWFActionPlay());
    list.Add(new SWFActionStop());
    auto* push = list.Add(new SWFActionPush());
    push->AddValue(QVariant::fromValue<uint16_t>(5));
    list.Add(new SWFActionGotoFrame2());
    auto* url = list.Add(new SWFActionGetUrl());
    url->URL = QString::fromUtf8("http://x.nl/é");
    EXPECT_EQ(Hex(ListBytes(list)),
              "06 07 96 05 00 07 05 00 00 00 9F 01 00 00 "
              "83 10 00 68 74 74 70 3A 2F 2F 78 2E 6E 6C 2F C3 A9 00 00 00");
}

// The length is written even when it is zero, so GetFullSize counts 3: the code and two length
// bytes.
TEST(ActionRecords, EmptyBodiesStillCarryTheirLength)
{
    SWFActionList list;
    list.Add(new SWFActionCall());
    list.Add(new SWFActionPush());
    EXPECT_EQ(Hex(ListBytes(list)), "9E 00 00 96 00 00 00");
    EXPECT_EQ(list[0]->GetFullSize(), 3);
}

TEST(ActionRecords, WaitForFrame2CarriesItsSkipCount)
{
    SWFDoAction tag;
    // The one-byte body holds SkipCount 5; reading the tag back and Assign onto a fresh action
    // both keep it.
    tag.Actions().Add(new SWFActionWaitForFrame2())->SkipCount = 5;
    const QByteArray bytes = WriteTag(tag);
    EXPECT_EQ(Hex(TagBody(bytes)), "8D 01 00 05 00");
    const auto back = ReadBack<SWFDoAction>(bytes);
    ASSERT_EQ(back->Actions().Count(), 1);
    EXPECT_EQ(dynamic_cast<SWFActionWaitForFrame2*>(back->Actions()[0])->SkipCount, 5);
    SWFActionWaitForFrame2 copy;
    copy.Assign(*back->Actions()[0]);
    EXPECT_EQ(copy.SkipCount, 5);
}

TEST(ActionPush, ValueTypesAndVersion)
{
    SWFActionPush push;
    push.AddValue(5);
    push.AddValue(QVariant::fromValue(nullptr));
    push.AddValue(1.0);
    // Length 0x0F is 15: the integer takes a type and four bytes, null a type alone, and the
    // double a type and eight bytes, with the two 32-bit halves of 1.0 written high half first.
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { push.WriteToStream(be); })),
              "96 0F 00 07 05 00 00 00 02 06 00 00 F0 3F 00 00 00 00");
    EXPECT_EQ(push.MinVersion(), 5);

    SWFActionPush textAndFloat;
    textAndFloat.AddValue(QStringLiteral("a"));
    textAndFloat.AddValue(1.5f);
    EXPECT_EQ(textAndFloat.MinVersion(), 4);
    // Here length 8 is the type, text and zero of "a" (3) plus a type and four bytes for the float
    // (5).
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { textAndFloat.WriteToStream(be); })),
              "96 08 00 00 61 00 01 00 00 C0 3F");

    const struct { QVariant value; const char* bytes; } cases[] = {
        {QStringLiteral("FlashVar_undefined"), "03"},
        {QStringLiteral("FlashVar_null"), "02"},
        {QVariant(), "03"},
        {true, "05 FF"},
        {false, "05 00"},
        {qint64(-1), "07 FF FF FF FF"},
    };
    for (const auto& c : cases) {
        SWFActionPush one;
        one.AddValue(c.value);
        const QByteArray bytes = Written([&](BitsEngine& be) { one.WriteToStream(be); });
        // mid(3) skips the code and the two length bytes, leaving the type byte and the value; the
        // two named strings and an empty QVariant become bare types, and -1 as qint64 is cut to
        // four bytes.
        EXPECT_EQ(Hex(bytes.mid(3)), c.bytes) << c.value.toString().toStdString();
    }

    SWFActionPush registers;
    // A register value is a type and one byte, a 16-bit constant a type and two bytes (300 as 2C
    // 01).
    registers.ValueInfo(registers.AddValue(3)).SetValueType(PushRegister);
    registers.ValueInfo(registers.AddValue(300)).SetValueType(PushConstant16);
    registers.ValueInfo(registers.AddValue(QVariantList())).SetValueType(PushKeepType);  // unwritable: skipped
    // The list value is marked invalid and writes nothing, so the length stays 5.
    EXPECT_FALSE(registers.ValueInfo(2).IsValid);
    EXPECT_EQ(Hex(Written([&](BitsEngine& be) { registers.WriteToStream(be); })), "96 05 00 04 03 09 2C 01");
}

TEST(ActionMarkers, ForwardAndBackwardOffsets)
{
    // If jumping over one Play to a forward marker, then Stop.
    SWFActionList forward;
    // The If offset counts from the end of its own record: 1 skips the single Play byte, and the
    // marker itself writes no bytes.
    auto* branch = forward.Add(new SWFActionIf());
    forward.Add(new SWFActionPlay());
    SWFOffsetMarker* target = branch->OffsetMarker();
    target->IsBackward = false;
    forward.Add(target);
    forward.Add(new SWFActionStop());
    EXPECT_EQ(Hex(ListBytes(forward)), "9D 02 00 01 00 06 07 00");
    // Writing again gives the same bytes.
    EXPECT_EQ(Hex(ListBytes(forward)), "9D 02 00 01 00 06 07 00");

    // A backward marker, Play, then Jump back to the marker.
    SWFActionList backward;
    auto* jump = new SWFActionJump();
    backward.Add(jump->OffsetMarker());
    backward.Add(new SWFActionPlay());
    backward.Add(jump);
    // Jumping back over Play (1 byte) and the jump's own 5-byte record gives -6, written FA FF.
    EXPECT_EQ(Hex(ListBytes(backward)), "06 99 02 00 FA FF 00");

    // A forward marker that is never reached leaves the placeholder.
    SWFActionList unreached;
    auto* lonely = unreached.Add(new SWFActionJump());
    lonely->OffsetMarker()->IsBackward = false;
    EXPECT_EQ(Hex(ListBytes(unreached)), "99 02 00 00 00 00");

    // A stored number is written as it is.
    SWFActionList fixed;
    fixed.Add(new SWFActionJump())->SetBranchOffset(-3);
    // -3 goes out as two bytes of two's complement, FD FF.
    EXPECT_EQ(Hex(ListBytes(fixed)), "99 02 00 FD FF 00");
}

TEST(ActionMarkers, BlockSizesOfFunctionsWithAndTry)
{
    SWFActionList list;
    auto* function = list.Add(new SWFActionDefineFunction());
    function->FunctionName = "f";
    function->Params << "a";
    list.Add(new SWFActionPlay());
    list.Add(new SWFActionStop());
    SWFOffsetMarker* end = function->OffsetMarker();
    end->IsBackward = false;
    list.Add(end);
    // Length 8 is the name f and its zero, a two-byte parameter count of 1, a and its zero, and a
    // two-byte code size; that code size of 2 covers Play and Stop up to the marker.
    EXPECT_EQ(Hex(ListBytes(list)), "9B 08 00 66 00 01 00 61 00 02 00 06 07 00");

    // Try { Play } catch { Stop Stop } with the catch name "e".
    SWFActionList tryList;
    auto* tryAction = tryList.Add(new SWFActionTry());
    tryAction->CatchBlock = true;
    tryAction->CatchName = "e";
    tryList.Add(new SWFActionPlay());
    tryList.Add(tryAction->TryMarker());
    tryList.Add(new SWFActionStop());
    tryList.Add(new SWFActionStop());
    tryList.Add(tryAction->CatchMarker());
    // Length 9 is a flag byte with the catch block bit, then try, catch and finally sizes of two
    // bytes each (1 for Play, 2 for the two Stops, 0), then e and its zero.
    EXPECT_EQ(Hex(ListBytes(tryList)), "8F 09 00 01 01 00 02 00 00 00 65 00 06 07 07 00");
}

TEST(ActionLists, CopyRelinksMarkersAndKeepsTheBytes)
{
    SWFActionList source;
    auto* branch = source.Add(new SWFActionIf());
    source.Add(new SWFActionPlay());
    source.Add(new SWFActionPlay());
    SWFOffsetMarker* target = branch->OffsetMarker();
    target->IsBackward = false;
    source.Add(target);
    auto* push = source.Add(new SWFActionPush());
    push->AddValue(QStringLiteral("x"));

    SWFActionList copy;
    // The copied If must point at the marker inside the copy, at index 3, so that its offset of 2
    // over the two Plays comes out the same.
    CopyActionList(source, copy);
    ASSERT_EQ(copy.Count(), 5);
    auto* copiedBranch = dynamic_cast<SWFActionIf*>(copy[0]);
    ASSERT_TRUE(copiedBranch);
    EXPECT_EQ(copiedBranch->ExistingMarker(), copy[3]);
    EXPECT_EQ(Hex(ListBytes(copy)), Hex(ListBytes(source)));
    EXPECT_EQ(Hex(ListBytes(copy)), "9D 02 00 02 00 06 06 96 03 00 00 78 00 00");
}

TEST(ActionLists, FactoryKnowsEveryCodeAndNoOther)
{
    // These codes have no action class, so the factory gives nullptr.
    for (const uint8_t code : {0x16, 0x80, 0xFD, 0x00, 0x01})
        EXPECT_EQ(GenerateSWFAction(code), nullptr) << int(code);
    const struct { uint8_t code; uint8_t version; } known[] = {
        {0x04, 3}, {0x0A, 4}, {0x3A, 5}, {0x54, 6}, {0x2A, 7}, {0x69, 7}, {0x81, 3}, {0x83, 3}, {0x87, 5},
        {0x88, 5}, {0x8A, 3}, {0x8B, 3}, {0x8C, 3}, {0x8D, 4}, {0x8E, 7}, {0x8F, 7}, {0x94, 5}, {0x96, 4},
        {0x99, 4}, {0x9A, 4}, {0x9B, 5}, {0x9D, 4}, {0x9E, 4}, {0x9F, 4}, {0xFE, 4}, {0xFF, 3}};
    for (const auto& k : known) {
        // The caller owns each action the factory returns; each must carry the code it was made
        // from and the minimum version listed.
        std::unique_ptr<SWFAction> action(GenerateSWFAction(k.code));
        ASSERT_TRUE(action) << int(k.code);
        EXPECT_EQ(action->ActionCode, k.code);
        EXPECT_EQ(action->MinVersion(), k.version) << int(k.code);
    }
}

TEST(DoAction, EmptyListAndVersion)
{
    SWFDoAction empty;
    // The header word 0x0301 holds length 1 in its low six bits and the tag code in the rest; the
    // body is only the zero that ends the list.
    EXPECT_EQ(Hex(WriteTag(empty)), "01 03 00");
    EXPECT_EQ(empty.MinVersion(), 3);
    EXPECT_TRUE(ReadBack<SWFDoAction>(WriteTag(empty))->Actions().IsEmpty());
    empty.Actions().Add(new SWFActionStrictEquals());
    // Adding StrictEquals raises the tag's minimum version from 3 to 6, so the tag's version
    // depends on its actions.
    EXPECT_EQ(empty.MinVersion(), 6);

    // Over a list that stays its owner's.
    SWFActionList own;
    own.Add(new SWFActionStop());
    {
        // A tag built over an outside list writes and reads like an owned one, but destroying it
        // leaves the list and its Stop in place.
        SWFDoAction borrowed(&own);
        EXPECT_EQ(Hex(WriteTag(borrowed)), "02 03 07 00");
        const auto back = ReadBack<SWFDoAction>(WriteTag(borrowed));
        ASSERT_EQ(back->Actions().Count(), 1);
        EXPECT_EQ(back->Actions()[0]->ActionCode, 0x07);
    }
    EXPECT_EQ(own.Count(), 1);
}

TEST(DoAction, EveryActionReadsBackToTheSameValues)
{
    SWFDoAction tag;
    SWFActionList& a = tag.Actions();
    a.Add(new SWFActionGotoFrame())->Frame = 513;
    auto* url = a.Add(new SWFActionGetUrl());
    url->URL = QString::fromUtf8("http://é");
    url->Target = "_blank";
    a.Add(new SWFActionStoreRegister())->RegisterNumber = 3;
    a.Add(new SWFActionConstantPool())->ConstantPool = QStringList{"a", "bc"};
    auto* wait = a.Add(new SWFActionWaitForFrame());
    wait->Frame = 2;
    wait->SkipCount = 9;
    a.Add(new SWFActionSetTarget())->TargetName = "t";
    a.Add(new SWFActionGoToLabel())->FrameLabel = "lbl";
    auto* f2 = a.Add(new SWFActionDefineFunction2());
    f2->FunctionName = "g";
    f2->AddParam("p", 2);
    f2->RegisterCount = 4;
    f2->PreloadThis = f2->PreloadGlobal = f2->SuppressSuper = true;
    // Block sizes are set directly, as no marker follows in this list to fix them.
    f2->SetCodeSize(0);
    auto* tryAction = a.Add(new SWFActionTry());
    tryAction->CatchInRegister = true;
    tryAction->CatchRegister = 7;
    tryAction->SetTrySize(0);
    a.Add(new SWFActionWith())->SetSize(0);
    auto* push = a.Add(new SWFActionPush());
    push->AddValue(QStringLiteral("s"));
    push->AddValue(2.5f);
    push->AddValue(QVariant::fromValue(nullptr));
    push->AddValue(QVariant());
    push->AddValue(true);
    push->AddValue(-0.25);
    push->AddValue(-7);
    a.Add(new SWFActionJump())->SetBranchOffset(0);
    auto* url2 = a.Add(new SWFActionGetURL2());
    url2->LoadTargetFlag = true;
    url2->SendVarsMethod = 2;
    auto* f = a.Add(new SWFActionDefineFunction());
    f->FunctionName = "h";
    f->Params << "x" << "y";
    f->SetCodeSize(0);
    a.Add(new SWFActionIf())->SetBranchOffset(0);
    auto* goto2 = a.Add(new SWFActionGotoFrame2());
    goto2->PlayFlag = true;
    goto2->SceneBiasFlag = true;
    goto2->SceneBias = 300;
    a.Add(new SWFActionNextFrame());
    a.Add(new SWFActionBitURShift());

    const QByteArray bytes = WriteTag(tag);
    const auto back = ReadBack<SWFDoAction>(bytes);
    const SWFActionList& b = back->Actions();
    // Every action must read back with its code in the same place; the index checks below follow
    // the order of the adds.
    ASSERT_EQ(b.Count(), a.Count());
    for (int i = 0; i < a.Count(); ++i)
        EXPECT_EQ(b[i]->ActionCode, a[i]->ActionCode) << i;
    EXPECT_EQ(dynamic_cast<SWFActionGotoFrame*>(b[0])->Frame, 513);
    EXPECT_EQ(dynamic_cast<SWFActionGetUrl*>(b[1])->URL, url->URL);
    EXPECT_EQ(dynamic_cast<SWFActionGetUrl*>(b[1])->Target, "_blank");
    EXPECT_EQ(dynamic_cast<SWFActionStoreRegister*>(b[2])->RegisterNumber, 3);
    EXPECT_EQ(dynamic_cast<SWFActionConstantPool*>(b[3])->ConstantPool, (QStringList{"a", "bc"}));
    EXPECT_EQ(dynamic_cast<SWFActionWaitForFrame*>(b[4])->SkipCount, 9);
    EXPECT_EQ(dynamic_cast<SWFActionSetTarget*>(b[5])->TargetName, "t");
    EXPECT_EQ(dynamic_cast<SWFActionGoToLabel*>(b[6])->FrameLabel, "lbl");
    const auto* f2b = dynamic_cast<SWFActionDefineFunction2*>(b[7]);
    EXPECT_EQ(f2b->FunctionName, "g");
    ASSERT_EQ(f2b->Params.size(), 1u);
    EXPECT_EQ(f2b->Params[0].Register, 2);
    EXPECT_EQ(f2b->Params[0].Name, "p");
    EXPECT_EQ(f2b->RegisterCount, 4);
    EXPECT_TRUE(f2b->PreloadThis && f2b->PreloadGlobal && f2b->SuppressSuper);
    EXPECT_FALSE(f2b->PreloadRoot || f2b->SuppressThis);
    const auto* tryB = dynamic_cast<SWFActionTry*>(b[8]);
    EXPECT_TRUE(tryB->CatchInRegister);
    EXPECT_EQ(tryB->CatchRegister, 7);
    // Index 10 is the push; the With at 9 is checked by its code only.
    const auto* pushB = dynamic_cast<SWFActionPush*>(b[10]);
    ASSERT_EQ(pushB->ValueCount(), 7);
    EXPECT_EQ(pushB->Value(0).toString(), "s");
    EXPECT_FLOAT_EQ(pushB->Value(1).toFloat(), 2.5f);
    EXPECT_EQ(pushB->ValueInfo(2).ValueType, PushNull);
    EXPECT_EQ(pushB->ValueInfo(3).ValueType, PushUndefined);
    EXPECT_TRUE(pushB->Value(4).toBool());
    EXPECT_DOUBLE_EQ(pushB->Value(5).toDouble(), -0.25);
    EXPECT_EQ(pushB->Value(6).toInt(), -7);
    const auto* url2b = dynamic_cast<SWFActionGetURL2*>(b[12]);
    EXPECT_TRUE(url2b->LoadTargetFlag);
    EXPECT_FALSE(url2b->LoadVariablesFlag);
    EXPECT_EQ(url2b->SendVarsMethod, 2);
    EXPECT_EQ(dynamic_cast<SWFActionDefineFunction*>(b[13])->Params, (QStringList{"x", "y"}));
    const auto* goto2b = dynamic_cast<SWFActionGotoFrame2*>(b[15]);
    EXPECT_TRUE(goto2b->PlayFlag);
    EXPECT_EQ(goto2b->SceneBias, 300);
    // The read list writes the same bytes again.
    EXPECT_EQ(Hex(WriteTag(*back)), Hex(bytes));
}

TEST(DoAction, BranchOffsetsAndUnknownCodesReadBack)
{
    SWFDoAction tag;
    auto* branch = tag.Actions().Add(new SWFActionIf());
    tag.Actions().Add(new SWFActionPlay());
    SWFOffsetMarker* marker = branch->OffsetMarker();
    marker->IsBackward = false;
    tag.Actions().Add(marker);
    auto* raw = tag.Actions().Add(new SWFActionByteCode());
    raw->Data = FromHex("16 80 01 00 AA");  // an unknown code and a code of 0x80 with a body
    const QByteArray bytes = WriteTag(tag);
    // The raw bytes go out unchanged between Play and the list's closing zero.
    EXPECT_EQ(Hex(TagBody(bytes)), "9D 02 00 01 00 06 16 80 01 00 AA 00");
    const auto back = ReadBack<SWFDoAction>(bytes);
    ASSERT_EQ(back->Actions().Count(), 4);
    EXPECT_EQ(dynamic_cast<SWFActionIf*>(back->Actions()[0])->BranchOffset(), 1);
    // Reading splits the raw bytes by code: 0x16 is below 0x80 and stands alone, while 0x80 takes
    // its length 1 and the body AA; neither has a class, so both stay byte-code actions.
    EXPECT_EQ(Hex(dynamic_cast<SWFActionByteCode*>(back->Actions()[2])->Data), "16");
    EXPECT_EQ(Hex(dynamic_cast<SWFActionByteCode*>(back->Actions()[3])->Data), "80 01 00 AA");

    // Without parsing the whole body is one byte-code action.
    const auto rawBack = ReadBack<SWFDoAction>(bytes, [](SWFDoAction& t) { t.ParseActions = false; });
    ASSERT_EQ(rawBack->Actions().Count(), 1);
    // With ParseActions off, the whole body, its closing zero too, lands in one byte-code action.
    EXPECT_EQ(dynamic_cast<SWFActionByteCode*>(rawBack->Actions()[0])->Data, TagBody(bytes));
}
