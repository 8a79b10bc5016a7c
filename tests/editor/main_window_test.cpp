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
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(ProgramEntry, SecondInstanceIsToldAndRefused)
{
    InstanceGuard first(ProgramMutexName);
    ASSERT_TRUE(AdmitSingleInstance(first));

    ScriptedMessages messages;
    InstanceGuard second(ProgramMutexName);
    EXPECT_FALSE(AdmitSingleInstance(second));
    EXPECT_EQ(messages.texts(), QStringList{"Dadariru Marvolen 010 is already running."});
    EXPECT_TRUE(first.acquired());
}

TEST(MainWindow, CreationPreparesCaptionTabsAndMenus)
{
    ProgramState state;
    MainWindow form;
    EXPECT_EQ(form.windowTitle(), "Dadariru Marvolen");
    EXPECT_TRUE(FirstActivation);
    ASSERT_EQ(form.PageControl1->count(), 4);
    const QStringList tabs = {"Overview", "Edit Drawing", "Edit Text", "Play List"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.PageControl1->tabText(i), tabs[i]);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);

    for (QAction* item : {form.Paste1, form.Cut1, form.Font1, form.ChangeSymbols1, form.FieldColor1,
                          form.SelectAll1, form.Undo1, form.Redo1, form.UndoHistory1, form.AddFormation1,
                          form.SaveSelectionAsFormation1}) {
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
        item->setVisible(true); // a hidden action never reads as enabled; show it to see its own state
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
    for (QAction* item : {form.Flip1, form.Mirror1, form.ClearPlayList1})
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
    EXPECT_EQ(form.EditSeparators.size() + form.OptionsSeparators.size(), 4);
    EXPECT_TRUE(form.Copy1->isEnabled());
    EXPECT_TRUE(form.CopyImage1->isEnabled());
    EXPECT_EQ(form.Undo1->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(form.Exit1->text(), "E&xit");
}

TEST(ProgramEntry, EveryWindowIsMadeOnceAndGoneWithTheProgram)
{
    {
        ProgramState state;
        PlayDatasets tables;
        PlayStore store;
        ProgramWindows windows;
        EXPECT_EQ(theMainWindow, windows.form1.get());
        EXPECT_EQ(theTextDialog->parentWidget(), theMainWindow);
        // The store's reports reach the main window.
        state.selection.selectWanted = true;
        emit store.wantedPlayDropped();
        EXPECT_FALSE(state.selection.selectWanted);
        for (const void* made : {static_cast<const void*>(theAboutBox), static_cast<const void*>(theInfoNotice),
                                 static_cast<const void*>(theSplashForm), static_cast<const void*>(theAnimationWindow),
                                 static_cast<const void*>(theClassicPrintForm)})
            EXPECT_NE(made, nullptr);
        EXPECT_EQ(theAboutBox->parentWidget(), theMainWindow);
    }
    EXPECT_EQ(theMainWindow, nullptr);
    EXPECT_EQ(theSplashForm, nullptr);
}
