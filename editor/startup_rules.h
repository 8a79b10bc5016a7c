#pragma once
// The decisions of the start-up and shut-down that need no window: the play root from the
// command line, when the backup reminder and the sample plays offer are due, and where the
// window's top edge is kept.
#include <QString>
#include <QStringList>
#include <optional>

// The folder with '/' at its end.
QString WithTrailingSlash(const QString& folder);
// The play root for this run: the folder after the last "-d" (exactly, letter case counts)
// that is followed by a folder that is not empty and can be written; else Root. Arguments[0]
// is the program.
QString PlayRootFromArguments(const QStringList& Arguments, const QString& Root);

// Starts between two backup reminders.
constexpr int BackupReminderInterval = 25;
// The backup reminder shows on the 25th, 50th, ... start while "Backup" is on.
bool BackupReminderDue(int StartCounter, bool BackupOn);

// Last start (counted from 0) on which the sample plays are offered.
constexpr int LastSampleOfferStart = 5;
// Data files created by a fresh installation (the graphics file counts twice).
constexpr int FreshInstallFileCount = 3;
// The sample plays are offered when the data files were just created or the collection is
// empty, the sample file is there, and the program has started at most six times.
bool SampleOfferWanted(int CreatedDataFileCount, bool CollectionEmpty, bool SampleFileExists, int StartCounter);

// Top edges from 20 on are not kept: the window opens centred.
constexpr int KeptTopLimit = 20;
constexpr int UnkeptTopNumber = 200;
// The top edge to restore from "Formtop", or none for the centred position.
std::optional<int> RestoredTop(bool Filled, int Number);
// What "Formtop" keeps of the window's top edge at shut-down.
struct FormtopValue {
    bool Filled = false;
    int Number = UnkeptTopNumber;
};
FormtopValue FormtopOfTop(int Top);
