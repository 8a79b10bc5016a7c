// A play whose every field differs and fills its width, carried through each kind of exchange
// file into another store; and the part values an exchange file may carry that no editor
// writes.
#include "data/exchange_labels.h"
#include "data/play_datasets.h"
#include "data/part_types.h"
#include "data/play_list_file.h"
#include "exchange_fixture.h"
#include "wide_fields.h"
#include "play_list_double.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

const PlayKey Wide{filled("Playtype", 25), filled("Category", 25), filled("Drillname", 50)};

class ExchangeRoundTripTest : public ExchangeFixture {
protected:
    // Stores Wide with distinct descriptive values and two sequences whose parts differ in every
    // field, one of them with a transparency no editor sets; gives the play as loaded.
    static PlayContent storeWidePlay()
    {
        PlayInfo_type info = DistinctPlayInfo();
        WritePlayInfo(Wide.Playtype, Wide.Category, Wide.Drillname, info);
        ClearSequencesAndParts();
        AddSequence(1, 1, false);
        setSequenceTexts(1, "{\\rtf1 One \\par}", "Focus one", "e1");
        AddPart(1, 3, "Circle", 101, 102, 103, 104, 105, 106, 107, 108, 109, 37, 4321, 7, "Label|x", "Tahoma", "x3",
                "x4");
        AddPart(1, 0, "Text", 201, 202, 203, 204, 205, 206, 207, 208, 209, 38, 2001, -2, "Line 1\r\nLine 2",
                "Arial", "1", "16777215");
        AddSequence(2, 2, true);
        setSequenceTexts(2, "Two", "", "e2");
        AddPart(2, 0, "ellipse", 301, 302, 303, 304, 305, 306, 307, 308, 309, 39, 1003, 1, "", "", "3", "255");
        Store().DBUpdate(Wide.Playtype, Wide.Category, Wide.Drillname);
        // The fields the play info window does not edit; the store sets the change date itself.
        Store().FillPlayDataset();
        ClientDataSet& plays = Datasets().playTable;
        EXPECT_TRUE(PlayExists(Wide.Playtype, Wide.Category, Wide.Drillname));
        plays.Edit();
        plays.FieldByName("Intro").setAsString("{\\rtf1 Intro\r\n\\par Second}\r\n");
        for (const char* field : {"Credate", "Drilltime"})
            plays.FieldByName(field).setAsString(filled(field, 20));
        plays.FieldByName("Extra1").setAsString(filled("Extra1", 50));
        plays.Post();
        Store().DBUpdate(Wide.Playtype, Wide.Category, Wide.Drillname);
        Store().FillPlayDataset();
        return loadedPlay(Wide);
    }

    // The play's lines as a play file carries them, to be changed by a test.
    QStringList widePlayFileLines()
    {
        storeWidePlay();
        Store().FillSequenceDataset(Wide.Playtype, Wide.Category, Wide.Drillname);
        const QString path = MakeTestDir("out") + "/wide.kdz";
        SaveKdzFile(path, Wide);
        return ReadTextLines(path);
    }
};

TEST_F(ExchangeRoundTripTest, EveryFieldComesBackInItsPlaceFromEachKindOfFile)
{
    const PlayContent original = storeWidePlay();
    ASSERT_EQ(original.sequences.size(), 2);
    ASSERT_EQ(original.sequences[0].parts.size(), 2);
    ASSERT_EQ(original.sequences[0].parts[0].transparent, 7);
    const QString folder = MakeTestDir("out") + "/";
    Store().FillSequenceDataset(Wide.Playtype, Wide.Category, Wide.Drillname);
    SaveKdzFile(folder + "wide.kdz", Wide);
    Store().FillPlayDataset();
    WriteBackupFile(folder + "wide.bak", CollectionPlays(), false);
    PlayList list;
    list.title = filled("Title", 30);
    list.add(Wide);
    WritePlayListFile(folder + "wide.clt", list);

    for (const char* kind : {"kdz", "bak", "clt"}) {
        SCOPED_TRACE(kind);
        switchToEmptyStore();
        PlayListDouble tab(host_);
        ASSERT_TRUE(importFile(folder + "wide." + kind)) << messages_.texts().join("|").toStdString();
        EXPECT_EQ(storeFiles(), QStringList{Wide.Playtype + "_" + Wide.Category + "/" + Wide.Drillname + ".dat"});
        Store().FillPlayDataset();
        ASSERT_TRUE(PlayExists(Wide.Playtype, Wide.Category, Wide.Drillname));
        const PlayContent got = loadedPlay(Wide);
        const PlayInfo_type& a = got.info;
        const PlayInfo_type& b = original.info;
        const std::pair<int, int> numbers[] = {{a.Quality, b.Quality},   {a.Nrplayers, b.Nrplayers},
                                               {a.Nrballs, b.Nrballs},   {a.Agegroup, b.Agegroup},
                                               {a.Hide, b.Hide}};
        for (const auto& [value, want] : numbers)
            EXPECT_EQ(value, want);
        const std::pair<QString, QString> texts[] = {
            {a.Playtype, b.Playtype},   {a.Category, b.Category}, {a.Drillname, b.Drillname},
            {a.Intro, b.Intro},         {a.Subcat1, b.Subcat1},   {a.Subcat2, b.Subcat2},
            {a.Subcat3, b.Subcat3},     {a.Createdby, b.Createdby}, {a.Credate, b.Credate},
            {a.Moddate, b.Moddate},     {a.Drilltime, b.Drilltime}, {a.Extra1, b.Extra1}};
        for (const auto& [value, want] : texts)
            EXPECT_EQ(value.toStdString(), want.toStdString());
        EXPECT_EQ(got.sequences, original.sequences);
        if (QString(kind) == "clt") {
            EXPECT_EQ(tab.list.title, list.title);
            EXPECT_EQ(tab.list.rows(), list.rows());
        }
    }
}

// Tag, level and transparency values of a play file that no editor writes: a tag or level that
// is not a whole number, or the marker -9999, is computed; a transparency that is not a whole
// number of 32 bits is 0; any whole number is kept as it is, also outside 0 and 1, and goes out
// again unchanged.
TEST_F(ExchangeRoundTripTest, OddTagLevelAndTransparencyValuesAreComputedOrKept)
{
    const QStringList good = widePlayFileLines();
    const qsizetype tagLine = good.indexOf("tagnr    = 37");
    ASSERT_GE(tagLine, 0);
    ASSERT_EQ(good[tagLine + 1], "level    = 4321");
    ASSERT_EQ(good[tagLine + 2], "transpar = 7");
    constexpr int Computed = INT_MIN;
    const int circleLevel = DefaultLevelOfType("Circle");
    const struct {
        const char *tag, *level, *transparent;
        int wantTag, wantLevel, wantTransparent;
    } cases[] = {
        {"37", "4321", "7", 37, 4321, 7},
        {"-5", "-6", "-7", -5, -6, -7},
        {" 12 ", " 13", "2147483647", 12, 13, 2147483647},
        {"-9999", "-9999", "-9999", Computed, circleLevel, -9999},
        {"abc", "4x", "1x", Computed, circleLevel, 0},
        {"", "", "", Computed, circleLevel, 0},
        {"99999999999", "99999999999", "99999999999", Computed, circleLevel, 0},
        {"1.5", "2.5", "-", Computed, circleLevel, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.level + " / " + c.transparent);
        switchToEmptyStore();
        QStringList lines = good;
        lines[tagLine] = QString("tagnr    = ") + c.tag;
        lines[tagLine + 1] = QString("level    = ") + c.level;
        lines[tagLine + 2] = QString("transpar = ") + c.transparent;
        ASSERT_TRUE(importFile(writeFile("odd.kdz", lines))) << messages_.texts().join("|").toStdString();
        Store().FillPlayDataset();
        const PlayContent got = loadedPlay(Wide);
        ASSERT_EQ(got.sequences.size(), 2);
        const PartFields& part = got.sequences[0].parts.value(0);
        if (c.wantTag == Computed) {
            EXPECT_GE(part.tagnr, 1);
            EXPECT_NE(part.tagnr, got.sequences[0].parts.value(1).tagnr);
        } else {
            EXPECT_EQ(part.tagnr, c.wantTag);
        }
        EXPECT_EQ(part.level, c.wantLevel);
        EXPECT_EQ(part.transparent, c.wantTransparent);
        // The neighbours keep their own values.
        EXPECT_EQ(part.color2, 109);
        EXPECT_EQ(part.extra3, "x3");

        // Written out again, the play file carries the values the store holds.
        Store().FillSequenceDataset(Wide.Playtype, Wide.Category, Wide.Drillname);
        const QString again = MakeTestDir("again") + "/again.kdz";
        SaveKdzFile(again, Wide);
        const QStringList out = ReadTextLines(again);
        EXPECT_EQ(out.value(tagLine + 1), "level    = " + QString::number(part.level));
        EXPECT_EQ(out.value(tagLine + 2), "transpar = " + QString::number(part.transparent));
    }
}

// Names longer than the store's fields are cut to their width, not refused or stored at length.
TEST_F(ExchangeRoundTripTest, OverlongNamesAreCutToTheirWidth)
{
    QStringList lines = widePlayFileLines();
    const qsizetype type = lines.indexOf("Type     = " + Wide.Playtype);
    ASSERT_GE(type, 0);
    lines[type] += "XYZ";
    lines[type + 1] += "XYZ";
    lines[type + 2] += "XYZ";
    switchToEmptyStore();
    ASSERT_TRUE(importFile(writeFile("long.kdz", lines)));
    const PlayKey& imported = state_.selection.imported;
    EXPECT_EQ(std::tuple(imported.Playtype, imported.Category, imported.Drillname),
              std::tuple(Wide.Playtype, Wide.Category, Wide.Drillname));
    Store().FillPlayDataset();
    EXPECT_TRUE(PlayExists(Wide.Playtype, Wide.Category, Wide.Drillname));
}

} // namespace
