/*
 * Checks the program's first and later starts. It covers which data and control folders are
 * chosen, which files are created and counted, and how default settings are filled and kept. It
 * also covers what happens to damaged or empty files and how control rows with bad keys are
 * dropped. A fake folder provider points the shell folders into a test folder. Start rebuilds the
 * datasets and store and runs FirstInit, and Stop saves the settings and control stores, so a Stop
 * followed by a Start acts as a restart.
 */
#include "data/default_settings.h"
#include "data/first_run.h"
#include "data/folders.h"
#include "data/graphics_library.h"
#include "data/play_store.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "fake_folders.h"
#include "platform/file_bytes.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

#include <sys/stat.h>

namespace {

// The last folder name below the vendor folder in every data path the tests expect.
const QString Product = "Dadariru Marvolen 010";

// One folder layout per test; each Start() is one run of the program up to its settings,
// each Stop() the writing of the stores at shut-down.
class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = MakeTestDir("firstrun") + "/";
        folders.program = root + "program/";
        QDir().mkpath(folders.program);
        useLocal(true);
        // The graphics builder and printer query are replaced for the test; the previous hooks are
        // kept and put back in TearDown.
        previousBuilder = SetGraphicsLibraryBuilder([this] { buildGraphics(); });
        previousPrinter = SetDefaultPrinterQuery([this] { return printer; });
    }

    void TearDown() override
    {
        SetGraphicsLibraryBuilder(previousBuilder);
        SetDefaultPrinterQuery(previousPrinter);
    }

    void useLocal(bool writable)
    {
        // When writable is false the local folder path names a folder that is never created.
        const QString local = root + (writable ? "local" : "missing-local");
        if (writable)
            QDir().mkpath(local);
        folders.shell[CSIDL_LOCAL_APPDATA] = local;
    }

    // What the real library builder does in short: rows into the graphics file, then saved.
    void buildGraphics()
    {
        ++builds;
        // With graphicsRows false the builder only counts the call and leaves the graphics file
        // untouched.
        if (!graphicsRows)
            return;
        ClientDataSet& table = Store().graphicsFileTable;
        // Locate keeps a second build from adding the Ball row twice.
        if (!table.Locate("Graphicnr;Type", {1, "Ball"})) {
            table.Append();
            table.FieldByName("Graphicnr").setAsInteger(1);
            table.FieldByName("Type").setAsString("Ball");
            table.FieldByName("Graphic").setAsBytes("BM picture");
            table.Post();
        }
        SaveDataFile(table, State().folders.graphicFile + GraphicFileName);
    }

    void Start()
    {
        // The store is reset before the datasets are replaced, so the old store never outlives the
        // datasets of its run.
        interface1.reset();
        data1 = std::make_unique<PlayDatasets>();
        interface1 = std::make_unique<PlayStore>();
        State().folders.program = ProgramFileFolder();
        State().folders.temp = TempFolder();
        // Graphics, play root and settings share the data folder; the control folder is chosen on
        // its own and may differ.
        State().folders.graphicFile = State().folders.playRoot = State().folders.paramFile = DataFolder(nullptr);
        State().folders.controlFile = ControlFolder(nullptr);
        FirstInit();
        // The start-up always stores the play root it uses, so the control file has a row.
        WriteControlValue("DatabasePath", UserKey(), ComputerKey(), 0, State().folders.playRoot);
    }

    void Stop()
    {
        Store().SaveParamDataset();
        Store().SaveControlDataset();
    }

    struct Param {
        QString htext;
        bool filled;
        int color;
        bool operator==(const Param&) const = default;
    };
    // Reads one setting into a Param so that whole settings can be compared with ==.
    static Param param(const QString& key)
    {
        Param p{"", false, 0};
        ReadParam(key, p.htext, p.filled, p.color);
        return p;
    }

    QString dataDir() const { return root + "local/Kelvoran/" + Product + "/"; }

    // Declared first, so it is destroyed last, after the store and datasets below.
    ProgramState state_;
    QString root;
    // Declared before folders, so the fake provider is removed before the current folder is
    // restored.
    SavedCurrentFolder saved;
    FakeFolders folders;
    std::unique_ptr<PlayDatasets> data1;
    std::unique_ptr<PlayStore> interface1;
    GraphicsLibraryBuilder previousBuilder;
    DefaultPrinterQuery previousPrinter;
    QString printer;
    // Counts builder calls; tests set it to 0 before a Start to see whether that start built the
    // graphics file.
    int builds = 0;
    bool graphicsRows = true;
};

TEST_F(FirstRunTest, FreshStartCreatesTheFilesWithEveryDefaultSetting)
{
    Start();
    for (const char* file : {"bgraphic.xml", "bparam.xml", "bcontrol.cds"})
        EXPECT_TRUE(QFileInfo::exists(dataDir() + file)) << file;
    EXPECT_EQ(State().firstRun.createdDataFiles, 4);
    EXPECT_TRUE(State().firstRun.freshInstall);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Datasets().settingTable.RecordCount(), DefaultSettingCount);

    // Counter is 0 on the first start and goes up by one with each later start, as the next tests
    // show.
    const struct {
        const char* key;
        Param expected;
    } spots[] = {
        {"Counter", {"", true, 0}},
        {"Border", {"", true, 4426515}},
        {"Court", {"", true, 3247792}},
        {"Defense", {"1", true, 8448672}},
        {"Offense", {"0", true, 13697016}},
        {"Fname1", {"Arial", false, 0}},
        {"Fheight", {"", false, -13}},
        {"Snap", {"", false, 20}},
        {"Htmquwid", {"", true, 776}},
        {"Swfbutto", {"", true, 1059600}},
        {"Giffirst", {"", false, 500}},
        {"pqimgqua", {"", false, 2}},
        {"Headtext", {"Marvolen", true, 0}},
        {"Prcolpri", {"", false, 2}},
        {"primgqua", {"", false, 2}},
    };
    for (const auto& s : spots)
        EXPECT_EQ(param(s.key), s.expected) << s.key;

    Stop();
    ClientDataSet saved;
    LoadDataFile(saved, dataDir() + "bparam.xml");
    EXPECT_EQ(saved.RecordCount(), DefaultSettingCount);
    // Mode 0600 lets only the owner read and write the control file.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(dataDir() + "bcontrol.cds").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DefaultSettings, KeysAreDistinctSettingsKeys)
{
    QSet<QString> keys;
    // Keys are compared without case, so two keys that differ only in case would count as one and
    // fail the size check.
    for (const DefaultSetting& s : DefaultSettings) {
        EXPECT_LE(qstrlen(s.key), 8u) << s.key;
        keys.insert(QString(s.key).toLower());
    }
    EXPECT_EQ(keys.size(), DefaultSettingCount);
}

TEST_F(FirstRunTest, SecondStartKeepsWhatTheUserChangedAndCountsTheStart)
{
    Start();
    WriteParam("Snap", "", true, 15);
    WriteParam("Headtext", "My club", true, 0);
    Stop();

    // The graphics file already exists, so the second start must not build it again.
    builds = 0;
    Start();
    EXPECT_FALSE(State().firstRun.freshInstall);
    EXPECT_EQ(State().firstRun.createdDataFiles, 0);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(param("Counter"), (Param{"", true, 1}));
    EXPECT_EQ(param("Snap"), (Param{"", true, 15}));
    EXPECT_EQ(param("Headtext").htext, "My club");
    EXPECT_EQ(Datasets().settingTable.RecordCount(), DefaultSettingCount);
    Stop();

    Start();
    EXPECT_EQ(param("Counter").color, 2);
}

TEST_F(FirstRunTest, SettingsFileHoldsTheStoreInKeyOrder)
{
    Start();
    // One key added and one removed keep the row count at DefaultSettingCount.
    WriteParam("Aanew", "x", true, 1);
    DeleteParam("Speed");
    Stop();
    const QString xml = QString::fromUtf8(ReadFileBytes(dataDir() + "bparam.xml"));
    EXPECT_EQ(xml.count("<ROW "), DefaultSettingCount);
    EXPECT_TRUE(xml.contains("Type=\"Aanew\""));
    EXPECT_FALSE(xml.contains("Type=\"Speed\""));
    // Rows are in key order: "A4" sorts before "Aanew" because '4' comes before 'a', and "Aanew"
    // before "Abrush" because 'a' comes before 'b'.
    EXPECT_LT(xml.indexOf("Type=\"A4\""), xml.indexOf("Type=\"Aanew\""));
    EXPECT_LT(xml.indexOf("Type=\"Aanew\""), xml.indexOf("Type=\"Abrush\""));
}

TEST_F(FirstRunTest, DamagedSettingsFileIsMovedAsideAndRecreated)
{
    Start();
    WriteParam("Snap", "", true, 15);
    Stop();
    Start();
    Stop();

    const QString file = dataDir() + "bparam.xml";
    // Each damaged copy is kept under a name of its own: the first may hold the user's data.
    const struct {
        QByteArray damage;
        QString aside;
    } damages[] = {{"<DATAPACKET><METADATA>", ".bad"}, {"second damage", ".bad2"}};
    // The first pass moves its damage to .bad. The second finds .bad taken and uses .bad2, while
    // .bad keeps the first damage.
    for (const auto& [damage, aside] : damages) {
        SCOPED_TRACE(damage.toStdString());
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
        }
        builds = 0;
        Start();
        EXPECT_EQ(ReadFileBytes(file + aside), damage);
        EXPECT_EQ(ReadFileBytes(file + ".bad"), damages[0].damage);
        EXPECT_TRUE(State().firstRun.freshInstall);
        EXPECT_EQ(State().firstRun.createdDataFiles, 0); // -1 for the damaged file, +1 for the new one
        // The settings start again from their defaults: the counter is back to 0 and Snap to 20,
        // and the user's 15 is lost.
        EXPECT_EQ(param("Counter").color, 0);
        EXPECT_EQ(param("Snap"), (Param{"", false, 20}));
        EXPECT_EQ(builds, 1);
        Stop();
    }
}

TEST_F(FirstRunTest, DeletedOrEmptyFilesAreMadeAgainAndCounted)
{
    Start();
    Stop();
    QFile::remove(dataDir() + "bparam.xml");
    builds = 0;
    Start();
    // Only the settings file was missing, so one file is made and counted.
    EXPECT_EQ(State().firstRun.createdDataFiles, 1);
    EXPECT_TRUE(State().firstRun.freshInstall);
    EXPECT_EQ(param("Counter").color, 0);
    EXPECT_EQ(builds, 1);
    Stop();

    // A graphics file without rows is removed and made again: -1 + 2.
    ClientDataSet empty;
    DefineDataFileTable(empty, GraphicFileName);
    SaveDataFile(empty, dataDir() + "bgraphic.xml");
    Start();
    EXPECT_EQ(State().firstRun.createdDataFiles, 1);
    // A file without rows is removed rather than set aside under .bad.
    EXPECT_FALSE(QFileInfo::exists(dataDir() + "bgraphic.xml.bad"));
    EXPECT_EQ(Datasets().settingTable.RecordCount(), DefaultSettingCount);
}

TEST_F(FirstRunTest, WithoutABuilderTheGraphicsFileStaysEmptyAndIsMadeAgain)
{
    SetGraphicsLibraryBuilder({});
    EXPECT_FALSE(InitGraphics());
    Start();
    Stop();
    // With no builder the graphics file gets no rows, so this start finds it empty and makes it
    // again, counting one file.
    Start();
    EXPECT_EQ(State().firstRun.createdDataFiles, 1);
}

TEST_F(FirstRunTest, DataAndControlFoldersFollowTheirCandidates)
{
    struct Run {
        const char* name;
        bool localWritable;
        bool commonWritable;
        QString dataDir;    // below the test folder
        QString controlDir; // below the test folder
    };
    // Local data is used when writable. A writable common folder takes only the control file, and
    // with neither, both go below the program folder.
    const Run runs[] = {
        {"local application data", true, false, "local/Kelvoran/" + Product, "local/Kelvoran/" + Product},
        {"shared control folder", true, true, "local/Kelvoran/" + Product, "common/Kelvoran/" + Product},
        {"program folder", false, false, "program/Plays and Drills/" + Product, "program/Plays and Drills/" + Product},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        root = MakeTestDir("candidates") + "/";
        folders.program = root + "program/";
        QDir().mkpath(folders.program);
        useLocal(run.localWritable);
        folders.shell.remove(CSIDL_COMMON_APPDATA);
        if (run.commonWritable) {
            QDir().mkpath(root + "common");
            folders.shell[CSIDL_COMMON_APPDATA] = root + "common";
        }
        Start();
        EXPECT_EQ(State().folders.graphicFile, root + run.dataDir + "/");
        EXPECT_EQ(State().folders.controlFile, root + run.controlDir + "/");
        EXPECT_EQ(State().firstRun.createdDataFiles, 4);
        QStringList expectedData = {"bgraphic.xml", "bparam.xml"};
        // The control file lies in the data folder only when the two folders are the same.
        if (run.dataDir == run.controlDir)
            expectedData.append("bcontrol.cds");
        expectedData.sort();
        EXPECT_EQ(QDir(State().folders.graphicFile).entryList(QDir::Files, QDir::Name), expectedData);
        EXPECT_TRUE(QFileInfo::exists(State().folders.controlFile + "bcontrol.cds"));
        // Start makes the program folder current.
        EXPECT_EQ(QDir::currentPath() + "/", folders.program);
    }
}

TEST_F(FirstRunTest, HpDefaultPrinterSetsThePrintMode)
{
    const struct {
        const char* printer;
        int printMode;
    } cases[] = {
        {"", 3}, {"Canon MX", 3}, {"HP LaserJet 4", 1}, {"hewlett LaserJet", 1}, {"Office Packer", 1},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        printer = c.printer;
        // Printmod is reset to 3, unfilled, before each case, so every InitParams starts from the
        // same value.
        WriteParam("Printmod", "", false, 3);
        InitParams();
        EXPECT_EQ(param("Printmod").color, c.printMode);
        EXPECT_EQ(param("Printmod").filled, c.printMode == 1);
    }
}

TEST_F(FirstRunTest, ControlRowsWithBadKeysAreDroppedWithAMessageEach)
{
    Start();
    const struct {
        const char* key;
        int count;
        const char* user;
        const char* computer;
    } rows[] = {
        {"DatabasePath", 1, "JOHN", "PC1"},
        {"DatabasePath", 1, "JOHN DOE", "PC1"},
        {"DatabasePath", 101, "JOHN", "PC1"},
        {"DatabasePath", 0, "john", "pc1"},
        {"Data.Path", 1, "JOHN", "PC1"},
    };
    // A control file is written by hand with five rows whose key, count, login and computer fields
    // vary.
    ClientDataSet file;
    DefineDataFileTable(file, ControlFileName);
    for (const auto& r : rows) {
        file.Append();
        file.FieldByName("Type").setAsString(r.key);
        file.FieldByName("TypeCount").setAsInteger(r.count);
        file.FieldByName("LoginName").setAsString(r.user);
        file.FieldByName("ComputerName").setAsString(r.computer);
        file.FieldByName("InfoString").setAsString("/plays/");
        file.Post();
    }
    SaveDataFile(file, State().folders.controlFile + ControlFileName);

    // Emptying the table drops the row Start wrote, so only the file's rows are counted after the
    // refill.
    Datasets().userValueTable.EmptyDataSet();
    ScriptedMessages messages;
    Store().FillControlDataset();
    // Three of the five rows are dropped, each with its own message, among them the login with a
    // space and the key with a dot.
    EXPECT_EQ(messages.texts(), QStringList(3, "Something went wrong CDS"));
    EXPECT_EQ(messages.shown().first().type, MsgDlgType::Information);
    EXPECT_EQ(Datasets().userValueTable.RecordCount(), 2);
    EXPECT_EQ(ReadControlString("DatabasePath", "JOHN", "PC1"), "/plays/");
}

TEST(DatasetFiles, TestfieldAcceptsOnlyLettersAndDigits)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"", false}, {"abc123", true}, {"JOHN", true}, {"JOHN DOE", false},
                 {"jo.hn", false}, {"\xc3\xa9t\xc3\xa9", false}, {"stra\xc3\x9f" "e", false}};
    // Only ASCII letters and digits pass: é and ß are letters but fail, and an empty text fails.
    for (const auto& c : cases)
        EXPECT_EQ(PlayStore::testfield(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST(DatasetFiles, FileOfTheWrongShapeCannotBeLoaded)
{
    ProgramState state;
    ClientDataSet other;
    other.CreateDataSet({{"Type", FieldType::Text, 8, false}, {"Color", FieldType::Text, 10, false}});
    other.Append();
    other.FieldByName("Type").setAsString("Snap");
    other.Post();
    const QString path = MakeTestDir("shape") + "/bparam.xml";
    SaveDataFile(other, path);
    ClientDataSet table;
    // The file's columns are not the settings table's, so loading it throws.
    EXPECT_THROW(LoadDataFile(table, path), FormatError);

    // CheckDataFile moves the file it cannot load aside to .bad, leaving no file at the old path.
    CheckDataFile(path);
    EXPECT_TRUE(QFileInfo::exists(path + ".bad"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
