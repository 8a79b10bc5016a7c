#pragma once
// The save and open dialogs of the exchange commands, with a test seam that answers in place of
// the user. Filters are written as "Description|*.ext|Description|*.ext".
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct FileDialogRequest {
    QString caption;
    QString folder;      // initial folder
    QString fileName;    // proposed name
    QString filter;      // "Description|*.ext|..."
    QString defaultExt;  // without the dot
    bool several = false; // open dialogs: more than one file may be chosen
};

// The file chosen in a save dialog; empty when cancelled.
QString ChooseSaveFile(QWidget* owner, const FileDialogRequest& request);
// The files chosen in an open dialog, in the dialog's order; empty when cancelled.
QStringList ChooseOpenFiles(QWidget* owner, const FileDialogRequest& request);

// The folder chosen in a folder dialog (new folders may be made in it); empty when cancelled.
QString ChooseFolder(QWidget* owner, const FileDialogRequest& request);
// Test seam: while set, the dialogs are not shown and the hook answers.
using FileDialogHook = std::function<QStringList(const FileDialogRequest&)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// The folder of a chosen file, ending in '/'.
QString FolderOfFile(const QString& path);
// The folder itself when it exists, else the documents folder.
QString ExistingFolderOr(const QString& folder, const QString& fallback);
