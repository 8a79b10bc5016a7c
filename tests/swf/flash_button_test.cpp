// Buttons, placements and action scripts of the object layer.
#include "flash_test_movie.h"
#include "swf/action_records.h"
#include "swf/do_action.h"
#include "swf/flash_button.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"
#include "swf_test_util.h"

#include "platform/errors.h"

using namespace flashtest;

namespace {

// Writes each action of the list in order. No end byte is added, so two Play actions show as "06
// 06".
QByteArray ActionBytes(const SWFActionList& list)
{
    return Written([&](BitsEngine& be) {
        for (SWFAction* action : list)
            action->WriteToStream(be);
    });
}

}  // namespace

TEST(FlashButton, ClickActionsGoIntoOneReleaseCondition)
{
    auto movie = PixelMovie();
    FlashShape* circle = movie->AddCircle(0, 0, 13);
    // The second argument true gives the DefineButton2 form that the cast below relies on. The
    // false form used later writes a plain DefineButton.
    FlashButton* button = movie->AddButton(false, true);
    button->AddRecord(circle, ButtonStateUp | ButtonStateHitTest, 1);
    // OnClickActions returns the same script on every call, so both Play actions go into one
    // condition.
    FlashActionScript& first = button->OnClickActions();
    first.Play();
    FlashActionScript& second = button->OnClickActions();
    second.Play();
    EXPECT_EQ(&first, &second);
    auto& tag = static_cast<SWFDefineButton2&>(button->ButtonTag());
    ASSERT_EQ(tag.Actions.Count(), 1);
    EXPECT_EQ(tag.Actions[0]->Conditions, CondOverDownToOverUp);
    EXPECT_EQ(Hex(ActionBytes(*tag.Actions[0])), "06 06");
    // A lookup with 3 finds the single release condition, while 0 matches nothing.
    EXPECT_EQ(button->FindCondAction(3, false), tag.Actions[0]);
    EXPECT_EQ(button->FindCondAction(0, false), nullptr);
    EXPECT_EQ(button->MinVersion(), 3);
}

TEST(FlashButton, RecordsOfAnAdvancedButtonCarryAnEmptyColourTransform)
{
    auto movie = PixelMovie();
    FlashShape* circle = movie->AddCircle(0, 0, 13);
    FlashButton* button = movie->AddButton(false, true);
    SWFButtonRecord* record = button->AddRecord(circle, ButtonStateOver, 1);
    // Every record added to this button form starts with HasColorTransform set.
    EXPECT_TRUE(record->HasColorTransform);
    // A scale of 1.0 changes nothing, but it still puts a scale entry into the written matrix.
    record->GetMatrix().SetScale(1.0f, 1.0f);
    const QByteArray tag = Written([&](BitsEngine& be) { button->WriteToStream(be); });
    // No condition actions: ActionOffset 0; the record: Over, character 1, depth 1, the matrix
    // with scale 1.0 and the colour transform 00; then the end flag.
    EXPECT_EQ(Hex(TagBody(tag)), "02 00 00 00 00 04 01 00 01 00 C9 00 00 40 00 00 00 00");
}

TEST(FlashButton, PlainButtonRunsItsOwnActionsOnClick)
{
    auto movie = PixelMovie();
    FlashButton* button = movie->AddButton(false, false);
    // The plain button has no condition list: the lookup finds nothing and AddCondAction throws.
    EXPECT_EQ(button->FindCondAction(3, true), nullptr);
    EXPECT_THROW(button->AddCondAction(CondOverDownToOverUp), ProgramError);
    button->OnClickActions().Stop();
    const QByteArray tag = Written([&](BitsEngine& be) { button->WriteToStream(be); });
    // The header is 7 << 6 | 5 = 0x01C5, a DefineButton with a five-byte body. The body ends with
    // Stop (07) and an end byte.
    EXPECT_EQ(Hex(tag), "C5 01 01 00 00 07 00");
    EXPECT_EQ(button->MinVersion(), 3);
}

TEST(FlashButton, ButtonSoundFollowsTheButtonOnlyWhenSet)
{
    auto movie = PixelMovie();
    FlashButton* button = movie->AddButton(false, true);
    // The lambda saves and walks the movie afresh each time, so the same button is seen before and
    // after the sound is set.
    const auto written = [&] { return Walk(SavedBytes(*movie)); };
    EXPECT_EQ(Codes(written()), (std::vector<int>{34, 0}));
    button->ButtonSound().SoundIdleToOverUp().SoundId = 7;
    const WalkedMovie m = written();
    // The DefineButtonSound tag (17) comes right after the button (34), and only once a sound id
    // has been set.
    ASSERT_EQ(Codes(m), (std::vector<int>{34, 17, 0}));
    // The sound tag begins with the button's id, which is 1 because the button is the movie's
    // first character.
    EXPECT_EQ(Hex(m.tags[1].body.left(2)), "01 00");
}

TEST(FlashPlacement, TranslationMakesAMatrixOnlyWhenNeeded)
{
    auto movie = PixelMovie();
    FlashShape* shape = movie->AddRectangle(0, 0, 10, 10);
    FlashPlaceObject* still = movie->PlaceObject(shape, 2);
    // A translation of (0, 0) makes no matrix. The body of the depth-2 placement below is just the
    // flags, depth 2 and character 1.
    still->SetTranslate(0, 0);
    FlashPlaceObject* moved = movie->PlaceObject(shape, 3);
    moved->SetTranslate(19, 480);
    EXPECT_EQ(still->Depth(), 2);
    EXPECT_EQ(moved->GetCharacterId(), 1);

    const WalkedMovie m = Walk(SavedBytes(*movie));
    ASSERT_EQ(Codes(m), (std::vector<int>{22, 26, 26, 1, 0}));
    EXPECT_EQ(Hex(m.tags[1].body), "02 02 00 01 00");
    const auto back = ReadBack<SWFPlaceObject2>(Written([&](BitsEngine& be) { moved->WriteToStream(be); }));
    // Pixels become twips: 19 × 20 = 380 and 480 × 20 = 9600.
    EXPECT_EQ(back->Matrix().TranslateX, 380);
    EXPECT_EQ(back->Matrix().TranslateY, 9600);
    EXPECT_EQ(moved->MinVersion(), 3);
    // The placement tag takes the movie's version 5.
    EXPECT_EQ(moved->PlaceTag().SWFVersion, 5);

    // A placement that moves a character keeps its matrix, even at (0, 0).
    FlashPlaceObject* move = movie->PlaceObject(nullptr, 3);
    move->SetMove(true);
    move->SetTranslate(0, 0);
    EXPECT_TRUE(move->PlaceTag().HasMatrix);
}

TEST(FlashPlacement, PlaceObject3FeaturesNeedVersion8)
{
    auto movie = PixelMovie();
    FlashPlaceObject* placement = movie->PlaceObject(movie->AddRectangle(0, 0, 1, 1), 1);
    // One surface filter is enough to lift the minimum version to 8 and make the tag a
    // PlaceObject3.
    placement->PlaceTag().SurfaceFilters().AddFilter(FilterBlur);
    EXPECT_EQ(placement->MinVersion(), 8);
    const QByteArray tag = Written([&](BitsEngine& be) { placement->WriteToStream(be); });
    MemoryStream stream(tag);
    BitsEngine engine(&stream);
    EXPECT_EQ(ReadTagHeader(engine).TagID, TagPlaceObject3);
}

TEST(FlashPlacement, ClipActionsFollowTheFileVersionWhenWrittenAsPlaceObject2)
{
    auto movie = PixelMovie();
    FlashPlaceObject* placement = movie->PlaceObject(movie->AddRectangle(0, 0, 1, 1), 1);
    placement->PlaceTag().ClipActions().AddRecord(ClipEventLoad, 0)->Add(new SWFActionStop());
    const WalkedMovie m = Walk(SavedBytes(*movie));
    EXPECT_EQ(m.version, 5);
    ASSERT_EQ(Codes(m), (std::vector<int>{22, 26, 1, 0}));
    // A version 5 file takes 16-bit event flags and a UI16 end flag.
    EXPECT_EQ(Hex(m.tags[1].body), "82 01 00 01 00 00 00 01 00 01 00 02 00 00 00 07 00 00 00");
    // Saving leaves the tag's SWFVersion at the file's version 5, which is why the 16-bit form
    // appears in the bytes.
    EXPECT_EQ(placement->PlaceTag().SWFVersion, 5);
}

TEST(FlashActionScript, ActionBytes)
{
    auto movie = PixelMovie();
    FlashActionScript script(movie.get());
    script.GotoAndStop(5);
    // GotoAndStop(5) pushes 5 as an integer and ends with GotoFrame2 (0x9F). The flag byte 0 of
    // GotoFrame2 stops instead of playing.
    EXPECT_EQ(Hex(ActionBytes(*script.ActionList())), "96 05 00 07 05 00 00 00 9F 01 00 00");

    FlashActionScript merged(movie.get());
    merged.Push(QVariant(1));
    // The frame number is pushed next to the earlier value, which makes two actions rather than
    // three.
    merged.GotoAndStop(5);
    ASSERT_EQ(merged.ActionList()->Count(), 2);
    // The single Push now has a length of 10, which is two values of 5 bytes each (a type byte and
    // four value bytes).
    EXPECT_EQ(Hex(ActionBytes(*merged.ActionList()).left(3)), "96 0A 00");

    FlashActionScript url(movie.get());
    url.GetUrl(QStringLiteral("http://a.b/"), QString());
    // The length 0x0D = 13 counts the 11 characters of the URL, its zero byte, and the zero byte
    // of the empty target.
    EXPECT_EQ(Hex(ActionBytes(*url.ActionList())), "83 0D 00 68 74 74 70 3A 2F 2F 61 2E 62 2F 00 00");

    FlashActionScript scene(movie.get());
    scene.GotoFrame2(true, 2);
    // The flags 03 ask for play and a scene bias, and the bias 2 follows as a UI16. This form
    // needs version 4.
    EXPECT_EQ(Hex(ActionBytes(*scene.ActionList())), "9F 03 00 03 02 00");
    EXPECT_EQ(scene.MinVersion(), 4);
    EXPECT_EQ(scene.Action(0)->ActionCode, 0x9F);
}

TEST(FlashActionScript, AloneItIsADoActionTagInTheMovie)
{
    auto movie = PixelMovie();
    auto* script = new FlashActionScript(movie.get());
    script->Stop();
    movie->AddObject(script);
    movie->ShowFrame(1);
    const WalkedMovie m = Walk(SavedBytes(*movie));
    // A script added on its own becomes a DoAction tag (12) before the ShowFrame, and its body is
    // Stop and an end byte.
    ASSERT_EQ(Codes(m), (std::vector<int>{12, 1, 0}));
    EXPECT_EQ(Hex(m.tags[0].body), "07 00");
}
