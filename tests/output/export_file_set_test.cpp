// The files of one export put in place together: when writing or moving one of them fails, the
// error names that file, no scratch file stays behind and the earlier export's files are kept.
#include "output/export_file_set.h"
#include "platform/errors.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(ExportFileSet, AMoveThatFailsKeepsTheEarlierExportAndLeavesNoScratchFile)
{
    // The export's files in the order they are put in place; the one named by "blocked" cannot
    // take its place, since a folder of that name holds a file.
    for (const QString blocked : {"a page.html", "b #1.png", "c.png"}) {
        const QString folder = MakeTestDir("export set");
        const QStringList names = {"a page.html", "b #1.png", "c.png"};
        for (const QString& name : names) {
            if (name != blocked)
                writeBytes(folder + "/" + name, "earlier " + name.toUtf8());
        }
        ASSERT_TRUE(QDir(folder).mkdir(blocked));
        writeBytes(folder + "/" + blocked + "/inside", "kept");
        const QStringList before = entries(folder);

        QString failed;
        try {
            ExportFileSet files;
            for (const QString& name : names)
                files.add(folder + "/" + name, "new " + name.toUtf8());
            files.commit();
        } catch (const IoError& error) {
            failed = error.fileName();
        }
        EXPECT_EQ(failed, folder + "/" + blocked);
        EXPECT_EQ(entries(folder), before) << blocked.toStdString();
        for (const QString& name : names) {
            if (name != blocked)
                EXPECT_EQ(readBytes(folder + "/" + name), "earlier " + name.toUtf8())
                    << name.toStdString() << " when " << blocked.toStdString() << " fails";
        }
        EXPECT_EQ(readBytes(folder + "/" + blocked + "/inside"), "kept");
    }
}

TEST(ExportFileSet, AFailedWriteTakesBackTheFoldersItMadeAndItsFiles)
{
    const QString root = MakeTestDir("export root");
    const QString folder = root + "/pages #2/pictures";
    QString failed;
    try {
        ExportFileSet files;
        ASSERT_TRUE(files.makeFolder(folder));
        files.add(folder + "/one.png", "one");
        // A name whose folder is missing cannot be written.
        files.add(root + "/missing/two.png", "two");
        files.commit();
    } catch (const IoError& error) {
        failed = error.fileName();
    }
    EXPECT_EQ(failed, root + "/missing/two.png");
    EXPECT_EQ(entries(root), QStringList{});
}

TEST(ExportFileSet, ACommittedSetReplacesEveryFileAndKeepsNoScratchFile)
{
    const QString folder = MakeTestDir("export done");
    writeBytes(folder + "/page.html", "earlier");
    {
        ExportFileSet files;
        files.add(folder + "/page.html", "first");
        files.add(folder + "/page.html", "second");
        files.add(folder + "/picture 1.png", "picture");
        files.commit();
    }
    EXPECT_EQ(entries(folder), (QStringList{"page.html", "picture 1.png"}));
    EXPECT_EQ(readBytes(folder + "/page.html"), "second");
    EXPECT_EQ(readBytes(folder + "/picture 1.png"), "picture");
}
