// The main window over a real store: start-up, the boxes, the stepper, storing on switching,
// the shut-down writes.
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "animation/animation_window.h"
#include "drawing/render_state.h"
#include "editor/backup_window.h"
#include "editor/up_down_arrows.h"
#include "built_in_graphics.h"
#include "main_window_fixture.h"
#include "editor/new_play_dialog.h"
#include "editor/play_list_tab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "platform/rich_text_edit.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <unistd.h>

namespace {

// Returns the box's item texts in their shown order, so the sorting can be compared as a whole
// list.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// findText gives -1 for a missing text, and index -1 leaves the box with no current item; the
// tests then call the box's handler themselves.
void choose(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
}

} // namespace

// The boxes sort without regard to case: types come out as drill, Formation, Play; categories as
// attack, Zone; names as alpha, Omega. The first type, drill, then loads its only play, run.
TEST_F(MainWindowFixture, StartUpFillsSortedBoxesAndShowsTheFirstPlay)
{
    writePlay("Play", "Zone", "Beta", plainSequences(2));
    writePlay("drill", "warm up", "run", plainSequences(1));
    writePlay("Formation", "Base", "Box", plainSequences(1));
    writePlay("Play", "attack", "alpha", plainSequences(5));
    writePlay("Play", "attack", "Omega", plainSequences(1));
    startUp();

    EXPECT_EQ(entries(form_->typeBox), QStringList({"drill", "Formation", "Play"}));
    EXPECT_EQ(form_->typeBox->currentText(), "drill");
    EXPECT_EQ(State().selection.loaded.Drillname, "run");
    EXPECT_TRUE(form_->playOpen());
    EXPECT_TRUE(form_->startupDone());
    EXPECT_TRUE(State().playList.ready);
    // Start-up has finished with the splash and left none behind.
    EXPECT_EQ(form_->splash(), nullptr);
    // A clean start shows no message; any texts that do appear are printed to explain the failure.
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join("|").toStdString();

    choose(form_->typeBox, "Play");
    // Choosing a type refills the lower boxes and loads the first play in sorted order, alpha,
    // which has five sequences.
    form_->onTypeChosen();
    EXPECT_EQ(entries(form_->categoryBox), QStringList({"attack", "Zone"}));
    EXPECT_EQ(entries(form_->nameBox), QStringList({"alpha", "Omega"}));
    EXPECT_EQ(State().selection.loaded.Drillname, "alpha");
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 5");
    EXPECT_EQ(State().selection.shownSequence, 1);

    // The stepper's right arrow moves forward one sequence, just as stepSequence(true) does.
    form_->sequenceStepper->Right->click();
    EXPECT_EQ(form_->sequenceEdit->text(), "2 of 5");
    EXPECT_EQ(State().selection.shownSequence, 2);
    // Two steps back from 2 stop at 1: the stepper stops at the first sequence and does not wrap
    // to the last.
    form_->stepSequence(false);
    form_->stepSequence(false);
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 5");
}

// With sequences 2 and 3 for animation only, the overview counts 2 and steps straight from
// sequence 1 to sequence 4, which it shows as 2 of 2.
TEST_F(MainWindowFixture, OverviewSkipsAnimationOnlySequencesUnlessShowallIsSet)
{
    QList<TestSequence> sequences = plainSequences(4);
    sequences[1].animationOnly = true;
    sequences[2].animationOnly = true;
    writePlay("Play", "Zone", "Hidden", sequences);
    startUp();

    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 2");
    form_->stepSequence(true);
    EXPECT_EQ(form_->sequenceEdit->text(), "2 of 2");
    EXPECT_EQ(State().selection.shownSequence, 4);
    // Stepping past the last counted sequence stays on sequence 4.
    form_->stepSequence(true);
    EXPECT_EQ(State().selection.shownSequence, 4);
    form_->stepSequence(false);
    EXPECT_EQ(State().selection.shownSequence, 1);
    form_->stepSequence(false);
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 2");

    // The drawing tab counts all four sequences and steps 1 to 2 without skipping anything.
    form_->pages->setCurrentWidget(form_->drawingPage);
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 4");
    form_->stepSequence(true);
    EXPECT_EQ(form_->sequenceEdit->text(), "2 of 4");
    EXPECT_EQ(State().selection.shownSequence, 2);

    // With showAllSequences set, the overview keeps sequence 2 from the drawing tab and steps on
    // to 3 of 4.
    State().selection.showAllSequences = true;
    form_->pages->setCurrentWidget(form_->overviewPage);
    form_->stepSequence(true);
    EXPECT_EQ(form_->sequenceEdit->text(), "3 of 4");
}

// Switching away from an unchanged play leaves its file byte for byte as it was, with no previous
// version beside it.
TEST_F(MainWindowFixture, AChangedPlayIsStoredWhenAnotherIsChosenAndAnUnchangedOneIsNot)
{
    writePlay("Play", "Zone", "First", plainSequences(2));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    const QString first = playFile("Play", "Zone", "First");
    const QString second = playFile("Play", "Zone", "Second");
    const QByteArray firstBytes = readBytes(first);
    startUp();
    ASSERT_EQ(state_.selection.loaded.Drillname, "First");

    choose(form_->nameBox, "Second");
    form_->onNameChosen();
    EXPECT_EQ(State().selection.loaded.Drillname, "Second");
    EXPECT_EQ(readBytes(first), firstBytes);
    EXPECT_FALSE(QFileInfo::exists(previousVersion(first)));

    // The flag is set while Second is loaded, so the next switch must store Second and clear the
    // flag.
    State().selection.modified = true;
    choose(form_->nameBox, "First");
    form_->onNameChosen();
    EXPECT_EQ(State().selection.loaded.Drillname, "First");
    EXPECT_FALSE(State().selection.modified);
    EXPECT_TRUE(QFileInfo::exists(previousVersion(second)));
    // First loads again with its two sequences.
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 2");
}

TEST_F(MainWindowFixture, TheWantedPlayIsChosenAndAMissingOneLoadsNothing)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(3));
    startUp();

    // fillTypeBox follows the wanted type, category and name instead of the first entries, then
    // clears selectWanted.
    State().selection.selectWanted = true;
    State().selection.wanted.Playtype = "Play";
    State().selection.wanted.Category = "Zone";
    State().selection.wanted.Drillname = "Second";
    form_->fillTypeBox();
    EXPECT_EQ(State().selection.loaded.Drillname, "Second");
    EXPECT_EQ(form_->sequenceEdit->text(), "1 of 3");
    EXPECT_FALSE(State().selection.selectWanted);

    State().selection.selectWanted = true;
    // A wanted name that is not in the box leaves no play chosen and none loaded, and it reports
    // no message.
    State().selection.wanted.Drillname = "Gone";
    form_->fillTypeBox();
    EXPECT_EQ(form_->nameBox->currentIndex(), -1);
    EXPECT_TRUE(State().selection.loaded.Drillname.isEmpty());
    EXPECT_EQ(SequenceCount(), 0);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join("|").toStdString();
}

TEST_F(MainWindowFixture, FirstStartCreatesTheDataFilesAndClosingWritesTheSettings)
{
    // The empty collection asks for a first play, on one of the installed field layouts.
    const BuiltInGraphics graphics;
    // The empty collection opens the new-play dialog; if OK does not close it, it is rejected so
    // the start cannot hang on it.
    answerModal<NewPlayDialog>([](NewPlayDialog* dialog) {
        dialog->categoryBox->setEditText("Zone");
        dialog->nameEdit->setText("First");
        dialog->okButton->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    startUp();
    const QString data = State().folders.paramFile;
    // The graphic and parameter files are made in the data folder, and the control file is made in
    // its own folder.
    for (const QString& file : {GraphicFileName, ParamFileName})
        EXPECT_TRUE(QFileInfo::exists(data + file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(State().folders.controlFile + ControlFileName));
    EXPECT_EQ(form_->StartCount(), 0);
    // The first play goes under the type Drill, whatever category and name are entered.
    EXPECT_EQ(form_->typeBox->currentText(), "Drill");
    EXPECT_TRUE(form_->playOpen()) << messages_.texts().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(playFile("Drill", "Zone", "First")));

    // The "-d" root serves this run; the stored root stays the data folder.
    EXPECT_EQ(State().folders.playRoot, root_);
    EXPECT_EQ(ReadControlString("DatabasePath", UserKey(), ComputerKey()), data);

    // The window is moved so that closing has a position to write; Formtop and Counter are then
    // looked for in the parameter file.
    form_->move(form_->x(), 300);
    form_->close();
    const QByteArray settings = readBytes(data + ParamFileName);
    EXPECT_TRUE(settings.contains("Formtop")) << settings.left(200).toStdString();
    EXPECT_TRUE(settings.contains("Counter"));
}

// Nothing is changed in this test, yet closing still stores the play and leaves a previous version
// beside the file.
TEST_F(MainWindowFixture, ClosingStoresTheShownPlay)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    const QString file = playFile("Play", "Zone", "First");
    form_->close();
    EXPECT_TRUE(QFileInfo::exists(previousVersion(file)));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(MainWindowFixture, AStoreThatFailsAtShutDownIsReportedAndKeepsTheStoredPlay)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    const QString file = playFile("Play", "Zone", "First");
    const QByteArray stored = readBytes(file);
    startUp();
    // The drawing is made larger so that the new file needs more room than the stored one.
    growFirstDrawing();

    // Files may not grow beyond the size of the stored play: the write fails halfway.
    {
        // The limit holds only for the close, and it ends before the file is read back below.
        FileSizeLimit limit(stored.size() + 100);
        form_->close();
    }

    ASSERT_FALSE(messages_.texts().isEmpty());
    // The report names the play file that failed.
    EXPECT_TRUE(messages_.texts().first().contains(file)) << messages_.texts().first().toStdString();
    // The failed write leaves the stored file's bytes untouched.
    EXPECT_EQ(readBytes(file), stored);
}

TEST_F(MainWindowFixture, ADataFolderThatCannotBeWrittenStopsTheStart)
{
    // The folder the data files are in refuses the write probe (its first probe name is taken
    // by a link to nowhere, which no exclusive create can pass, not even for root), while the
    // folder above it takes writes as usual.
    const QString appdata = folders_.shell.value(CSIDL_LOCAL_APPDATA);
    const QString data = appdata + "/" + MakerFolderName + "/" + ProductFolderName + "/";
    QDir().mkpath(data);
    // QFile::link returns false if the link cannot be made; the test cannot work without it.
    ASSERT_TRUE(QFile::link(data + "nowhere/at/all", data + "pb1.tmp"));
    startUp();
    // Exactly one message is reported, and it names the folder that refused the write.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].contains(data)) << messages_.texts()[0].toStdString();
    EXPECT_FALSE(form_->startupDone());
    // Start-up stops before it writes any parameter file.
    EXPECT_FALSE(QFileInfo::exists(data + ParamFileName));
}

TEST_F(MainWindowFixture, SequenceTextSurvivesEditStoreAndReloadWithItsFocus)
{
    QList<TestSequence> sequences = plainSequences(2);
    sequences[0].focus = "Watch the wing";
    sequences[0].extra2 = "x2";
    writePlay("Play", "Zone", "Texts", sequences);
    startUp();
    // The focus line is read as loaded, so it can be compared after the text is stored and read
    // again.
    const QString focus = SequenceFocus(1);
    ASSERT_TRUE(focus.startsWith("Watch the wing"));
    form_->pages->setCurrentWidget(form_->textPage);

    QTextCursor cursor = form_->sequenceTextEdit->textCursor();
    cursor.insertText("Cut to the basket");
    form_->sequenceTextEdit->setTextCursor(cursor);
    // Stepping away stores the edited text of sequence 1, so the text is checked at sequence 2.
    form_->stepSequence(true);
    EXPECT_EQ(State().selection.shownSequence, 2);
    const QString stored = SequenceText(1);
    // The edited text is stored as rich text, and the sequence's focus and extra2 fields must come
    // through the store unchanged.
    EXPECT_TRUE(stored.endsWith("\\par\\pard }")) << stored.toStdString();
    EXPECT_EQ(SequenceFocus(1), focus);
    EXPECT_EQ(SequenceExtra2(1), "x2");

    form_->stepSequence(false);
    EXPECT_TRUE(form_->sequenceTextEdit->toPlainText().contains("Cut to the basket"));
    // The overview tab shows the stored edit as well.
    EXPECT_TRUE(form_->overviewText->toPlainText().contains("Cut to the basket"));
    // Stepping without an edit keeps the stored bytes, and so does an edit that is undone.
    form_->stepSequence(true);
    form_->stepSequence(false);
    EXPECT_EQ(SequenceText(1), stored);
    // The document is only marked modified, with no change to its text, and updateText must still
    // keep the stored bytes.
    form_->sequenceTextEdit->document()->setModified(true);
    form_->updateText();
    EXPECT_EQ(SequenceText(1), stored);

    form_->close();
    // Clearing the tables first makes the check below read the texts from the file, not from
    // memory.
    ClearSequencesAndParts();
    ReadPlayDataFile(playFile("Play", "Zone", "Texts"));
    // The file ends each text with a line break of its own.
    EXPECT_EQ(SequenceText(1), stored + "\r\n");
    EXPECT_EQ(SequenceFocus(1), focus);
}

TEST_F(MainWindowFixture, EachTabShowsItsMenuItems)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    // On the Play List tab the File menu's New item serves the list and the Edit menu is hidden.
    // The list also shows the play chosen in it.
    form_->pages->setCurrentWidget(form_->playListPage);
    EXPECT_EQ(form_->newAction->text(), "&New List...");
    EXPECT_FALSE(form_->editMenu->menuAction()->isVisible());
    EXPECT_TRUE(form_->clearPlayListAction->isVisible());
    EXPECT_EQ(form_->tabHelpAction->text(), "Play List Help");
    EXPECT_TRUE(State().playList.showPlay);

    form_->pages->setCurrentWidget(form_->textPage);
    // On the text tab, Copy takes only the selected text, and cut, paste and font can be used.
    EXPECT_EQ(form_->copyAction->text(), "&Copy Selected Text");
    for (QAction* item : {form_->cutAction, form_->pasteAction, form_->fontAction})
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << item->text().toStdString();
    // Leaving the Play List tab turns off showing the list's play.
    EXPECT_FALSE(state_.playList.showPlay);

    form_->pages->setCurrentWidget(form_->drawingPage);
    EXPECT_TRUE(form_->flipAction->isVisible());
    EXPECT_TRUE(form_->mirrorAction->isVisible());
    // Redo is shown on the drawing tab but stays disabled, because nothing has been undone.
    EXPECT_TRUE(form_->redoAction->isVisible());
    EXPECT_FALSE(form_->redoAction->isEnabled());
    EXPECT_EQ(form_->tabHelpAction->text(), "Edit Drawing Help");

    form_->pages->setCurrentWidget(form_->overviewPage);
    EXPECT_EQ(form_->copyAction->text(), "&Copy All Text");
    EXPECT_FALSE(form_->cutAction->isVisible());
}

TEST_F(MainWindowFixture, EveryActivationResetsZoomButOnlyTheFirstStartsUp)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    // After the first activation, a later one only resets zoom to 1.0; the modified flag surviving
    // shows the play was not loaded again.
    State().zoomFactor = 2.5;
    state_.selection.markModified();
    form_->FormActivate();
    EXPECT_EQ(State().zoomFactor, 1.0);
    EXPECT_TRUE(state_.selection.modified);
}

TEST_F(MainWindowFixture, AChangedPlayThatCannotBeStoredStaysLoadedAndShown)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(2));
    const QString first = playFile("Play", "Zone", "First");
    const QByteArray stored = readBytes(first);
    startUp();
    growFirstDrawing();
    // Both changes are needed: the larger drawing makes the store overflow the limit, and the flag
    // makes the switch try to store.
    state_.selection.markModified();
    {
        FileSizeLimit limit(stored.size() + 100);
        choose(form_->nameBox, "Second");
        // The switch has to store First before it can load Second. The store fails under the
        // limit.
        form_->onNameChosen();
    }
    // Exactly one failure is reported; First stays loaded and chosen in the box and still marked
    // modified, and its file keeps its bytes.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(State().selection.loaded.Drillname, "First");
    EXPECT_EQ(form_->nameBox->currentText(), "First");
    EXPECT_TRUE(State().selection.modified);
    EXPECT_EQ(readBytes(first), stored);
}

TEST_F(MainWindowFixture, AnimationPlaysTheShownPlayWithoutElementSmoothingAndRestoresIt)
{
    writePlay("Play", "Zone", "Moves", plainSequences(2));
    // The animation window is handed to the main window through setWindows rather than through
    // ProgramWindows.
    AnimationWindow animation(form_.get());
    OpenedWindows windows;
    windows.animationWindow = &animation;
    form_->setWindows(windows);
    // The timer is left running on purpose, and start-up must stop it.
    animation.stepTimer->start(1000);
    startUp();
    EXPECT_FALSE(animation.stepTimer->isActive());

    State().rendering.smoothElements = true;
    bool smoothingWhileShown = true;
    // The animation runs modally; the callback reads the smoothing setting while it is shown, then
    // closes it.
    answerModal<AnimationWindow>([&](AnimationWindow* shown) {
        smoothingWhileShown = State().rendering.smoothElements;
        shown->done(0);
    });
    form_->animationAction->trigger();
    EXPECT_FALSE(smoothingWhileShown);
    EXPECT_TRUE(State().rendering.smoothElements);
    // The shared state is reset so the setting does not carry into later tests.
    State().rendering.smoothElements = false;
}

TEST_F(MainWindowFixture, APlayListRowOpensItsPlayAndADamagedPlayLeavesTheListAndTheBoxes)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(2));
    startUp();
    ASSERT_EQ(state_.selection.loaded.Drillname, "First");
    // Both flags are set so that a row added to the grid also opens its play.
    state_.playList.showPlay = true;
    state_.playList.ready = true;
    form_->playListTab->AddToGrid("Play", "Zone", "Second");
    EXPECT_EQ(State().selection.loaded.Drillname, "Second");
    EXPECT_EQ(form_->nameBox->currentText(), "Second");
    form_->playListTab->AddToGrid("Play", "Zone", "First");
    ASSERT_EQ(state_.selection.loaded.Drillname, "First");

    // The file keeps its header, so the play stays listed, but its sequences are cut off.
    const QString second = playFile("Play", "Zone", "Second");
    const QByteArray bytes = readBytes(second);
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    choose(form_->nameBox, "Second");
    form_->onNameChosen();

    // The damaged play is reported once, then removed from the list grid and from the name box,
    // leaving First alone in each.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].startsWith("The data of play Second is corrupt")) << messages_.texts()[0].toStdString();
    const QTableWidget* grid = form_->playListTab->grid;
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 3)->text(), "First");
    EXPECT_EQ(entries(form_->nameBox), QStringList{"First"});
}
