/*
 * Asks for the file to save, either through a file dialog or through a hook that replaces it.
 * Either way, the default extension is added when the chosen name has none.
 */
#include "platform/save_dialog.h"

#include "platform/file_dialog_setup.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

SaveDialogHook& hook()
{
    // Empty until a hook is set, so the real dialog is used by default.
    static SaveDialogHook current;
    return current;
}

} // namespace

QString AskSaveFileName(QWidget* owner, const SaveDialogRequest& request)
{
    QString chosen;
    if (hook()) {
        // The hook's answer also goes through the extension step below.
        chosen = hook()(request);
    } else {
        QFileDialog dialog(owner, request.title, DialogStartFolder(request.folder),
                           QtNameFilters(request.filter).join(";;"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // the window asks itself
        dialog.setDefaultSuffix(request.defaultExtension);
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        chosen = dialog.selectedFiles().first();
    }
    // With default extension "html", "report" becomes "report.html", while "report.txt" is kept as
    // it is.
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty() && !request.defaultExtension.isEmpty())
        chosen += "." + request.defaultExtension;
    return chosen;
}

SaveDialogHook SetSaveDialogHook(SaveDialogHook hook_)
{
    SaveDialogHook previous = hook();
    hook() = std::move(hook_);
    return previous;
}
