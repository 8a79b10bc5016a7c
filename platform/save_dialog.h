#pragma once
// The save dialog of the export windows: asks for the file to write, starting in a folder with
// a proposed name. Tests replace the dialog by a hook that answers.
#include <QString>
#include <functional>

class QWidget;

struct SaveDialogRequest {
    QString title;
    QString folder;       // where the dialog starts
    QString fileName;     // proposed name (name and extension)
    QString filter;       // "HTML files|*.html"
    QString defaultExtension;
};

// The chosen file's full path with the default extension added when the name has none; an
// empty text when the user cancelled.
QString AskSaveFileName(QWidget* owner, const SaveDialogRequest& request);

using SaveDialogHook = std::function<QString(const SaveDialogRequest&)>;
// Sets the hook (an empty one restores the real dialog) and returns the previous one.
SaveDialogHook SetSaveDialogHook(SaveDialogHook hook);
