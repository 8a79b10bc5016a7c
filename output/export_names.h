#pragma once
// Names of the files an HTML export writes: the picture folder beside a page, picture and page
// names made from play names, and the references a page makes to them. A name made from a
// play name never leaves its folder.
#include <QSet>
#include <QString>

// The play name as a file name: blanks become "_" (unless KeepBlanks); the characters that
// cannot stand in a file name, control characters and leading dots are dropped, and dots in a
// row become one, so that no name holds ".."; the letters keep their case. A name left empty
// becomes "play".
QString ExportFileNameOf(const QString& text, bool KeepBlanks = false);
// The name without leading dots and with every run of dots made one dot.
QString WithoutDotRuns(const QString& name);

// The page's path without its extension, plus "/": the page Offense.html gets the folder
// Offense/ beside it.
QString PictureFolderOf(const QString& pageFile);

// The file as the page refers to it: its path relative to the page's folder, with "/".
QString ReferenceFrom(const QString& pageFile, const QString& file);

// Hands out names made from play names so that two plays of the same name in one export (a
// play list may name a play twice) get names of their own: "zone", "zone_2", ...
class ExportNames {
public:
    QString Claim(const QString& base);

private:
    QSet<QString> used_;
};
