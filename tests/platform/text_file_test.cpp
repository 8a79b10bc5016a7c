/*
 * Tests the text-file layer by what lands on disk. Lines are written as Windows-1252 with CR LF
 * after each, decoding then encoding gives back bytes 1 to 255 unchanged, and reading splits on CR
 * LF or a bare LF. A TextFileWriter dropped without a commit leaves the earlier file as it was.
 * Reading a missing file raises IoError naming it, and a text with a character outside
 * Windows-1252 is refused the same way, naming the character and its code point.
 */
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
    // é and € each become one byte, and every line, the empty one too, ends in CR LF.
    EXPECT_EQ(readBytes(path), QByteArray("caf\xe9 \x80\r\n\r\nend\r\n"));
}

TEST(TextFile, CodePageRoundTripsEveryDefinedByte)
{
    QByteArray all;
    // Byte 0 is left out of the round trip.
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all)), all);
    // A character with no Windows-1252 byte, such as U+4E2D, is written as a question mark.
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("\u4e2d")), QByteArray("?"));
    EXPECT_EQ(DecodeAnsi("\x93q\x94"), QString::fromUtf8("\u201cq\u201d"));
}

TEST(TextFile, SplitsOnCrLfAndBareLf)
{
    // A lone CR stays inside its line, and an empty text gives no lines at all.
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
        // The writer is destroyed without a commit, so the file must still read as the single old
        // line.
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
    // A writer in a folder that does not exist throws while it is being constructed.
    EXPECT_THROW(TextFileWriter(missing + "/sub/x.txt"), IoError);
}

TEST(TextFile, FindsTheFirstCharacterWindows1252CannotHold)
{
    const struct {
        QString text;
        qsizetype position;
        char32_t character;
    } cases[] = {
        {QString::fromUtf8("caf\u00e9 \u20ac \u0160 \u0081"), -1, 0},
        {QString::fromUtf8("\u0141\u00f3d\u017a"), 0, 0x141},
        {QString::fromUtf8("ab\u4e2d"), 2, 0x4E2D},
        {QString::fromUtf8("a\U0001F3C0"), 1, 0x1F3C0},
        {QString("x") + QChar(0x80), 1, 0x80},
        {QString("n") + QChar(0x2029), 1, 0x2029},
        {QString("lone") + QChar(0xD800), 4, 0xD800},
    };
    // U+0081 counts as fitting while U+0080 does not, a surrogate pair is one character reported
    // at its first unit, and a lone surrogate is reported as itself.
    for (const auto& c : cases) {
        const AnsiMisfit misfit = FindAnsiMisfit(c.text);
        EXPECT_EQ(misfit.position, c.position) << c.text.toStdString();
        EXPECT_EQ(misfit.fits(), c.position < 0);
        if (!misfit.fits()) {
            EXPECT_EQ(misfit.character, c.character) << c.text.toStdString();
        }
    }
    const QString name = QString::fromUtf8("\u0141\u00f3d\u017a drill");
    EXPECT_EQ(AnsiMisfitMessage(name, FindAnsiMisfit(name)),
              QString::fromUtf8("The text \"\u0141\u00f3d\u017a drill\" holds the character \"\u0141\" (U+0141), "
                                "which a Windows-1252 file cannot hold"));
}

TEST(TextFile, WriterRefusesATextWindows1252CannotHold)
{
    const QString path = QDir(MakeTestDir("misfit")).filePath("play.dat");
    WriteTextLines(path, {"old"});
    try {
        // The second line holds U+533A, so nothing is written and the file keeps its old bytes.
        WriteTextLines(path, {"new", QString::fromUtf8("Zone \u533a")});
        FAIL() << "written";
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), path);
        EXPECT_TRUE(e.whatFailed().contains("(U+533A)")) << e.message().toStdString();
    }
    EXPECT_EQ(readBytes(path), "old\r\n");
}
