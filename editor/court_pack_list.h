#pragma once
// The installed court packs as the "Activate plugin" window lists them: a descriptor
// "<identifier>.plg" in the program folder with a folder of that name beside it, whose second
// line names the pack. Identifiers come from files of others: only plain names made of a
// prefix and a trailing number are taken.
#include <QList>
#include <QString>

// Splits an identifier at its trailing run of digits: "Pk12" -> "Pk" and "12". False when the
// identifier has no trailing digits or no prefix.
bool split(const QString& Identifier, QString& Prefix, QString& Number);
// The identifier of a list entry "prefix - number": the three characters before the trailing
// digits removed.
QString merge(const QString& Entry);
// The list entry of an identifier.
QString CourtPackEntry(const QString& Prefix, const QString& Number);

struct InstalledCourtPack {
    QString Entry;      // "prefix - number"
    QString Descriptor; // the descriptor file that was listed
};

// The installed packs of the program folder, sorted by entry text. A descriptor whose second
// line is not a plain identifier, or does not name the descriptor's own file, is left out.
QList<InstalledCourtPack> ListInstalledCourtPacks();
// Lines 3 to the end of the descriptor; IoError naming the file when it cannot be read.
QStringList CourtPackDescription(const QString& Descriptor);
