/*
 * Shows the save, open and folder dialogs described by a FileDialogRequest, unless a hook is
 * installed, in which case the hook's string list answers and no dialog appears. makeDialog sets
 * what all three dialogs share: caption, start folder, name filters, default suffix and proposed
 * name. Each entry point then sets its own accept and file mode. The hook is one function-local
 * std::function that SetFileDialogHook swaps, returning the one it replaced so a test can put it
 * back.
 */
#include "editor/file_dialogs.h"

#include "platform/file_dialog_setup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FileDialogHook& hook()
{
    // Built on first use; an empty std::function tests false, so the real dialogs are shown until
    // a hook is set.
    static FileDialogHook current;
    return current;
}

QFileDialog* makeDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(owner, request.caption, DialogStartFolder(request.folder));
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(QtNameFilters(request.filter));
    dialog->setDefaultSuffix(request.defaultExt);
    // The dialog itself never asks before an existing file is chosen for saving.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

} // namespace

QString ChooseSaveFile(QWidget* owner, const FileDialogRequest& request)
{
    // value(0) turns an empty answer from the hook into an empty string, which callers read as
    // Cancel.
    if (hook())
        return hook()(request).value(0);
    // The unique_ptr deletes the dialog on every return path after exec.
    std::unique_ptr<QFileDialog> dialog(makeDialog(owner, request, QFileDialog::AcceptSave));
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QStringList ChooseOpenFiles(QWidget* owner, const FileDialogRequest& request)
{
    if (hook())
        return hook()(request);
    std::unique_ptr<QFileDialog> dialog(makeDialog(owner, request, QFileDialog::AcceptOpen));
    dialog->setFileMode(request.several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QString ChooseFolder(QWidget* owner, const FileDialogRequest& request)
{
    if (hook())
        return hook()(request).value(0);
    std::unique_ptr<QFileDialog> dialog(makeDialog(owner, request, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

FileDialogHook SetFileDialogHook(FileDialogHook next)
{
    // The moved-from hook is overwritten on the next line, so its leftover state never matters.
    FileDialogHook previous = std::move(hook());
    hook() = std::move(next);
    return previous;
}

QString FolderOfFile(const QString& path)
{
    // absolutePath drops the file name, so "C:/plays/a.xml" gives "C:/plays/".
    return QFileInfo(path).absolutePath() + "/";
}

QString ExistingFolderOr(const QString& folder, const QString& fallback)
{
    // isDir is false both for a missing path and for a path that names a file, so either one
    // yields the fallback.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}
