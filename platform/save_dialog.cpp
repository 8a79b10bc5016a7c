#include "platform/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

SaveDialogHook& hook()
{
    static SaveDialogHook current;
    return current;
}

// "HTML files|*.html" as the file dialog writes it: "HTML files (*.html)".
QString qtFilterOf(const QString& filter)
{
    const QStringList parts = filter.split('|');
    if (parts.size() < 2)
        return filter;
    return parts[0].contains('(') ? parts[0] : parts[0] + " (" + parts[1] + ")";
}

} // namespace

QString AskSaveFileName(QWidget* owner, const SaveDialogRequest& request)
{
    QString chosen;
    if (hook()) {
        chosen = hook()(request);
    } else {
        QFileDialog dialog(owner, request.title, request.folder, qtFilterOf(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // the window asks itself
        dialog.setDefaultSuffix(request.defaultExtension);
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        chosen = dialog.selectedFiles().first();
    }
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
