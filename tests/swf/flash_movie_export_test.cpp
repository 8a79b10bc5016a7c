// A whole movie built the way the Flash export builds it (player bar with buttons, a field
// picture, a player picture with an alpha plane, placements over several frames, protection),
// saved, walked tag by tag by an independent reader and checked field by field; and the rules
// of saving over an existing file.
#include "flash_test_movie.h"
#include "flash_test_pictures.h"
#include "swf/action_push.h"
#include "swf/action_records.h"
#include "swf/bitmap_tags.h"
#include "swf/button_tags.h"
#include "swf/control_tags.h"
#include "swf/display_list_tags.h"
#include "swf/flash_button.h"
#include "swf/flash_image.h"
#include "swf/flash_placement.h"
#include "swf/flash_shape.h"
#include "swf/shape_tags.h"
#include "swf_test_util.h"

#include "platform/errors.h"

#include <QDir>
#include <QRandomGenerator>
#include <crypt.h>

using namespace flashtest;

namespace {

// The same password protects the movie and, through crypt, checks the stored hash.
const char* const Password = "Qv7Lm2";
// This is the target frame of the stop button; it shows as 0x31 = 49 in the action bytes.
const int StopFrame = 49;

struct ExportPictures {
    QString bar;
    // The first index is the button and the second the state.
    QString buttons[3][3];  // play, pause, stop; up, over, down
    QString court;
    QString player;
    QString playerAlpha;
};

ExportPictures WritePictures(const QString& dir)
{
    ExportPictures p;
    p.bar = WriteFile(dir, "playbar.bmp", Bmp(369, 30, 24, QByteArray(), [](int x, int y) {
                          return Bytes({x % 256, y * 8, 90});
                      }));
    const char* names[3] = {"play", "pause", "stop"};
    const char* states[3] = {"up", "over", "down"};
    for (int b = 0; b < 3; ++b)
        for (int s = 0; s < 3; ++s)
            p.buttons[b][s] = WriteFile(dir, QString("%1%2.bmp").arg(names[b], states[s]),
                                        Bmp(26, 26, 24, QByteArray(), [=](int x, int y) {
                                            return Bytes({x * 9, y * 9, 40 * b + 10 * s});
                                        }));
    p.court = WriteJpeg(dir, "court.jpg", 369, 465);
    p.player = WriteJpeg(dir, "player1.jpg", 20, 16);
    p.playerAlpha = WriteFile(dir, "player1.bmp", Bmp(20, 16, 8, GreyPalette(256, 0), [](int x, int y) {
                                  // Alpha is 255 inside a circle of radius 8 around (10, 8) and 0
                                  // outside it. The checks on the player's alpha plane test its
                                  // centre and a corner.
                                  return Bytes({(x - 10) * (x - 10) + (y - 8) * (y - 8) < 64 ? 255 : 0});
                              }));
    return p;
}

// Builds the movie in the order of the export's calls.
std::unique_ptr<FlashMovie> BuildExportMovie(const ExportPictures& p)
{
    // The frame is 7380 × 9900 twips, which is 369 × 495 pixels at 20 per pixel. The height is the
    // 465-pixel field plus the 30-pixel bar.
    auto movie = std::make_unique<FlashMovie>(0, 0, 7380, 9900, 12, false);
    movie->SetCompressed(true);
    movie->SetPixelCoordinates(true);
    movie->SetVersion(7);

    // The ten images are added before anything else, so they get ids 1 to 10 in this order.
    FlashImage* bar = movie->AddImage(p.bar);
    FlashImage* buttonImages[3][3];
    for (int b = 0; b < 3; ++b)
        for (int s = 0; s < 3; ++s)
            buttonImages[b][s] = movie->AddImage(p.buttons[b][s]);

    FlashShape* barShape = movie->AddRectangle(0, 0, 369, 30);
    // The fitted fill is written with FillClippedBitmap as its style type, as ExpectBitmapFill
    // checks.
    barShape->SetImageFill(bar, ImageFillFitted, 1.0, 1.0);
    // The bar goes at depth 0, just under the 465-pixel field.
    movie->PlaceObject(barShape, 0)->SetTranslate(0, 465);

    // The buttons stand 30 pixels apart, which matches 19 + 30 × b in the checks.
    const int xs[3] = {19, 49, 79};
    for (int b = 0; b < 3; ++b) {
        FlashShape* circles[3];
        for (int s = 0; s < 3; ++s) {
            circles[s] = movie->AddCircle(0, 0, 13);
            circles[s]->SetImageFill(buttonImages[b][s], ImageFillClipped, 1.0, 1.0);
        }
        FlashButton* button = movie->AddButton(false, true);
        button->AddRecord(circles[0], ButtonStateUp | ButtonStateHitTest, 1);
        // Only the Over and Down records get a scale-1 matrix, so HasScale is expected for s > 0
        // alone.
        button->AddRecord(circles[1], ButtonStateOver, 1)->GetMatrix().SetScale(1.0f, 1.0f);
        button->AddRecord(circles[2], ButtonStateDown, 1)->GetMatrix().SetScale(1.0f, 1.0f);
        FlashActionScript& click = button->OnClickActions();
        if (b == 0)
            click.Play();
        else if (b == 1)
            click.Stop();
        else
            click.GotoAndStop(StopFrame);
        movie->PlaceObject(button, uint16_t(b + 1))->SetTranslate(xs[b], 480);
    }

    FlashImage* court = movie->AddImage(p.court);
    FlashShape* courtShape = movie->AddRectangle(0, 0, 369, 465);
    courtShape->SetImageFill(court, ImageFillFitted, 1.0, 1.0);
    FlashImage* player = movie->AddImage(p.player);
    player->LoadAlphaFromFile(p.playerAlpha);
    FlashShape* playerShape = movie->AddRectangle(0, 0, 20, 16);
    playerShape->SetImageFill(player, ImageFillFitted, 1.0, 1.0);

    // The field has no translation, so its placement carries no matrix.
    movie->PlaceObject(courtShape, 10);
    movie->PlaceObject(playerShape, 11)->SetTranslate(100, 200);
    // The frame counts 1 + 2 + 1 add up to the header's frame count of 4. The two-frame call
    // writes two ShowFrame tags.
    movie->ShowFrame(1);
    // Each time, depth 11 is removed and the player is placed again, 10 pixels further right and
    // down.
    movie->RemoveObject(11);
    movie->PlaceObject(playerShape, 11)->SetTranslate(110, 210);
    movie->ShowFrame(2);
    movie->RemoveObject(11);
    movie->PlaceObject(playerShape, 11)->SetTranslate(120, 220);
    movie->ShowFrame(1);

    // The password is set last, yet the protect tag is the first tag in the file.
    movie->SetProtectPassword(QString::fromLatin1(Password));
    return movie;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tag as its own class reads it.
template <class T>
std::unique_ptr<T> Parse(const WalkedTag& tag, std::function<void(T&)> prepare = {})
{
    QByteArray bytes;
    // This rebuilds a long-form header, so a body of any size fits. For example, code 26 gives 26
    // << 6 | 63 = 0x06BF.
    const int word = tag.code << 6 | 0x3F;
    bytes.append(char(word & 0xFF)).append(char(word >> 8));
    PutLE(bytes, uint32_t(tag.body.size()), 4);
    return ReadBack<T>(bytes + tag.body, prepare);
}

void ExpectPlacement(const WalkedTag& tag, int depth, int character, int x, int y)
{
    ASSERT_EQ(tag.code, TagPlaceObject2);
    const auto place = Parse<SWFPlaceObject2>(tag);
    EXPECT_EQ(place->Depth, depth);
    EXPECT_EQ(place->CharacterId, character);
    EXPECT_FALSE(place->Move);
    // A matrix is expected exactly when the translation is not (0, 0). Its values are then 20
    // twips per pixel, with no scale.
    EXPECT_EQ(place->HasMatrix, x != 0 || y != 0);
    if (place->HasMatrix) {
        EXPECT_FALSE(place->Matrix().HasScale);
        EXPECT_EQ(place->Matrix().TranslateX, 20 * x);
        EXPECT_EQ(place->Matrix().TranslateY, 20 * y);
    }
}

void ExpectBitmapFill(const WalkedTag& tag, int shapeId, int bitmapId, int width, int height)
{
    ASSERT_EQ(tag.code, TagDefineShape2);
    // The tag is code 22, but it is parsed through SWFDefineShape3, the class whose read side is
    // used here.
    const auto shape = Parse<SWFDefineShape3>(tag);
    EXPECT_EQ(shape->ShapeId, shapeId);
    const SWFRectRec b = shape->ShapeBounds.GetRec();
    EXPECT_EQ(b.Xmax - b.Xmin, 20 * width);
    EXPECT_EQ(b.Ymax - b.Ymin, 20 * height);
    ASSERT_EQ(shape->FillStyles.Count(), 1);
    EXPECT_EQ(shape->LineStyles.Count(), 0);
    const auto* fill = dynamic_cast<const SWFImageFill*>(shape->FillStyles[0]);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->FillStyleType, FillClippedBitmap);
    EXPECT_EQ(fill->BitmapId, bitmapId);
    EXPECT_EQ(fill->BitmapMatrix().TranslateX, b.Xmin - 5);
}

}  // namespace

TEST(FlashMovieExport, WholeMovieReadsBackTagByTag)
{
    const QString dir = MakeTestDir("export-movie");
    const ExportPictures pictures = WritePictures(dir);
    auto movie = BuildExportMovie(pictures);
    // In these tests, MakeStream is always called before a save.
    movie->MakeStream();
    const QString path = dir + "/play.swf";
    movie->SaveToFile(path);
    const QByteArray file = ReadFileBytes(path);
    WalkedMovie m = Walk(file);
    // CheckReferences adds a fault for any character that is named before its definition.
    CheckReferences(m);
    EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();

    // Header.
    EXPECT_EQ(m.signature, "CWS");
    EXPECT_EQ(m.version, 7);
    EXPECT_EQ(m.frameXmax, 7380);
    EXPECT_EQ(m.frameYmax, 9900);
    // The frame rate is 8.8 fixed point, so 12 frames per second is 12 × 256.
    EXPECT_EQ(m.frameRate, 12 * 256);
    EXPECT_EQ(m.frameCount, 4);
    EXPECT_EQ(Hex(m.uncompressed.mid(8, 9)), "78 00 03 9A 80 00 13 56 00");

    // The whole tag sequence.
    const std::vector<int> expected = {
        24,                                       // protect
        20, 20, 20, 20, 20, 20, 20, 20, 20, 20,  // bar and button bitmaps, ids 1 to 10
        22, 26,                                  // bar shape 11, placed at depth 0
        22, 22, 22, 34, 26,                      // play: circles 12-14, button 15
        22, 22, 22, 34, 26,                      // pause: circles 16-18, button 19
        22, 22, 22, 34, 26,                      // stop: circles 20-22, button 23
        21, 22, 35, 22,                          // court 24 and its shape 25, player 26, 27
        26, 26, 1,                               // frame 1
        28, 26, 1, 1,                            // frames 2 and 3
        28, 26, 1,                               // frame 4
        0};
    ASSERT_EQ(Codes(m), expected);

    // Protect: the MD5-crypt hash of the password, which crypt() itself verifies.
    const QByteArray protect = m.tags[0].body;
    // The body is 31 bytes: two zero bytes, the 28-character hash, and one byte after the hash.
    ASSERT_EQ(protect.size(), 31);
    EXPECT_EQ(Hex(protect.left(2)), "00 00");
    const QByteArray hash = protect.mid(2, 28);
    EXPECT_TRUE(hash.startsWith("$1$"));
    // With the stored hash as its salt, crypt returns that same hash only for the right password.
    EXPECT_EQ(QByteArray(crypt(Password, hash.constData())), hash);

    // Lossless bitmaps.
    const auto barBitmap = Parse<SWFDefineBitsLossless>(m.tags[1]);
    EXPECT_EQ(barBitmap->CharacterId, 1);
    EXPECT_EQ(barBitmap->BitmapFormat, Bitmap32Bit);
    EXPECT_EQ(barBitmap->BitmapWidth, 369);
    EXPECT_EQ(barBitmap->BitmapHeight, 30);
    // The inflated data is 369 × 30 pixels of 4 bytes each, which is 44,280 bytes.
    EXPECT_EQ(Inflate(barBitmap->Data).size(), 369 * 30 * 4);
    for (int i = 2; i <= 10; ++i) {
        // Tags 2 to 10 are the nine button bitmaps, and each one's id equals its tag index.
        const auto bitmap = Parse<SWFDefineBitsLossless>(m.tags[size_t(i)]);
        EXPECT_EQ(bitmap->CharacterId, i);
        EXPECT_EQ(bitmap->BitmapWidth, 26);
    }

    // The bar and its placement below the play area.
    ExpectBitmapFill(m.tags[11], 11, 1, 369, 30);
    ExpectPlacement(m.tags[12], 0, 11, 0, 465);

    // Buttons: three circles filled one picture pixel per pixel, three state records, one
    // release condition with the click action.
    const char* actions[3] = {"06", "07", "96 05 00 07 31 00 00 00 9F 01 00 00"};
    for (int b = 0; b < 3; ++b) {
        // Each button takes five tags (three circles, the button and its placement) but only four
        // ids (three circles and the button).
        const size_t at = size_t(13 + 5 * b);
        const int firstCircle = 12 + 4 * b;
        for (int s = 0; s < 3; ++s) {
            const auto circle = Parse<SWFDefineShape3>(m.tags[at + size_t(s)]);
            EXPECT_EQ(circle->ShapeId, firstCircle + s);
            const auto* fill = dynamic_cast<const SWFImageFill*>(circle->FillStyles[0]);
            ASSERT_NE(fill, nullptr);
            // The bitmap ids follow the order of adding: 2 + 3 × b + s.
            EXPECT_EQ(fill->BitmapId, 2 + 3 * b + s);
            // ScaleX is 16.16 fixed point. A scale of 20 stretches one picture pixel over 20
            // twips, which is one screen pixel.
            EXPECT_EQ(fill->BitmapMatrix().ScaleX, 20 * 65536);
            EXPECT_EQ(circle->Records.Count(), 10);
        }
        const auto button = Parse<SWFDefineButton2>(m.tags[at + 3]);
        EXPECT_EQ(button->ButtonId, firstCircle + 3);
        EXPECT_FALSE(button->TrackAsMenu);
        ASSERT_EQ(button->ButtonRecords.Count(), 3);
        const uint8_t states[3] = {ButtonStateUp | ButtonStateHitTest, ButtonStateOver, ButtonStateDown};
        for (int s = 0; s < 3; ++s) {
            SWFButtonRecord* record = button->ButtonRecords[s];
            EXPECT_EQ(record->States, states[s]);
            EXPECT_EQ(record->CharacterId, firstCircle + s);
            EXPECT_EQ(record->Depth, 1);
            EXPECT_EQ(record->GetMatrix().HasScale, s > 0);
            EXPECT_TRUE(record->HasColorTransform);
        }
        ASSERT_EQ(button->Actions.Count(), 1);
        EXPECT_EQ(button->Actions[0]->Conditions, CondOverDownToOverUp);
        const QByteArray actionBytes = Written([&](BitsEngine& be) {
            for (SWFAction* action : *button->Actions[0])
                action->WriteToStream(be);
        });
        EXPECT_EQ(Hex(actionBytes), actions[b]);
        ExpectPlacement(m.tags[at + 4], b + 1, firstCircle + 3, 19 + 30 * b, 480);
    }

    // The field picture, kept as the JPEG file it was.
    const auto court = Parse<SWFDefineBitsJPEG2>(m.tags[28]);
    EXPECT_EQ(court->CharacterId, 24);
    EXPECT_EQ(court->Data, ReadFileBytes(pictures.court));
    EXPECT_EQ(Hex(m.tags[28].body.mid(2, 4)), "FF D9 FF D8");
    ExpectBitmapFill(m.tags[29], 25, 24, 369, 465);

    // The player picture with its alpha plane.
    const auto player = Parse<SWFDefineBitsJPEG3>(m.tags[30]);
    EXPECT_EQ(player->CharacterId, 26);
    EXPECT_EQ(player->Data, ReadFileBytes(pictures.player));
    // The alpha plane inflates to one byte per pixel, 20 × 16 = 320 bytes. Index 8 × 20 + 10 = 170
    // is the centre pixel (10, 8).
    const QByteArray alpha = Inflate(player->AlphaData);
    ASSERT_EQ(alpha.size(), 20 * 16);
    EXPECT_EQ(uint8_t(alpha[8 * 20 + 10]), 255);
    EXPECT_EQ(uint8_t(alpha[0]), 0);
    ExpectBitmapFill(m.tags[31], 27, 26, 20, 16);

    // Frames: the field stays, the player moves.
    ExpectPlacement(m.tags[32], 10, 25, 0, 0);
    ExpectPlacement(m.tags[33], 11, 27, 100, 200);
    // Tag 35 is the RemoveObject2 of depth 11, whose body is 0B 00.
    EXPECT_EQ(Hex(m.tags[35].body), "0B 00");
    ExpectPlacement(m.tags[36], 11, 27, 110, 210);
    // Tags 37 and 38 are the two ShowFrames of frame 2, and tag 39 is the next removal.
    ExpectPlacement(m.tags[40], 11, 27, 120, 220);
}

TEST(FlashMovieExport, CompressedAndPlainFilesHoldTheSameBody)
{
    const QString dir = MakeTestDir("export-forms");
    auto movie = BuildExportMovie(WritePictures(dir));
    movie->MakeStream();
    QBuffer compressed;
    compressed.open(QIODevice::WriteOnly);
    movie->SaveToStream(&compressed);
    // Compression is switched off after MakeStream, and the movie is saved again without calling
    // MakeStream anew.
    movie->SetCompressed(false);
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    movie->SaveToStream(&plain);

    const WalkedMovie c = Walk(compressed.data());
    const WalkedMovie p = Walk(plain.data());
    EXPECT_TRUE(c.faults.isEmpty()) << c.faults.join("; ").toStdString();
    EXPECT_TRUE(p.faults.isEmpty()) << p.faults.join("; ").toStdString();
    EXPECT_EQ(c.signature, "CWS");
    EXPECT_EQ(p.signature, "FWS");
    EXPECT_EQ(c.version, p.version);
    // Both forms report the same length, and for the plain file that length equals its size in
    // bytes.
    EXPECT_EQ(c.fileLength, p.fileLength);
    EXPECT_EQ(p.fileLength, uint32_t(plain.data().size()));
    // From byte 4 onward, after the signature and the version, both forms hold the same bytes.
    EXPECT_EQ(c.uncompressed.mid(4), p.uncompressed.mid(4));
    EXPECT_LT(compressed.data().size(), plain.data().size());
}

TEST(FlashMovieExport, SavingReplacesTheOldFileOnlyWhenComplete)
{
    const QString dir = MakeTestDir("export-save");
    const QString path = dir + "/play.swf";
    const QByteArray old(200000, 'x');
    ASSERT_FALSE(WriteFile(dir, "play.swf", old).isEmpty());

    // A body of noise, so that the compressed file is large enough to report its progress.
    FlashMovie movie(0, 0, 369, 495, 12, true);
    movie.SetCompressed(true);
    // The fixed seed 7 gives the same noise on every run.
    QRandomGenerator random(7);
    movie.AddImage(WriteFile(dir, "noise.bmp", Bmp(300, 300, 24, QByteArray(), [&](int, int) {
                                 return Bytes({int(random.bounded(256)), int(random.bounded(256)),
                                               int(random.bounded(256))});
                             })));
    movie.ShowFrame(1);
    movie.MakeStream();

    // The handler throws while compressing, so this save fails part-way.
    movie.OnProgress = [](BasedSWFStream*, int, uint8_t kind) {
        if (kind == BasedSWFStream::ProgressCompressing)
            throw IoError(QStringLiteral("play.swf"), QStringLiteral("Disk full"));
    };
    EXPECT_THROW(movie.SaveToFile(path), IoError);
    EXPECT_EQ(ReadFileBytes(path), old);
    // Hidden files are listed too, so the check proves that the failed save left no other file
    // behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"noise.bmp", "play.swf"}));

    movie.OnProgress = nullptr;
    movie.SaveToFile(path);
    const WalkedMovie m = Walk(ReadFileBytes(path));
    EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();
    // The movie holds one lossless bitmap, then a ShowFrame, then End.
    EXPECT_EQ(Codes(m), (std::vector<int>{20, 1, 0}));

    try {
        movie.SaveToFile(dir + "/missing/play.swf");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const IoError& e) {
        // The error names the full path that was given to SaveToFile.
        EXPECT_EQ(e.fileName(), dir + "/missing/play.swf");
    }
}

TEST(FlashMovieExport, WalkerFindsCharactersPlacedBeforeTheirDefinition)
{
    FlashMovie movie(0, 0, 369, 495, 12, true);
    FlashShape* shape = movie.AddRectangle(0, 0, 10, 10);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame(1);
    WalkedMovie good = BuildAndWalk(movie);
    CheckReferences(good);
    EXPECT_TRUE(good.faults.isEmpty());

    // Moving the object at index 1 to index 0 puts the placement before the shape definition, so
    // exactly one fault is reported.
    movie.ObjectList().Move(1, 0);
    WalkedMovie bad = BuildAndWalk(movie);
    CheckReferences(bad);
    EXPECT_EQ(bad.faults, QStringList{"tag 26 names character 1 before its definition"});
}
