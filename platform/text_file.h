#pragma once
// Text files as the program exchanges them: Windows-1252 bytes with CR LF line ends.
// Every operation is checked; a failure raises IoError naming the file.
#include <QString>
#include <QStringList>
#include <memory>

class ReplacingFile;

// Where a text leaves Windows-1252: the first character the code page cannot hold.
struct AnsiMisfit {
    qsizetype position = -1; // in UTF-16 units; -1 when the whole text fits
    char32_t character = 0;  // the whole character, also one made of two UTF-16 units
    bool fits() const { return position < 0; }
};
// Checks a text against Windows-1252, the code page of the play files and exchange files:
// the name dialogs ask it as the user types, every writer of such files before it writes.
AnsiMisfit FindAnsiMisfit(const QString& text);
// The message that names the character: The text "..." holds the character "..." (U+XXXX),
// which a Windows-1252 file cannot hold.
QString AnsiMisfitMessage(const QString& text, const AnsiMisfit& misfit);
// Raises IoError naming path with AnsiMisfitMessage unless the text fits.
void CheckAnsiText(const QString& text, const QString& path);

// Windows-1252 bytes of a text; a character the code page lacks becomes '?'. Writers of
// files check the text with FindAnsiMisfit first, so nothing becomes '?' unseen.
QByteArray EncodeAnsi(const QString& text);

// The text that Windows-1252 bytes stand for.
QString DecodeAnsi(const QByteArray& bytes);

// Whole file as text.
QString ReadTextFile(const QString& path);
// The lines of a file, split on CR LF and on a bare LF; a final line end adds no empty line.
QStringList ReadTextLines(const QString& path);
// Splits text the way ReadTextLines splits a file.
QStringList SplitTextLines(const QString& text);

// Reads a text file line by line in blocks, so that a large file is never held whole. Lines
// are split on CR LF and on a bare LF. A reading failure raises IoError naming the file.
class TextLineReader {
public:
    explicit TextLineReader(const QString& path);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // The next line; false at the end of the file.
    bool next(QString& line);
    // Number of the line last read, counted from 1.
    int lineNumber() const { return lineNumber_; }
    const QString& path() const { return path_; }

private:
    bool fill();

    QString path_;
    std::unique_ptr<class QFile> file_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool atEnd_ = false;
    int lineNumber_ = 0;
};

// Writes a text file beside its final name and puts it in place only on commit(), so that a
// failed or interrupted write never destroys the file it replaces.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Raises IoError, writing nothing of the text, when it holds a character that
    // Windows-1252 lacks (CheckAnsiText).
    void write(const QString& text);
    void writeLine(const QString& text = QString());
    // Puts the written file in place of the old one; raises IoError when it cannot.
    void commit();
    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<ReplacingFile> file_;
};

// Writes the lines, each ending in CR LF, as one whole file.
void WriteTextLines(const QString& path, const QStringList& lines);
