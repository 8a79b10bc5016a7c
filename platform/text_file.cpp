/*
 * Converts between QString and Windows-1252 bytes and reads and writes text files through that
 * conversion. ansiByte and DecodeAnsi use one table for the bytes 0x80..0x9F, so encoding and
 * decoding agree, and writers check the text with CheckAnsiText before encoding it. Line splitting
 * drops one CR before each LF, both over a whole decoded text and in TextLineReader, which decodes
 * raw byte blocks one line at a time.
 */
#include "platform/text_file.h"

#include "platform/errors.h"
#include "platform/file_bytes.h"
#include "platform/replacing_file.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace {

// Windows-1252 assigns these characters to 0x80..0x9F; the other bytes equal Latin-1.
// Zero marks the five bytes the code page leaves undefined (kept as the C1 control).
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The Windows-1252 byte of a UTF-16 unit; false when the code page has none for it.
bool ansiByte(char16_t u, char& byte)
{
    // ASCII and 0xA0..0xFF have the same code in Latin-1, so the unit itself is the byte.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<char>(u);
        return true;
    }
    for (size_t i = 0; i < HighControls.size(); ++i) {
        // A zero slot at index i stands for U+0080+i itself, so such a control maps back to the
        // byte that DecodeAnsi kept it as.
        const char16_t mapped = HighControls[i] ? HighControls[i] : char16_t(0x80 + i);
        if (mapped == u) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

AnsiMisfit FindAnsiMisfit(const QString& text)
{
    char byte = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (ansiByte(text[i].unicode(), byte))
            continue;
        // An unpaired surrogate is reported as the unit itself; a proper pair is reported as the
        // code point it forms, so the message names the whole character.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return {i, pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode())};
    }
    return {};
}

QString AnsiMisfitMessage(const QString& text, const AnsiMisfit& misfit)
{
    // A long text (a sequence's notes) is quoted around the character only.
    constexpr qsizetype QuotedBefore = 30, QuotedLength = 60;
    // Example: position 100 quotes from 70, the 60 units 70..129, with "..." on each side when the
    // text is longer than 130 units.
    const qsizetype from = std::max<qsizetype>(0, misfit.position - QuotedBefore);
    const QString quoted = (from > 0 ? "..." : "") + text.mid(from, QuotedLength) +
                           (from + QuotedLength < text.size() ? "..." : "");
    const char32_t c = misfit.character;
    // The code is padded to at least four hex digits: 0x100 shows as U+0100, 0x1F600 as U+1F600.
    return QString("The text \"%1\" holds the character \"%2\" (U+%3), which a Windows-1252 file cannot hold")
        .arg(quoted, QString::fromUcs4(&c, 1), QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

void CheckAnsiText(const QString& text, const QString& path)
{
    const AnsiMisfit misfit = FindAnsiMisfit(text);
    if (!misfit.fits())
        throw IoError(path, AnsiMisfitMessage(text, misfit));
}

QByteArray EncodeAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    char byte = 0;
    for (const QChar c : text)
        out.append(ansiByte(c.unicode(), byte) ? byte : '?');
    return out;
}

QString DecodeAnsi(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0x80..0x9F with a non-zero slot take that slot's character; the others, undefined
        // slots included, keep their Latin-1 code point.
        if (b >= 0x80 && b <= 0x9F && HighControls[b - 0x80])
            out.append(QChar(HighControls[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

QString ReadTextFile(const QString& path)
{
    return DecodeAnsi(ReadFileBytes(path));
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\n')
            continue;
        qsizetype end = i;
        // A CR counts only right before an LF: "a\r\nb" gives "a" and "b", a lone CR stays in the
        // line, and an empty line between two LFs is kept.
        if (end > start && text[end - 1] == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = i + 1;
    }
    // Text after the last LF forms a last line; a text that ends in LF adds none, and an empty
    // text gives an empty list.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList ReadTextLines(const QString& path)
{
    return SplitTextLines(ReadTextFile(path));
}

TextLineReader::TextLineReader(const QString& path) : path_(path), file_(std::make_unique<QFile>(path))
{
    if (!file_->open(QIODevice::ReadOnly))
        throw IoError(path, "Cannot open the file for reading (" + file_->errorString() + ")");
}

TextLineReader::~TextLineReader() = default;

bool TextLineReader::next(QString& line)
{
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n', start_);
        // A line is ready when the buffer holds an LF after start_, or at end of file when unread
        // bytes remain as a final line without an LF.
        if (end >= 0 || (atEnd_ && start_ < buffer_.size())) {
            const qsizetype stop = end >= 0 ? end : buffer_.size();
            const qsizetype length = stop > start_ && end >= 0 && buffer_[stop - 1] == '\r' ? stop - 1 - start_
                                                                                          : stop - start_;
            // Decoding one line at a time works because every Windows-1252 character is a single
            // byte, so a block boundary never splits a character.
            line = DecodeAnsi(QByteArray::fromRawData(buffer_.constData() + start_, length));
            // At end of file stop is buffer_.size(), so start_ passes the end by one; fill()
            // clamps that when it drops the consumed bytes.
            start_ = stop + 1;
            ++lineNumber_;
            return true;
        }
        if (atEnd_ || !fill())
            return false;
    }
}

// Appends the next block to what is left of the buffer; false when nothing more could be read.
bool TextLineReader::fill()
{
    constexpr qsizetype BlockSize = 1 << 16;
    buffer_.remove(0, std::min(start_, buffer_.size()));
    start_ = 0;
    const qsizetype had = buffer_.size();
    buffer_.resize(had + BlockSize);
    const qint64 got = file_->read(buffer_.data() + had, BlockSize);
    if (got < 0)
        throw IoError(path_, "Cannot read the file (" + file_->errorString() + ")");
    buffer_.resize(had + got);
    // A read of zero bytes marks the end; next() then returns any unterminated remainder and
    // afterwards stops.
    if (got == 0)
        atEnd_ = true;
    return true;
}

TextFileWriter::TextFileWriter(const QString& path) : path_(path), file_(std::make_unique<ReplacingFile>(path)) {}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::write(const QString& text)
{
    if (!file_)
        throw IoError(path_, "Cannot write to a file that is already closed");
    CheckAnsiText(text, path_);
    file_->write(EncodeAnsi(text));
}

void TextFileWriter::writeLine(const QString& text)
{
    write(text + "\r\n");
}

void TextFileWriter::commit()
{
    if (!file_)
        throw IoError(path_, "Cannot write to a file that is already closed");
    // Moving the file out first leaves file_ empty, so a later write() or commit() raises IoError
    // even when this commit throws.
    const auto file = std::move(file_);
    file->commit();
}

void WriteTextLines(const QString& path, const QStringList& lines)
{
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}
