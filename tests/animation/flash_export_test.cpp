// The Flash export of a play: the object list it builds (fields made again only where they
// change, stills, counters, symbols keeping their pictures), the pictures themselves, and the
// movie read back tag by tag: frames, characters defined before use, player bar, protection.
#include "animation/flash_export.h"
#include "animation/flash_movie_assembly.h"
#include "animation/flash_symbol_pictures.h"
#include "animation/swf_objects.h"
#include "animation/animation_drawing.h"
#include "animation/animation_settings.h"
#include "animation_fixture.h"
#include "data/program_state.h"
#include "test_support.h"

#include "data/folders.h"
#include "data/play_datasets.h"
#include "data/settings_store.h"
#include "platform/bmp_file.h"
#include "platform/dataset_condition.h"
#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "platform/picture_memory.h"
#include "swf/action_base.h"
#include "swf/bits_engine.h"
#include "swf/button_tags.h"
#include "swf/flash_display_list.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <crypt.h>

using namespace flashtest;

namespace {

constexpr int TagShowFrame = 1;
constexpr int TagProtect = 24;
constexpr int TagDefineButton2 = 34;

class FlashExportTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        savedTemp_ = State().folders.temp;
        State().folders.temp = MakeTestDir("flash_temp") + "/";
        out_ = MakeTestDir("flash_out");
        settings_.FileName = out_ + "/play.swf";
        WriteParam("Swfpassw", "Qv7Lm2", true, 0);
    }
    void TearDown() override
    {
        State().folders.temp = savedTemp_;
        AnimationFixture::TearDown();
    }

    // Runs the export and walks the written movie.
    WalkedMovie Export(FlashExport* job = nullptr)
    {
        FlashExport own(settings_, "Qv7Lm2");
        FlashExport& run = job ? *job : own;
        EXPECT_EQ(run.Run(), FlashExport::Result::Written);
        QFile file(settings_.FileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        WalkedMovie m = Walk(file.readAll());
        CheckReferences(m);
        EXPECT_TRUE(m.faults.isEmpty()) << m.faults.join("; ").toStdString();
        return m;
    }
    // Builds the object list of the loaded play without assembling a movie.
    void BuildObjectList(FlashExport& job)
    {
        ClearSwfObjects();
        job.Prepare();
        job.getCourts(false);
        job.getCourts(true);
        job.getPlayers();
        job.storePlayers();
    }
    static std::vector<SwfObject> Rows(const QString& type, int seq) { return SwfObjectsOf(type, seq); }
    QStringList TempFilesLeft() const { return QDir(State().folders.temp).entryList(QDir::Files); }

    AnimationSettings settings_;
    QString savedTemp_;
    QString out_;
};

int CountTags(const WalkedMovie& m, int code)
{
    return int(std::count_if(m.tags.begin(), m.tags.end(), [&](const WalkedTag& t) { return t.code == code; }));
}

// The bytes of the click actions of a DefineButton2 body (its first condition list).
QByteArray ClickActions(const QByteArray& body)
{
    const int offset = U16(body, 3);
    const int at = 3 + offset;
    const int size = U16(body, at);
    const QByteArray list = size == 0 ? body.mid(at + 4) : body.mid(at + 4, size - 4);
    return list.left(list.size() - 1);  // without the end action
}

TEST_F(FlashExportTest, OneSequenceIsOneStillOfTheLastDelay)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    const WalkedMovie m = Export();
    EXPECT_EQ(m.signature, "CWS");
    EXPECT_EQ(m.version, 7);
    EXPECT_EQ(m.frameXmax, 7380);
    EXPECT_EQ(m.frameYmax, 9300);
    EXPECT_EQ(m.frameRate, 10 * 256);
    EXPECT_EQ(m.frameCount, 50);
    EXPECT_EQ(CountTags(m, TagDefineButton2), 0);
    // Without the bar the first picture (the field) is character 1, right after the protection.
    ASSERT_GE(m.tags.size(), 2u);
    EXPECT_EQ(m.tags[0].code, TagProtect);
    EXPECT_EQ(U16(m.tags[1].body, 0), 1);

    // The protection holds the hash of the password setting.
    const QByteArray hash = m.tags[0].body.mid(2, 28);
    EXPECT_TRUE(hash.startsWith("$1$"));
    EXPECT_EQ(QByteArray(crypt("Qv7Lm2", hash.constData())), hash);

    EXPECT_TRUE(TempFilesLeft().isEmpty()) << TempFilesLeft().join(", ").toStdString();
    EXPECT_EQ(Datasets().swfObjectTable.RecordCount(), 0);
}

TEST_F(FlashExportTest, FramesFollowTheDelaysAndTheLongestPath)
{
    // A player moving 14 units: three movement frames between two stills.
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    AddPlainSequence(2);
    AddSymbol(2, "Circle", 1, 100, 114, "1");
    EXPECT_EQ(Export().frameCount, 50 + 3 + 50);

    struct Case {
        int normal, first, rate;
    } cases[] = {{10, 500, 10}, {200, 500, 1}, {40, 500, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlashFrameRate(c.normal), c.rate) << c.normal;
    }
    EXPECT_EQ(FlashStopFrame(500, 10), 49);
    EXPECT_EQ(FlashStopFrame(10, 10), 1);
}

TEST_F(FlashExportTest, SamplePlayWithPlayerBarReadsBackWhole)
{
    BuildSamplePlay();
    settings_.PlayerButtons = true;
    settings_.ButtonColor = 1059600;
    FlashExport job(settings_, "Qv7Lm2");
    const WalkedMovie m = Export(&job);
    EXPECT_EQ(m.frameYmax, 9900);

    // Stills: 50 for the first, 30 for sequences 2, 3 and 5, none for the in-between 4, 50 for
    // the last; and the movement frames of each transition.
    int frames = 50 + 3 * 30 + 50;
    for (int s = 1; s < 6; ++s)
        frames += job.Table().StepsOfSequence(s);
    EXPECT_EQ(m.frameCount, frames);
    EXPECT_EQ(CountTags(m, TagShowFrame), frames);

    // The bar's thirteen bitmaps, its rectangle and four buttons of three circles are
    // characters 1 to 30, in front of every picture of the play.
    std::vector<int> ids;
    std::vector<QByteArray> buttons;
    for (const WalkedTag& t : m.tags) {
        if (DefinesCharacter(t.code))
            ids.push_back(U16(t.body, 0));
        if (t.code == TagDefineButton2)
            buttons.push_back(t.body);
    }
    ASSERT_GT(ids.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(ids[size_t(i)], i + 1);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(Hex(ClickActions(buttons[0])), "06");
    EXPECT_EQ(Hex(ClickActions(buttons[1])), "07");
    EXPECT_EQ(Hex(ClickActions(buttons[2])), "96 05 00 07 31 00 00 00 9F 01 00 00");
    const QByteArray info = ClickActions(buttons[3]);
    EXPECT_EQ(uint8_t(info[0]), 0x83);
    EXPECT_TRUE(info.contains(ProductWebAddress.toLatin1()));

    EXPECT_TRUE(TempFilesLeft().isEmpty()) << TempFilesLeft().join(", ").toStdString();
}

TEST_F(FlashExportTest, FieldsAreMadeOnlyWhereTheyChange)
{
    for (int k = 1; k <= 4; ++k)
        AddPlainSequence(k, k == 3);
    AddZone(2, "ellipse", 100, 100, 150, 150, true, 0x00FF00);
    FlashExport job(settings_, QString());
    BuildObjectList(job);
    const int court1 = Rows("court", 1).at(0).Objectnr;
    const int court2 = Rows("court", 2).at(0).Objectnr;
    const int court3 = Rows("court", 3).at(0).Objectnr;
    const int court4 = Rows("court", 4).at(0).Objectnr;
    EXPECT_EQ(court1, 1);
    EXPECT_NE(court2, court1);  // the zone
    EXPECT_NE(court3, court2);  // the sequence after a zone
    EXPECT_EQ(court4, court3);  // the same field again
    // The in-between sequence 3 has no still; its counter is the one of sequence 2.
    EXPECT_TRUE(Rows("sketch", 3).empty());
    EXPECT_EQ(Rows("sketch", 4).size(), 1u);
    EXPECT_EQ(Rows("number", 3).at(0).Objectnr, Rows("number", 2).at(0).Objectnr);
    EXPECT_NE(Rows("number", 4).at(0).Objectnr, Rows("number", 2).at(0).Objectnr);
    const SwfObject number = Rows("number", 1).at(0);
    EXPECT_EQ(number.x1, 369);
    EXPECT_EQ(number.y1, 8);
    EXPECT_GT(number.x_off, 5);  // the picture's left edge, back from the play's right edge
    EXPECT_LE(number.x_off, FlashPictureSide);
    FlashExport::deleteTemporaryImages();
    EXPECT_TRUE(TempFilesLeft().isEmpty()) << TempFilesLeft().join(", ").toStdString();
}

TEST_F(FlashExportTest, SymbolsKeepTheirPictureUntilTheyChange)
{
    const int xs[4] = {100, 120, 140, 160};
    for (int k = 1; k <= 4; ++k) {
        AddPlainSequence(k);
        AddSymbol(k, "Circle", 1, xs[k - 1], 200, "1");
    }
    AddSymbol(1, "Triangle", 2, 300, 300, "2");  // gone in sequence 2
    // From sequence 3 on the player is turned: the picture of sequence 2 stops, a new one
    // takes over.
    for (int k = 3; k <= 4; ++k)
        UpdatePart(k, LastPartNr(k), 1, "Circle", xs[k - 1], 200, 0, 100, 0, 45, 0, 0xFFFFFF, 0, 0,
                   DefaultLevelOfType("Circle"), 0, "1", "", "", "");
    FlashExport job(settings_, QString());
    BuildObjectList(job);

    const SwfObject p1 = Rows("player", 1).at(0), gone = Rows("player", 1).at(1);
    EXPECT_EQ(p1.x2, 120);
    EXPECT_EQ(gone.x2, NoTarget);
    EXPECT_EQ(gone.y2, NoTarget);
    const std::vector<SwfObject> p2 = Rows("player", 2);
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p2[0].Objectnr, p1.Objectnr);
    EXPECT_EQ(p2[0].x1, 120);
    const std::vector<SwfObject> p3 = Rows("player", 3);
    ASSERT_EQ(p3.size(), 2u);
    EXPECT_EQ(p3[0].Objectnr, p1.Objectnr);
    EXPECT_EQ(p3[0].Owidth, 0);
    EXPECT_GT(p3[1].Objectnr, p1.Objectnr);
    EXPECT_GT(p3[1].Owidth, 0);
    // The new picture goes on in sequence 4.
    const std::vector<SwfObject> p4 = Rows("player", 4);
    ASSERT_EQ(p4.size(), 1u);
    EXPECT_EQ(p4[0].Objectnr, p3[1].Objectnr);
    FlashExport::deleteTemporaryImages();
}

// The picture of the player whose box holds (x, y) in a frame of the movie; empty when no
// single picture stands there.
QByteArray PlayerPictureAt(const WalkedMovie& m, const ShownFrame& frame, int x, int y)
{
    const QRect box(x - SymbolReferencePoint, y - SymbolReferencePoint, FlashPictureSide, FlashPictureSide);
    QList<QByteArray> pictures;
    for (const auto& [depth, shown] : frame)
        if (box.contains(shown.x, shown.y))
            pictures.append(FillPicture(Definitions(m), shown.character));
    return pictures.size() == 1 ? pictures.front() : QByteArray();
}

// A player relabelled in the next sequence shows his new label there: his still shows the
// picture a player with that label gets, not the one he came with.
TEST_F(FlashExportTest, ARelabelledPlayerShowsHisNewLabel)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 200, "1");
    AddPlainSequence(2);
    AddSymbol(2, "Circle", 1, 140, 200, "7");
    const WalkedMovie relabelled = Export();
    const std::vector<ShownFrame> frames = ShownFrames(relabelled);
    ASSERT_FALSE(frames.empty());
    const QByteArray before = PlayerPictureAt(relabelled, frames.front(), 100, 200);
    const QByteArray after = PlayerPictureAt(relabelled, frames.back(), 140, 200);

    ClearSequencesAndParts();
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 140, 200, "7");
    const WalkedMovie labelled = Export();
    const QByteArray seven = PlayerPictureAt(labelled, ShownFrames(labelled).back(), 140, 200);

    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(seven.isEmpty());
    EXPECT_TRUE(before != seven) << "the two labels give one picture";
    EXPECT_TRUE(after == seven) << (after == before ? "he keeps the picture he came with" : "another picture");
}

TEST_F(FlashExportTest, PicturePairsAreCutToTheirPixels)
{
    AddPlainSequence(1);
    FlashPictureBox box;
    ASSERT_TRUE(DrawAlphaNumber(State().folders.temp + "count", 1, 12, box));
    const QImage alpha = LoadBmp(State().folders.temp + "count.bmp");
    const QImage colour = LoadJpeg(State().folders.temp + "count.jpg");
    EXPECT_EQ(alpha.format(), QImage::Format_Indexed8);
    EXPECT_EQ(alpha.color(200), qRgb(200, 200, 200));
    EXPECT_EQ(alpha.size(), QSize(box.Width, box.Height));
    EXPECT_EQ(colour.size(), alpha.size());
    // Right-aligned to x = 75: the picture ends at the margin.
    EXPECT_EQ(FlashPictureSide - box.XOff + box.Width - 1, 74);

    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixel(3, 2, qRgb(255, 255, 255));
    mask.setPixel(6, 7, qRgb(30, 60, 90));
    const QImage plane = AlphaPlaneOf(mask);
    EXPECT_EQ(plane.pixelIndex(6, 7), 60);
    EXPECT_EQ(OpaqueBounds(plane), QRect(QPoint(3, 2), QPoint(6, 7)));
    mask.fill(Qt::black);
    EXPECT_TRUE(OpaqueBounds(AlphaPlaneOf(mask)).isEmpty());

    EXPECT_EQ(CounterColorOn(ColorBlack), ColorWhite);
    EXPECT_EQ(CounterColorOn(0xC0C0C0), ColorBlack);
    EXPECT_EQ(CounterColorOn(0x004000), ColorWhite);

    AnimPart nothing;
    nothing.type = "nothing";
    EXPECT_FALSE(DrawAlphaLayer(nothing, State().folders.temp + "none", settings_, box));
    EXPECT_FALSE(QFile::exists(State().folders.temp + "none.bmp"));
}

TEST_F(FlashExportTest, SymbolBackgroundsBlendIntoTheirFill)
{
    struct Case {
        const char* type;
        bool blackAndWhite;
        int expected;
    } cases[] = {{"Circle", false, 2}, {"Pylon", false, 1}, {"ball", false, 1},
                 {"Defense", false, 0}, {"Circle", true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SymbolBackgroundColor(c.type, 1, 2, c.blackAndWhite), BgrColor(c.expected)) << c.type;
    EXPECT_EQ(SymbolBackgroundColor("Circle", 1, -1, false), ColorBlack);
}

TEST_F(FlashExportTest, SeventyFiveSequencesExportAndMoreAreRefused)
{
    for (int k = 1; k <= 75; ++k)
        AddPlainSequence(k);
    EXPECT_EQ(Export().frameCount, 50 + 73 * 30 + 50 + 74);
    AddPlainSequence(76);
    QFile::remove(settings_.FileName);
    FlashExport job(settings_, "Qv7Lm2");
    EXPECT_EQ(job.Run(), FlashExport::Result::TooManySequences);
    EXPECT_FALSE(QFile::exists(settings_.FileName));
}

TEST_F(FlashExportTest, ASupersamplingFactorThatFailsStaysLowered)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    settings_.Antialias = true;
    settings_.AntialiasFactor = 8;
    // Room for the play space at twice its size, not at four times.
    const int64_t saved = SetMaxPicturePixels(int64_t(369) * 465 * 4);
    Export();
    SetMaxPicturePixels(saved);
    EXPECT_EQ(settings_.AntialiasFactor, 2);
}

TEST_F(FlashExportTest, AFailedExportLeavesNoPicturesBehind)
{
    AddPlainSequence(1);
    AddSymbol(1, "Circle", 1, 100, 100, "1");
    settings_.FileName = out_ + "/missing/play.swf";
    FlashExport job(settings_, "Qv7Lm2");
    EXPECT_THROW(job.Run(), IoError);
    EXPECT_TRUE(TempFilesLeft().isEmpty()) << TempFilesLeft().join(", ").toStdString();
    EXPECT_EQ(Datasets().swfObjectTable.RecordCount(), 0);
}

} // namespace
