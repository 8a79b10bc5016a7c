// Every writer that replaces a file, under a file-size limit: the write fails with an error
// naming the file, and the previous version stays as it was.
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
            QString failedFile;
            QString message;
            {
                FileSizeLimit limited(limit);
                try {
                    writer.write(path, 2);
                } catch (const IoError& error) {
                    failedFile = error.fileName();
                    message = error.message();
                }
            }
            // The coach reads why: the system's reason, not "Unknown error".
            EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
                << writer.name << " at limit " << limit << ": " << message.toStdString();
            EXPECT_EQ(failedFile, path) << writer.name << " at limit " << limit;
            EXPECT_EQ(readBytes(path), previous) << writer.name << " at limit " << limit;
            EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{writer.fileName})
                << writer.name << " at limit " << limit;
        }
    }
}
