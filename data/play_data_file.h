#pragma once
// The play data file of the play store: one play as labelled text lines (Windows-1252, CR LF),
// versions 0.5, 0.6 and 0.7. Reading its header for the play list, reading it whole into the
// loaded play's tables, and writing the loaded play as version 0.7.
#include "data/play_info.h"

#include <QDateTime>
#include <QString>

// The three version lines, oldest first; the writer writes the last.
inline const QString VersionLine05 = QStringLiteral("Version  = Dadariru Marvolen 0.5");
inline const QString VersionLine06 = QStringLiteral("Version  = Dadariru Marvolen 0.6");
inline const QString VersionLine07 = QStringLiteral("Version  = Dadariru Marvolen 0.7");

// The version number of a first line (5, 6 or 7), 0 for any other line.
int PlayFileVersion(const QString& firstLine);

// The header of a play data file as the play list takes it: the key, the intro (its lines
// each followed by CR LF) and the descriptive fields. A reading failure ends the reading and
// keeps what was read. False when the file does not begin with a version line.
bool ReadPlayFileHeader(const QString& path, PlayInfo_type& Info);

// Result of reading a whole play data file: read, or corrupt with the number of the message
// that names the fault (1 unknown version or a missing type, category or section label,
// 2 a missing name label, 3 a missing sequence count label).
struct PlayFileLoad {
    int corruptMessage = 0;
    bool ok() const { return corruptMessage == 0; }
};

// Empties the loaded play and reads the file into the sequence and part tables: sequence k
// gets number k and a new drawing, its parts the numbers 1, 2, ... The older versions are
// converted. Raises IoError when the file cannot be read.
PlayFileLoad ReadPlayDataFile(const QString& path);

// Writes the loaded play under the key as a version 0.7 file at path, replacing the file only
// once it is complete; the play row gives the descriptive fields, intro and dates, Moddate is
// the time of the store. Raises IoError when a write fails.
void WritePlayDataFile(const QString& path, const QString& Playtype, const QString& Category,
                       const QString& Drillname);

// Writes the play as a version 0.7 file at path, its descriptive fields, dates and intro as
// the play holds them, replacing the file only once it is complete. Raises IoError.
void WritePlayDataFile(const QString& path, const struct PlayContent& play);
// Writes a multi-line text section: the text with its line breaks made CR LF, ended by one.
void WriteTextSection(class TextFileWriter& file, const QString& text);

// The texts of a date and time in the file: the system's short date and long time.
QString DateTimeText(const QDateTime& moment);

// A text with every line break (CR LF, LF, CR, paragraph separator) made CR LF.
QString NormalizeLineBreaks(const QString& text);
// A value of a line of its own: every line break becomes a blank. The play's key lines are
// made by it, and so are the play's file and folder names, so that a stored play is found again.
QString SingleLine(const QString& value);
// A part's text as its file line: line breaks become "|".
QString PartTextToLine(const QString& tekst);
// A part's file line as its text: every "|" becomes CR LF.
QString PartTextFromLine(const QString& line);
