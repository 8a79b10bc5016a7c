// The movie's object layer: character numbers, frames, removals, placements without frames,
// protection, background colour, the version its tags need and the add modes.
#include "flash_test_movie.h"
#include "flash_test_pictures.h"
#include "swf/flash_button.h"
#include "swf/flash_image.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"
#include "swf_test_util.h"

#include "platform/errors.h"

using namespace flashtest;
using Codes_t = std::vector<int>;

namespace {

// A pixel movie written compressed, at version 7.
std::unique_ptr<FlashMovie> CompressedPixelMovie()
{
    auto movie = PixelMovie();
    movie->SetCompressed(true);
    movie->SetVersion(7);
    return movie;
}

QString Bmp24(const QString& folder, const QString& name, int width, int height)
{
    return WriteFile(folder, name, Bmp(width, height, 24, QByteArray(), [](int x, int y) {
                         return Bytes({x, y, 200});
                     }));
}

}  // namespace

TEST(FlashMovie, CharactersAreNumberedInAddOrder)
{
    const QString dir = MakeTestDir("movie-ids");
    const QString picture = Bmp24(dir, "a.bmp", 4, 2);
    auto movie = CompressedPixelMovie();
    FlashImage* images[] = {movie->AddImage(picture), movie->AddImage(picture), movie->AddImage(picture)};
    FlashShape* shape = movie->AddRectangle(0, 0, 10, 10);
    FlashButton* button = movie->AddButton(false, true);
    EXPECT_EQ(images[0]->GetCharacterId(), 1);
    EXPECT_EQ(images[2]->GetCharacterId(), 3);
    EXPECT_EQ(shape->GetCharacterId(), 4);
    EXPECT_EQ(button->GetCharacterId(), 5);
    // The button tag carries the same number as the character, so the written button and its
    // placements agree.
    EXPECT_EQ(button->ButtonTag().ButtonId, 5);
    EXPECT_EQ(movie->ImageList().Count(), 3);
    EXPECT_EQ(movie->ShapeList().Count(), 1);
    EXPECT_EQ(movie->ButtonList().Count(), 1);

    // A picture that cannot be loaded takes no number and stays out of the movie.
    EXPECT_THROW(movie->AddImage(dir + "/missing.bmp"), IoError);
    // Five objects are the three images, the shape and the button, and the next rectangle still
    // gets 6, so the failed load used up no number.
    EXPECT_EQ(movie->ObjectList().Count(), 5);
    EXPECT_EQ(movie->AddRectangle(0, 0, 1, 1)->GetCharacterId(), 6);
}

TEST(FlashMovie, FramesAndRemovals)
{
    auto movie = CompressedPixelMovie();
    FlashShape* shape = movie->AddRectangle(0, 0, 10, 10);
    // ShowFrame(0) still adds one frame, and ShowFrame(3) adds three more, giving four frames with
    // the zero-based current frame at 3.
    movie->ShowFrame(0);
    EXPECT_EQ(movie->FrameCount(), 1);
    movie->ShowFrame(3);
    EXPECT_EQ(movie->FrameCount(), 4);
    EXPECT_EQ(movie->CurrentFrame(), 3);
    // Without a shape only the depth is written, as RemoveObject2 (code 28, body "0C 00"). With
    // the shape, RemoveObject (code 5) writes character 1 and depth 12 ("01 00 0C 00").
    movie->RemoveObject(12);
    movie->RemoveObject(12, shape);
    // Frame 9 lies past the last frame and comes back as the last object's index. The two removals
    // after the last ShowFrame add no frame, and the walk still counts four.
    EXPECT_EQ(movie->FrameObjectIndex(0), 0);
    EXPECT_EQ(movie->FrameObjectIndex(2), 2);
    EXPECT_EQ(movie->FrameObjectIndex(9), movie->ObjectList().Count() - 1);

    WalkedMovie m = BuildAndWalk(*movie);
    EXPECT_EQ(Codes(m), (Codes_t{22, 1, 1, 1, 1, 28, 5, 0}));
    EXPECT_EQ(Hex(m.tags[5].body), "0C 00");
    EXPECT_EQ(Hex(m.tags[6].body), "01 00 0C 00");
    EXPECT_EQ(m.frameCount, 4);
    CheckReferences(m);
    EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();
}

TEST(FlashMovie, PlacementWithoutFrameGetsOne)
{
    auto movie = CompressedPixelMovie();
    // Placing at depth 3 with no ShowFrame makes the build append one ShowFrame after the
    // PlaceObject2 (26), and FrameCount becomes 1.
    movie->PlaceObject(movie->AddRectangle(0, 0, 10, 10), 3);
    EXPECT_EQ(movie->MaxDepth(), 3);
    WalkedMovie m = BuildAndWalk(*movie);
    EXPECT_EQ(Codes(m), (Codes_t{22, 26, 1, 0}));
    EXPECT_EQ(movie->FrameCount(), 1);
    EXPECT_EQ(m.frameCount, 1);
}

TEST(FlashMovie, EmptyMovieAndProtection)
{
    auto movie = CompressedPixelMovie();
    // An empty movie writes only the End tag and gains no frame.
    WalkedMovie m = BuildAndWalk(*movie);
    EXPECT_EQ(Codes(m), (Codes_t{0}));
    EXPECT_EQ(movie->FrameCount(), 0);

    // A null password still writes a Protect tag (24), with an empty body. A real password gives a
    // 31-byte body and leaves the version at 7.
    movie->SetProtectPassword(QString());
    m = BuildAndWalk(*movie);
    ASSERT_EQ(Codes(m), (Codes_t{24, 0}));
    EXPECT_TRUE(m.tags[0].body.isEmpty());

    movie->SetProtectPassword(QStringLiteral("secret"));
    m = BuildAndWalk(*movie);
    ASSERT_EQ(Codes(m), (Codes_t{24, 0}));
    EXPECT_EQ(m.tags[0].body.size(), 31);
    EXPECT_EQ(m.version, 7);
}

TEST(FlashMovie, BackgroundColourIsWrittenOnceTouched)
{
    auto movie = CompressedPixelMovie();
    // Only reading the colour marks it as used, so a SetBackgroundColor tag (9) is written with
    // black. In the next step 0x00FF0000 comes out as R=00 G=00 B=FF, because the low byte is red.
    movie->BackgroundColor();
    WalkedMovie m = BuildAndWalk(*movie);
    ASSERT_EQ(Codes(m), (Codes_t{9, 0}));
    EXPECT_EQ(Hex(m.tags[0].body), "00 00 00");
    movie->BackgroundColor().SetRGB(0x00FF0000);
    EXPECT_EQ(Hex(BuildAndWalk(*movie).tags[0].body), "00 00 FF");
}

TEST(FlashMovie, LaterVersionsTurnTheFillCorrectionOff)
{
    auto movie = CompressedPixelMovie();
    EXPECT_TRUE(movie->CorrectImageFill());
    // Version 8 turns the correction off. Going back to version 7 does not turn it on again, and
    // only SetCorrectImageFill restores it.
    movie->SetVersion(8);
    EXPECT_FALSE(movie->CorrectImageFill());
    movie->SetVersion(7);
    EXPECT_FALSE(movie->CorrectImageFill());
    movie->SetCorrectImageFill(true);
    EXPECT_TRUE(movie->CorrectImageFill());
}

TEST(FlashMovie, VersionIsRaisedToWhatTheTagsNeed)
{
    auto movie = CompressedPixelMovie();
    FlashPlaceObject* placement = movie->PlaceObject(movie->AddRectangle(0, 0, 10, 10), 1);
    placement->PlaceTag().BlendMode = 2;
    placement->PlaceTag().HasBlendMode = true;
    // A blend mode needs version 8. The build then writes PlaceObject3 (70) and raises both the
    // header version and Version() from 7 to 8.
    EXPECT_EQ(placement->MinVersion(), 8);
    WalkedMovie m = BuildAndWalk(*movie);
    EXPECT_EQ(Codes(m), (Codes_t{22, 70, 1, 0}));
    EXPECT_EQ(m.version, 8);
    EXPECT_EQ(movie->Version(), 8);
}

TEST(FlashMovie, ProgressIsReportedPerObject)
{
    auto movie = CompressedPixelMovie();
    movie->AddRectangle(0, 0, 10, 10);
    movie->ShowFrame(1);
    std::vector<int> percents;
    movie->OnProgress = [&](BasedSWFStream*, int percent, uint8_t kind) {
        if (kind == BasedSWFStream::ProgressBuildingBody)
            percents.push_back(percent);
    };
    movie->MakeStream();
    // A rectangle and one ShowFrame make two body objects, so progress is reported at 1/2 = 50 and
    // at 2/2 = 100. Other progress kinds are filtered out above.
    EXPECT_EQ(percents, (std::vector<int>{50, 100}));
}

TEST(FlashMovie, PendingLabelAndObjectGoBeforeTheNextFrame)
{
    auto movie = CompressedPixelMovie();
    movie->SetPendingFrameLabel(QStringLiteral("start"));
    auto* remove = new SWFRemoveObject2();
    remove->Depth = 2;
    movie->SetPendingObject(remove);
    movie->ShowFrame(1);
    // At the next ShowFrame the pending label (FrameLabel, 43) is written first, then the pending
    // removal (28), then the ShowFrame (1).
    EXPECT_EQ(Codes(BuildAndWalk(*movie)), (Codes_t{43, 28, 1, 0}));
}

TEST(FlashMovie, InsertModesPutObjectsIntoEarlierFrames)
{
    auto movie = CompressedPixelMovie();
    movie->RemoveObject(1);
    movie->ShowFrame(1);
    movie->RemoveObject(2);
    movie->ShowFrame(1);
    // Mode 2 puts new objects before the ShowFrame nearest before the insertion point, which
    // stands at the start of the current frame: so into the frame before it.
    movie->SetAddMode(FlashMovie::AddBeforeFrame);
    movie->RemoveObject(3);
    movie->SetAddMode(FlashMovie::AddAppend);
    movie->RemoveObject(4);
    std::vector<int> depths;
    for (BasedSWFObject* obj : movie->ObjectList())
        if (auto* r = dynamic_cast<SWFRemoveObject2*>(obj))
            depths.push_back(r->Depth);
        else
            depths.push_back(0);
    // Depth 3 lands before the first ShowFrame, in frame 0. Back in AddAppend, depth 4 goes to the
    // end, giving R1 R3 SF R2 SF R4.
    EXPECT_EQ(depths, (std::vector<int>{1, 3, 0, 2, 0, 4}));
}

TEST(FlashMovie, MoveResourcesBringsBitmapsIntoAnEarlierFrame)
{
    const QString dir = MakeTestDir("movie-resources");
    const QString picture = Bmp24(dir, "a.bmp", 2, 2);
    auto movie = CompressedPixelMovie();
    movie->RemoveObject(1);
    movie->ShowFrame(1);
    movie->RemoveObject(2);
    FlashImage* image = movie->AddImage(picture);
    movie->ShowFrame(1);
    movie->MoveResources(1, 1, 0);
    // The image was added in frame 1 and now stands first, ahead of all of frame 0. The count
    // stays at five (two removals, the image, two ShowFrames), so it was moved, not duplicated.
    EXPECT_EQ(movie->ObjectList().IndexOf(image), 0);
    EXPECT_EQ(movie->ObjectList().Count(), 5);
}
