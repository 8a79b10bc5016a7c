#pragma once
// A save dialog with a list of filters ("Name (*.ext)|*.ext|..."), a default
// extension that follows the chosen filter, and an initial folder. Tests replace the dialog by
// a hook that answers at once.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct FilteredSaveRequest {
    QString Title;
    QString Filter;        // pairs of caption and pattern separated by '|'
    int FilterIndex = 1;   // 1-based, as chosen when the dialog closed
    QString DefaultExt;    // without the dot
    QString InitialDir;
    QString FileName;      // proposed name in, chosen path out
};

// Shows the dialog; true with FileName (extension added when it has none) and FilterIndex
// set when the user chose a file, false when the dialog was cancelled.
bool ExecuteFilteredSaveDialog(QWidget* parent, FilteredSaveRequest& Request);

// Test seam: while a hook is set, no dialog shows; the hook gets the request and answers the
// chosen path and filter index, or nothing for a cancelled dialog.
struct FilteredSaveAnswer {
    QString FileName;
    int FilterIndex = 1;
};
using FilteredSaveHook = std::function<std::optional<FilteredSaveAnswer>(const FilteredSaveRequest&)>;
FilteredSaveHook SetFilteredSaveHook(FilteredSaveHook hook);
