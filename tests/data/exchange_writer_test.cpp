/*
 * Checks the files that SaveKdzFile and WriteBackupFile write: the labelled line layout and bytes
 * of a play file, and backups of the whole collection or of one category. It also checks what is
 * left on disk when a backup cannot be written or moved into place. Plays are built with the
 * fixture's storePlay, and the store's play table is refilled before each write. Failures are read
 * from the IoError's file name and from the folder's listing.
 */
#include "data/exchange_labels.h"
#include "data/play_datasets.h"
#include "exchange_fixture.h"

#include <gtest/gtest.h>

namespace {

const PlayKey Pick{"Offense", "Zone", "Pick"};
const PlayKey Roll{"Offense", "Zone", "Roll"};
// A category name with an apostrophe in it; "O'Neil" sorts before "Zone", which fixes Quote's
// place in the backup.
const PlayKey Quote{"Offense", "O'Neil", "Quote"};
const PlayKey Drill{"Drill", "Warm up", "Laps"};

class ExchangeWriterTest : public ExchangeFixture {};

TEST_F(ExchangeWriterTest, PlayFileHasTheLabelledLayout)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    ClientDataSet& plays = Datasets().playTable;
    ASSERT_TRUE(PlayExists(Pick.Playtype, Pick.Category, Pick.Drillname));
    plays.Edit();
    plays.FieldByName("Intro").setAsString("{\\rtf1 Intro\r\n\\par }\r\n");
    plays.FieldByName("Drilltime").setAsString("10 min");
    plays.Post();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    const QString path = MakeTestDir("out") + "/pick.kdz";
    SaveKdzFile(path, Pick);

    const QStringList lines = ReadTextLines(path);
    // The store stamps both Credate and Moddate with the fixture's fixed time, so both header
    // lines carry the same text.
    const QString stored = DateTimeText(fixedNow());
    // The intro's CR LF breaks become separate lines under the Intro label, with no empty line for
    // the final break.
    const QStringList header = {
        "Version  = Dadariru Marvolen 0.7", "Intro    = ", "{\\rtf1 Intro", "\\par }", "Type     = Offense",
        "Category = Zone",
        "Playname = Pick", "Nr_seq   = 2", "Quality  = 3", "Nrplayers= 5", "Nrballs  = 0", "Agegroup = 0",
        "Hide     = 0", "Subcat1  = Fast break", "Subcat2  = ", "Subcat3  = ",
        QString::fromUtf8("Createdby= Coach M\u00fcller"), "Credate  = " + stored, "Moddate  = " + stored,
        "Drilltime= 10 min", "Extra1   = ", "Animation= No", "Text     = ", "{\\rtf1 First \\par}", "Focus    = ", "",
        "Nr_parts = 3", "Extra2   = "};
    ASSERT_GE(lines.size(), header.size());
    EXPECT_EQ(lines.mid(0, header.size()), header);
    // The text part's CR LF in playtext is written as a single '|'.
    const QStringList textPart = {"Graphicnr= 0", "type     = Text", "x1       = 40", "y1       = 300",
                                  "x2       = 0", "y2       = 0", "thickness = 12", "rotation  = 0",
                                  "arrow    = 1", "color    = 0", "color2   = -1", "playtext = Line 1|Line 2",
                                  "fontname = Arial", "tagnr    = 2", "level    = 2000", "transpar = 1",
                                  "extra3   = 1", "extra4   = 7"};
    // Each part takes 18 lines; the court and the circle come first, so the text part starts 36
    // lines after the header.
    EXPECT_EQ(lines.mid(header.size() + 36, 18), textPart);
    // After the three parts of sequence 1 (54 lines) comes sequence 2's header, where the focus
    // text spans two lines.
    EXPECT_EQ(lines.mid(header.size() + 54, 7),
              (QStringList{"Animation= Yes", "Text     = ", "Second", "Focus    = ", "Focus one", "Focus two",
                           "Nr_parts = 2"}));
    // Sequence 2's header has 8 lines, Nr_parts and Extra2 included, and its two parts add 36
    // more.
    EXPECT_EQ(lines.size(), header.size() + 54 + 8 + 36);
    // Bytes: Windows-1252 and CR LF.
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.startsWith("Version  = Dadariru Marvolen 0.7\r\nIntro    = \r\n{\\rtf1 Intro\r\n"));
    // In Windows-1252 the ü is the single byte 0xFC, not a UTF-8 pair.
    EXPECT_TRUE(bytes.contains("Createdby= Coach M\xfcller\r\n"));
}

TEST_F(ExchangeWriterTest, PlayWithoutSequencesEndsAfterItsHeader)
{
    WritePlayInfo(Roll.Playtype, Roll.Category, Roll.Drillname, PlayInfo_type{});
    ClearSequencesAndParts();
    const QString path = MakeTestDir("out") + "/roll.kdz";
    SaveKdzFile(path, Roll);
    const QStringList lines = ReadTextLines(path);
    // With no sequences the file stops at the Extra1 line, with no Animation or part block after
    // it.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[6], "Nr_seq   = 0");
    EXPECT_EQ(lines.last(), "Extra1   = ");
}

TEST_F(ExchangeWriterTest, BackupHoldsTheCollectionOrACategory)
{
    storePlay(Roll);
    storePlay(Pick);
    storePlay(Quote);
    storePlay(Drill);
    Store().FillPlayDataset();
    const QString folder = MakeTestDir("out") + "/";

    // The plays come out in type, category and name order, not in the order storePlay stored them.
    WriteBackupFile(folder + "all.bak", CollectionPlays(), true);
    QStringList lines = ReadTextLines(folder + "all.bak");
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"Version  = Dadariru Marvolen 0.7", "Backup   = 4"}));
    QStringList names;
    for (const QString& line : lines)
        if (HasExchangeLabel(line, ExchangeLabel::Playname))
            names.append(ExchangeValue(line));
    EXPECT_EQ(names, (QStringList{"Laps", "Quote", "Pick", "Roll"}));

    // A category backup holds only that category's plays, so its count is 1.
    WriteBackupFile(folder + "quote.bak", CollectionPlays("Offense", "O'Neil"), false);
    lines = ReadTextLines(folder + "quote.bak");
    EXPECT_EQ(lines[1], "Backup   = 1");
    EXPECT_TRUE(lines.contains("Playname = Quote"));
    EXPECT_FALSE(lines.contains("Playname = Pick"));
}

TEST_F(ExchangeWriterTest, EmptyCollectionGivesTwoLines)
{
    Store().FillPlayDataset();
    const QString path = MakeTestDir("out") + "/plays.bak";
    WriteBackupFile(path, CollectionPlays(), true);
    // An empty collection still gets the version line and a count of 0, each ended with CR LF.
    EXPECT_EQ(readBytes(path), "Version  = Dadariru Marvolen 0.7\r\nBackup   = 0\r\n");
}

TEST_F(ExchangeWriterTest, FullBackupKeepsThePreviousOneAsBk2)
{
    Store().FillPlayDataset();
    const QString folder = MakeTestDir("out") + "/";
    WriteTextLines(folder + "plays.bak", {"A"});
    WriteTextLines(folder + "plays.bk2", {"B"});
    // With keepPrevious set, the old plays.bak replaces plays.bk2, so bk2 now holds "A" and the
    // earlier "B" is gone.
    WriteBackupFile(folder + "plays.bak", CollectionPlays(), true);
    EXPECT_EQ(readBytes(folder + "plays.bk2"), "A\r\n");
    EXPECT_TRUE(readBytes(folder + "plays.bak").startsWith("Version"));

    WriteTextLines(folder + "cat.bak", {"C"});
    // Without keepPrevious the old file is overwritten and no bk2 is made.
    WriteBackupFile(folder + "cat.bak", CollectionPlays(), false);
    EXPECT_FALSE(QFileInfo::exists(folder + "cat.bk2"));
    EXPECT_TRUE(readBytes(folder + "cat.bak").startsWith("Version"));
}

// A backup that does not fit on the disk (a file-size limit stands in for a full disk): the
// error names the backup, the previous one stays as it was, and nothing else is left in the
// folder, not even a ".new" file that an earlier backup, cut off before its last move, left.
TEST_F(ExchangeWriterTest, ABackupThatDoesNotFitLeavesThePreviousOneAndNoNewFile)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    // Each case starts from a plays.bak holding "A"; leftOver adds a plays.bak.new like one a
    // cut-off backup would leave.
    const struct {
        const char* name;
        bool keepPrevious;
        bool leftOver;
    } cases[] = {{"full backup", true, false}, {"full backup after one cut off", true, true},
                 {"category backup after one cut off", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = MakeTestDir("full_disk") + "/";
        WriteTextLines(folder + "plays.bak", {"A"});
        if (c.leftOver)
            WriteTextLines(folder + "plays.bak.new", {"Version  = Dadariru Marvolen 0.7", "Backup   = 0"});
        QString failed;
        try {
            // fullDisk lives only to the end of the try block, so the checks below read and list
            // files outside its scope.
            const FileSizeLimit fullDisk(200);
            WriteBackupFile(folder + "plays.bak", CollectionPlays(), c.keepPrevious);
        } catch (const IoError& error) {
            failed = error.fileName();
        }
        EXPECT_EQ(failed, folder + "plays.bak");
        EXPECT_EQ(readBytes(folder + "plays.bak"), "A\r\n");
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Only plays.bak may remain: any .new file, old or new, is gone, and no bk2 appears even
        // when keepPrevious asks for one.
        EXPECT_EQ(left.join(", ").toStdString(), "plays.bak");
    }
}

// A backup whose last steps fail, the previous backup's move aside or the new file's move into
// place (a folder holds the name): the error names the file, the previous backup stays where it
// was and no scratch file is left.
TEST_F(ExchangeWriterTest, ABackupWhoseMoveFailsLeavesThePreviousOneAndNoScratchFile)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    // A folder named plays.bk2 blocks moving the old backup aside. A folder named plays.bak, with
    // no previous backup, blocks moving the new file into place.
    const struct {
        const char* blocked;
        bool keepPrevious;
        bool previousExists;
    } cases[] = {{"plays.bk2", true, true}, {"plays.bak", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        const QString folder = MakeTestDir("moves") + "/";
        if (c.previousExists)
            WriteTextLines(folder + "plays.bak", {"A"});
        QDir().mkdir(folder + c.blocked);
        // A file inside keeps the folder non-empty, and the test checks that the file survives.
        WriteTextLines(folder + c.blocked + "/inside", {"kept"});
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString failed;
        try {
            WriteBackupFile(folder + "plays.bak", CollectionPlays(), c.keepPrevious);
        } catch (const IoError& error) {
            failed = error.fileName();
        }
        EXPECT_EQ(failed, folder + c.blocked);
        // The listing must match the one taken before the write, so no scratch file remains.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (c.previousExists)
            EXPECT_EQ(readBytes(folder + "plays.bak"), "A\r\n");
        EXPECT_EQ(readBytes(folder + c.blocked + "/inside"), "kept\r\n");
    }
}

TEST_F(ExchangeWriterTest, PlayThatCannotBeLoadedIsWrittenWithoutSequences)
{
    storePlay(Pick);
    storePlay(Roll);
    Store().FillPlayDataset();
    // Without its data file Pick's load fails, and that failure gives the single message counted
    // at the end.
    QFile::remove(storePath("Offense_Zone/Pick.dat"));
    // The main window, refilled after the store's report, loads the play it shows.
    window_.onFillTypeBox = [] { Store().FillSequenceDataset(Roll.Playtype, Roll.Category, Roll.Drillname); };
    const QString path = MakeTestDir("out") + "/zone.bak";
    WriteBackupFile(path, CollectionPlays(), false);
    // Cleared after the write so the hook does not reload Roll at later refills.
    window_.onFillTypeBox = nullptr;

    const QStringList lines = ReadTextLines(path);
    EXPECT_EQ(lines[1], "Backup   = 2");
    const qsizetype pick = lines.indexOf("Playname = Pick");
    ASSERT_GE(pick, 0);
    EXPECT_EQ(lines[pick + 1], "Nr_seq   = 0");
    // Only Roll keeps its two sequences.
    EXPECT_EQ(lines.count("Nr_seq   = 2"), 1);
    EXPECT_EQ(messages_.texts().size(), 1);
}

} // namespace
