// Every writer that replaces a file, under a file-size limit and where the finished file
// cannot be renamed into place: the write fails with an error naming the file, and what was
// there stays as it was.
#include <cerrno>
#include <cstring>
#include "platform/bmp_file.h"
#include "platform/datapacket_file.h"
#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "platform/png_file.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage smallPicture(QRgb colour)
{
    QImage picture(12, 5, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixel(3, 2, qRgb(0, 0, 255));
    return picture;
}

void saveTable(const QString& path, const QString& value)
{
    ClientDataSet table;
    table.setName("Params");
    table.CreateDataSet({{"Type", FieldType::Text, 8, true}, {"Htext", FieldType::Text, 255, false}});
    table.Append();
    table.FieldByName("Type").setAsString("Snap");
    table.FieldByName("Htext").setAsString(value);
    table.Post();
    SaveDatapacket(table, path);
}

// The file and message of the IoError a write raises; empty texts when it raises none.
struct WriteFailure {
    QString file;
    QString message;
};

WriteFailure FailureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const IoError& error) {
        return {error.fileName(), error.message()};
    }
    return {};
}

// A writer of one kind of file; version 1 and 2 give different small files.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<void(const QString& path, int version)> write;
};

const Writer Writers[] = {
    {"text", "play.dat",
     [](const QString& path, int version) {
         WriteTextLines(path, {"Version", QString("line of version %1").arg(version), QString(40, u'x')});
     }},
    {"xml datapacket", "params.xml", [](const QString& path, int v) { saveTable(path, QString(60 * v, u'v')); }},
    {"binary datapacket", "params.cds", [](const QString& path, int v) { saveTable(path, QString(60 * v, u'v')); }},
    {"bmp", "picture.bmp",
     [](const QString& path, int v) { SaveBmp(smallPicture(qRgb(10 * v, 20, 30)), path, 24); }},
    {"png", "picture.png", [](const QString& path, int v) { SavePng(smallPicture(qRgb(10 * v, 20, 30)), path); }},
    {"jpeg", "picture.jpg",
     [](const QString& path, int v) { SaveJpeg(smallPicture(qRgb(10 * v, 20, 30)), path, 90); }},
};

} // namespace

TEST(ReplacingWriters, FailedWriteRaisesAndKeepsThePreviousVersion)
{
    for (const Writer& writer : Writers) {
        // The size of the new version, measured where no limit applies.
        const QString probe = QDir(MakeTestDir("probe")).filePath(writer.fileName);
        writer.write(probe, 2);
        const qint64 newSize = readBytes(probe).size();
        ASSERT_GT(newSize, 1) << writer.name;

        for (const qint64 limit : {qint64(0), newSize / 2}) {
            const QString dir = MakeTestDir("replace");
            const QString path = QDir(dir).filePath(writer.fileName);
            writer.write(path, 1);
            const QByteArray previous = readBytes(path);
            const WriteFailure failure = FailureOf([&] {
                FileSizeLimit limited(limit);
                writer.write(path, 2);
            });
            // The coach reads why: the system's reason, not "Unknown error".
            EXPECT_TRUE(failure.message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
                << writer.name << " at limit " << limit << ": " << failure.message.toStdString();
            EXPECT_EQ(failure.file, path) << writer.name << " at limit " << limit;
            EXPECT_EQ(readBytes(path), previous) << writer.name << " at limit " << limit;
            EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{writer.fileName})
                << writer.name << " at limit " << limit;
        }
    }
}

// A folder holding a file has come to stand where the file goes, so the finished file cannot
// be renamed there: the write fails with an error naming the file and saying why, the folder
// keeps what it holds and no temporary file is left beside it.
TEST(ReplacingWriters, FailedRenameIntoPlaceRaisesAndLeavesWhatStandsThere)
{
    for (const Writer& writer : Writers) {
        const QString dir = MakeTestDir("rename");
        const QString path = QDir(dir).filePath(writer.fileName);
        FolderInTheWay folder(path);
        const WriteFailure failure = FailureOf([&] { writer.write(path, 1); });
        EXPECT_TRUE(folder.appeared()) << writer.name; // the bytes were written, only the rename failed
        EXPECT_EQ(failure.file.toStdString(), path.toStdString()) << writer.name;
        EXPECT_TRUE(failure.message.contains(QString::fromLocal8Bit(std::strerror(EISDIR))))
            << writer.name << ": " << failure.message.toStdString();
        EXPECT_TRUE(folder.untouched()) << writer.name;
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{writer.fileName})
            << writer.name;
    }
}
