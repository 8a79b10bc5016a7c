#pragma once
// The data module that keeps the program's files: the three dataset files (graphics library,
// settings, per-user values), each loaded into a table of its own and copied to and from the
// loaded-play tables. It tells the windows through its signals when the collection of plays
// changed, so that the data routines never reach into a window.
#include "platform/dataset.h"
#include "platform/live_instance.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// Names of the dataset files.
extern const QString GraphicFileName; // "bgraphic.xml", in the graphics file folder
extern const QString ParamFileName;   // "bparam.xml", in the settings file folder
extern const QString ControlFileName; // "bcontrol.cds", in the per-user store folder

class PlayStore : public QObject, public LiveInstance<PlayStore> {
    Q_OBJECT

public:
    PlayStore();
    PlayStore(const PlayStore&) = delete;
    PlayStore& operator=(const PlayStore&) = delete;

    // The tables bound to the dataset files, and the files they are bound to.
    ClientDataSet graphicsFileTable;
    ClientDataSet settingsFileTable;
    ClientDataSet userValuesFileTable;
    QString XMLGraphicFile;
    QString XMLParamFile;
    QString CDSControlFile;
    // The clock whose time goes into the play files the store writes; tests put a fixed one in place.
    QDateTime (*clock)() = &QDateTime::currentDateTime;

    // Binds each table to its file in the folders worked out at start and loads the files.
    // IoError or FormatError when a file cannot be read.
    void SetDatasets();
    // Copies the rows of the settings file into the tables' settings store.
    void FillParamDataset();
    // Copies the rows of the control file into the tables' per-user store; a row with a bad key or
    // chunk number is skipped with the message "Something went wrong CDS".
    void FillControlDataset();
    // Copies the graphics file into the tables' graphics library.
    void FillGraphDataset();
    // Write the stores of the tables back to their files (a new file first, then renamed over the
    // old one; the control file is readable by its owner only).
    void SaveParamDataset();
    void SaveControlDataset();
    // True when the text, in upper case, is not empty and made of 0-9 and A-Z only.
    static bool testfield(const QString& Text);

    // The play store (data/play_store.cpp): one play data file per play in a folder per play
    // type and category below the play root's "data" folder.
    // Rebuilds playTable from the headers of all play data files.
    void FillPlayDataset();
    // FillPlayDataset; true when the collection then holds no play.
    bool hasNoPlays();
    // Reads the play's file into the sequence and part tables; a missing file is reported and
    // the boxes refilled, a corrupt one is reported, moved aside and taken off the play list.
    void FillSequenceDataset(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The parts are read with the sequences; kept for the callers' order of calls.
    void FillPartsDataset();
    // Writes the loaded play under the key as a play data file at FileName, replacing the file
    // only once the new one is complete.
    void storeplay(const QString& FileName, const QString& Playtype, const QString& Category,
                   const QString& Drillname);
    // Stores the loaded play in its file, the old file becoming ".~at" once the new one is
    // complete. Refused (ProgramError) when the file belongs to another play.
    void DBUpdate(const QString& Playtype, const QString& Category, const QString& Drillname);
    // Stores the loaded play under a new key (its play row must exist under it); the old file
    // becomes the old ".~at".
    void updateName(const QString& OldPlaytype, const QString& OldCategory, const QString& OldDrillname,
                    const QString& NewPlaytype, const QString& NewCategory, const QString& NewDrillname);
    // Stores a play read from an exchange file as its play data file, as the play holds its
    // fields; an existing file becomes ".~at" once the new one is complete. Refused
    // (ProgramError) when the file belongs to another play.
    void StoreImportedPlay(const struct PlayContent& play);
    // Moves the play's file to ".~at"; the play row stays.
    void DeletePlay(const QString& Playtype, const QString& Category, const QString& Drillname);
    // Makes sure the folder exists below the store folder; raises "Cannot create " + path.
    void checkdir(const QString& Folder);
    // Takes the play (when named) off the play list grid and deletes it, then refills the boxes.
    void refreshdb(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The base of new drawing numbers.
    int get_max_dbdrawingnr();
    // For routines that filled the store themselves (the import): emits collectionChanged.
    void notifyCollectionChanged();

    // The play's file: where the last scan or store found or put it, else the file of that
    // name in the store (letter case ignored), else the path its cleaned key gives.
    QString PlayDataFilePath(const QString& Playtype, const QString& Category, const QString& Drillname);
    // Raises ProgramError when the file at path holds another play than any of the given keys.
    void CheckFileOwner(const QString& path, const QString& Playtype, const QString& Category,
                        const QString& Drillname, const QString& OtherPlaytype = QString(),
                        const QString& OtherCategory = QString(), const QString& OtherDrillname = QString());

signals:
    // The play is gone from the store: its rows leave the play list grid.
    void playRemoved(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The wanted play is no longer to be selected at the next refill of the boxes.
    void wantedPlayDropped();
    // Plays came or went: the play type, category and name boxes are to be refilled.
    void collectionChanged();

private:
    // Writes the new file beside target (through write), then keeps the old target as ".~at"
    // and puts the new file in place.
    void replaceWithPrevious(const QString& target, const std::function<void(const QString& path)>& write);
    void remember(const QString& Playtype, const QString& Category, const QString& Drillname, const QString& path);
    void forget(const QString& Playtype, const QString& Category, const QString& Drillname);
    void reportCorrupt(const QString& path, int message, const QString& Playtype, const QString& Category,
                       const QString& Drillname);

    // Lower-case play key -> the file the scan or a store found for it.
    QHash<QString, QString> files_;
};

// The live play store (see LiveInstance); a ProgramError when none was made.
PlayStore& Store();

// Empties the table and gives it the fields and unique index of a dataset file
// (by its file name: the graphics, settings or control file).
void DefineDataFileTable(ClientDataSet& table, const QString& fileName);
// Loads a dataset file into the table (XML or binary by its name) and checks that it has the
// fields of its kind. IoError or FormatError naming the file when it cannot be used.
void LoadDataFile(ClientDataSet& table, const QString& Path);
// Saves the table as a dataset file in the form its name asks for; the control file is made
// readable and writable by its owner only.
void SaveDataFile(const ClientDataSet& table, const QString& Path);
