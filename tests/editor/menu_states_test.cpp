// The main window's menu items on each tab as the menus show them, each menu updated as it is
// about to open: a table of item x tab x state, with an empty and with a filled play list.
#include "main_window_fixture.h"

#include "data/settings_store.h"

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
        form_->pages->setCurrentWidget(tab);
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
        QWidget* tabs[] = {form_->overviewPage, form_->drawingPage, form_->textPage, form_->playListPage};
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
        {f.newAction, On, On, On, Off},
        {f.openAction, On, On, On, Hidden},
        {f.openListAction, Hidden, Hidden, Hidden, On},
        {f.saveAction, On, On, On, Hidden},
        {f.saveListAction, Hidden, Hidden, Hidden, Off},
        {f.exportMenu->menuAction(), On, On, On, Hidden},
        {f.exportListAction, Hidden, Hidden, Hidden, Off},
        {f.playInfoAction, On, On, On, Hidden},
        {f.copyPlayAction, On, On, On, Hidden},
        {f.deletePlayAction, On, On, On, Hidden},
        {f.renamePlayAction, On, On, On, Hidden},
        {f.printAction, On, On, On, Hidden},
        {f.printListAction, Hidden, Hidden, Hidden, Off},
        {f.backupMenu->menuAction(), On, On, On, Hidden},
        {f.exitAction, On, On, On, On},
        {f.editMenu->menuAction(), On, On, On, Hidden},
        // Nothing drawn yet: nothing to undo on the drawing; the text keeps its own undo.
        {f.undoAction, Hidden, Off, On, NotUsable},
        {f.redoAction, Hidden, Off, Hidden, NotUsable},
        {f.undoHistoryAction, Hidden, Off, Hidden, NotUsable},
        {f.cutAction, Hidden, Hidden, On, NotUsable},
        {f.copyAction, On, Hidden, On, NotUsable},
        {f.pasteAction, Hidden, Hidden, On, NotUsable},
        {f.copyImageAction, On, On, Hidden, NotUsable},
        {f.selectAllAction, Hidden, On, On, NotUsable},
        {f.flipAction, Hidden, On, Hidden, Hidden},
        {f.mirrorAction, Hidden, On, Hidden, Hidden},
        // The font is the sequence text's.
        {f.fontAction, Hidden, NotUsable, On, Hidden},
        {f.changeSymbolsAction, Hidden, On, Hidden, Hidden},
        {f.fieldColourAction, Hidden, On, Hidden, Hidden},
        {f.preferencesAction, On, On, On, On},
        {f.defaultColoursAction, On, On, On, Hidden},
        {f.addPlayToListAction, On, On, On, On},
        {f.addCategoryToListAction, On, On, On, On},
        {f.clearPlayListAction, Hidden, Hidden, Hidden, On},
        {f.animationAction, On, On, On, On},
        {f.helpTopicsAction, On, On, On, On},
        {f.tabHelpAction, On, On, On, On},
        {f.aboutAction, On, On, On, On},
    });
}

TEST_F(MenuStatesFixture, TheListsOwnItemsFollowItsRows)
{
    MainWindow& f = *form_;
    f.addPlayToListAction->trigger();
    messages_.texts(); // the "added" note
    checkTable({
        {f.newAction, On, On, On, On},
        {f.openListAction, Hidden, Hidden, Hidden, On},
        {f.saveListAction, Hidden, Hidden, Hidden, On},
        {f.exportListAction, Hidden, Hidden, Hidden, On},
        {f.printListAction, Hidden, Hidden, Hidden, On},
        {f.clearPlayListAction, Hidden, Hidden, Hidden, On},
    });
}

// A template play shown, with a mail server set: the template's new-play commands and the mail
// command belong to the play tabs.
class TemplateAndMailMenuStates : public MenuStatesFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writePlay("Template", "Base", "Attack", plainSequences(1));
        startUp();
        WriteParam("Yoursmt", "127.0.0.1", true, 0);
    }
};

TEST_F(TemplateAndMailMenuStates, TheTemplateAndMailCommandsAreOfferedOnThePlayTabsOnly)
{
    MainWindow& f = *form_;
    ASSERT_EQ(f.typeBox->currentText(), "Template");
    checkTable({
        {f.newFromTemplateAction, On, On, On, Hidden},
        {f.sendPlayAction, On, On, On, Hidden},
    });
    QWidget* tabs[] = {f.overviewPage, f.drawingPage, f.textPage, f.playListPage};
    for (QWidget* tab : tabs) {
        showTab(tab);
        EXPECT_EQ(f.newFromTemplateButton->isHidden(), tab == f.playListPage)
            << "the New Play button on tab " << f.pages->indexOf(tab);
    }
}

} // namespace
