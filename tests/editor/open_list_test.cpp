// Opening a play list from the File menu of the Play List tab: the list read by the loading
// window shows in the main window's own Play List tab.
#include "data/program_state.h"
#include "editor/file_dialogs.h"
#include "editor/loading_form.h"
#include "editor/play_list_tab.h"
#include "main_window_fixture.h"
#include "platform/text_file.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

TEST_F(MainWindowFixture, OpeningAPlayListOnThePlayListTabShowsItInTheTab)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    startUp();
    // The list file names Second before First, and the grid must keep that order rather than sort
    // it.
    const QString list = MakeTestDir("lists") + "/week.lst";
    WriteTextLines(list, {"Version  = Dadariru Marvolen 0.7", "Type     = Short", "List name= Week",
                          "Play\tZone\tSecond", "Play\tZone\tFirst", "Nr plays = 2"});

    LoadingForm loading(form_.get());
    OpenedWindows windows;
    windows.loadingForm = &loading;
    // The loading window reaches the main window only through setWindows.
    form_->setWindows(windows);
    form_->pages->setCurrentWidget(form_->playListPage);
    // The File menu sets what it shows when it is about to open, so this makes the list items
    // usable.
    emit form_->fileMenu->aboutToShow();
    ASSERT_TRUE(form_->openListAction->isVisible());
    ASSERT_TRUE(form_->openListAction->isEnabled());
    // The hook returns the list's path in place of a file dialog, and the previous hook is put
    // back right after.
    const FileDialogHook previous = SetFileDialogHook([&](const FileDialogRequest&) { return QStringList{list}; });
    form_->openListAction->trigger();
    SetFileDialogHook(previous);

    const PlayListTab& tab = *form_->playListTab;
    EXPECT_EQ(tab.titleEdit->text(), "Week");
    ASSERT_EQ(tab.grid->rowCount(), 2);
    // The rows keep the file's order, and the list's title comes from its List name line.
    EXPECT_EQ(tab.grid->item(0, NameColumn)->text(), "Second");
    EXPECT_EQ(tab.grid->item(1, NameColumn)->text(), "First");
    EXPECT_EQ(State().playList.file, list);
    EXPECT_TRUE(State().playList.showPlay);
}
