/*
 * Tests the settings store in two parts. The first is short parameters keyed without regard to
 * letter case, each holding a text, a flag and a number. The second is per-user, per-computer
 * control values whose text is split across numbered rows. The record counts show that the
 * settings table starts empty in each test. Results are read back through the public functions, or
 * through a cursor on the user value table.
 */
#include "data/settings_store.h"
#include "data1_fixture.h"

namespace {

using SettingsStoreTest = Data1Fixture;

struct Param {
    QString htext;
    bool filled = false;
    int color = 0;
};

Param read(const QString& key)
{
    // Prefilled with non-default values, so a test can tell that ReadParam overwrote all three on
    // a missing key.
    Param p{"x", true, 99};
    ReadParam(key, p.htext, p.filled, p.color);
    return p;
}

TEST_F(SettingsStoreTest, KeysIgnoreLetterCase)
{
    EXPECT_EQ(read("Headtext").htext, "");
    EXPECT_FALSE(read("Headtext").filled);
    EXPECT_EQ(read("Headtext").color, 0);

    WriteParam("HEADTEXT", "Club", true, 7);
    WriteParam("Headtext", "Team", false, 3);
    const Param p = read("headText");
    EXPECT_EQ(p.htext, "Team");
    EXPECT_FALSE(p.filled);
    EXPECT_EQ(p.color, 3);
    EXPECT_EQ(Datasets().settingTable.RecordCount(), 1);
    Datasets().settingTable.First();
    // Rewriting under another letter case updates the existing row and keeps its Type as first
    // written.
    EXPECT_EQ(Datasets().settingTable.FieldByName("Type").AsString(), "HEADTEXT"); // the letters of the first call
}

TEST_F(SettingsStoreTest, DefaultsNeverOverwriteAndDeleteRemoves)
{
    WriteParam("Snap", "", true, 15);
    // A default is skipped when the key exists in any letter case, and added when it does not.
    AddParamDefault("SNAP", "", false, 20);
    AddParamDefault("Zfactor", "", false, 100);
    EXPECT_EQ(read("Snap").color, 15);
    EXPECT_TRUE(read("Snap").filled);
    EXPECT_EQ(read("Zfactor").color, 100);

    DeleteParam("snap");
    DeleteParam("Nothere");
    EXPECT_EQ(read("Snap").color, 0);
    // Deleting a missing key does nothing, so only the Zfactor row is left.
    EXPECT_EQ(Datasets().settingTable.RecordCount(), 1);
}

TEST_F(SettingsStoreTest, LongKeysShareTheirFirstEightCharacters)
{
    WriteParam("Printmodeextra", "", true, 1);
    WriteParam("Printmodeother", "", true, 2);
    // Keys are cut to eight characters, so both writes hit the Printmod row and the second value
    // wins.
    EXPECT_EQ(Datasets().settingTable.RecordCount(), 1);
    EXPECT_EQ(read("Printmod").color, 2);
}

TEST_F(SettingsStoreTest, ActivePluginNeedsItsFlag)
{
    QString prefix = "x";
    int number = 9;
    ReadActivePlugin(prefix, number);
    EXPECT_EQ(prefix, "");
    EXPECT_EQ(number, 0);

    // A stored plugin whose flag is false reads as no plugin.
    WriteParam("Plugin", "court", false, 4);
    ReadActivePlugin(prefix, number);
    EXPECT_EQ(prefix, "");
    EXPECT_EQ(number, 0);

    WriteParam("plugin", "court", true, 4);
    ReadActivePlugin(prefix, number);
    EXPECT_EQ(prefix, "court");
    EXPECT_EQ(number, 4);
}

TEST_F(SettingsStoreTest, PrintSettingsRoundTripThroughTheirKeys)
{
    WritePrintSettings(true, false, true, 11, 3, 1, "Coach");
    // Flags go into the flag field and numbers such as the font size into the number field, each
    // under its own key.
    EXPECT_TRUE(read("Rows").filled);
    EXPECT_EQ(read("Fontsize").color, 11);
    EXPECT_FALSE(read("Fontsize").filled);
    EXPECT_EQ(read("Headtext").htext, "Coach");

    bool rows = false, fullpage = true, a4 = false;
    int fontsize = 0, quality = 0, printmod = 0;
    QString headtext;
    ReadPrintSettings(rows, fullpage, a4, fontsize, quality, printmod, headtext);
    EXPECT_TRUE(rows);
    EXPECT_FALSE(fullpage);
    EXPECT_TRUE(a4);
    EXPECT_EQ(fontsize, 11);
    EXPECT_EQ(quality, 3);
    EXPECT_EQ(printmod, 1);
    EXPECT_EQ(headtext, "Coach");
}

// The chunks stored for one entry: chunk number -> text.
QMap<int, QString> chunks(const QString& key)
{
    QMap<int, QString> out;
    auto copy = Datasets().userValueTable.CloneCursor();
    for (copy->First(); !copy->Eof(); copy->Next()) {
        // The key match here is exact, unlike the store's own reads.
        if (copy->FieldByName("Type").AsString() == key)
            out[copy->FieldByName("TypeCount").AsInteger()] = copy->FieldByName("InfoString").AsString();
    }
    return out;
}

TEST_F(SettingsStoreTest, LongValuesAreKeptIn255CharacterChunks)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QChar('a' + i % 26);
    WriteControlValue("DatabasePath", "JOHN", "PC1", 5, text);
    const auto stored = chunks("DatabasePath");
    // 300 characters split into 255 and 45. The chunk count is the length divided by 255, rounded
    // up, so 256 and 511 each start a new chunk.
    ASSERT_EQ(stored.keys(), QList<int>({1, 2}));
    EXPECT_EQ(stored[1].size(), 255);
    EXPECT_EQ(stored[2].size(), 45);
    // Key, user and computer all match without regard to case, and another user gets a null
    // string.
    EXPECT_EQ(ReadControlString("databasepath", "john", "pc1"), text);
    EXPECT_EQ(ReadControlValue("DatabasePath", "JOHN", "PC1"), 5);
    EXPECT_EQ(ReadControlString("DatabasePath", "JANE", "PC1"), QString());

    const struct {
        int length;
        int chunkCount;
    } boundaries[] = {{255, 1}, {256, 2}, {510, 2}, {511, 3}};
    for (const auto& b : boundaries) {
        WriteControlValue("Edge", "U", "C", 0, QString(b.length, 'z'));
        EXPECT_EQ(chunks("Edge").size(), b.chunkCount) << b.length;
    }
}

TEST_F(SettingsStoreTest, ShorterOrEmptyRewriteReadsBackExactly)
{
    WriteControlValue("DatabasePath", "JOHN", "PC1", 0, QString(600, 'a'));
    WriteControlValue("DatabasePath", "JOHN", "PC1", 0, QString(300, 'b'));
    EXPECT_EQ(ReadControlString("DatabasePath", "JOHN", "PC1"), QString(300, 'b'));
    // The 600-character write used three chunks, and the shorter rewrite leaves two, so stale
    // chunks are removed.
    EXPECT_EQ(chunks("DatabasePath").size(), 2);

    WriteControlValue("DatabasePath", "JOHN", "PC1", 0, "/plays/");
    EXPECT_EQ(ReadControlString("DatabasePath", "JOHN", "PC1"), "/plays/");

    WriteControlValue("DatabasePath", "JOHN", "PC1", 0, "");
    EXPECT_EQ(ReadControlString("DatabasePath", "JOHN", "PC1"), QString());
    // An empty value removes every chunk rather than storing an empty one.
    EXPECT_TRUE(chunks("DatabasePath").isEmpty());

    // Other users' entries under the same key stay.
    WriteControlValue("DatabasePath", "JANE", "PC1", 0, QString(300, 'j'));
    WriteControlValue("DatabasePath", "JOHN", "PC1", 0, "");
    EXPECT_EQ(ReadControlString("DatabasePath", "JANE", "PC1"), QString(300, 'j'));
}

TEST_F(SettingsStoreTest, ControlValueMustBeADecimalInteger)
{
    WriteControlValue("Count", "U", "C", -12, "x");
    EXPECT_EQ(ReadControlValue("Count", "U", "C"), -12);
    // The number is kept as text in InfoValue on the row with TypeCount 1.
    Datasets().userValueTable.Locate("Type;TypeCount;LoginName;ComputerName", {"Count", 1, "U", "C"});
    Datasets().userValueTable.Edit();
    Datasets().userValueTable.FieldByName("InfoValue").setAsString("12a");
    Datasets().userValueTable.Post();
    // Text that is not wholly a decimal integer reads as 0, as does a missing key.
    EXPECT_EQ(ReadControlValue("Count", "U", "C"), 0);
    EXPECT_EQ(ReadControlValue("Missing", "U", "C"), 0);
}

} // namespace
