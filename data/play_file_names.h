#pragma once
// How play names become names in the play store: the name cleaning routines, the folder and
// file names of a play, and finding an existing entry of a folder without regard to letter case.
#include <QString>
#include <QStringList>

// Deletes every * | \ : < > / from Name.
void removeChars(QString& Name);
// Turns every back quote, double quote, single quote and vertical bar of Name into "_".
void replacechars(QString& Name);

// One key text as it stands in a file or folder name of the store: its file line (SingleLine),
// removeChars, without control characters, at most PlayNamePartLength characters.
QString PlayNamePart(const QString& text);
constexpr int PlayNamePartLength = 80;
// The folder of a play type and category below the store folder: type + "_" + category.
QString PlayFolderName(const QString& Playtype, const QString& Category);
// The file name of a play without its extension; "_" when nothing of the name is left.
QString PlayFileBaseName(const QString& Drillname);

// Extensions of the store: the play and its previous version. A file that could not be read
// is moved aside as a damaged file (platform/damaged_file.h).
inline const QString PlayFileExtension = QStringLiteral(".dat");
inline const QString PreviousVersionExtension = QStringLiteral(".~at");

// The store folder: the play root + "data/".
QString PlayStoreFolder();
// Raises ProgramError unless path lies inside the store folder.
void CheckInsideStore(const QString& path);

// The entry of folder (ending in '/') whose name equals name without regard to letter case:
// the exact name when it exists, else the first such entry in sorted order; empty when none.
QString FindEntryIgnoringCase(const QString& folder, const QString& name);
// Names of the sub-folders or of the files matching a pattern ("*.dat") of a folder, sorted
// without regard to letter case (ties by exact comparison).
QStringList SortedSubFolders(const QString& folder);
QStringList SortedFiles(const QString& folder, const QString& pattern);
