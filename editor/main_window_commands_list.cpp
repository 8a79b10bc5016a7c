// The commands that reach the Play List tab: the List menu, and
// "&New List...", "&Open...", "&Save...", "&Print..." and "&Export..." while the tab shows.
#include "editor/main_window.h"

#include "data/logo_path.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "editor/open_command.h"
#include "editor/play_list_tab.h"
#include "output/export_quick_list_form.h"
#include "output/print_quick_form.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// What the Open command asks of the main window.
class MainWindowOpenHost : public OpenCommandHost {
public:
    // Holds only a reference to the window, so a host must not outlive it; openFiles builds one on
    // the stack for the length of a single RunOpenCommand call.
    explicit MainWindowOpenHost(MainWindow& form) : form_(form) {}
    OpenTab ActiveTab() override
    {
        QWidget* tab = form_.pages->currentWidget();
        // Compares the current page with the three known page widgets in turn; any other page,
        // whatever it is, reports as OpenTab::Overview.
        return tab == form_.drawingPage ? OpenTab::EditDrawing
               : tab == form_.textPage ? OpenTab::EditText
               : tab == form_.playListPage ? OpenTab::PlayList
                                        : OpenTab::Overview;
    }
    void StoreEditedText() override { form_.updateText(); }
    void ReleaseTools() override
    {
        // These are the same two steps as MainWindow::releaseTools, but without its check for an
        // Editor, so the host always runs both.
        form_.releaseToolButtons();
        form_.onToolClicked();
    }
    PlayKey ShownPlay() override
    {
        // The key is read from the three boxes' texts, not from State().selection.loaded; an empty
        // box gives an empty part of the key.
        return {form_.typeBox->currentText(), form_.categoryBox->currentText(), form_.nameBox->currentText()};
    }
    RichTextEdit* SequenceTextEditor() override { return form_.sequenceTextEdit; }
    PlayListTab* playListTab() override { return form_.playListTab; }
    // Opening the wanted play means refilling the boxes from the type box down; chooseEntry picks
    // the wanted entries while selectWanted is set.
    void OpenWantedPlay() override { form_.fillTypeBox(); }
    LoadingForm& loadingForm() override { return form_.loadingForm(); }

private:
    MainWindow& form_;
};

// Copies every entry text of the box in box order; an empty box gives an empty list.
QStringList EntriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

} // namespace

void MainWindow::connectPlayListCommands()
{
    connect(addPlayToListAction, &QAction::triggered, this, [this] {
        // Both list commands act only when requirePlay() returns true, and both take the play key
        // from the boxes' current texts.
        if (requirePlay())
            playListTab->addPlay({typeBox->currentText(), categoryBox->currentText(), nameBox->currentText()});
    });
    connect(addCategoryToListAction, &QAction::triggered, this, [this] {
        // The whole category is added by passing every name in the name box, which fillNameBox
        // fills with the plays of the shown type and category.
        if (requirePlay())
            playListTab->addCategory(typeBox->currentText(), categoryBox->currentText(), EntriesOf(nameBox));
    });
    connect(clearPlayListAction, &QAction::triggered, playListTab, &PlayListTab::clearList);
    // The list's Open item shares openFiles with the File menu's Open; the Open command asks the
    // host which tab shows through ActiveTab.
    connect(openListAction, &QAction::triggered, this, [this] { openFiles(); });
    connect(saveListAction, &QAction::triggered, playListTab, &PlayListTab::SaveListCommand);
    connect(printListAction, &QAction::triggered, this, &MainWindow::onPrintListClicked);
    connect(exportListAction, &QAction::triggered, this, &MainWindow::onExportListClicked);
}

void MainWindow::openFiles()
{
    MainWindowOpenHost host(*this);
    RunOpenCommand(this, host);
}

bool MainWindow::playListHasRows() const
{
    // Only the first row is tested: the list counts as having rows when column 1 of row 0 has
    // non-empty text, and a missing item, as in an empty grid, gives false.
    const QTableWidgetItem* type = playListTab->grid->item(0, 1);
    return type && !type->text().isEmpty();
}

void MainWindow::onPrintListClicked()
{
    // Nothing happens when the print window was not created or storePlay() returns false.
    if (!windows_.printQuickForm || !storePlay())
        return;
    handOver();
    releaseTools();
    freeSelected();
    // The form gets the rows read from the grid at the time of the click, the title line's text
    // and the logo path.
    windows_.printQuickForm->Execute(PlayListRowsOf(playListTab->grid), playListTab->titleEdit->text(), LogoPath());
    // The modified flag is cleared once the print form returns; the export command below leaves it
    // as it was and also skips freeSelected().
    State().selection.modified = false;
    returnAndReload();
}

void MainWindow::onExportListClicked()
{
    if (!windows_.exportQuickListForm || !storePlay())
        return;
    handOver();
    releaseTools();
    windows_.exportQuickListForm->Execute(PlayListRowsOf(playListTab->grid), playListTab->titleEdit->text(), LogoPath());
    returnAndReload();
}
