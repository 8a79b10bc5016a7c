#include "platform/errors.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(TextFile, WritesWindows1252WithCrLf)
{
    const QString path = QDir(MakeTestDir("text")).filePath("a.txt");
    WriteTextLines(path, {QString::fromUtf8("caf\u00e9 \u20ac"), "", "end"});
    EXPECT_EQ(readBytes(path), QByteArray("caf\xe9 \x80\r\n\r\nend\r\n"));
}

TEST(TextFile, CodePageRoundTripsEveryDefinedByte)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all)), all);
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("\u4e2d")), QByteArray("?"));
    EXPECT_EQ(DecodeAnsi("\x93q\x94"), QString::fromUtf8("\u201cq\u201d"));
}

TEST(TextFile, SplitsOnCrLfAndBareLf)
{
    const struct { const char* text; QStringList lines; } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(TextFile, FailedWriteKeepsThePreviousFile)
{
    const QString dir = MakeTestDir("keep");
    const QString path = QDir(dir).filePath("play.dat");
    WriteTextLines(path, {"old"});
    {
        TextFileWriter writer(path);
        writer.writeLine("new, never committed");
    }
    EXPECT_EQ(ReadTextLines(path), QStringList{"old"});
}

TEST(TextFile, ErrorsNameTheFile)
{
    const QString missing = QDir(MakeTestDir("missing")).filePath("nothing.txt");
    try {
        ReadTextLines(missing);
        FAIL() << "reading a missing file must raise";
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), missing);
        EXPECT_TRUE(e.message().contains(missing));
    }
    EXPECT_THROW(TextFileWriter(missing + "/sub/x.txt"), IoError);
}
