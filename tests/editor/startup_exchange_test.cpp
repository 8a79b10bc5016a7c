// The start-up's use of the exchange files: the sample plays, the backup reminder and the last
// play list.
#include "data/settings_store.h"
#include "editor/backup_window.h"
#include "editor/loading_form.h"
#include "editor/play_list_tab.h"
#include "built_in_graphics.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QFileInfo>
#include <QTableWidget>

namespace {
const QString SampleQuestion = "Do you want to load the sample plays?";

// The start-up offers the sample plays only with an import window to load them.
void handLoadingForm(MainWindow& form, LoadingForm& loading)
{
    OpenedWindows windows;
    windows.loadingForm = &loading;
    form.setWindows(windows);
}
} // namespace

TEST_F(MainWindowFixture, AFirstStartOffersTheSamplePlaysFromTheProgramFolderAndShowsOne)
{
    ASSERT_TRUE(QFile::copy(FixturePath("../../samples/initbplays.bak"), folders_.program + "initbplays.bak"));
    LoadingForm loading(form_.get());
    handLoadingForm(*form_, loading);
    messages_.answerNext(mrYes);
    startUp();

    ASSERT_FALSE(messages_.texts().isEmpty());
    EXPECT_EQ(messages_.texts().first(), SampleQuestion);
    EXPECT_GT(form_->typeBox->count(), 0);
    EXPECT_FALSE(State().selection.loaded.Drillname.isEmpty());
    EXPECT_TRUE(form_->playOpen());
    EXPECT_GT(SequenceCount(), 1);
}

TEST_F(MainWindowFixture, TheSamplePlaysAreNotLookedForInTheCurrentFolder)
{
    // The empty collection asks for a first play, on one of the installed field layouts.
    const BuiltInGraphics graphics;
    const QString current = MakeTestDir("current");
    ASSERT_TRUE(QFile::copy(FixturePath("../../samples/initbplays.bak"), current + "/initbplays.bak"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(current);
    LoadingForm loading(form_.get());
    handLoadingForm(*form_, loading);
    startUp();
    QDir::setCurrent(before);
    EXPECT_FALSE(messages_.texts().contains(SampleQuestion));
}

TEST_F(MainWindowFixture, AnsweringNoImportsNothingAndAStoreWithPlaysIsNotAskedAfterTheFirstStarts)
{
    const BuiltInGraphics graphics;
    ASSERT_TRUE(QFile::copy(FixturePath("../../samples/initbplays.bak"), folders_.program + "initbplays.bak"));
    LoadingForm loading(form_.get());
    handLoadingForm(*form_, loading);
    messages_.answerNext(mrNo);
    startUp();
    EXPECT_TRUE(messages_.texts().contains(SampleQuestion));
    // Nothing imported: the only play is the first one the empty collection asked for.
    EXPECT_EQ(form_->typeBox->count(), 1);
    EXPECT_EQ(State().selection.loaded.Drillname, "First");
}

TEST_F(MainWindowFixture, TheTwentyFifthStartRemindsOfTheBackupAndTheShownPlayIsReadFromItsFile)
{
    writePlay("Play", "Zone", "First", plainSequences(3));
    // Twenty-four earlier starts are in the settings file already; this start is the 25th.
    form_->FormActivate();
    WriteParam("Counter", QString(), true, 24);
    WriteParam("Backup", QString(), true, 0);
    Store().SaveParamDataset();
    restart();

    BackupWindow backup(form_.get());
    OpenedWindows windows;
    windows.backupWindow = &backup;
    form_->setWindows(windows);
    bool shown = false;
    answerModal<BackupWindow>([&](BackupWindow* window) {
        shown = window == &backup;
        // A backup that stopped halfway leaves another play in the tables under the name of
        // the play it meant to finish with.
        ClearSequencesAndParts();
        AddSequence(1, 1, false);
        state_.selection.loaded.Playtype = "Play";
        state_.selection.loaded.Category = "Zone";
        state_.selection.loaded.Drillname = "First";
        backup.reject();
    });
    startUp();
    EXPECT_EQ(form_->StartCount(), 25);
    EXPECT_TRUE(shown);
    EXPECT_EQ(state_.selection.loaded.Drillname, "First");
    EXPECT_EQ(SequenceCount(), 3);
}

TEST_F(MainWindowFixture, ClosingWritesTheLastPlayListAndTheNextStartReadsIt)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    startUp();
    form_->playListTab->addPlay({"Play", "Zone", "Second"});
    form_->close();
    const QString list = root_ + LastListFileName;
    ASSERT_TRUE(QFileInfo::exists(list));
    EXPECT_TRUE(readBytes(list).contains("Second"));

    restart();
    startUp();
    EXPECT_TRUE(form_->playListTab->Rows().hasRow({"Play", "Zone", "Second"}));
    EXPECT_EQ(form_->playListTab->Rows().count(), 1);
    // "&New List..." on the Play List tab empties the list (its changes are not kept: No).
    form_->pages->setCurrentWidget(form_->playListPage);
    messages_.answerNext(mrNo);
    form_->newAction->trigger();
    EXPECT_EQ(form_->playListTab->Rows().count(), 0);
    form_->close();
    EXPECT_FALSE(QFileInfo::exists(list));
}
