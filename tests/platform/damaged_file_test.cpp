/*
 * Tests that MoveDamagedFileAside moves a damaged file to the first free name built from a base
 * path plus a ".bad" suffix, and that it raises an IoError naming the file when the move fails.
 */
#include "platform/damaged_file.h"
#include "platform/errors.h"
#include "platform/file_bytes.h"
#include "test_support.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(DamagedFile, TakesTheFirstFreeNameAndKeepsEveryEarlierCopy)
{
    // Each case lists the copies already present and the name expected. With only "play.bad2"
    // present the result is still "play.bad", so the first gap is taken. "PLAY.bad" is expected
    // not to occupy "play.bad".
    const struct {
        QStringList present;
        QString expected;
    } cases[] = {
        {{}, "play.bad"},
        {{"play.bad"}, "play.bad2"},
        {{"play.bad", "play.bad2"}, "play.bad3"},
        {{"play.bad2"}, "play.bad"},
        {{"PLAY.bad", "play.bad7"}, "play.bad"},
    };
    for (const auto& c : cases) {
        const QString dir = MakeTestDir("damaged") + "/";
        for (const QString& name : c.present)
            WriteFileReplacing(dir + name, name.toUtf8());
        WriteFileReplacing(dir + "play.dat", "damaged");

        EXPECT_EQ(MoveDamagedFileAside(dir + "play.dat", dir + "play"), dir + c.expected) << c.present.join(",").toStdString();
        EXPECT_EQ(ReadFileBytes(dir + c.expected), "damaged") << c.present.join(",").toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir + "play.dat"));
        for (const QString& name : c.present)
            EXPECT_EQ(ReadFileBytes(dir + name), name.toUtf8()) << name.toStdString();
    }
}

TEST(DamagedFile, FileThatCannotBeMovedRaisesNamingIt)
{
    const QString dir = MakeTestDir("damaged_missing") + "/";
    try {
        MoveDamagedFileAside(dir + "gone.xml", dir + "gone.xml");
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), dir + "gone.xml");
    }
}
