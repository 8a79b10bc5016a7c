/*
 * Tests how DataFolder, ControlFolder and the folder checks pick and create folders, using a
 * FakeFolders provider whose shell folder map, temporary path and program folder each test sets.
 * The fixture makes a fresh test folder and a "program" folder inside it. Candidate folders are
 * made with make(), or are named with missing() and never created. HeldLock stands in for another
 * program that holds a file. The SystemFolders tests use the real provider from
 * CurrentFolderProvider and change the environment variables it reads.
 */
#include "data/folders.h"
#include "data/program_state.h"
#include "data/system_queries.h"
#include "fake_folders.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Every expected data or control path ends in this product folder, so it must match the name the
// folder routines append.
const QString Product = "Dadariru Marvolen 010";

// Candidate folders below one test folder; "missing" ones are never created, so they
// cannot be written whoever runs the test.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash lets make() and missing() join names straight on.
        root = MakeTestDir("folders") + "/";
        folders.program = make("program");
        state_.folders.program = folders.program;
    }

    QString make(const QString& name)
    {
        QDir().mkpath(root + name);
        // Returned with a slash because the folder routines take slash-ended bases, as in local +
        // "Kelvoran/".
        return root + name + "/";
    }
    // Has no trailing slash and is never created, so any folder routine that checks it finds it
    // unwritable.
    QString missing(const QString& name) { return root + "missing-" + name; }

    // Stores the folder without its trailing slash. For example, root + "docs/" is kept as root +
    // "docs". SpecialFolderPath returns it without the slash, and DocumentsFolder adds one.
    void setShell(int csidl, const QString& folderWithSlash)
    {
        QString path = folderWithSlash;
        if (path.endsWith('/'))
            path.chop(1);
        folders.shell[csidl] = path;
    }

    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // An ASSERT in a void helper ends only touch(), not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte, so the FileWritable test can check the file was not truncated or extended.
        f.write("x");
    }

    ProgramState state_;
    QString root;
    SavedCurrentFolder saved;
    FakeFolders folders;
};

// Holds an exclusive lock on a file, as another program using it would.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
    {
        // O_RDWR without O_CREAT: a file that does not exist gives fd_ -1 and no lock.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR);
        // LOCK_NB makes a lock held elsewhere fail at once instead of blocking, so locked()
        // reports false.
        locked_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock()
    {
        // Closing the descriptor also releases the flock.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

TEST_F(FoldersTest, LocalAppDataIsTakenFirstAndItsMakerFolderCreated)
{
    const QString local = make("local");
    setShell(CSIDL_LOCAL_APPDATA, local);
    setShell(CSIDL_PERSONAL, make("docs"));

    // Local app data wins even though documents are writable. The maker folder is used, and
    // nothing is made under the program folder.
    EXPECT_EQ(DataFolder(nullptr), local + "Kelvoran/" + Product + "/");
    EXPECT_TRUE(QFileInfo(local + "Kelvoran/" + Product).isDir());
    EXPECT_FALSE(QFileInfo::exists(folders.program + "Plays and Drills"));
}

// Local app data is missing in every case. After it, the order is: the program folder unless its
// path holds the old profile words or is over 90 characters, then documents, then common
// documents. Case 3 is base plus 100 characters, so it is passed over.
TEST_F(FoldersTest, DataFolderCandidatesInOrder)
{
    struct Case {
        const char* name;
        bool localWritable;
        QString programSub; // program folder below the test folder
        bool docsWritable;
        bool commonDocsWritable;
        const char* expectedBase; // "program", "docs", "commondocs"
    };
    const QString longName = QString(100, 'p');
    const Case cases[] = {
        {"short program folder", false, "prog", true, true, "program"},
        {"program folder with the old profile words", false, "C/Documents And Settings/x", true, true, "docs"},
        {"program folder longer than 90 characters", false, longName, true, true, "docs"},
        {"documents missing", false, longName, false, true, "commondocs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh base per case keeps folders made in an earlier case from being found.
        const QString base = MakeTestDir("order") + "/";
        // Clears shell folders left by the last case, such as a common documents folder that is
        // now wanted absent.
        folders.shell.clear();
        setShell(CSIDL_LOCAL_APPDATA, c.localWritable ? base + "local/" : base + "no-local");
        State().folders.program = base + c.programSub + "/";
        QDir().mkpath(State().folders.program);
        if (c.docsWritable)
            QDir().mkpath(base + "docs");
        setShell(CSIDL_PERSONAL, base + "docs");
        if (c.commonDocsWritable)
            QDir().mkpath(base + "commondocs");
        setShell(CSIDL_COMMON_DOCUMENTS, base + "commondocs");

        // In the program case the base is the program folder itself, which already ends in a
        // slash.
        const QString expectedBase = QString(c.expectedBase) == "program" ? State().folders.program : base + c.expectedBase + "/";
        EXPECT_EQ(DataFolder(nullptr), expectedBase + "Plays and Drills/" + Product + "/");
        EXPECT_TRUE(QFileInfo(expectedBase + "Plays and Drills/" + Product).isDir());
    }
}

TEST_F(FoldersTest, NoWritableCandidateStopsWithTheFoldersTried)
{
    setShell(CSIDL_LOCAL_APPDATA, missing("local"));
    setShell(CSIDL_PERSONAL, missing("docs"));
    State().folders.program = missing("program") + "/";
    try {
        DataFolder(nullptr);
        FAIL() << "no error raised";
    } catch (const FolderError& error) {
        // The error lists each folder tried, with the slash the routine appends.
        EXPECT_TRUE(error.message().contains(missing("local") + "/")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(missing("docs") + "/"));
        EXPECT_TRUE(error.message().contains(State().folders.program));
    }
    // Checks that no data folder was made relative to the current folder.
    EXPECT_FALSE(QFileInfo::exists("Plays and Drills"));
}

TEST_F(FoldersTest, CandidateWithLockedParamFileIsPassedOver)
{
    const QString local = make("local");
    setShell(CSIDL_LOCAL_APPDATA, local);
    const QString paramFile = local + "Plays and Drills/" + Product + "/bparam.xml";
    touch(paramFile);
    HeldLock lock(paramFile);
    // Without the lock the test would prove nothing, so it stops here.
    ASSERT_TRUE(lock.locked());

    EXPECT_FALSE(FolderWritable(local));
    // Documents are unset here, so the next candidate after local app data is the short program
    // folder.
    EXPECT_EQ(DataFolder(nullptr), folders.program + "Plays and Drills/" + Product + "/");
}

TEST_F(FoldersTest, ReadOnlyParamFileMakesTheFolderUnwritable)
{
    // Root ignores permission bits, so the read-only file would still open for writing.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop root from writing";
    const QString local = make("local");
    const QString paramFile = local + "Plays and Drills/" + Product + "/bparam.xml";
    touch(paramFile);
    QFile::setPermissions(paramFile, QFileDevice::ReadOwner);
    EXPECT_FALSE(FolderWritable(local));
}

TEST_F(FoldersTest, ProbeSkipsAnExistingProbeFileAndLeavesNoneBehind)
{
    const QString dir = make("probe");
    // The probe file name is already taken. FolderWritable must pick another name, and it must
    // delete the file it made.
    touch(dir + "pb1.tmp");

    EXPECT_TRUE(FolderWritable(dir));
    EXPECT_TRUE(QFileInfo::exists(dir + "pb1.tmp"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"pb1.tmp"});
    // Both a folder that does not exist and an empty path count as unwritable.
    EXPECT_FALSE(FolderWritable(missing("probe") + "/"));
    EXPECT_FALSE(FolderWritable(QString()));
}

TEST_F(FoldersTest, FileWritableNeedsAnExistingUnlockedFile)
{
    const QString dir = make("files");
    touch(dir + "a.txt");
    EXPECT_TRUE(FileWritable(dir + "a.txt"));
    // FileWritable opens the file without truncating or writing to it.
    EXPECT_EQ(QFileInfo(dir + "a.txt").size(), 1);
    EXPECT_FALSE(FileWritable(dir + "none.txt"));
    // FileWritable never creates the file it checks.
    EXPECT_FALSE(QFileInfo::exists(dir + "none.txt"));
    HeldLock lock(dir + "a.txt");
    EXPECT_FALSE(FileWritable(dir + "a.txt"));
}

TEST_F(FoldersTest, FolderThatCannotBeMadeRaisesCannotCreate)
{
    const QString local = make("local");
    setShell(CSIDL_LOCAL_APPDATA, local);
    // Mkpath cannot make a folder over a file, so DataFolder raises the error.
    touch(local + "Kelvoran"); // a file where the maker folder belongs
    try {
        DataFolder(nullptr);
        FAIL() << "no error raised";
    } catch (const FolderError& error) {
        // The failing folder is named without a trailing slash.
        EXPECT_EQ(error.message(), "Cannot create " + local + "Kelvoran");
    }

    // Clears the way to the maker folder, so the failure moves to the product folder.
    // ControlFolder reaches it through local app data, because common app data is unset.
    QFile::remove(local + "Kelvoran");
    touch(local + "Kelvoran/" + Product); // a file where the product folder belongs
    try {
        ControlFolder(nullptr);
        FAIL() << "no error raised";
    } catch (const FolderError& error) {
        EXPECT_EQ(error.message(), "Cannot create " + local + "Kelvoran/" + Product);
    }
}

TEST_F(FoldersTest, ControlFolderPrefersCommonThenLocalThenTheDataFolder)
{
    const QString common = make("common");
    const QString local = make("local");
    setShell(CSIDL_COMMON_APPDATA, common);
    setShell(CSIDL_LOCAL_APPDATA, local);
    // Common app data comes first when it is writable.
    EXPECT_EQ(ControlFolder(nullptr), common + "Kelvoran/" + Product + "/");

    // A control file there that someone else holds moves the store to the user's folder.
    const QString sharedFile = common + "Kelvoran/" + Product + "/bcontrol.cds";
    touch(sharedFile);
    HeldLock lock(sharedFile);
    ASSERT_TRUE(lock.locked());
    EXPECT_EQ(ControlFolder(nullptr), local + "Kelvoran/" + Product + "/");

    // Neither writable: the data folder (here below the program folder).
    setShell(CSIDL_LOCAL_APPDATA, missing("local"));
    setShell(CSIDL_COMMON_APPDATA, missing("common"));
    // This is the same fallback DataFolder takes, since nothing else is set and the program folder
    // is short.
    EXPECT_EQ(ControlFolder(nullptr), folders.program + "Plays and Drills/" + Product + "/");
}

TEST_F(FoldersTest, SpecialFoldersGetASlashOrStayEmpty)
{
    setShell(CSIDL_PERSONAL, root + "docs");
    EXPECT_EQ(DocumentsFolder(nullptr), root + "docs/");
    EXPECT_EQ(SpecialFolderPath(nullptr, CSIDL_PERSONAL), root + "docs");
    // Unset special folders give an empty string, not a lone slash.
    EXPECT_EQ(CommonDocumentsFolder(nullptr), QString());
    EXPECT_EQ(CommonAppDataFolder(nullptr), QString());
}

TEST_F(FoldersTest, EmptyTemporaryPathGivesTheProgramFolder)
{
    folders.temp = QString();
    // An empty temporary path falls back to the program folder, which keeps its slash.
    EXPECT_EQ(TempFolder(), folders.program);
    folders.temp = root + "t/";
    EXPECT_EQ(TempFolder(), root + "t/");
}

TEST(SystemFolders, FollowTheUsersXdgFoldersWithAPrivateTemporaryFolder)
{
    FolderProvider& system = CurrentFolderProvider();
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The real provider reads local app data straight from XDG_DATA_HOME and has no common
    // folders.
    EXPECT_EQ(system.specialFolder(CSIDL_LOCAL_APPDATA), dataHome);
    EXPECT_TRUE(system.specialFolder(CSIDL_PERSONAL).startsWith(TestHomeDir()));
    EXPECT_EQ(system.specialFolder(CSIDL_COMMON_APPDATA), QString());
    EXPECT_EQ(system.specialFolder(CSIDL_COMMON_DOCUMENTS), QString());

    const QString temp = system.tempPath();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.startsWith(QDir::tempPath() + "/"));
    EXPECT_TRUE(temp.endsWith('/'));
    // The mask keeps only the group and other bits, so it must come out empty: only the owner may
    // use the folder.
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // Repeated calls return the folder made on the first call, not a new one.
    EXPECT_EQ(system.tempPath(), temp); // one folder for the whole run
    EXPECT_TRUE(system.programFolder().endsWith('/'));
}

TEST(SystemFolders, DocumentsAreTheHomeFolderUntilTheHomeHasADocumentsFolder)
{
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = MakeTestDir("account-without-documents");
    // The provider reads HOME on each call, so the before and after queries see the change.
    qputenv("HOME", QFile::encodeName(home));
    const QString before = CurrentFolderProvider().specialFolder(CSIDL_PERSONAL);
    QDir().mkpath(home + "/Documents");
    const QString after = CurrentFolderProvider().specialFolder(CSIDL_PERSONAL);
    // HOME is restored before any check runs.
    qputenv("HOME", savedHome);

    EXPECT_EQ(before.toStdString(), home.toStdString());
    EXPECT_EQ(after.toStdString(), (home + "/Documents").toStdString());
}

TEST(SystemFolders, MissingDataFolderOfTheUserIsMadeForTheOwnerOnly)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString fresh = MakeTestDir("fresh-account") + "/.local/share";
    // Points XDG_DATA_HOME at a folder that does not exist yet, so the provider must create it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(fresh));
    const QString answer = CurrentFolderProvider().specialFolder(CSIDL_LOCAL_APPDATA);
    qputenv("XDG_DATA_HOME", saved);

    EXPECT_EQ(answer, fresh);
    ASSERT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(QFileInfo(fresh).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

} // namespace
