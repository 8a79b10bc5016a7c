/*
 * Tests for start-up and the main window as it is first built. A second guard on the program's
 * mutex name is refused with a message, and the first guard keeps the mutex. A fresh main window
 * starts on the Overview tab, has four tabs and keeps its edit actions hidden and disabled until
 * it is first activated. ProgramWindows builds each program window once, gives the main window as
 * parent to the dialogs checked here, and connects the store's signal to the main window. Every
 * one of those windows is gone once ProgramWindows leaves scope.
 */
#include "editor/application.h"
#include "drawing/render_state.h"
#include "animation/animation_window.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "data/play_datasets.h"
#include "editor/about_box.h"
#include "editor/info_notice.h"
#include "editor/main_window.h"
#include "editor/splash_form.h"
#include "editor/text_dialog.h"
#include "output/classic_print_form.h"
#include "test_support.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(ProgramEntry, SecondInstanceIsToldAndRefused)
{
    // The first guard must hold the mutex, or the refusal below would test nothing, so a failure
    // here ends the test.
    InstanceGuard first(ProgramMutexName);
    ASSERT_TRUE(AdmitSingleInstance(first));

    // Collects the message texts reported while it lives, so the refusal's wording can be compared
    // as a list.
    ScriptedMessages messages;
    InstanceGuard second(ProgramMutexName);
    EXPECT_FALSE(AdmitSingleInstance(second));
    EXPECT_EQ(messages.texts(), QStringList{"Dadariru Marvolen 010 is already running."});
    // Refusing the second guard must not release the mutex the first one holds.
    EXPECT_TRUE(first.acquired());
}

TEST(MainWindow, CreationPreparesCaptionTabsAndMenus)
{
    ProgramState state;
    MainWindow form;
    EXPECT_EQ(form.windowTitle(), "Dadariru Marvolen");
    // The start-up work is deferred until the first activation, which this test never triggers.
    EXPECT_TRUE(form.awaitsFirstActivation());
    ASSERT_EQ(form.pages->count(), 4);
    const QStringList tabs = {"Overview", "Edit Drawing", "Edit Text", "Play List"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.pages->tabText(i), tabs[i]);
    EXPECT_EQ(form.pages->currentWidget(), form.overviewPage);

    // These edit and options items start both hidden and disabled; each menu's update brings them
    // back on the tabs that use them.
    for (QAction* item : {form.pasteAction, form.cutAction, form.fontAction, form.changeSymbolsAction, form.fieldColourAction,
                          form.selectAllAction, form.undoAction, form.redoAction, form.undoHistoryAction, form.addFormationAction,
                          form.saveSelectionAsFormationAction}) {
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
        item->setVisible(true); // a hidden action never reads as enabled; show it to see its own state
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
    // Only the visibility of these three is checked; their enabled state is left to the menu
    // updates.
    for (QAction* item : {form.flipAction, form.mirrorAction, form.clearPlayListAction})
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
    // The separators of the Edit and Options menus are counted together; only their sum is fixed
    // here.
    EXPECT_EQ(form.editSeparators.size() + form.optionsSeparators.size(), 4);
    // The copy items, unlike the rest of Edit, start enabled.
    EXPECT_TRUE(form.copyAction->isEnabled());
    EXPECT_TRUE(form.copyImageAction->isEnabled());
    EXPECT_EQ(form.undoAction->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(form.exitAction->text(), "E&xit");
}

TEST(ProgramEntry, EveryWindowIsMadeOnceAndGoneWithTheProgram)
{
    // QPointer turns null when its object is deleted, so after the inner scope it shows whether
    // each window was destroyed.
    QList<QPointer<QObject>> made;
    {
        ProgramState state;
        PlayDatasets tables;
        PlayStore store;
        ProgramWindows windows;
        MainWindow* main = windows.mainWindow.get();
        EXPECT_EQ(windows.textDialog->parentWidget(), main);
        // The store's reports reach the main window.
        state.selection.selectWanted = true;
        // The signal is the only thing that can clear the flag here, so its being cleared proves
        // the store is connected to the main window.
        emit store.wantedPlayDropped();
        EXPECT_FALSE(State().selection.selectWanted);
        // The splash form is reached through the main window rather than through ProgramWindows.
        for (QObject* window : std::initializer_list<QObject*>{main, windows.aboutBox.get(), windows.infoNotice.get(),
                                                               main->splash(), windows.animationWindow.get(),
                                                               windows.classicPrintForm.get()}) {
            EXPECT_NE(window, nullptr);
            made.append(window);
        }
        EXPECT_EQ(windows.aboutBox->parentWidget(), main);
    }
    // All windows were made inside the closed scope, so each pointer must now be null.
    for (const QPointer<QObject>& window : made)
        EXPECT_TRUE(window.isNull());
}
