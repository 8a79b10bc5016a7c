#pragma once
// The import of exchange files into the collection: a play file, a backup, or a play list
// (whose complete form carries its plays). Each play is read whole and converted to the
// current format before anything is stored, so a damaged play never reaches the store; a name
// conflict is settled through the name-conflict dialog; the play is then written straight into
// the play store. The window that shows the import only drives this class.
#include "data/exchange_writer.h"
#include "data/name_conflict.h"

#include <QList>
#include <QString>

// The parts of a first line: "Version  = Dadariru Marvolen 0.7" gives "Version", "Dadariru", 7.
struct VersionString {
    QString key;
    QString sport;
    int version = 0; // 0 when the version is no number
};
VersionString SplitVersionString(const QString& line);

// What the import asks of its window.
class ImportHost {
public:
    virtual ~ImportHost() = default;
    // The play being read.
    virtual void ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname) = 0;
    virtual void SetProgressMax(int maximum) = 0;
    virtual void SetProgress(int position) = 0;
    // Shows the name-conflict dialog for the conflict's key; it leaves its answer and a new name
    // in the conflict. newNameAllowed shows "OK" and the name edit, allAnswers shows "Skip all"
    // and "Replace all".
    virtual void AskConflict(NameConflict& conflict, bool newNameAllowed, bool allAnswers) = 0;
    // Lets pending window messages through.
    virtual void ProcessMessages() = 0;
    // Whether a play list read now has a Play List to go to; without one the list is not read.
    virtual bool acceptsPlayList() { return false; }
    // Hands over a play list just read: its title and the rows to show, the last one selected.
    virtual void showPlayList(const QString& /*title*/, const QList<PlayKey>& /*rows*/) {}
};

class PlayImport {
public:
    explicit PlayImport(ImportHost& host) : host_(host) {}

    // Reads the first two lines and imports the file as a backup, a play list or one play.
    // True when a play or a list was imported.
    bool KDZFileTest(const QString& FileName);
    // Imports every play of a backup; true when the whole backup was read.
    bool BAKFileTest(const QString& FileName);
    // Reads a play list file and hands it to the host's Play List (a complete list imports its
    // plays first); true when the list was read.
    bool CLTFileTest(const QString& FileName);

private:
    enum class ConflictMode { SinglePlay, Backup, ListBackup };
    // lineOffset: the lines of the file that the backup's text stands after, for messages.
    bool importBackup(const QString& FileName, const QString& shownName, ConflictMode mode, int lineOffset = 0);
    bool importListedPlays(const QString& FileName, const QString& shownName, QString& kind);

    ImportHost& host_;
    // The last exchange with the conflict dialog; its "all" answer stands for the rest of the import.
    NameConflict conflict_;
};
