/*
 * Runs a save dialog from a pipe-separated filter string and writes the chosen name and 1-based
 * filter index back into the request. A replaceable hook, held in one function-local static,
 * answers in place of the real dialog when set. Either way, a name without an extension gets the
 * chosen filter's extension, or DefaultExt. SetFilteredSaveHook swaps the hook and returns the
 * previous one so the caller can restore it.
 */
#include "platform/filtered_save_dialog.h"

#include "platform/file_dialog_setup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FilteredSaveHook& hook()
{
    static FilteredSaveHook current;
    return current;
}

struct FilterEntry {
    QString extension; // without the dot
};

// Builds one entry per description and pattern pair, paired the same way as QtNameFilters so that
// filter indices line up. The extension is the text after "*."; any other pattern gives none.
QList<FilterEntry> FilterEntries(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QList<FilterEntry> entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        entries.append({pattern.startsWith("*.") ? pattern.mid(2) : QString()});
    }
    return entries;
}

// The extension of the chosen filter when the name has none.
QString WithExtension(const QString& path, const QList<FilterEntry>& entries, int index, const QString& fallback)
{
    // A name that already has a suffix is kept as it is.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // The index is 1-based: index 2 with "Text|*.txt|Data|*.dat" adds "dat". An index out of
    // range, or a filter with no extension, falls back to the default.
    const QString extension =
        index >= 1 && index <= entries.size() && !entries[index - 1].extension.isEmpty() ? entries[index - 1].extension
                                                                                          : fallback;
    return extension.isEmpty() ? path : path + '.' + extension;
}

}  // namespace

bool ExecuteFilteredSaveDialog(QWidget* parent, FilteredSaveRequest& Request)
{
    const QList<FilterEntry> entries = FilterEntries(Request.Filter);
    // When set, the hook's answer takes the place of the dialog, and an empty answer counts as a
    // cancel.
    if (hook()) {
        const std::optional<FilteredSaveAnswer> answer = hook()(Request);
        if (!answer)
            return false;
        Request.FilterIndex = answer->FilterIndex;
        Request.FileName = WithExtension(answer->FileName, entries, answer->FilterIndex, Request.DefaultExt);
        return true;
    }
    const QStringList filters = QtNameFilters(Request.Filter);
    QFileDialog dialog(parent, Request.Title, QDir(DialogStartFolder(Request.InitialDir)).filePath(Request.FileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (Request.FilterIndex >= 1 && Request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[Request.FilterIndex - 1]);
    // The overwrite question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // indexOf gives -1 for a filter not in the list, which stores index 0 and so falls back to
    // DefaultExt.
    Request.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    Request.FileName = WithExtension(dialog.selectedFiles().first(), entries, Request.FilterIndex, Request.DefaultExt);
    return true;
}

FilteredSaveHook SetFilteredSaveHook(FilteredSaveHook next)
{
    FilteredSaveHook previous = hook();
    hook() = std::move(next);
    return previous;
}
