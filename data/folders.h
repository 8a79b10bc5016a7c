#pragma once
// Working out the folders the program keeps its files in (the start-up fills the program
// state's ProgramFolders with them), and the probes that tell whether a folder or file can be
// written. Every folder ends with '/'.
#include "data/folder_provider.h"
#include "platform/errors.h"

#include <QString>

class QWidget;

// Name of the folder that holds the program's files, below "Kelvoran" or "Plays and Drills".
extern const QString ProductFolderName;
extern const QString MakerFolderName;
extern const QString PlaysFolderName;

// A folder the start-up needs could not be had: it could not be created ("Cannot create "
// and the folder), or no candidate for the data folder could be written. The start-up
// cannot go on.
class FolderError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// True when the existing file can be opened for appending, nobody else holds it locked, and
// an empty write succeeds; the file stays unchanged.
bool FileWritable(const QString& path);
// True when a probe file can be made and removed in the folder (ending in '/') and, when the
// folder holds the parameters file below "Plays and Drills", that file is writable.
bool FolderWritable(const QString& folder);

// The folder of the program file, with '/'.
QString ProgramFileFolder();
// Path of a special folder (CSIDL number) without trailing '/', or an empty text.
QString SpecialFolderPath(QWidget* owner, int csidl);
// The special folders with '/' appended, or an empty text when there is none.
QString DocumentsFolder(QWidget* owner);
QString LocalAppDataFolder(QWidget* owner);
QString CommonAppDataFolder(QWidget* owner);
QString CommonDocumentsFolder(QWidget* owner);
// The temporary folder, or the program folder when the system gives none.
QString TempFolder();
// The data folder, created when missing. Raises FolderError when it cannot be created or when
// no candidate folder is writable (naming the folders tried).
QString DataFolder(QWidget* owner);
// The folder of the per-user store, created when missing; falls back to DataFolder. Raises
// FolderError when it cannot be created.
QString ControlFolder(QWidget* owner);
