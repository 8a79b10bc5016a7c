// The main window's menu items on each tab as the menus show them, each menu updated as it is
// about to open: a table of item x tab x state, with an empty and with a filled play list.
#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// Shown and enabled, shown and disabled, hidden, or not usable (hidden or disabled).
enum State { On, Off, Hidden, NotUsable };

const char* Name(State s)
{
    switch (s) {
    case On: return "enabled";
    case Off: return "disabled";
    case Hidden: return "hidden";
    case NotUsable: return "hidden or disabled";
    }
    return "?";
}

class MenuStatesFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writePlay("Play", "Zone", "Run", plainSequences(2));
        startUp();
    }

    // Shows the tab and opens every menu of the menu bar and its submenus, as the coach does.
    void showTab(QWidget* tab)
    {
        form_->PageControl1->setCurrentWidget(tab);
        for (QAction* top : form_->menuBar()->actions()) {
            if (QMenu* menu = top->menu())
                openMenu(menu);
        }
    }

    static void openMenu(QMenu* menu)
    {
        emit menu->aboutToShow();
        for (QAction* item : menu->actions()) {
            if (item->menu())
                openMenu(item->menu());
        }
    }

    static State stateOf(const QAction* item)
    {
        if (!item->isVisible())
            return Hidden;
        return item->isEnabled() ? On : Off;
    }

    struct Row {
        QAction* item;
        State overview, drawing, text, list;
    };

    void checkTable(const QList<Row>& rows)
    {
        QWidget* tabs[] = {form_->TabSheet1, form_->TabSheet2, form_->TabSheet3, form_->TabSheet6};
        const char* tabNames[] = {"Overview", "Edit Drawing", "Edit Text", "Play List"};
        for (int t = 0; t < 4; ++t) {
            showTab(tabs[t]);
            for (const Row& row : rows) {
                const State want = t == 0 ? row.overview : t == 1 ? row.drawing : t == 2 ? row.text : row.list;
                const State got = stateOf(row.item);
                const bool ok = want == NotUsable ? got != On : got == want;
                EXPECT_TRUE(ok) << tabNames[t] << ": " << row.item->text().toStdString() << " is " << Name(got)
                                << ", expected " << Name(want);
            }
        }
    }
};

TEST_F(MenuStatesFixture, EveryItemOnEveryTabWithAnEmptyPlayList)
{
    MainWindow& f = *form_;
    // On the Play List tab the File menu's play items give way to the list's own.
    checkTable({
        {f.New1, On, On, On, Off},
        {f.Open1, On, On, On, Hidden},
        {f.OpenList1, Hidden, Hidden, Hidden, On},
        {f.Save1, On, On, On, Hidden},
        {f.SaveList1, Hidden, Hidden, Hidden, Off},
        {f.ExportMenu->menuAction(), On, On, On, Hidden},
        {f.Quicklist2, Hidden, Hidden, Hidden, Off},
        {f.PlayInfo1, On, On, On, Hidden},
        {f.CopyPlay1, On, On, On, Hidden},
        {f.DeletePlay1, On, On, On, Hidden},
        {f.RenamePlay1, On, On, On, Hidden},
        {f.Print1, On, On, On, Hidden},
        {f.PrintList1, Hidden, Hidden, Hidden, Off},
        {f.BackupMenu->menuAction(), On, On, On, Hidden},
        {f.Exit1, On, On, On, On},
        {f.Edit1->menuAction(), On, On, On, Hidden},
        // Nothing drawn yet: nothing to undo on the drawing; the text keeps its own undo.
        {f.Undo1, Hidden, Off, On, NotUsable},
        {f.Redo1, Hidden, Off, Hidden, NotUsable},
        {f.UndoHistory1, Hidden, Off, Hidden, NotUsable},
        {f.Cut1, Hidden, Hidden, On, NotUsable},
        {f.Copy1, On, Hidden, On, NotUsable},
        {f.Paste1, Hidden, Hidden, On, NotUsable},
        {f.CopyImage1, On, On, Hidden, NotUsable},
        {f.SelectAll1, Hidden, On, On, NotUsable},
        {f.Flip1, Hidden, On, Hidden, Hidden},
        {f.Mirror1, Hidden, On, Hidden, Hidden},
        // The font is the sequence text's.
        {f.Font1, Hidden, NotUsable, On, Hidden},
        {f.ChangeSymbols1, Hidden, On, Hidden, Hidden},
        {f.FieldColor1, Hidden, On, Hidden, Hidden},
        {f.Preferences1, On, On, On, On},
        {f.Colors1, On, On, On, Hidden},
        {f.AddPlayToList1, On, On, On, On},
        {f.AddCategoryToList1, On, On, On, On},
        {f.ClearPlayList1, Hidden, Hidden, Hidden, On},
        {f.LinearAnimation1, On, On, On, On},
        {f.HelpTopics1, On, On, On, On},
        {f.Contents1, On, On, On, On},
        {f.About1, On, On, On, On},
    });
}

TEST_F(MenuStatesFixture, TheListsOwnItemsFollowItsRows)
{
    MainWindow& f = *form_;
    f.AddPlayToList1->trigger();
    messages_.texts(); // the "added" note
    checkTable({
        {f.New1, On, On, On, On},
        {f.OpenList1, Hidden, Hidden, Hidden, On},
        {f.SaveList1, Hidden, Hidden, Hidden, On},
        {f.Quicklist2, Hidden, Hidden, Hidden, On},
        {f.PrintList1, Hidden, Hidden, Hidden, On},
        {f.ClearPlayList1, Hidden, Hidden, Hidden, On},
    });
}

} // namespace
