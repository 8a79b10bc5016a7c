/*
 * Shows a PlayList in a table and turns the user's clicks, drags and header clicks into edits of
 * that list. Each change goes to list_ first, then refreshGrid rebuilds every cell from it.
 * showPlayInfo then asks for the selected row's play to be opened, through the shared program
 * state and the wantedPlayChanged signal. eventFilter takes over mouse input on the grid's
 * viewport: it selects on press, scrolls near the edges while dragging and moves the row on
 * release. State().playList's changed flag and file name record whether the list needs saving and
 * where it goes.
 */
#include "editor/play_list_tab.h"

#include "data/folders.h"
#include "data/play_store.h"
#include "data/name_helpers.h"
#include "data/program_state.h"
#include "data/play_list_file.h"
#include "data/program_state.h"
#include "editor/loaded_play.h"
#include "editor/loading_form.h"
#include "editor/save_target.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 4;
constexpr int RowHeight = 18;
constexpr int NumberColumnWidth = 84;
constexpr int TitleLength = 128;
// Distances from the grid's top and bottom edges that scroll it while a row is dragged.
constexpr int ScrollUpZone = 16;
constexpr int ScrollDownZone = 8;
const QString AddedNotice = QStringLiteral("Added to play list");
const QString SaveFolderKey = QStringLiteral("Savelist");

// Draws the numbers right-aligned, 10 pixels from the cell's right edge (at least 2 from its
// left), 2 pixels below its top.
class NumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The item is drawn with its text cleared, so the background and selection come from the
        // style and the number is drawn only once, by hand.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        const QWidget* view = option.widget;
        (view ? view->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
        const int width = option.fontMetrics.horizontalAdvance(text);
        // With a cell 84 wide and text 20 wide, x = 84 - 20 - 10 = 54. Text 80 wide gives -6,
        // which is raised to 2.
        const int x = std::max(option.rect.width() - width - NumberMargin, MinimumIndent);
        painter->save();
        // Selected rows take the highlighted text colour so the number stays readable on the
        // selection.
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
        painter->drawText(option.rect.left() + x, option.rect.top() + TopMargin + option.fontMetrics.ascent(), text);
        painter->restore();
    }

private:
    static constexpr int NumberMargin = 10;
    static constexpr int MinimumIndent = 2;
    static constexpr int TopMargin = 2;
};

// The three key parts are compared exactly, letter case included.
bool sameKey(const PlayKey& play, const QString& Playtype, const QString& Category, const QString& Drillname)
{
    return play.Playtype == Playtype && play.Category == Category && play.Drillname == Drillname;
}

} // namespace

PlayListTab::PlayListTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    titleEdit = new QLineEdit(list_.title, this);
    titleEdit->setMaxLength(TitleLength);
    titleEdit->setToolTip("Play list title");
    // The grid starts with one row, the same empty row refreshGrid shows for an empty list.
    grid = new QTableWidget(1, ColumnCount, this);
    grid->setHorizontalHeaderLabels({"Number", "Type", "Category", "Name"});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell is edited in place; cells change only through refreshGrid.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->horizontalHeader()->setSectionsClickable(true);
    // The filter sits on the viewport, so eventFilter gets the mouse and resize events of the cell
    // area, in viewport coordinates.
    grid->viewport()->installEventFilter(this);
    grid->setItemDelegateForColumn(NumberColumn, new NumberDelegate(grid));
    clearListButton = new QPushButton("Clear List", this);
    deleteButton = new QPushButton("Delete", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clearListButton);
    buttons->addWidget(deleteButton);
    layout->addWidget(titleEdit);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    // textEdited fires only on the user's typing, not on the setText in refreshGrid, so a refresh
    // does not write the title back.
    connect(titleEdit, &QLineEdit::textEdited, this, [this](const QString& text) { list_.title = text; });
    connect(clearListButton, &QPushButton::clicked, this, &PlayListTab::clearList);
    connect(deleteButton, &QPushButton::clicked, this, &PlayListTab::onDeleteClicked);
    // A click on the Number header does nothing; the other headers sort the list.
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column != NumberColumn)
            SortGrid(column);
    });
    refreshGrid();
}

void PlayListTab::setColumnWidths()
{
    grid->setColumnWidth(NumberColumn, NumberColumnWidth);
    // A viewport 400 wide gives (400 - 84) / 3 = 105 per name column. One 150 wide gives 22, which
    // is raised to 40.
    const int rest = (grid->viewport()->width() - NumberColumnWidth) / 3;
    for (int column = TypeColumn; column <= NameColumn; ++column)
        grid->setColumnWidth(column, std::max(rest, 40));
}

// Shows the list: one row per play, or one empty row when it holds none.
void PlayListTab::refreshGrid()
{
    titleEdit->setText(list_.title);
    // The grid keeps at least one row. Row 0 first gets blank items, which the loop below replaces
    // when the list holds plays.
    grid->setRowCount(std::max(list_.count(), 1));
    for (int column = 0; column < ColumnCount; ++column)
        grid->setItem(0, column, new QTableWidgetItem);
    for (int row = 0; row < list_.count(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            grid->setItem(row, column, new QTableWidgetItem(PlayListCell(list_.rows()[row], row, column)));
        }
    }
    // The grid's selection is made to mirror list_.selected(); a negative value leaves no row
    // selected.
    grid->clearSelection();
    if (list_.selected() >= 0) {
        // NoUpdate moves the current cell without touching the selection; selectRow then selects
        // the whole row.
        grid->setCurrentCell(list_.selected(), 0, QItemSelectionModel::NoUpdate);
        grid->selectRow(list_.selected());
    }
    setColumnWidths();
}

void PlayListTab::selectedFromGrid()
{
    const int row = grid->currentRow();
    // currentRow is -1 when the grid has no current cell.
    list_.select(row);
}

void PlayListTab::showList(const QString& title, const QList<PlayKey>& rows)
{
    list_.title = title;
    list_.setRows(rows);
    refreshGrid();
    showPlayInfo();
}

void PlayListTab::AddToGrid(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    list_.add({Playtype, Category, Drillname});
    refreshGrid();
    showPlayInfo();
}

void PlayListTab::addPlay(const PlayKey& shown)
{
    // A play already listed is refused with a message, and nothing changes.
    if (list_.hasRow(shown)) {
        MessageDlg("Play is already in the play list", MsgDlgType::Information, mbOK);
        return;
    }
    AddToGrid(shown.Playtype, shown.Category, shown.Drillname);
    if (ShowNotice)
        ShowNotice("Play: " + shown.Drillname, AddedNotice);
    State().playList.changed = true;
}

void PlayListTab::addCategory(const QString& Playtype, const QString& Category,
                                               const QStringList& names)
{
    // Each duplicate name gets its own message. The notice and the changed flag follow only when
    // at least one play was added. Each added play refreshes the grid and opens its play in turn.
    bool added = false;
    for (const QString& name : names) {
        if (list_.hasRow({Playtype, Category, name})) {
            MessageDlg("The play " + name + " is already in the play list", MsgDlgType::Information, mbOK);
            continue;
        }
        AddToGrid(Playtype, Category, name);
        added = true;
    }
    if (!added)
        return;
    if (ShowNotice)
        ShowNotice("Category: " + Category, AddedNotice);
    State().playList.changed = true;
}

void PlayListTab::clearList()
{
    // Clearing an empty list does nothing; a false answer from AskToSaveChanges stops the clear
    // with the list untouched.
    if (!list_.holdsPlays() || !AskToSaveChanges())
        return;
    list_.clear();
    refreshGrid();
    // After clearing, the list has no file and no changes, so the next save asks for a file name.
    State().playList.changed = false;
    State().playList.file.clear();
}

bool PlayListTab::AskToSaveChanges()
{
    const int answer = MessageDlg("The play list \"" + list_.title + "\" has been modified" + "\r" +
                                      "Do you want to save your changes?",
                                  MsgDlgType::Information, mbYesNoCancel);
    // Cancel stops the caller, No lets it go on without saving, and Yes saves.
    if (answer == mrCancel)
        return false;
    if (answer != mrYes)
        return true;
    if (State().playList.file.isEmpty())
        return SaveListCommand() && !State().playList.file.isEmpty();
    try {
        SaveLstFile(State().playList.file);
        return true;
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

void PlayListTab::onDeleteClicked()
{
    // The list's selection is taken from the grid first, so the row deleted is the one
    // highlighted.
    selectedFromGrid();
    if (list_.selected() < 0)
        return;
    list_.removeAt(list_.selected());
    refreshGrid();
    showPlayInfo();
    // The list counts as changed while plays remain; deleting the last one leaves nothing to save.
    State().playList.changed = list_.holdsPlays();
}

void PlayListTab::RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    // The grid is rebuilt only when a row was removed; the changed flag is set from the remaining
    // plays in either case.
    if (list_.removePlay({Playtype, Category, Drillname})) {
        refreshGrid();
        showPlayInfo();
    }
    State().playList.changed = list_.holdsPlays();
}

void PlayListTab::RenameQuickList(const QString& OldPlaytype, const QString& OldCategory,
                                   const QString& OldDrillname, const QString& NewPlaytype,
                                   const QString& NewCategory, const QString& NewDrillname)
{
    list_.renamePlay({OldPlaytype, OldCategory, OldDrillname}, {NewPlaytype, NewCategory, NewDrillname});
    refreshGrid();
    showPlayInfo();
    State().playList.changed = true;
}

void PlayListTab::showPlayInfo()
{
    // Nothing is opened unless both playList flags are set.
    if (!State().playList.showPlay || !State().playList.ready)
        return;
    const PlayKey* row = list_.selectedPlay();
    // A play that could not be stored stays loaded, so that nothing of it is lost.
    if (!row || !StoreLoadedPlay())
        return;
    const PlayKey& loaded = State().selection.loaded;
    // The wanted play is set before the checks below, so it is set even when nothing new is
    // opened.
    State().selection.wanted = *row;
    // Rows with a blank category or name, and the play already loaded, are not reopened.
    if (row->Category.trimmed().isEmpty() || row->Drillname.trimmed().isEmpty() ||
        sameKey(*row, loaded.Playtype, loaded.Category, loaded.Drillname))
        return;
    if (ReleaseTools)
        ReleaseTools();
    openWantedPlay();
}

void PlayListTab::openWantedPlay()
{
    // Both state changes come before the signal, so its receivers find the wanted play marked for
    // opening.
    State().selection.selectWanted = true;
    State().selection.forgetLoadedPlay();
    emit wantedPlayChanged();
}

void PlayListTab::SortGrid(int Column)
{
    list_.sortBy(Column);
    refreshGrid();
}

void PlayListTab::DropOnRow(int target)
{
    selectedFromGrid();
    if (!list_.holdsPlays())
        return;
    // A drop below the last row, where rowAt gives -1, moves the row to the end: with 5 rows the
    // target becomes 4.
    if (target < 0 || target >= list_.count())
        target = list_.count() - 1;
    // Dropping a row on itself changes nothing, but its play is still opened below.
    if (list_.selected() >= 0 && target != list_.selected()) {
        list_.move(list_.selected(), target);
        State().playList.changed = true;
        refreshGrid();
    }
    showPlayInfo();
}

bool PlayListTab::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects go to the base class.
    if (watched != grid->viewport())
        return QWidget::eventFilter(watched, event);
    // The name columns share the grid's width as it is on screen.
    if (event->type() == QEvent::Resize) {
        setColumnWidths();
        // Returning false lets the viewport handle its own resize as well.
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const int y = int(static_cast<QMouseEvent*>(event)->position().y());
    switch (type) {
    // A press on a row selects it and starts a drag. A press below the rows is swallowed too, so
    // the table's own selection handling never runs.
    case QEvent::MouseButtonPress: {
        const int row = grid->rowAt(y);
        if (row >= 0) {
            grid->setCurrentCell(row, 0);
            grid->selectRow(row);
            dragging_ = true;
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        QScrollBar* bar = grid->verticalScrollBar();
        // Each mouse move inside a zone scrolls one step: within 16 pixels of the top, or, in a
        // viewport 300 high, below y = 292.
        if (y < ScrollUpZone && bar->value() > bar->minimum())
            bar->setValue(bar->value() - 1);
        else if (y > grid->viewport()->height() - ScrollDownZone && bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        return true;
    }
    // Release ends the drag and drops on the row under the pointer.
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        DropOnRow(grid->rowAt(y));
        return true;
    default:
        return false;
    }
}

void PlayListTab::SaveLstFile(const QString& FileName)
{
    // Setting the wanted play to the loaded one makes openWantedPlay reopen the play shown before
    // the save.
    State().selection.wanted = State().selection.loaded;
    // A short list is written straight away, without touching the plays.
    if (!IsCompleteListName(FileName)) {
        WritePlayListFile(FileName, list_);
        State().playList.file = FileName;
        return;
    }
    // When the loaded play cannot be stored, the method returns without writing.
    if (!StoreLoadedPlay())
        return;
    // Writing the plays loads each of them: the play shown before is loaded again afterwards,
    // also when the writing failed.
    struct ReloadShownPlay {
        PlayListTab& tab;
        ~ReloadShownPlay() { tab.openWantedPlay(); }
    } reload{*this};
    WritePlayListFile(FileName, list_);
    // The file name is recorded only after the write returned.
    State().playList.file = FileName;
}

bool PlayListTab::SaveListCommand()
{
    // The cleaned list title is offered as the file name, in the folder remembered under
    // "Savelist".
    const QString file =
        AskSaveFileName(this, {"Save play list", RememberedFolder(SaveFolderKey), CleanName(list_.title),
                               "Dadariru Marvolen Short List(*.lst)|*.lst|Dadariru Marvolen Complete list(*.clt)|*.clt",
                               "lst"});
    // An empty name means the user cancelled.
    if (file.isEmpty())
        return false;
    // The folder is remembered even if the write then fails.
    RememberFolder(SaveFolderKey, file);
    try {
        SaveLstFile(file);
        return true;
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

void PlayListTab::LoadLastList()
{
    const QString file = State().folders.playRoot + LastListFileName;
    if (!QFileInfo::exists(file))
        return;
    LoadingForm reader(this);
    // The route is built on the reader and this tab before the file is read; both end when the
    // method returns.
    const PlayListRoute route(reader, *this);
    reader.CLTFileTest(file);
    State().playList.changed = true;
}

void PlayListTab::SaveLastList()
{
    const QString file = State().folders.playRoot + LastListFileName;
    // An empty list deletes the file, so the next start finds no list to read.
    if (!list_.holdsPlays()) {
        QFile::remove(file);
        return;
    }
    // Errors of this write are not caught here and reach the caller.
    WritePlayListFile(file, list_);
}
