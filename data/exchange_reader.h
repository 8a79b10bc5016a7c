#pragma once
// Reading one play of an exchange file (a play file, a backup, a complete play list) of any
// version from 3 to 7 into a play of the current format: the older layouts' missing lines get
// their defaults and the old part values are converted. Numbers are checked against the fields
// that will hold them.
#include "data/play_content.h"
#include "platform/errors.h"

#include <QString>
#include <functional>

class TextLineReader;

// A damaged exchange file; the message says what is wrong and where, or is empty when the
// layout simply does not fit.
class ExchangeCorrupt : public FormatError {
public:
    using FormatError::FormatError;
};

// The lines of an exchange file, read in order; running out of lines means the file is cut off.
class ExchangeLines {
public:
    // lineOffset: how many lines of the file the reader's text stands after (a copy of a part of it).
    explicit ExchangeLines(TextLineReader& reader, int lineOffset = 0) : reader_(reader), lineOffset_(lineOffset) {}
    // The next line; ExchangeCorrupt at the end of the file.
    QString next();
    // The next line; false at the end of the file.
    bool tryNext(QString& line);
    // Gives the line back, so that next() returns it again.
    void unread(const QString& line);
    // Number of the line last read, in the file.
    int lineNumber() const;
    const QString& path() const;
    // What the error says, naming the line where reading stopped when it names none.
    QString whereReadingStopped(const ExchangeCorrupt& corrupt) const;

private:
    TextLineReader& reader_;
    QString pending_;
    bool hasPending_ = false;
    int lineOffset_ = 0;
};

// Lines of an intro that a reader takes at most.
constexpr int MaxIntroLines = 10000;

// The number of a labelled line's value: leading blanks, an optional minus sign and the
// digits up to the first other character; 0 without digits. ExchangeCorrupt naming the line
// when it lies outside minimum..maximum.
int ExchangeNumber(const ExchangeLines& lines, const QString& line, qint64 minimum, qint64 maximum);

// An imported play, type, category or name as the store keeps it: trimmed, back quote, double
// quote, single quote and vertical bar made "_", control characters dropped, cut to width.
QString CleanImportedName(const QString& value, int width);
constexpr int PlaytypeWidth = 25;
constexpr int CategoryWidth = 25;
constexpr int DrillnameWidth = 50;

// Reads one play of the file's version from its intro (or its "Type     =" line) to its last
// part. sequenceRead is called after each sequence with the number read and the count.
// ExchangeCorrupt when the lines do not follow the layout or a value is out of range.
PlayContent ReadExchangePlay(ExchangeLines& lines, int version,
                             const std::function<void(int read, int count)>& sequenceRead = {});
