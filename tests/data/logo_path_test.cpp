/*
 * Tests the order LogoPath searches: an active court pack's logo.bmp, then the Logopath setting if
 * that file exists, then logo.bmp in the program folder. A logo in the current folder is never
 * used. The fixture gives the program folder, the current folder and the set logo separate places
 * under one test folder.
 */
#include "data/logo_path.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data1_fixture.h"
#include "fake_folders.h"
#include "test_support.h"

#include <QDir>
#include <QFile>

namespace {

class LogoPathTest : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        const QString root = MakeTestDir("logo") + "/";
        State().folders.program = root + "program/";
        QDir().mkpath(State().folders.program);
        current = root + "current/";
        QDir().mkpath(current);
        // The current folder gets its own folder, so a logo.bmp placed there can be shown to be
        // ignored.
        QDir::setCurrent(current);
        other = root + "elsewhere/mine.bmp";
    }

    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    SavedCurrentFolder saved;
    QString current;
    QString other;
};

TEST_F(LogoPathTest, SettingThenProgramFolderButNeverTheCurrentFolder)
{
    EXPECT_EQ(LogoPath(), QString());
    touch(current + "logo.bmp");
    EXPECT_EQ(LogoPath(), QString());
    touch(State().folders.program + "logo.bmp");
    EXPECT_EQ(LogoPath(), State().folders.program + "logo.bmp");
    WriteParam("Logopath", other, false, 0);
    // A setting that names a file not yet on disk falls through to the program folder's logo.
    EXPECT_EQ(LogoPath(), State().folders.program + "logo.bmp"); // the named file does not exist yet
    touch(other);
    EXPECT_EQ(LogoPath(), other);
}

TEST_F(LogoPathTest, ActiveCourtPackLogoWins)
{
    touch(other);
    WriteParam("Logopath", other, false, 0);
    touch(State().folders.program + "pack3/logo.bmp");
    // The pack folder is the name with the number appended: "pack" and 3 give "pack3/".
    WriteParam("Plugin", "pack", false, 3);
    EXPECT_EQ(LogoPath(), other); // the pack is not active
    WriteParam("Plugin", "pack", true, 3);
    EXPECT_EQ(LogoPath(), State().folders.program + "pack3/logo.bmp");
    // A pack name that would leave the program folder is not followed.
    touch(State().folders.program + "../x0/logo.bmp");
    // "../x" with 0 gives "../x0", a folder beside the program folder. LogoPath refuses it and
    // falls back to the setting.
    WriteParam("Plugin", "../x", true, 0);
    EXPECT_EQ(LogoPath(), other);
}

} // namespace
