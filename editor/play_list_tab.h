#pragma once
// The Play List tab of the main window: the list's title, its grid (number, play type, category,
// name) and the buttons "Clear List" and "Delete". Rows are dragged to another place, sorted by
// a click on a column header, and a click on a row opens its play. The list itself lives in a
// PlayList; this widget shows it and forwards the user's actions.
#include "data/play_list.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The file the list is kept in between runs, in the play root.
inline const QString LastListFileName = QStringLiteral("lastlst.lst");

class PlayListTab : public QWidget {
    Q_OBJECT
public:
    explicit PlayListTab(QWidget* parent = nullptr);

    QLineEdit* titleEdit = nullptr;
    QTableWidget* grid = nullptr;
    QPushButton* clearListButton = nullptr;
    QPushButton* deleteButton = nullptr; // "Delete"

    // What the tab asks of the main window: releasing the drawing tools before another play is
    // opened, and the notice window after plays were added.
    std::function<void()> ReleaseTools;
    std::function<void(const QString& line1, const QString& line2)> ShowNotice;

    PlayList& Rows() { return list_; }
    // Shows a list just read in place of the current one and opens its selected row's play.
    void showList(const QString& title, const QList<PlayKey>& rows);

    // Appends a row and selects it, then opens its play.
    void AddToGrid(const QString& Playtype, const QString& Category, const QString& Drillname);
    // "Add Play to Play List" for the play shown in the boxes.
    void addPlay(const PlayKey& shown);
    // "Add Category to Play List": the plays of the name box, in its order.
    void addCategory(const QString& Playtype, const QString& Category, const QStringList& names);
    // "Clear Play List", "Clear List" and "New List...".
    void clearList();
    // Asks whether to save the list's changes ("The play list ... has been modified") and saves
    // it on Yes; false when the command that asked must stop (Cancel, or the save did not happen).
    bool AskToSaveChanges();
    // "Delete": removes the selected row.
    void onDeleteClicked();
    // Removes or renames every row of a play (a play deleted, missing, or renamed).
    void RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname);
    void RenameQuickList(const QString& OldPlaytype, const QString& OldCategory, const QString& OldDrillname,
                         const QString& NewPlaytype, const QString& NewCategory, const QString& NewDrillname);
    // Opens the play of the selected row.
    void showPlayInfo();
    // Sorts the rows by the type (1), category (2) or name (3) column.
    void SortGrid(int Column);
    // Moves the selected row to the target row (a drop on the grid) and opens its play.
    void DropOnRow(int target);

    // Writes the list to the file (a complete list for ".clt"); the loaded play is stored first
    // and shown again afterwards. Errors are raised (IoError naming the file).
    void SaveLstFile(const QString& FileName);
    // The Save command on the Play List tab: asks for the file and writes the list; false when
    // the user cancelled or the file could not be written (which is shown).
    bool SaveListCommand();

    // Start-up: reads "lastlst.lst" from the play root when it is there.
    void LoadLastList();
    // Shut-down: writes the list to "lastlst.lst", or deletes that file when the list is empty.
    void SaveLastList();

signals:
    // The wanted play was set and the shown one forgotten: the boxes are to be refilled, which
    // opens the wanted play.
    void wantedPlayChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshGrid();
    void selectedFromGrid();
    void setColumnWidths();
    // Asks for the wanted play to be opened at the next refill of the boxes.
    void openWantedPlay();

    PlayList list_;
    bool dragging_ = false;
};
