/*
 * Tests importing into the play store through ExchangeFixture: single play files, category
 * backups, short and complete play lists, and files of older versions. Plays are stored and saved
 * in one store, then imported after switchToEmptyStore, so results are compared with plays loaded
 * before the switch. It also checks the messages for damaged files and the answers to conflicts
 * with plays already stored. Further tests cover how unsafe names become file names and that a
 * failed import stores nothing.
 */
#include "data/exchange_labels.h"
#include "data/play_datasets.h"
#include "data/play_list.h"
#include "data/play_list_file.h"
#include "data/program_state.h"
#include "exchange_fixture.h"
#include "wide_fields.h"
#include "play_list_double.h"

#include <gtest/gtest.h>

namespace {

// The keys of the stored plays: Pick and Roll share a collection, while Laps is in another.
const PlayKey Pick{"Offense", "Zone", "Pick"};
const PlayKey Roll{"Offense", "Zone", "Roll"};
const PlayKey Laps{"Drill", "Warm up", "Laps"};

// A play file of an older version with one sequence holding one part.
QStringList oldPlayFile(int version, const QString& type, int x1, int y1, int x2, int y2)
{
    // The lines depend on the version. From 4 come thickness, rotation, arrow and play text; from
    // 5 the header numbers, the focus text and the font. Only version 7 has the dates, the extras,
    // color2, tag, level and transparency.
    QStringList lines = {"Version  = Dadariru Marvolen 0." + QString::number(version), "Intro    = ", "Old intro",
                         "Type     = Offense", "Category = Old", "Playname = Sample", "Nr_seq   = 1"};
    if (version >= 5)
        lines << QStringList{"Quality  = 2", "Nrplayers= 4", "Nrballs  = 1", "Agegroup = 0", "Hide     = 0",
                  "Subcat1  = ", "Subcat2  = ", "Subcat3  = ", "Createdby= Me"};
    if (version == 7)
        lines << QStringList{"Credate  = c", "Moddate  = m", "Drilltime= 5", "Extra1   = x"};
    lines << QStringList{"Animation= No", "Text     = ", "Some text"};
    if (version >= 5)
        lines << QStringList{"Focus    = ", "Focus text"};
    lines << QStringList{"Nr_parts = 1"};
    if (version == 7)
        lines << QStringList{"Extra2   = "};
    lines << QStringList{"Graphicnr= 1", "type     = " + type, "x1       = " + QString::number(x1),
              "y1       = " + QString::number(y1), "x2       = " + QString::number(x2),
              "y2       = " + QString::number(y2)};
    if (version >= 4)
        lines << QStringList{"thickness = 2", "rotation  = 90", "arrow    = 1"};
    lines << QStringList{"color    = 255"};
    if (version == 7)
        lines << QStringList{"color2   = -1"};
    if (version >= 4)
        lines << QStringList{"playtext = a|b"};
    if (version >= 5)
        lines << QStringList{"fontname = Arial"};
    if (version == 7)
        lines << QStringList{"tagnr    = 4", "level    = 4100", "transpar = 0", "extra3   = ", "extra4   = "};
    return lines;
}

class PlayImportTest : public ExchangeFixture {
protected:
    // The store after the test's plays were stored, for "nothing changed" checks.
    QStringList filesBefore;

    // Fills the play and sequence datasets for the key, saves the play as a .kdz in the test's out
    // folder and returns the path.
    QString savedPlayFile(const PlayKey& key)
    {
        Store().FillPlayDataset();
        Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
        const QString path = MakeTestDir("out") + "/" + key.Drillname + ".kdz";
        SaveKdzFile(path, key);
        return path;
    }

    // Gives an empty PartFields unless the play has exactly one sequence with one part, so a wrong
    // shape fails the comparison instead of indexing out of range.
    static PartFields onlyPart(const PlayKey& key)
    {
        Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
        const PlayContent play = LoadedPlayForExchange(key);
        if (play.sequences.size() != 1 || play.sequences[0].parts.size() != 1)
            return {};
        return play.sequences[0].parts[0];
    }
};

// The intro holds rich text with CR LF line ends and Extra1 holds a value, to see both cross the
// file unchanged.
TEST_F(PlayImportTest, PlayFileImportedIntoAnEmptyStoreGivesTheSamePlay)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    ASSERT_TRUE(PlayExists(Pick.Playtype, Pick.Category, Pick.Drillname));
    Datasets().playTable.Edit();
    Datasets().playTable.FieldByName("Intro").setAsString("{\\rtf1 Intro\r\n\\par Second}\r\n");
    Datasets().playTable.FieldByName("Extra1").setAsString("x");
    Datasets().playTable.Post();
    Store().FillSequenceDataset(Pick.Playtype, Pick.Category, Pick.Drillname);
    const QString file = MakeTestDir("out") + "/pick.kdz";
    SaveKdzFile(file, Pick);
    const PlayContent original = LoadedPlayForExchange(Pick);

    switchToEmptyStore();
    ASSERT_TRUE(importFile(file));
    // The play is stored in a folder named from play type and category, and the import marks it
    // for selection.
    EXPECT_EQ(storeFiles(), QStringList{"Offense_Zone/Pick.dat"});
    EXPECT_EQ(state_.selection.imported.Drillname, "Pick");
    EXPECT_TRUE(state_.selection.selectWanted);
    ASSERT_TRUE(PlayExists(Pick.Playtype, Pick.Category, Pick.Drillname));

    Store().FillPlayDataset();
    const PlayContent imported = loadedPlay(Pick);
    // Quality, players and subcategory are the values the stored play carries; the rest must equal
    // the play as it was before export.
    EXPECT_EQ(imported.sequences, original.sequences);
    EXPECT_EQ(imported.info.Quality, 3);
    EXPECT_EQ(imported.info.Nrplayers, 5);
    EXPECT_EQ(imported.info.Subcat1, "Fast break");
    EXPECT_EQ(imported.info.Createdby, original.info.Createdby);
    EXPECT_EQ(imported.info.Intro, original.info.Intro);
    EXPECT_EQ(imported.info.Credate, original.info.Credate);
    EXPECT_EQ(imported.info.Extra1, "x");
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(PlayImportTest, EveryHeaderFieldKeepsItsOwnValueAtFullWidth)
{
    // Category and name take their full widths, 25 and 50, so a cut in any field of the file would
    // show.
    const PlayKey key{"Offense", filled("Category", 25), filled("Drillname", 50)};
    storePlay(key);
    PlayInfo_type info = DistinctPlayInfo();
    WritePlayInfo(key.Playtype, key.Category, key.Drillname, info);
    Store().DBUpdate(key.Playtype, key.Category, key.Drillname);
    // The fields the play info window does not edit; the store sets the change date itself.
    Store().FillPlayDataset();
    ClientDataSet& plays = Datasets().playTable;
    plays.Edit();
    for (const char* field : {"Credate", "Drilltime"})
        plays.FieldByName(field).setAsString(filled(field, 20));
    plays.FieldByName("Extra1").setAsString(filled("Extra1", 50));
    plays.Post();
    // The expected record takes the same values, so each field is compared with what it was given.
    info.Credate = filled("Credate", 20);
    info.Drilltime = filled("Drilltime", 20);
    info.Extra1 = filled("Extra1", 50);
    Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
    const QString file = MakeTestDir("out") + "/full.kdz";
    SaveKdzFile(file, key);

    switchToEmptyStore();
    ASSERT_TRUE(importFile(file)) << messages_.texts().join("|").toStdString();
    Store().FillPlayDataset();
    ASSERT_TRUE(PlayExists(key.Playtype, key.Category, key.Drillname));
    const PlayInfo_type got = loadedPlay(key).info;
    // Each number differs from the others, so a value read into the wrong field is caught.
    const std::pair<int, int> numbers[] = {{got.Quality, 3}, {got.Nrplayers, 5}, {got.Nrballs, 2},
                                           {got.Agegroup, 4}, {got.Hide, 1}};
    for (const auto& [value, want] : numbers)
        EXPECT_EQ(value, want);
    const std::pair<QString, QString> texts[] = {
        {got.Subcat1, info.Subcat1},     {got.Subcat2, info.Subcat2}, {got.Subcat3, info.Subcat3},
        {got.Createdby, info.Createdby}, {got.Credate, info.Credate}, {got.Drilltime, info.Drilltime},
        {got.Extra1, info.Extra1}};
    for (const auto& [value, want] : texts)
        EXPECT_EQ(value, want);
}

TEST_F(PlayImportTest, CategoryBackupImportedElsewhereGivesTheSameCollection)
{
    storePlay(Pick);
    storePlay(Roll, 4);
    storePlay(Laps);
    Store().FillPlayDataset();
    const QString backup = MakeTestDir("out") + "/zone.bak";
    // The backup holds only the Offense/Zone collection, so Laps is not imported. The host's
    // progress ends at 1.
    WriteBackupFile(backup, CollectionPlays("Offense", "Zone"), false);
    const PlayContent pick = loadedPlay(Pick);
    const PlayContent roll = loadedPlay(Roll);

    switchToEmptyStore();
    ASSERT_TRUE(importFile(backup));
    EXPECT_EQ(storeFiles(), (QStringList{"Offense_Zone/Pick.dat", "Offense_Zone/Roll.dat"}));
    Store().FillPlayDataset();
    EXPECT_EQ(loadedPlay(Pick).sequences, pick.sequences);
    EXPECT_EQ(loadedPlay(Roll).sequences, roll.sequences);
    EXPECT_EQ(loadedPlay(Roll).info.Quality, 4);
    EXPECT_EQ(host_.progress, 1);
}

// Each case imports a one-part play of one version into an empty store and compares the loaded
// part. Playtext "a|b" becomes "a\r\nb", and missing lines take defaults, with the level taken
// from the type. A Circle's y2 becomes 0 before version 7, a version 5 "shot" becomes "pshot", and
// a version 6 ellipse gets transparent 1 and extra3 "1".
TEST_F(PlayImportTest, OlderVersionsAreConverted)
{
    const struct {
        int version;
        const char* type;
        int x1, y1, y2;
        PartFields expected;
    } cases[] = {
        // A ball of version 3 moves up and left by 7 and gets the defaults of the missing lines.
        {3, "Ball", 100, 100, 14, {1, "Ball", 93, 93, 14, 14, 0, 0, 0, 255, -1, -1, 5000, 0, "", "", "", ""}},
        {4, "Circle", 10, 20, 120, {1, "Circle", 10, 20, 14, 0, 2, 90, 1, 255, -1, -1, 4000, 0, "a\r\nb", "", "", ""}},
        {5, "shot", 10, 20, 30, {1, "pshot", 10, 20, 14, 30, 2, 90, 1, 255, -1, -1, 6000, 0, "a\r\nb", "Arial", "", ""}},
        {6, "shot", 10, 20, 30, {1, "shot", 10, 20, 14, 30, 2, 90, 1, 255, -1, -1, 6000, 0, "a\r\nb", "Arial", "", ""}},
        {6, "Circle", 10, 20, 120, {1, "Circle", 10, 20, 14, 0, 2, 90, 1, 255, -1, -1, 4000, 0, "a\r\nb", "Arial", "", ""}},
        {6, "ellipse", 10, 20, 30, {1, "ellipse", 10, 20, 14, 30, 2, 90, 1, 255, -1, -1, 1000, 1, "a\r\nb", "Arial", "1", ""}},
        {7, "Circle", 10, 20, 120, {1, "Circle", 10, 20, 14, 120, 2, 90, 1, 255, -1, 4, 4100, 0, "a\r\nb", "Arial", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("version %1 %2").arg(c.version).arg(c.type).toStdString());
        switchToEmptyStore();
        ASSERT_TRUE(importFile(writeFile("old.kdz", oldPlayFile(c.version, c.type, c.x1, c.y1, 14, c.y2))));
        // The stored file keeps the tag to compute; loading gives it one.
        const QStringList stored = ReadTextLines(State().folders.playRoot + "data/Offense_Old/Sample.dat");
        // Only files before version 7 lack a tag line, so only they store the -9999.
        EXPECT_EQ(stored.contains("-9999"), c.version < 7);
        Store().FillPlayDataset();
        PartFields expected = c.expected;
        PartFields loaded = onlyPart({"Offense", "Old", "Sample"});
        // The tag given on loading is any number from 1, so it is set to the -1 of the expected
        // record before comparing.
        if (c.version < 7) {
            EXPECT_GE(loaded.tagnr, 1);
            loaded.tagnr = -1;
        }
        // Comparing the type alone first reports a wrong type plainly before the whole record is
        // compared.
        EXPECT_EQ(loaded.Type, expected.Type);
        EXPECT_EQ(loaded, expected);
    }
    PlayInfo_type info;
    ReadPlayInfo("Offense", "Old", "Sample", info);
    EXPECT_EQ(info.Quality, 2);
    EXPECT_EQ(info.Createdby, "Me");
}

// Quotes become underscores and control characters vanish, in both the file name and the listed
// name. Slashes are dropped from the folder and file names only, so "../../evil" is listed as
// given but stored one folder deep.
TEST_F(PlayImportTest, PlayWithoutIntroAndNamesWithQuotesAndPaths)
{
    const struct {
        QString type, category, name;
        QString storedFile;
        QString listedName;
    } cases[] = {
        {"Offense", "Zone", "O'Brien's", "Offense_Zone/O_Brien_s.dat", "O_Brien_s"},
        {"..", "..", "../../evil", ".._../....evil.dat", "../../evil"},
        {"Off/ense", "Zo/ne", "/etc/passwd", "Offense_Zone/etcpasswd.dat", "/etc/passwd"},
        {"Offense", "Zone", QString("Bell") + QChar(7) + "\x1b" + "name", "Offense_Zone/Bellname.dat", "Bellname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        switchToEmptyStore();
        QStringList lines = oldPlayFile(7, "Circle", 1, 2, 3, 4);
        // Removing the two intro lines moves Type, Category and Playname to indices 1 to 3.
        lines.remove(1, 2); // no intro section
        lines[1] = "Type     = " + c.type;
        lines[2] = "Category = " + c.category;
        lines[3] = "Playname = " + c.name;
        ASSERT_TRUE(importFile(writeFile("names.kdz", lines)));
        EXPECT_EQ(storeFiles(), QStringList{c.storedFile});
        EXPECT_EQ(state_.selection.imported.Drillname, c.listedName);
        const QStringList stored = ReadTextLines(State().folders.playRoot + "data/" + c.storedFile);
        // The stored file gets an empty intro section back, ahead of the Type line with the
        // imported play type.
        EXPECT_EQ(stored.mid(1, 3), (QStringList{"Intro    = ", "", "Type     = " + state_.selection.imported.Playtype}));
        EXPECT_TRUE(stored.contains("Playname = " + c.listedName));
        Store().FillPlayDataset();
        EXPECT_TRUE(PlayExists(state_.selection.imported.Playtype, state_.selection.imported.Category, state_.selection.imported.Drillname));
    }
}

TEST_F(PlayImportTest, DamagedFilesAreReportedAndStoreNothing)
{
    storePlay(Pick);
    const QStringList good = ReadTextLines(savedPlayFile(Pick));
    switchToEmptyStore();

    QStringList wrongCount = good;
    // Promising more sequences or parts than the file holds makes reading run out, and this is
    // reported at the file's last line.
    wrongCount[6] = "Nr_seq   = 3";
    QStringList wrongParts = good;
    wrongParts[wrongParts.indexOf("Nr_parts = 3")] = "Nr_parts = 9";
    QStringList negative = good;
    // Counts must lie from 0 to the largest int, coordinates within 16 bits and colours within 32
    // bits; each bound appears in its message.
    negative[6] = "Nr_seq   = -2";
    QStringList farAway = good;
    farAway[farAway.indexOf("x1       = 100")] = "x1       = 99999";
    QStringList hugeColor = good;
    hugeColor[hugeColor.indexOf("color    = 255")] = "color    = 99999999999";
    QStringList noName = good;
    noName[5] = "Playname =  ";
    QStringList noCategory = good;
    noCategory[4] = "Kategory = Zone";
    const struct {
        QStringList lines;
        QString message;
    } cases[] = {
        {{"Version  = Dadariru Marvolen 0.8", "Type     = A"}, "Version 8 not supported"},
        {{"Version  = Dadariru Marvolen 0.2", "Type     = A"}, "Version 2 not supported"},
        // the line where reading stopped is named
        {{"Version  = Other Marvolen 0.7", "Type     = A"}, "Importfile bad.kdz is corrupt\rline 1: reading stopped here"},
        {{"Hello"}, "Importfile bad.kdz is corrupt\rline 1: reading stopped here"},
        {{}, "Importfile bad.kdz is corrupt\rthe file is empty"},
        {wrongCount, QString("Importfile bad.kdz is corrupt\rthe file ends after line %1").arg(good.size())},
        {wrongParts, QString("Importfile bad.kdz is corrupt\rthe file ends after line %1").arg(good.size())},
        {noCategory, "Importfile bad.kdz is corrupt\rline 5: \"Category =\" was expected"},
        {negative, "Importfile bad.kdz is corrupt\rline 7: the value -2 is out of range (0 to 2147483647)"},
        {farAway, QString("Importfile bad.kdz is corrupt\rline %1: the value 99999 is out of range (-32768 to 32767)")
                      .arg(farAway.indexOf("x1       = 99999") + 1)},
        {hugeColor, QString("Importfile bad.kdz is corrupt\rline %1: the value 99999999999 is out of range "
                            "(-2147483648 to 2147483647)")
                        .arg(hugeColor.indexOf("color    = 99999999999") + 1)},
        {noName, "Importfile bad.kdz is corrupt\rline 6: the play has no play type, category or name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A fresh ScriptedMessages per case collects only that case's messages.
        ScriptedMessages messages;
        EXPECT_FALSE(importFile(writeFile("bad.kdz", c.lines)));
        EXPECT_EQ(messages.texts().join("|").toStdString(), c.message.toStdString());
        EXPECT_TRUE(storeFiles().isEmpty());
    }
}

TEST_F(PlayImportTest, FileCutOffAtAnyLineStoresNothing)
{
    storePlay(Pick);
    const QStringList good = ReadTextLines(savedPlayFile(Pick));
    switchToEmptyStore();
    // Every prefix of the saved file, from no lines up to all but the last, must fail with exactly
    // one message.
    for (int kept = 0; kept < good.size(); ++kept) {
        SCOPED_TRACE(kept);
        ScriptedMessages messages;
        // A cut-off line may still end in an empty extras line; only the full file is whole.
        EXPECT_FALSE(importFile(writeFile("cut.kdz", good.mid(0, kept))));
        EXPECT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(storeFiles().isEmpty());
    }
}

TEST_F(PlayImportTest, LargeHostileFileIsRefused)
{
    switchToEmptyStore();
    const QString path = MakeTestDir("big") + "/big.kdz";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Version  = Dadariru Marvolen 0.7\r\nIntro    = \r\n\r\nType     = A\r\nCategory = B\r\n"
                   "Playname = C\r\nNr_seq   = 1\r\n");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 50; ++i)
            file.write(block + "\r\n");
    }
    ScriptedMessages messages;
    EXPECT_FALSE(importFile(path));
    EXPECT_EQ(messages.texts().join("|").toStdString(), "Importfile big.kdz is corrupt\rthe file ends after line 57");
    EXPECT_TRUE(storeFiles().isEmpty());
}

// The backup holds all three plays, and the second store has Pick and Roll with quality 9. SKIPALL
// at the first conflict skips the later one without asking, so only Laps is added. REPLACEALL then
// replaces without further questions: Pick and Roll leave .~at copies, and Pick gets the backup's
// quality 3 back.
TEST_F(PlayImportTest, BackupConflictsFollowTheAllAnswers)
{
    storePlay(Pick);
    storePlay(Roll);
    storePlay(Laps);
    Store().FillPlayDataset();
    const QString backup = MakeTestDir("out") + "/plays.bak";
    WriteBackupFile(backup, CollectionPlays(), true);

    // Another store already holds two of the three plays.
    switchToEmptyStore();
    storePlay(Pick, 9);
    storePlay(Roll, 9);
    Store().FillPlayDataset();
    const QStringList before = storeFiles();

    host_.answers = {{"SKIPALL", ""}};
    ASSERT_TRUE(importFile(backup));
    EXPECT_EQ(host_.asked, QStringList{"Pick+name+all"});
    EXPECT_EQ(storeFiles(), QStringList({"Drill_Warm up/Laps.dat"}) + before);

    host_.asked.clear();
    host_.answers = {{"REPLACEALL", ""}};
    ASSERT_TRUE(importFile(backup));
    EXPECT_EQ(host_.asked, QStringList{"Laps+name+all"});
    EXPECT_TRUE(storeFiles().contains("Offense_Zone/Pick.~at"));
    EXPECT_TRUE(storeFiles().contains("Offense_Zone/Roll.~at"));
    PlayInfo_type info;
    Store().FillPlayDataset();
    ReadPlayInfo(Pick.Playtype, Pick.Category, Pick.Drillname, info);
    EXPECT_EQ(info.Quality, 3);
}

// Answering with the name already taken asks again, and the second answer stores and selects the
// play as "Pick two". CANCEL and SKIP both end the import with false and store nothing.
TEST_F(PlayImportTest, SinglePlayConflictTakesANewNameOrStops)
{
    storePlay(Pick);
    const QString file = savedPlayFile(Pick);

    host_.answers = {{"", "Pick"}, {"", "Pick two"}};
    ASSERT_TRUE(importFile(file));
    EXPECT_EQ(host_.asked, (QStringList{"Pick+name", "Pick+name"}));
    EXPECT_EQ(state_.selection.imported.Drillname, "Pick two");
    EXPECT_TRUE(storeFiles().contains("Offense_Zone/Pick two.dat"));

    const QStringList before = storeFiles();
    for (const QString answer : {"CANCEL", "SKIP"}) {
        host_.answers = {{answer, ""}};
        EXPECT_FALSE(importFile(file));
        EXPECT_EQ(storeFiles(), before);
    }
}

// The list is written three times. The .lst and .CLT files get the short form, which names each
// play by its tab-separated key. The lower-case .clt file gets the long form, which embeds each
// play's file, one intro line per play.
TEST_F(PlayImportTest, PlayListsSaveAndLoadInBothForms)
{
    storePlay(Pick);
    storePlay(Roll);
    storePlay(Laps);
    Store().FillPlayDataset();
    PlayList list;
    list.title = "Tuesday";
    list.add(Roll);
    list.add(Laps);
    list.add(Pick);
    const QString folder = MakeTestDir("lists") + "/";
    WritePlayListFile(folder + "t.lst", list);
    WritePlayListFile(folder + "t.CLT", list);
    WritePlayListFile(folder + "t.clt", list);

    const QStringList shortLines = {"Version  = Dadariru Marvolen 0.7", "Type     = Short", "List name= Tuesday",
                                    "Offense\tZone\tRoll", "Drill\tWarm up\tLaps", "Offense\tZone\tPick",
                                    "Nr plays = 3"};
    EXPECT_EQ(ReadTextLines(folder + "t.lst"), shortLines);
    EXPECT_EQ(ReadTextLines(folder + "t.CLT"), shortLines);
    const QStringList complete = ReadTextLines(folder + "t.clt");
    EXPECT_EQ(complete[1], "Type     = Long");
    EXPECT_EQ(complete.mid(7, 3), (QStringList{"Intro    = ", "", "Type     = Offense"}));
    EXPECT_EQ(complete.count("Intro    = "), 3);

    PlayListDouble tab(host_);
    PlayImport import(host_);
    // CLTFileTest fills the open list tab with the title and rows, loads one play and records the
    // file as the list to show.
    ASSERT_TRUE(import.CLTFileTest(folder + "t.lst"));
    EXPECT_EQ(tab.list.title, "Tuesday");
    EXPECT_EQ(tab.list.rows(), list.rows());
    EXPECT_EQ(tab.list.selected(), 2);
    EXPECT_EQ(tab.loaded, 1);
    EXPECT_TRUE(state_.playList.showPlay);
    EXPECT_EQ(state_.playList.file, folder + "t.lst");

    // The complete list brings its plays into an empty store.
    switchToEmptyStore();
    PlayList emptied;
    tab.list = emptied;
    // Importing the complete list into an empty store stores its three plays, fills the list again
    // and removes the playtemp.bak scratch copy.
    ASSERT_TRUE(importFile(folder + "t.clt"));
    EXPECT_EQ(storeFiles(), (QStringList{"Drill_Warm up/Laps.dat", "Offense_Zone/Pick.dat", "Offense_Zone/Roll.dat"}));
    EXPECT_EQ(tab.list.rows(), list.rows());
    EXPECT_FALSE(QFileInfo::exists(State().folders.temp + "playtemp.bak"));
    EXPECT_TRUE(messages_.texts().isEmpty());

    // Its plays again: a new name cannot be given, skip or replace can.
    const QStringList before = storeFiles();
    // On a second import only skip or replace is offered, and SKIPALL answers for every play,
    // leaving the store as it was.
    host_.answers = {{"SKIPALL", ""}};
    ASSERT_TRUE(importFile(folder + "t.clt"));
    EXPECT_EQ(host_.asked, QStringList{"Roll+all"});
    EXPECT_EQ(storeFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(State().folders.temp + "playtemp.bak"));

    // A complete list cut off in its plays: reported, and the scratch copy is gone as well.
    switchToEmptyStore();
    ScriptedMessages messages;
    // Dropping the last five lines cuts into Pick, the last play. Roll and Laps, complete before
    // it, are kept.
    const QString cut = writeFile("cut.clt", complete.mid(0, complete.size() - 5));
    importFile(cut);
    // The line is the list file's own, not the scratch copy's.
    EXPECT_EQ(messages.texts().value(0).toStdString(),
              QString("Importfile cut.clt is corrupt\rthe file ends after line %1").arg(complete.size() - 5).toStdString());
    EXPECT_EQ(storeFiles(), (QStringList{"Drill_Warm up/Laps.dat", "Offense_Zone/Roll.dat"}));
    EXPECT_FALSE(QFileInfo::exists(State().folders.temp + "playtemp.bak"));
}

// Without a PlayListDouble, CLTFileTest fails and sets neither showPlay nor the file. With one,
// the same file loads.
TEST_F(PlayImportTest, AListIsReadOnlyWhenThereIsAPlayListToShowIt)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    const QString path = writeFile("n.lst", {"Version  = Dadariru Marvolen 0.7", "Type     = Short", "List name= N",
                                             "Offense\tZone\tPick", "Nr plays = 1"});
    PlayImport import(host_);
    EXPECT_FALSE(import.CLTFileTest(path));
    EXPECT_FALSE(state_.playList.showPlay);
    EXPECT_TRUE(state_.playList.file.isEmpty());

    PlayListDouble tab(host_);
    ASSERT_TRUE(import.CLTFileTest(path));
    EXPECT_EQ(tab.list.title, "N");
    EXPECT_EQ(tab.list.rows(), QList<PlayKey>{Pick});
    EXPECT_EQ(state_.playList.file, path);
}

// A short list that names a play not in the store asks once per missing play. Yes keeps the plays
// that are present; no fails and leaves the list without plays.
TEST_F(PlayImportTest, ShortListAsksForEachMissingPlay)
{
    storePlay(Pick);
    Store().FillPlayDataset();
    const QString path = writeFile("s.lst", {"Version  = Dadariru Marvolen 0.7", "Type     = Short", "List name= L",
                                             "Offense\tZone\tPick", "Offense\tZone\tGone", "Nr plays = 2"});
    PlayListDouble tab(host_);
    PlayImport import(host_);
    {
        ScriptedMessages messages({mrYes});
        ASSERT_TRUE(import.CLTFileTest(path));
        EXPECT_EQ(messages.texts(),
                  QStringList{"The play Zone - Gone is not part of your database.\rContinue anyway?"});
        EXPECT_EQ(tab.list.rows(), QList<PlayKey>{Pick});
    }
    {
        ScriptedMessages messages({mrNo});
        tab.list.clear();
        EXPECT_FALSE(import.CLTFileTest(path));
        EXPECT_FALSE(tab.list.holdsPlays());
    }
    const QString wrongCount = writeFile("w.lst", {"Version  = Dadariru Marvolen 0.7", "Type     = Short",
                                                   "List name= L", "Offense\tZone\tPick", "Nr plays = 2"});
    ScriptedMessages messages;
    EXPECT_FALSE(import.CLTFileTest(wrongCount));
    EXPECT_EQ(messages.texts(), QStringList{"Importfile w.lst is corrupt\rline 5: reading stopped here"});
}

} // namespace
