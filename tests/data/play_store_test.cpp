/*
 * Tests that store plays from the in-memory tables as data files and read them back. A test builds
 * rows with setPlayRow, AddSequence and AddPart, then calls DBUpdate to write the play,
 * FillPlayDataset to scan the store into the play table, and FillSequenceDataset to load one
 * play's sequences and parts. The fixture gives each test an empty store folder, a fixed clock for
 * dates and recorded message boxes. The window double counts the plays removed and the box
 * refills. The tests check the exact file bytes, older file versions, the .~at copy of the
 * previous file, write failures, damaged files moved to .bad, how names are cleaned into file
 * paths, and texts that Windows-1252 cannot hold.
 */
#include "data/play_store.h"

#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/play_file_names.h"
#include "play_store_fixture.h"
#include "sequence_texts.h"

#include <gtest/gtest.h>

namespace {

// Offense and Zone join to the folder "Offense_Zone" used by most tests.
const QString Offense = "Offense";
const QString Zone = "Zone";
// The slash and the colon are dropped from the file name, so this play is stored as "PickRoll
// 2.dat".
const QString PickRoll = "Pick/Roll: 2";

// Writes a play row with fixed info fields, then edits the free-text fields directly on the row.
// Intro holds a bare "\n" and a euro sign. The load test expects these back as "\r\n" line ends
// with a final "\r\n".
void setPlayRow(const QString& type, const QString& category, const QString& name)
{
    PlayInfo_type info;
    info.Quality = 3;
    info.Nrplayers = 5;
    info.Nrballs = 1;
    info.Agegroup = 2;
    info.Subcat1 = "Fast break";
    info.Createdby = QString::fromUtf8("Coach M\u00fcller");
    WritePlayInfo(type, category, name, info);
    // ASSERT_TRUE in a void helper only returns from the helper, so a missing row stops the edits
    // below but not the calling test.
    ClientDataSet& plays = Datasets().playTable;
    ASSERT_TRUE(PlayExists(type, category, name));
    // Fields set between Edit and Post belong to the row that WritePlayInfo just wrote.
    plays.Edit();
    plays.FieldByName("Intro").setAsString(QString::fromUtf8("Intro line one\nIntro line \u20ac2"));
    plays.FieldByName("Credate").setAsString("01-02-2024 10:00:00");
    plays.FieldByName("Drilltime").setAsString("10 min");
    plays.FieldByName("Extra1").setAsString("x");
    plays.Post();
}

// The play of the fixture "stored_play_07.dat", built in the tables as the editor leaves it.
void buildFixturePlay(const QString& name = PickRoll)
{
    setPlayRow(Offense, Zone, name);
    AddSequence(1, 1, false);
    setSequenceTexts(1, "Text one", "", "");
    // Part 1 of drawing 1 is the court. Part 3 is the text part whose "\n" comes back as "\r\n".
    AddPart(1, 2, "Court", 0, 0, 369, 465, 0, 4426515, 0, 0, -1, 0, 0, 0, "", "", "", "");
    AddPart(1, 3, "Circle", 100, 120, 0, 100, 2, 30, 0, 255, -1, 1, 4000, 0, "A", "Arial", "", "");
    AddPart(1, 0, "Text", 40, 300, 0, 0, 12, 0, 1, 0, -1, 2, 2000, 0, "Line 1\nLine 2", "Arial", "", "7");
    // The third argument marks sequence 2 as animation-only, which SequenceAnimationOnly(2) later
    // confirms.
    AddSequence(2, 2, true);
    // The focus text joins its lines with U+2029, and it loads back as "F1\r\nF2\r\n".
    setSequenceTexts(2, "Second\r\n", QString("F1") + QChar(0x2029) + "F2", "e2");
    AddPart(2, 0, "pass", 10, 10, 50, 50, 2, 0, 0, 0, -1, 3, 6000, 0, "", "", "", "");
    AddPart(2, 0, "ppass", 50, 50, 90, 20, 2, 0, 1, 0, -1, 3, 6000, 0, "", "", "", "");
}

// Reads parts 1 to LastPartNr(d) in order. If the drawing has no parts, the list stays empty.
QList<PartFields> partsOf(int d)
{
    QList<PartFields> parts;
    for (int p = 1; p <= LastPartNr(d); ++p) {
        PartFields fields;
        ReadPart(d, p, fields);
        parts.append(fields);
    }
    return parts;
}

class PlayStoreTest : public PlayStoreFixture {
protected:
    QByteArray expectedFixtureBytes()
    {
        // The fixture marks the modification date with the word MODDATE. Its text is replaced with
        // the fixed clock's date, since the store writes that date at store time.
        QByteArray bytes = readBytes(FixturePath("play_store/stored_play_07.dat"));
        return bytes.replace("MODDATE", DateTimeText(fixedNow()).toLatin1());
    }
};

TEST_F(PlayStoreTest, StoredPlayMatchesTheFileLayoutByteForByte)
{
    buildFixturePlay();
    Store().DBUpdate(Offense, Zone, PickRoll);
    const QString path = storePath("Offense_Zone/PickRoll 2.dat");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(readBytes(path), expectedFixtureBytes());
    // A first store of a new play leaves no .~at copy and no other file beside the .dat.
    EXPECT_FALSE(QFileInfo::exists(storePath("Offense_Zone/PickRoll 2.~at")));
    EXPECT_EQ(QDir(storePath("Offense_Zone")).entryList(QDir::Files), QStringList{"PickRoll 2.dat"});
}

TEST_F(PlayStoreTest, StoredPlayLoadsBackWithItsTextsAndParts)
{
    buildFixturePlay();
    // The parts are captured before storing, so the comparison after loading covers the whole
    // round trip.
    const QList<PartFields> first = partsOf(1);
    const QList<PartFields> second = partsOf(2);
    Store().DBUpdate(Offense, Zone, PickRoll);

    Store().FillPlayDataset();
    PlayInfo_type info;
    ReadPlayInfo(Offense, Zone, PickRoll, info);
    EXPECT_EQ(info.Createdby, QString::fromUtf8("Coach M\u00fcller"));
    auto row = Datasets().playTable.CloneCursor();
    ASSERT_TRUE(row->Locate(PlayKeyOrder, {Offense, Zone, PickRoll}));
    // The bare "\n" of setPlayRow comes back as "\r\n", and a trailing "\r\n" is added after the
    // last line.
    EXPECT_EQ(row->FieldByName("Intro").AsString(), QString::fromUtf8("Intro line one\r\nIntro line \u20ac2\r\n"));
    EXPECT_EQ(row->FieldByName("Credate").AsString(), "01-02-2024 10:00:00");
    // Moddate is set by DBUpdate from the fixture's fixed clock. Credate keeps the value the row
    // had.
    EXPECT_EQ(row->FieldByName("Moddate").AsString(), DateTimeText(fixedNow()));
    EXPECT_EQ(row->FieldByName("Drilltime").AsString(), "10 min");
    EXPECT_EQ(row->FieldByName("Extra1").AsString(), "x");

    Store().FillSequenceDataset(Offense, Zone, PickRoll);
    EXPECT_TRUE(messages_.texts().isEmpty());
    ASSERT_EQ(SequenceCount(), 2);
    EXPECT_EQ(SequenceText(1), "Text one\r\n");
    // An empty focus text loads as a single "\r\n".
    EXPECT_EQ(SequenceFocus(1), "\r\n");
    EXPECT_EQ(SequenceText(2), "Second\r\n");
    EXPECT_EQ(SequenceFocus(2), "F1\r\nF2\r\n");
    EXPECT_EQ(SequenceExtra2(2), "e2");
    EXPECT_TRUE(SequenceAnimationOnly(2));
    QList<PartFields> expected = first;
    // Index 2 is the text part. Its "\n" returns as "\r\n", and every other field is unchanged.
    expected[2].tekst = "Line 1\r\nLine 2";
    EXPECT_EQ(partsOf(1), expected);
    EXPECT_EQ(partsOf(2), second);

    // A second round trip leaves the file as it was.
    const QByteArray once = readBytes(storePath("Offense_Zone/PickRoll 2.dat"));
    Store().DBUpdate(Offense, Zone, PickRoll);
    EXPECT_EQ(readBytes(storePath("Offense_Zone/PickRoll 2.dat")), once);
}

TEST_F(PlayStoreTest, VerticalBarRuleBothWays)
{
    // Each line-break form (CRLF, LF, CR and U+2029) becomes one "|" on the stored line. The
    // reverse turns each "|" into CRLF.
    EXPECT_EQ(PartTextToLine("a\r\nb"), "a|b");
    EXPECT_EQ(PartTextToLine("a\nb\rc"), "a|b|c");
    EXPECT_EQ(PartTextToLine(QString("a") + QChar(0x2029) + "b"), "a|b");
    EXPECT_EQ(PartTextFromLine("a|b"), "a\r\nb");

    setPlayRow(Offense, Zone, "Bars");
    AddSequence(1, 1, false);
    AddPart(1, 0, "Text", 1, 1, 0, 0, 10, 0, 0, 0, -1, 1, 2000, 0, "typed | bar", "Arial", "", "");
    AddPart(1, 0, "Text", 1, 1, 0, 0, 10, 0, 0, 0, -1, 2, 2000, 0, "two\r\nlines", "Arial", "", "");
    Store().DBUpdate(Offense, Zone, "Bars");
    Store().FillSequenceDataset(Offense, Zone, "Bars");
    // A bar typed in a text cannot be told from a stored line break, so it loads as "\r\n".
    EXPECT_EQ(GetPartText(1, "Text"), "typed \r\n bar");
    PartFields second;
    ReadPart(1, 2, second);
    EXPECT_EQ(second.tekst, "two\r\nlines");
}

TEST_F(PlayStoreTest, OlderVersionsLoadWithTheirConversions)
{
    // Three files in older layouts share one folder. They are listed by the play name inside them,
    // in sorted order.
    placeFixture("Offense_Old/Five.dat", "old_play_05.dat");
    placeFixture("Offense_Old/Six.dat", "old_play_06.dat");
    placeFixture("Offense_Old/Seven.dat", "old_play_07.dat");
    Store().FillPlayDataset();
    QStringList names;
    ListPlayNames(names, Offense, "Old");
    EXPECT_EQ(names, (QStringList{"Five", "Seven", "Six"}));
    auto row = Datasets().playTable.CloneCursor();
    ASSERT_TRUE(row->Locate(PlayKeyOrder, {Offense, "Old", "Five"}));
    // The version-5 file gets its creation date from the clock on load, and its Moddate stays
    // empty.
    EXPECT_EQ(row->FieldByName("Credate").AsString(), DateTimeText(fixedNow()));
    EXPECT_EQ(row->FieldByName("Moddate").AsString(), "");
    EXPECT_EQ(row->FieldByName("Quality").AsInteger(), 1);
    EXPECT_EQ(row->FieldByName("Createdby").AsString(), "Me");

    Store().FillSequenceDataset(Offense, "Old", "Five");
    QList<PartFields> five = partsOf(1);
    ASSERT_EQ(five.size(), 2);
    // Loading version 5 converts the text's line bar to CRLF. It also gives each part a tag (1,
    // then 2) and a level by kind, 4000 for the first part and 6000 for the shot. The shot
    // additionally gets color2 -1 and transparent 0.
    EXPECT_EQ(five[0].tekst, "x\r\ny");
    EXPECT_EQ(five[0].tagnr, 1);
    EXPECT_EQ(five[0].level, 4000);
    EXPECT_EQ(five[1].Type, "pshot");
    EXPECT_EQ(five[1].color2, -1);
    EXPECT_EQ(five[1].tagnr, 2);
    EXPECT_EQ(five[1].level, 6000);
    EXPECT_EQ(five[1].transparent, 0);
    EXPECT_EQ(SequenceText(1), "T\r\n");
    EXPECT_EQ(SequenceFocus(1), "");

    Store().FillSequenceDataset(Offense, "Old", "Six");
    QList<PartFields> six = partsOf(1);
    ASSERT_EQ(six.size(), 2);
    // Version 6 gives the ellipse transparent 1, extra3 "1" and level 1000, while the first part
    // keeps empty defaults.
    EXPECT_EQ(six[1].Type, "ellipse");
    EXPECT_EQ(six[1].transparent, 1);
    EXPECT_EQ(six[1].extra3, "1");
    EXPECT_EQ(six[1].level, 1000);
    EXPECT_EQ(six[0].transparent, 0);
    EXPECT_EQ(six[0].extra3, "");
    // The first part of drawing 2 gets the same tag as the first part of drawing 1.
    EXPECT_EQ(partsOf(2).at(0).tagnr, six[0].tagnr); // the same player keeps its tag

    Store().FillSequenceDataset(Offense, "Old", "Seven");
    QList<PartFields> seven = partsOf(1);
    ASSERT_EQ(seven.size(), 2);
    // Version 7 values are read as stored: position 100,100, tags 1 and 7, and the extra fields.
    EXPECT_EQ(seven[0].x1, 100);
    EXPECT_EQ(seven[0].y1, 100);
    EXPECT_EQ(seven[0].tagnr, 1);
    EXPECT_EQ(seven[0].level, 4000);
    EXPECT_EQ(seven[0].transparent, 0);
    EXPECT_EQ(seven[1].tagnr, 7);
    EXPECT_EQ(seven[1].transparent, 1);
    EXPECT_EQ(seven[1].extra4, "e4");
    EXPECT_EQ(SequenceExtra2(1), "x2");
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(PlayStoreTest, StoringTwiceKeepsTheSecondNewestVersion)
{
    buildFixturePlay("Twice");
    // The first store makes no copy. The second moves the first file's bytes to Twice.~at before
    // writing the changed play.
    Store().DBUpdate(Offense, Zone, "Twice");
    const QByteArray firstVersion = readBytes(storePath("Offense_Zone/Twice.dat"));
    SetSequenceAnimationOnly(1, true);
    Store().DBUpdate(Offense, Zone, "Twice");
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Twice.~at")), firstVersion);
    EXPECT_NE(readBytes(storePath("Offense_Zone/Twice.dat")), firstVersion);
}

TEST_F(PlayStoreTest, WriteFailureLeavesThePreviousFileLoadable)
{
    buildFixturePlay("Fails");
    Store().DBUpdate(Offense, Zone, "Fails");
    const QString path = storePath("Offense_Zone/Fails.dat");
    const QByteArray stored = readBytes(path);
    // Two hundred text parts of 100 characters each make the new file far larger than
    // stored.size() + 100, so the write fails partway.
    for (int i = 0; i < 200; ++i)
        AddPart(1, 0, "Text", 1, 1, 0, 0, 10, 0, 0, 0, -1, 9, 2000, 0, QString(100, u'w'), "Arial", "", "");

    // Files may not grow beyond the size of the stored one: the write fails halfway.
    bool failed = false;
    {
        // The limit holds only inside this block. It is lifted again before the files are read
        // below.
        FileSizeLimit limited(stored.size() + 100);
        try {
            Store().DBUpdate(Offense, Zone, "Fails");
        } catch (const IoError& error) {
            failed = true;
            EXPECT_EQ(error.fileName(), path);
        }
    }

    EXPECT_TRUE(failed);
    // After the failure the old .dat is unchanged, and no partial or temporary file is left beside
    // it.
    EXPECT_EQ(readBytes(path), stored);
    EXPECT_EQ(QDir(storePath("Offense_Zone")).entryList(QDir::Files), QStringList{"Fails.dat"});
    Store().FillSequenceDataset(Offense, Zone, "Fails");
    // Loading gives the three parts of the stored drawing 1, not the 203 parts held in memory.
    EXPECT_EQ(LastPartNr(1), 3);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

// A typical play fits in the write buffer: its failed write shows only when the buffer is
// written out, and must still keep both stored versions.
TEST_F(PlayStoreTest, FailedStoreOfASmallPlayKeepsBothVersions)
{
    buildFixturePlay("Small");
    Store().DBUpdate(Offense, Zone, "Small");
    SetSequenceAnimationOnly(1, true);
    Store().DBUpdate(Offense, Zone, "Small");
    const QString path = storePath("Offense_Zone/Small.dat");
    const QString previousPath = storePath("Offense_Zone/Small.~at");
    const QByteArray stored = readBytes(path);
    const QByteArray previous = readBytes(previousPath);
    // Below 4000 bytes the play fits in the write buffer, which is the case the comment above
    // describes.
    ASSERT_LT(stored.size(), 4000);
    // Changing sequence 2 makes the content differ from the stored file, so a write has something
    // new to store.
    SetSequenceAnimationOnly(2, false);

    // Limit 0 fails at the first write-out, and half the size fails mid-file. Each is tried twice
    // to show that a repeated failed store does not move the kept .dat over the .~at.
    for (const qint64 limit : {qint64(0), qint64(stored.size() / 2)}) {
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QString failedFile;
            {
                FileSizeLimit limited(limit);
                try {
                    Store().DBUpdate(Offense, Zone, "Small");
                } catch (const IoError& error) {
                    failedFile = error.fileName();
                }
            }
            EXPECT_EQ(failedFile, path) << "limit " << limit << ", attempt " << attempt;
            EXPECT_EQ(readBytes(path), stored) << "limit " << limit << ", attempt " << attempt;
            EXPECT_EQ(readBytes(previousPath), previous) << "limit " << limit << ", attempt " << attempt;
        }
    }
    EXPECT_EQ(QDir(storePath("Offense_Zone")).entryList(QDir::Files), (QStringList{"Small.dat", "Small.~at"}));
}

TEST_F(PlayStoreTest, CorruptFilesAreReportedAndMovedAside)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    // head is a complete version 0.7 header with an empty intro. The cases below damage what
    // follows it.
    const QByteArray head = "Version  = Dadariru Marvolen 0.7\r\nIntro    = \r\n\r\n";
    // The cases are an unknown version, a wrong key on the name line, a wrong key on the count
    // line, and a text block cut off before its end. Each message is matched word for word.
    const QList<Case> cases = {
        {"Eight", "Version  = Dadariru Marvolen 0.8\r\nType     = Offense\r\n",
         "The data of play Eight is corrupt and will be removed from the database"},
        {"Nameless", head + "Type     = Offense\r\nCategory = Zone\r\nName     = x\r\n",
         "The data of play Nameless is corrupt and the play be removed from the database"},
        {"Countless", head + "Type     = Offense\r\nCategory = Zone\r\nPlayname = Countless\r\nSeq = 1\r\n",
         "The data of play Countless is corrupt the play will be removed from the database"},
        {"Cut", head + "Type     = Offense\r\nCategory = Zone\r\nPlayname = Cut\r\nNr_seq   = 1\r\n" +
                    QByteArray("0\r\n").repeated(13) + "No\r\nText     = \r\nsome text without end\r\n",
         "The data of play Cut is corrupt and will be removed from the database"},
    };
    for (const Case& c : cases) {
        const QString relative = QString("Offense_Zone/") + c.name;
        placeFile(relative + ".dat", c.bytes);
        // A .~at beside the damaged file must survive the move untouched.
        placeFile(relative + ".~at", "previous");
        Store().FillSequenceDataset(Offense, Zone, c.name);
        ASSERT_FALSE(messages_.texts().isEmpty());
        EXPECT_EQ(messages_.texts().last(), c.message);
        // The damaged .dat is renamed to .bad with its bytes intact. The play is removed from the
        // window under "Type/Category/Name", and no sequences are loaded.
        EXPECT_FALSE(QFileInfo::exists(storePath(relative + ".dat"))) << c.name;
        EXPECT_EQ(readBytes(storePath(relative + ".bad")), c.bytes) << c.name;
        EXPECT_EQ(readBytes(storePath(relative + ".~at")), "previous") << c.name;
        EXPECT_EQ(window_.removed.last(), QString("Offense/Zone/") + c.name);
        EXPECT_EQ(SequenceCount(), 0);
    }
    // The boxes are refilled once for each damaged play.
    EXPECT_EQ(window_.boxRefills, cases.size());
}

TEST_F(PlayStoreTest, CorruptFileMovedAsideKeepsEarlierDamagedCopies)
{
    const QByteArray damaged = "Version  = Dadariru Marvolen 0.8\r\n";
    // With .bad and .bad2 already taken, the damaged file goes to the next free name, .bad3, and
    // the earlier copies keep their bytes.
    placeFile("Offense_Zone/Again.bad", "first damaged copy");
    placeFile("Offense_Zone/Again.bad2", "second damaged copy");
    placeFile("Offense_Zone/Again.dat", damaged);
    Store().FillSequenceDataset(Offense, Zone, "Again");
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Again.bad")), "first damaged copy");
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Again.bad2")), "second damaged copy");
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Again.bad3")), damaged);
    EXPECT_FALSE(QFileInfo::exists(storePath("Offense_Zone/Again.dat")));
}

TEST_F(PlayStoreTest, ScanSkipsUnknownVersionsAndMismatchedNames)
{
    // A file of unknown version 0.8 is left out of the scan, so no type comes from it.
    placeFile("Offense_Zone/Eight.dat", "Version  = Dadariru Marvolen 0.8\r\nIntro    = \r\n\r\n"
                                        "Type     = Offense\r\nCategory = Zone\r\nPlayname = Eight\r\n");
    // abc.dat holds the play "Five", but its name does not match, so the scan skips it.
    placeFixture("Offense_Old/abc.dat", "old_play_05.dat");    // holds "Five"
    // five.DAT matches "Five" apart from case, and it is the file the scan keeps for the play.
    placeFixture("Offense_Old/five.DAT", "old_play_05.dat");   // name differs in case only
    placeFixture("offense_old/FIVE.dat", "old_play_05.dat");   // a second file of the same play
    EXPECT_FALSE(Store().hasNoPlays());
    QStringList types;
    ListPlayTypes(types);
    EXPECT_EQ(types, QStringList{"Offense"});
    QStringList names;
    ListPlayNames(names, Offense, "Old");
    EXPECT_EQ(names, QStringList{"Five"});
    EXPECT_EQ(Store().PlayDataFilePath(Offense, "Old", "Five"), storePath("Offense_Old/five.DAT"));
    EXPECT_TRUE(Store().hasNoPlays() == false);
}

TEST_F(PlayStoreTest, FileWhoseNameDiffersInCaseLoads)
{
    // Both the folder and the file name differ in case from the play's type, category and name.
    placeFixture("offense_old/SEVEN.dat", "old_play_07.dat");
    Store().FillPlayDataset();
    ASSERT_TRUE(PlayExists(Offense, "Old", "Seven"));
    Store().FillSequenceDataset(Offense, "Old", "Seven");
    EXPECT_TRUE(messages_.texts().isEmpty());
    EXPECT_EQ(LastPartNr(1), 2);

    // Storing it writes the same file, not a second one beside it.
    Store().DBUpdate(Offense, "Old", "Seven");
    // The store rewrites SEVEN.dat in the existing folder "offense_old" with a .~at beside it. It
    // creates no "Offense_Old" folder, which on a case-sensitive file system would be a second
    // copy.
    EXPECT_EQ(QDir(storePath("offense_old")).entryList(QDir::Files), (QStringList{"SEVEN.dat", "SEVEN.~at"}));
    EXPECT_FALSE(QFileInfo::exists(storePath("Offense_Old")));

    // A fresh store object (no scan yet) finds it by name as well.
    PlayStore fresh;
    EXPECT_EQ(fresh.PlayDataFilePath(Offense, "Old", "seven"), storePath("offense_old/SEVEN.dat"));
}

TEST_F(PlayStoreTest, MissingFileIsReportedAndTheBoxesRefilled)
{
    // Loading a play whose file does not exist shows one message with the expected path. It
    // removes nothing, clears the wanted play once and refills the boxes once.
    Store().FillSequenceDataset(Offense, Zone, "Gone");
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(messages_.texts().first(),
              "Play path = " + storePath("Offense_Zone/Gone.dat") + "\rPlay not found, play list will be refreshed");
    EXPECT_TRUE(window_.removed.isEmpty());
    EXPECT_EQ(window_.wantedCleared, 1);
    EXPECT_EQ(window_.boxRefills, 1);
}

TEST_F(PlayStoreTest, PlaysWhoseNamesCleanToOneFileDoNotOverwriteEachOther)
{
    // "Pick/Roll" and "PickRoll" both clean to PickRoll.dat. Storing the second must throw before
    // writing, so the first play's file stays and no .~at is made.
    buildFixturePlay("Pick/Roll");
    Store().DBUpdate(Offense, Zone, "Pick/Roll");
    const QString path = storePath("Offense_Zone/PickRoll.dat");
    const QByteArray stored = readBytes(path);

    setPlayRow(Offense, Zone, "PickRoll");
    EXPECT_THROW(Store().DBUpdate(Offense, Zone, "PickRoll"), ProgramError);
    EXPECT_EQ(readBytes(path), stored);
    EXPECT_FALSE(QFileInfo::exists(storePath("Offense_Zone/PickRoll.~at")));

    // Type and category that join to the same folder are kept apart the same way.
    setPlayRow("A_B", "C", "Same");
    setPlayRow("A", "B_C", "Same");
    Store().DBUpdate("A_B", "C", "Same");
    EXPECT_THROW(Store().DBUpdate("A", "B_C", "Same"), ProgramError);

    // Renaming a play to a name that cleans to its own file is no clash.
    setPlayRow(Offense, Zone, "Pick|Roll");
    // The old and new names clean to the same file, and the rename is allowed because that file
    // belongs to the play being renamed.
    Store().updateName(Offense, Zone, "Pick/Roll", Offense, Zone, "Pick|Roll");
    Store().FillPlayDataset();
    EXPECT_TRUE(PlayExists(Offense, Zone, "Pick|Roll"));
    EXPECT_FALSE(PlayExists(Offense, Zone, "Pick/Roll"));
}

// A name with a line break is stored as one line; its file is named from that line, so the
// scan finds the play again and the next store finds its own file.
TEST_F(PlayStoreTest, NamesWithLineBreaksAreFoundAgain)
{
    const struct {
        QString name;
        QString stored;
    } cases[] = {
        {"Two\nlines", "Two lines"},
        {"Cr\r\nLf", "Cr Lf"},
        {"Bare\rcr", "Bare cr"},
        {QString("Para") + QChar(0x2029) + "graph", "Para graph"},
    };
    // Each case clears the tables first, so only the current play's parts are stored. Storing
    // twice checks that the second store finds the file the first one wrote.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ClearSequencesAndParts();
        buildFixturePlay(c.name);
        Store().DBUpdate(Offense, Zone, c.name);
        Store().DBUpdate(Offense, Zone, c.name);
        EXPECT_TRUE(QFileInfo::exists(storePath("Offense_Zone/" + c.stored + ".dat")));
        EXPECT_EQ(Store().PlayDataFilePath(Offense, Zone, c.name), storePath("Offense_Zone/" + c.stored + ".dat"));
        Store().FillPlayDataset();
        // The scan finds the play under its stored one-line name, with each break turned into a
        // blank.
        EXPECT_TRUE(PlayExists(Offense, Zone, c.stored));
    }
    // One play row per case shows that each rescan listed each play once.
    EXPECT_EQ(Datasets().playTable.RecordCount(), std::size(cases));
}

// Play files are Windows-1252: a text the code page cannot hold is refused with its
// character named, before anything is written, and never stored as '?'.
TEST_F(PlayStoreTest, TextsOutsideWindows1252AreRefusedAndNamed)
{
    buildFixturePlay("Kept");
    Store().DBUpdate(Offense, Zone, "Kept");
    // The stored "Kept" file must come through every refused store unchanged.
    const QByteArray kept = readBytes(storePath("Offense_Zone/Kept.dat"));
    const struct {
        QString category;
        QString name;
        QString partText;
        QString named;
    } cases[] = {
        {Zone, QString::fromUtf8("\u0141\u00f3d\u017a drill"), "", QString::fromUtf8("\"\u0141\" (U+0141)")},
        {QString::fromUtf8("\u533a\u57df"), "Zone drill", "", QString::fromUtf8("\"\u533a\" (U+533A)")},
        {Zone, QString::fromUtf8("Ball \U0001F3C0"), "", QString::fromUtf8("\"\U0001F3C0\" (U+1F3C0)")},
        {Zone, "Kept", QString::fromUtf8("Pass to \u4e2d"), QString::fromUtf8("\"\u4e2d\" (U+4E2D)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        ClearSequencesAndParts();
        buildFixturePlay(c.name);
        if (!c.partText.isEmpty())
            AddPart(1, 0, "Text", 5, 5, 0, 0, 10, 0, 0, 0, -1, 9, 2000, 0, c.partText, "Arial", "", "");
        // The path is taken before storing so it can be compared with the file named in the error.
        const QString path = Store().PlayDataFilePath(Offense, c.category, c.name);
        try {
            Store().DBUpdate(Offense, c.category, c.name);
            // Reaching this line means the store succeeded, which the test counts as a failure.
            ADD_FAILURE() << "stored";
        } catch (const IoError& error) {
            EXPECT_EQ(error.fileName(), path);
            EXPECT_TRUE(error.whatFailed().contains(c.named)) << error.message().toStdString();
        }
    }
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Kept.dat")), kept);
    // The refused category leaves no folder behind, and "Offense_Zone" holds only Kept.dat.
    EXPECT_EQ(QDir(storePath("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Offense_Zone"});
    EXPECT_EQ(QDir(storePath("Offense_Zone")).entryList(QDir::Files), QStringList{"Kept.dat"});
}

TEST_F(PlayStoreTest, NamesStayInsideTheStore)
{
    EXPECT_EQ(PlayFolderName("Offense", "Zone"), "Offense_Zone");
    // Slash and colon are dropped. A name with nothing left, as in "/\\:*", becomes "_".
    EXPECT_EQ(PlayFileBaseName("Pick/Roll: 2"), "PickRoll 2");
    EXPECT_EQ(PlayFileBaseName("/\\:*"), "_");
    // A line break becomes a blank, as on the name line; other control characters go.
    EXPECT_EQ(PlayFileBaseName(QString("a") + QChar(7) + "b\nc"), "ab c");
    // A 200-character name is cut to PlayNamePartLength characters.
    EXPECT_EQ(PlayFileBaseName(QString(200, u'n')).size(), PlayNamePartLength);
    // Dots are kept but joined into ".._.." and "...dat", so the path stays one folder deep inside
    // the store.
    EXPECT_EQ(Store().PlayDataFilePath("..", "..", ".."), storePath(".._../...dat"));
    // checkdir refuses a folder name that climbs out of the store, and it creates a plain one such
    // as "T_C".
    EXPECT_THROW(Store().checkdir("../x"), ProgramError);
    Store().checkdir("T_C");
    EXPECT_TRUE(QFileInfo(storePath("T_C")).isDir());
}

TEST_F(PlayStoreTest, RenameAndDeleteKeepThePreviousVersion)
{
    buildFixturePlay("Old name");
    Store().DBUpdate(Offense, Zone, "Old name");
    const QByteArray stored = readBytes(storePath("Offense_Zone/Old name.dat"));
    setPlayRow("Defense", Zone, "New name");
    // The rename moves the old file to its .~at in the old folder and writes the play with its new
    // name line in the new folder.
    Store().updateName(Offense, Zone, "Old name", "Defense", Zone, "New name");
    EXPECT_EQ(readBytes(storePath("Offense_Zone/Old name.~at")), stored);
    EXPECT_FALSE(QFileInfo::exists(storePath("Offense_Zone/Old name.dat")));
    EXPECT_TRUE(readBytes(storePath("Defense_Zone/New name.dat")).contains("Playname = New name\r\n"));

    // refreshdb drops the play's .dat but keeps its .~at. It then removes the play from the window
    // and refills the boxes once.
    Store().refreshdb("Defense", Zone, "New name");
    EXPECT_FALSE(QFileInfo::exists(storePath("Defense_Zone/New name.dat")));
    EXPECT_TRUE(QFileInfo::exists(storePath("Defense_Zone/New name.~at")));
    EXPECT_EQ(window_.removed, QStringList{"Defense/Zone/New name"});
    EXPECT_EQ(window_.boxRefills, 1);
}

} // namespace
