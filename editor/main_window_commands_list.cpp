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
    explicit MainWindowOpenHost(MainWindow& form) : form_(form) {}
    OpenTab ActiveTab() override
    {
        QWidget* tab = form_.PageControl1->currentWidget();
        return tab == form_.TabSheet2 ? OpenTab::EditDrawing
               : tab == form_.TabSheet3 ? OpenTab::EditText
               : tab == form_.TabSheet6 ? OpenTab::PlayList
                                        : OpenTab::Overview;
    }
    void StoreEditedText() override { form_.Updatetext(); }
    void ReleaseTools() override
    {
        form_.buttonsup();
        form_.SpeedButtonDrawClick();
    }
    PlayKey ShownPlay() override
    {
        return {form_.ComboBox3->currentText(), form_.ComboBox1->currentText(), form_.ComboBox2->currentText()};
    }
    RichTextEdit* SequenceTextEditor() override { return form_.RichEdit2; }
    PlayListTab* playListTab() override { return form_.playListTab; }
    void OpenWantedPlay() override { form_.typebox(); }

private:
    MainWindow& form_;
};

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
    connect(AddPlayToList1, &QAction::triggered, this, [this] {
        if (requirePlay())
            playListTab->Add1Click({ComboBox3->currentText(), ComboBox1->currentText(), ComboBox2->currentText()});
    });
    connect(AddCategoryToList1, &QAction::triggered, this, [this] {
        if (requirePlay())
            playListTab->AddCategorytoPlayList2Click(ComboBox3->currentText(), ComboBox1->currentText(),
                                                      EntriesOf(ComboBox2));
    });
    connect(ClearPlayList1, &QAction::triggered, playListTab, &PlayListTab::Clear1Click);
    connect(OpenList1, &QAction::triggered, this, [this] { openFiles(); });
    connect(SaveList1, &QAction::triggered, playListTab, &PlayListTab::SaveListCommand);
    connect(PrintList1, &QAction::triggered, this, &MainWindow::PrintList1Click);
    connect(Quicklist2, &QAction::triggered, this, &MainWindow::Quicklist2Click);
}

void MainWindow::openFiles()
{
    MainWindowOpenHost host(*this);
    Open1Click(this, host);
}

bool MainWindow::playListHasRows() const
{
    const QTableWidgetItem* type = playListTab->StringGrid1->item(0, 1);
    return type && !type->text().isEmpty();
}

void MainWindow::PrintList1Click()
{
    if (!thePrintQuickForm || !storePlay())
        return;
    handOver();
    releaseTools();
    freeSelected();
    thePrintQuickForm->Execute(PlayListRowsOf(playListTab->StringGrid1), playListTab->Edit4->text(), LogoPath());
    State().selection.modified = false;
    returnAndReload();
}

void MainWindow::Quicklist2Click()
{
    if (!theExportQuickListForm || !storePlay())
        return;
    handOver();
    releaseTools();
    theExportQuickListForm->Execute(PlayListRowsOf(playListTab->StringGrid1), playListTab->Edit4->text(), LogoPath());
    returnAndReload();
}
