// The sample plays that a first start offers to load ("initbplays.bak" beside the program):
// built here from code and written by the program's own backup writer, so that the committed
// file is always what the writer makes of them. Set DADARIRU_WRITE_SAMPLES=1 to rewrite the
// committed file after changing the plays; DRAWING_TEST_PICTURES keeps a picture of each
// sequence to look at.
#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "data/part_types.h"
#include "data/play_access.h"
#include "data/play_import.h"
#include "data/program_state.h"
#include "drawing/colour_records.h"
#include "drawing/offscreen_renderer.h"
#include "drawing_fixture.h"
#include "picture_checks.h"
#include "sample_plays_file.h"
#include "test_support.h"

#include <QFile>

namespace {


// One sample sequence: what it shows and its explanation.
struct Step {
    // Explanation stored in the sequence's Text field, wrapped by richText.
    QString text;
    // Adds the sequence's parts; buildSamplePlay calls it with the sequence number as both the
    // drawing and the sequence.
    std::function<void(int drawing, int sequence)> draw;
};

// A play under its type, category and drill name key, with the player count for its play info and
// one step per sequence, in order.
struct SamplePlay {
    PlayKey key;
    int players;
    QList<Step> steps;
};

// Wraps plain text in a minimal RTF document with Arial at \fs20, which RTF reads as 10 points;
// the text goes in unescaped, so a backslash or brace in it would be read as RTF.
QString richText(const QString& text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 " + text + "\\par }";
}

// Puts a Court part into drawing d; buildSamplePlay adds it first in each sequence, before the
// step's own parts.
void court(int d)
{
    AddPart(d, 3, "Court", 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
}

void player(int d, int s, const QString& type, int number, int x, int y)
{
    // A numbered symbol on the symbol level, tagged by NewTagNr from its type, its number and the
    // sequence s.
    AddPart(d, number, type, x, y, 0, 100, 0, 0, 0, 0, -1, NewTagNr(type, number, s), SymbolLevel, 0, "", "", "", "");
}

void ball(int d, int s, int x, int y)
{
    // The single ball of each sample, numbered 1, on the ball level and tagged like a symbol.
    AddPart(d, 1, "Ball", x, y, 0, 100, 0, 0, 0, 0x0000FF, -1, NewTagNr("Ball", 1, s), BallLevel, 0, "", "", "", "");
}

// A line through the points: one row per segment, the last typed with the end form.
void line(int d, const QString& kind, const QList<QPoint>& points, BgrColor colour = 0)
{
    // One row per neighbouring pair of points: two points give one row, three give two, and a
    // single point gives none.
    for (int i = 0; i + 1 < points.size(); ++i) {
        // Only the row for the last pair takes the end form, so the head sits at the final point;
        // with three points, row 0 keeps kind and row 1 gets EndFormOfType(kind).
        const QString type = i + 2 == points.size() ? EndFormOfType(kind) : kind;
        // Segment rows carry no number and no tag and lie on the line level.
        AddPart(d, 0, type, points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(), 0, 0, 1, colour, -1,
                0, LineLevel, 0, "", "", "", "");
    }
}

void note(int d, int x, int y, const QString& text)
{
    // A text on the text level; its last field is the fill, read as a whole number like the Text
    // rows in the drawing tests.
    AddPart(d, 0, "Text", x, y, 0, 0, 10, 0, 0, 0x000080, 0, 0, TextLevel, 0, text, "Arial", "", "16777215");
}

// Player numbers of the fielding side, which the symbols show as their positions.
enum Position { Thrower = 1, Keeper = 2, FirstStation = 3, SecondStation = 4, ThirdStation = 5, Rover = 6,
                RightDeep = 9, Runner = 12 };

// Fielders are Triangle symbols whose number is the Position value, so RightDeep shows as 9.
void fielder(int d, int s, Position position, int x, int y)
{
    player(d, s, "Triangle", position, x, y);
}

void hitter(int d, int s, int x, int y)
{
    // The hitter is a Circle numbered 0 with B in the same field that note fills with its text,
    // tagged like the other symbols.
    AddPart(d, 0, "Circle", x, y, 0, 100, 0, 0, 0, 0, -1, NewTagNr("Circle", 0, s), SymbolLevel, 0, "B", "Arial", "",
            "");
}

void runner(int d, int s, int x, int y)
{
    // Runners are Circle symbols numbered 12, told apart from the hitter by number.
    player(d, s, "Circle", Runner, x, y);
}

// The thrower and keeper, who stay at their places in every sample.
void throwingPair(int d, int s)
{
    // Same coordinates in every step, so these two symbols stay still from sequence to sequence.
    fielder(d, s, Thrower, 174, 212);
    fielder(d, s, Keeper, 174, 428);
}

const QList<SamplePlay>& samplePlays()
{
    // Built once, on the first call, and shared by both tests: four plays of two or three steps.
    // Each step draws all its symbols again because every sequence is a drawing of its own;
    // coordinates stay inside the 369 by 465 space the import test checks.
    static const QList<SamplePlay> plays = {
        {{"Offense", "Running", "One to three"}, 2,
         {{"The hitter drives the ball deep to the right. The runner on station one goes at once.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 318, 180);
               fielder(d, s, SecondStation, 250, 105);
               fielder(d, s, Rover, 100, 105);
               fielder(d, s, RightDeep, 300, 20);
               hitter(d, s, 140, 380);
               runner(d, s, 335, 212);
               ball(d, s, 196, 392);
               line(d, "pass", {{186, 388}, {300, 45}});
               line(d, "loop", {{340, 210}, {270, 130}, {195, 62}});
               line(d, "loop", {{150, 390}, {250, 300}, {330, 228}});
           }},
          {"The runner rounds station two and heads for three while the right deep fielder picks up the ball.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 318, 180);
               fielder(d, s, SecondStation, 250, 105);
               fielder(d, s, Rover, 100, 105);
               fielder(d, s, RightDeep, 290, 40);
               hitter(d, s, 330, 225);
               runner(d, s, 176, 42);
               ball(d, s, 302, 36);
               line(d, "loop", {{180, 62}, {100, 140}, {30, 205}});
           }},
          {"The right deep fielder throws to station two; the runner is safe at three and the hitter holds one.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 318, 180);
               fielder(d, s, SecondStation, 190, 60);
               fielder(d, s, Rover, 100, 105);
               fielder(d, s, RightDeep, 290, 40);
               hitter(d, s, 330, 225);
               runner(d, s, 16, 205);
               ball(d, s, 205, 55);
               line(d, "pass", {{290, 55}, {212, 68}});
               line(d, "loop", {{250, 110}, {205, 70}});
               note(d, 230, 430, "Safe at three");
           }}}},
        {{"Offense", "Running", "Station steal"}, 1,
         {{"The runner takes a lead off station one and watches the thrower.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 342, 190);
               fielder(d, s, SecondStation, 250, 105);
               fielder(d, s, Rover, 100, 105);
               runner(d, s, 305, 190);
               ball(d, s, 188, 206);
               line(d, "loop", {{340, 215}, {312, 198}});
           }},
          {"On the throw the runner steals; the keeper throws to the rover covering station two.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 342, 190);
               fielder(d, s, SecondStation, 250, 105);
               fielder(d, s, Rover, 150, 60);
               runner(d, s, 195, 65);
               ball(d, s, 176, 60);
               line(d, "loop", {{305, 190}, {250, 130}, {205, 78}});
               line(d, "loop", {{110, 112}, {155, 72}});
               line(d, "pass", {{184, 425}, {184, 250}, {178, 80}});
           }}}},
        {{"Offense", "Short game", "Short tap"}, 2,
         {{"The hitter turns to tap the ball short; the runner on station one gets ready.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 318, 180);
               fielder(d, s, ThirdStation, 40, 180);
               hitter(d, s, 140, 380);
               runner(d, s, 320, 200);
               ball(d, s, 188, 206);
           }},
          {"The tap rolls up the line to station three. Its fielder charges; both runners go.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 330, 205);
               fielder(d, s, ThirdStation, 100, 300);
               hitter(d, s, 140, 380);
               runner(d, s, 320, 200);
               ball(d, s, 120, 322);
               line(d, "dribbel", {{182, 386}, {125, 325}});
               line(d, "loop", {{50, 190}, {105, 295}});
               line(d, "loop", {{325, 198}, {260, 130}, {198, 66}});
               line(d, "loop", {{155, 392}, {250, 300}, {325, 232}});
           }},
          {"The throw goes to station one: the hitter is out, the runner reaches station two.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 330, 205);
               fielder(d, s, ThirdStation, 100, 300);
               hitter(d, s, 300, 245);
               runner(d, s, 176, 42);
               ball(d, s, 340, 200);
               line(d, "pass", {{118, 305}, {330, 215}});
               note(d, 20, 430, "One out, runner on two");
           }}}},
        {{"Defense", "Inner field", "Two-out turn"}, 2,
         {{"Runner on station one. A ground ball goes to the rover.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 342, 190);
               fielder(d, s, SecondStation, 250, 105);
               fielder(d, s, Rover, 105, 110);
               fielder(d, s, ThirdStation, 40, 180);
               hitter(d, s, 140, 380);
               runner(d, s, 318, 195);
               ball(d, s, 196, 392);
               line(d, "dribbel", {{186, 388}, {150, 250}, {120, 132}});
           }},
          {"The rover throws to the fielder of station two, who covers it.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 342, 190);
               fielder(d, s, SecondStation, 195, 55);
               fielder(d, s, Rover, 105, 110);
               fielder(d, s, ThirdStation, 40, 180);
               hitter(d, s, 200, 330);
               runner(d, s, 240, 110);
               ball(d, s, 118, 104);
               line(d, "loop", {{260, 112}, {210, 68}});
               line(d, "pass", {{122, 118}, {192, 70}});
               line(d, "loop", {{322, 200}, {255, 125}});
           }},
          {"The fielder of station two steps on it and throws on to station one: two outs.",
           [](int d, int s) {
               throwingPair(d, s);
               fielder(d, s, FirstStation, 342, 190);
               fielder(d, s, SecondStation, 195, 55);
               fielder(d, s, Rover, 105, 110);
               fielder(d, s, ThirdStation, 40, 180);
               hitter(d, s, 300, 245);
               runner(d, s, 225, 90);
               ball(d, s, 350, 212);
               line(d, "pass", {{210, 70}, {345, 198}});
               line(d, "loop", {{205, 335}, {300, 255}});
               note(d, 20, 430, "Two outs");
           }}}},
    };
    return plays;
}

// Writes the play info, then builds each step as a sequence with its text, a court and its parts,
// and stores the whole play under its key only at the end.
void buildSamplePlay(const SamplePlay& play)
{
    PlayInfo_type info;
    info.Nrplayers = play.players;
    info.Nrballs = 1;
    info.Createdby = "Dadariru";
    WritePlayInfo(play.key.Playtype, play.key.Category, play.key.Drillname, info);
    // Comes before the loop, so each play's sequences are added to an emptied set rather than
    // after the previous play's.
    ClearSequencesAndParts();
    // Sequences are numbered from 1; step s - 1 fills sequence s.
    for (int s = 1; s <= play.steps.size(); ++s) {
        AddSequence(s, s, false);
        ClientDataSet& sequences = Datasets().sequenceTable;
        // A fatal failure here returns from buildSamplePlay only; the test goes on with the next
        // play.
        ASSERT_TRUE(sequences.Locate("Sequence", {s}));
        sequences.Edit();
        sequences.FieldByName("Text").setAsString(richText(play.steps[s - 1].text));
        sequences.Post();
        court(s);
        // The court is added before the step's parts, so it comes first in the drawing's part
        // order.
        play.steps[s - 1].draw(s, s);
    }
    Store().DBUpdate(play.key.Playtype, play.key.Category, play.key.Drillname);
}

class SamplePlays : public DrawingFixture {
protected:
    // Plays are stored under a fresh samples test folder, and offense and defense colours are set
    // to fixed values before any play is written.
    void SetUp() override
    {
        DrawingFixture::SetUp();
        state_.folders.playRoot = MakeTestDir("samples") + "/";
        state_.colours.offense = Colors{true, 0xD0FFF8, "0"};
        state_.colours.defense = Colors{true, 0x80EAA0, "1"};
    }

    PlayStore store_;
    // Collects the messages shown during a test; both tests expect it to stay empty.
    ScriptedMessages messages_;
};

TEST_F(SamplePlays, CommittedFileIsWhatTheBackupWriterMakesOfThem)
{
    for (const SamplePlay& play : samplePlays())
        buildSamplePlay(play);
    // Fills the play table so the date fields below can be blanked on every row.
    Store().FillPlayDataset();
    // The samples carry no dates: the file stays the same whenever and wherever it is made.
    auto rows = Datasets().playTable.CloneCursor();
    // A cloned cursor walks the rows, blanking both dates on each.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        rows->Edit();
        rows->FieldByName("Credate").setAsString(QString());
        rows->FieldByName("Moddate").setAsString(QString());
        rows->Post();
    }
    const QString written = MakeTestDir("out") + "/initbplays.bak";
    // Writes every play in the collection through the program's backup writer, to a file in a
    // separate out folder.
    WriteBackupFile(written, CollectionPlays(), false);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // Only the exact value 1 rewrites the committed file; the comparison below then reads back the
    // bytes just written, so it passes.
    if (qEnvironmentVariable("DADARIRU_WRITE_SAMPLES") == "1") {
        QFile out(SamplePlaysFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // out closes when this block ends, so the bytes are on disk before the committed file is
        // opened again.
        out.write(bytes);
    }
    QFile committed(SamplePlaysFile);
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << SamplePlaysFile.toStdString();
    // Any change to the plays or to the writer shows up here as a byte difference.
    EXPECT_EQ(committed.readAll(), bytes);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(SamplePlays, CommittedFileImportsAndEveryPlayerStandsInThePlaySpace)
{
    // Filled before the import and again after it, so CollectionPlays sees the imported plays.
    Store().FillPlayDataset();
    // The import runs with a host that answers every question with cancel; no message may appear.
    ImportAnswersCancel host;
    PlayImport import(host);
    ASSERT_TRUE(import.KDZFileTest(SamplePlaysFile));
    EXPECT_TRUE(messages_.texts().isEmpty());
    Store().FillPlayDataset();
    // The file must hold exactly as many plays as are built from code.
    EXPECT_EQ(CollectionPlays().size(), samplePlays().size());

    for (const SamplePlay& play : samplePlays()) {
        Store().FillSequenceDataset(play.key.Playtype, play.key.Category, play.key.Drillname);
        ASSERT_EQ(SequenceCount(), play.steps.size());
        // Parts come back in the order they were added, so each sequence starts with its court at
        // 0,0, inside the checked range.
        const QList<SequenceContent> sequences = LoadedSequences(PartOrder::Added);
        for (int s = 1; s <= SequenceCount(); ++s) {
            for (const PartFields& part : sequences[s - 1].parts) {
                // Each part's first point must lie in 0..368 across and 0..464 down.
                EXPECT_TRUE(part.x1 >= 0 && part.x1 < 369 && part.y1 >= 0 && part.y1 < 465)
                    << part.Type.toStdString() << " at " << part.x1 << "," << part.y1;
            }
            const QSize size = PlayPictureSize(1);
            Canvas picture(size.width(), size.height());
            bool done = false;
            OffscreenRenderer().getImage(picture, play.key.Category, play.key.Drillname, s, 1, done);
            // More than 1000 painted pixels shows the court and symbols were drawn, not a blank
            // picture.
            EXPECT_GT(CountPainted(picture), 1000);
            // Kept as sample-<drill name>-<sequence> when pictures are asked for.
            KeepTestPicture(picture.image(), QString("sample-%1-%2").arg(play.key.Drillname).arg(s));
        }
    }
}

} // namespace
