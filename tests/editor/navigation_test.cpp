// The main window over a real store: start-up, the boxes, the stepper, storing on switching,
// the shut-down writes.
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "animation/animation_window.h"
#include "drawing/render_state.h"
#include "editor/backup_window.h"
#include "editor/up_down_arrows.h"
#include "main_window_fixture.h"
#include "drawing/graphics_library_builder.h"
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
#include <QTimer>
#include <unistd.h>

namespace {

QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

void choose(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
}

} // namespace

TEST_F(MainWindowFixture, StartUpFillsSortedBoxesAndShowsTheFirstPlay)
{
    writePlay("Play", "Zone", "Beta", plainSequences(2));
    writePlay("drill", "warm up", "run", plainSequences(1));
    writePlay("Formation", "Base", "Box", plainSequences(1));
    writePlay("Play", "attack", "alpha", plainSequences(5));
    writePlay("Play", "attack", "Omega", plainSequences(1));
    startUp();

    EXPECT_EQ(entries(form_->ComboBox3), QStringList({"drill", "Formation", "Play"}));
    EXPECT_EQ(form_->ComboBox3->currentText(), "drill");
    EXPECT_EQ(CurrentDrillname, "run");
    EXPECT_TRUE(PlayOpen);
    EXPECT_TRUE(StartupDone);
    EXPECT_TRUE(PlayListReady);
    EXPECT_EQ(theSplashForm, nullptr);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join("|").toStdString();

    choose(form_->ComboBox3, "Play");
    form_->ComboBox3Change();
    EXPECT_EQ(entries(form_->ComboBox1), QStringList({"attack", "Zone"}));
    EXPECT_EQ(entries(form_->ComboBox2), QStringList({"alpha", "Omega"}));
    EXPECT_EQ(CurrentDrillname, "alpha");
    EXPECT_EQ(form_->Edit3->text(), "1 of 5");
    EXPECT_EQ(CurrentSequence, 1);

    form_->UpDown1->Right->click();
    EXPECT_EQ(form_->Edit3->text(), "2 of 5");
    EXPECT_EQ(CurrentSequence, 2);
    form_->UpDown1Click(false);
    form_->UpDown1Click(false);
    EXPECT_EQ(form_->Edit3->text(), "1 of 5");
}

TEST_F(MainWindowFixture, OverviewSkipsAnimationOnlySequencesUnlessShowallIsSet)
{
    QList<TestSequence> sequences = plainSequences(4);
    sequences[1].animationOnly = true;
    sequences[2].animationOnly = true;
    writePlay("Play", "Zone", "Hidden", sequences);
    startUp();

    EXPECT_EQ(form_->Edit3->text(), "1 of 2");
    form_->UpDown1Click(true);
    EXPECT_EQ(form_->Edit3->text(), "2 of 2");
    EXPECT_EQ(CurrentSequence, 4);
    form_->UpDown1Click(true);
    EXPECT_EQ(CurrentSequence, 4);
    form_->UpDown1Click(false);
    EXPECT_EQ(CurrentSequence, 1);
    form_->UpDown1Click(false);
    EXPECT_EQ(form_->Edit3->text(), "1 of 2");

    form_->PageControl1->setCurrentWidget(form_->TabSheet2);
    EXPECT_EQ(form_->Edit3->text(), "1 of 4");
    form_->UpDown1Click(true);
    EXPECT_EQ(form_->Edit3->text(), "2 of 4");
    EXPECT_EQ(CurrentSequence, 2);

    ShowAllSequences = true;
    form_->PageControl1->setCurrentWidget(form_->TabSheet1);
    form_->UpDown1Click(true);
    EXPECT_EQ(form_->Edit3->text(), "3 of 4");
}

TEST_F(MainWindowFixture, AChangedPlayIsStoredWhenAnotherIsChosenAndAnUnchangedOneIsNot)
{
    writePlay("Play", "Zone", "First", plainSequences(2));
    writePlay("Play", "Zone", "Second", plainSequences(1));
    const QString first = playFile("Play", "Zone", "First");
    const QString second = playFile("Play", "Zone", "Second");
    const QByteArray firstBytes = readBytes(first);
    startUp();
    ASSERT_EQ(CurrentDrillname, "First");

    choose(form_->ComboBox2, "Second");
    form_->ComboBox2Change();
    EXPECT_EQ(CurrentDrillname, "Second");
    EXPECT_EQ(readBytes(first), firstBytes);
    EXPECT_FALSE(QFileInfo::exists(previousVersion(first)));

    PlayModified = true;
    choose(form_->ComboBox2, "First");
    form_->ComboBox2Change();
    EXPECT_EQ(CurrentDrillname, "First");
    EXPECT_FALSE(PlayModified);
    EXPECT_TRUE(QFileInfo::exists(previousVersion(second)));
    EXPECT_EQ(form_->Edit3->text(), "1 of 2");
}

TEST_F(MainWindowFixture, TheWantedPlayIsChosenAndAMissingOneLoadsNothing)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(3));
    startUp();

    SelectWantedPlay = true;
    WantedPlaytype = "Play";
    WantedCategory = "Zone";
    WantedDrillname = "Second";
    form_->typebox();
    EXPECT_EQ(CurrentDrillname, "Second");
    EXPECT_EQ(form_->Edit3->text(), "1 of 3");
    EXPECT_FALSE(SelectWantedPlay);

    SelectWantedPlay = true;
    WantedDrillname = "Gone";
    form_->typebox();
    EXPECT_EQ(form_->ComboBox2->currentIndex(), -1);
    EXPECT_TRUE(CurrentDrillname.isEmpty());
    EXPECT_EQ(SequenceCount(), 0);
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join("|").toStdString();
}

TEST_F(MainWindowFixture, FirstStartCreatesTheDataFilesAndClosingWritesTheSettings)
{
    // The empty collection asks for a first play, on one of the installed field layouts.
    RegisterGraphicsLibraryBuilder();
    answerModal<NewPlayDialog>([](NewPlayDialog* dialog) {
        dialog->ComboBox1->setEditText("Zone");
        dialog->Edit1->setText("First");
        dialog->OkButton->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    startUp();
    const QString data = State().folders.paramFile;
    for (const QString& file : {GraphicFileName, ParamFileName})
        EXPECT_TRUE(QFileInfo::exists(data + file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(State().folders.controlFile + ControlFileName));
    EXPECT_EQ(StartCounter, 0);
    EXPECT_EQ(form_->ComboBox3->currentText(), "Drill");
    EXPECT_TRUE(PlayOpen) << messages_.texts().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(playFile("Drill", "Zone", "First")));

    // The "-d" root serves this run; the stored root stays the data folder.
    EXPECT_EQ(State().folders.playRoot, root_);
    EXPECT_EQ(ReadControlString("DatabasePath", UserKey(), ComputerKey()), data);

    form_->move(form_->x(), 300);
    form_->close();
    const QByteArray settings = readBytes(data + ParamFileName);
    EXPECT_TRUE(settings.contains("Formtop")) << settings.left(200).toStdString();
    EXPECT_TRUE(settings.contains("Counter"));
}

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
    growFirstDrawing();

    // Files may not grow beyond the size of the stored play: the write fails halfway.
    {
        FileSizeLimit limit(stored.size() + 100);
        form_->close();
    }

    ASSERT_FALSE(messages_.texts().isEmpty());
    EXPECT_TRUE(messages_.texts().first().contains(file)) << messages_.texts().first().toStdString();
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
    ASSERT_TRUE(QFile::link(data + "nowhere/at/all", data + "pb1.tmp"));
    startUp();
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].contains(data)) << messages_.texts()[0].toStdString();
    EXPECT_FALSE(StartupDone);
    EXPECT_FALSE(QFileInfo::exists(data + ParamFileName));
}

TEST_F(MainWindowFixture, SequenceTextSurvivesEditStoreAndReloadWithItsFocus)
{
    QList<TestSequence> sequences = plainSequences(2);
    sequences[0].focus = "Watch the wing";
    sequences[0].extra2 = "x2";
    writePlay("Play", "Zone", "Texts", sequences);
    startUp();
    const QString focus = SequenceFocus(1);
    ASSERT_TRUE(focus.startsWith("Watch the wing"));
    form_->PageControl1->setCurrentWidget(form_->TabSheet3);

    QTextCursor cursor = form_->RichEdit2->textCursor();
    cursor.insertText("Cut to the basket");
    form_->RichEdit2->setTextCursor(cursor);
    form_->UpDown1Click(true);
    EXPECT_EQ(CurrentSequence, 2);
    const QString stored = SequenceText(1);
    EXPECT_TRUE(stored.endsWith("\\par\\pard }")) << stored.toStdString();
    EXPECT_EQ(SequenceFocus(1), focus);
    EXPECT_EQ(SequenceExtra2(1), "x2");

    form_->UpDown1Click(false);
    EXPECT_TRUE(form_->RichEdit2->toPlainText().contains("Cut to the basket"));
    EXPECT_TRUE(form_->RichEdit1->toPlainText().contains("Cut to the basket"));
    // Stepping without an edit keeps the stored bytes, and so does an edit that is undone.
    form_->UpDown1Click(true);
    form_->UpDown1Click(false);
    EXPECT_EQ(SequenceText(1), stored);
    form_->RichEdit2->document()->setModified(true);
    form_->Updatetext();
    EXPECT_EQ(SequenceText(1), stored);

    form_->close();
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
    form_->PageControl1->setCurrentWidget(form_->TabSheet6);
    EXPECT_EQ(form_->New1->text(), "&New List...");
    EXPECT_FALSE(form_->Edit1->menuAction()->isVisible());
    EXPECT_TRUE(form_->ClearPlayList1->isVisible());
    EXPECT_EQ(form_->Contents1->text(), "Play List Help");
    EXPECT_TRUE(ShowListPlay);

    form_->PageControl1->setCurrentWidget(form_->TabSheet3);
    EXPECT_EQ(form_->Copy1->text(), "&Copy Selected Text");
    for (QAction* item : {form_->Cut1, form_->Paste1, form_->Font1})
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(ShowListPlay);

    form_->PageControl1->setCurrentWidget(form_->TabSheet2);
    EXPECT_TRUE(form_->Flip1->isVisible());
    EXPECT_TRUE(form_->Mirror1->isVisible());
    EXPECT_TRUE(form_->Redo1->isVisible());
    EXPECT_FALSE(form_->Redo1->isEnabled());
    EXPECT_EQ(form_->Contents1->text(), "Edit Drawing Help");

    form_->PageControl1->setCurrentWidget(form_->TabSheet1);
    EXPECT_EQ(form_->Copy1->text(), "&Copy All Text");
    EXPECT_FALSE(form_->Cut1->isVisible());
}

TEST_F(MainWindowFixture, EveryActivationResetsZoomButOnlyTheFirstStartsUp)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    startUp();
    State().zoomFactor = 2.5;
    PlayModified = true;
    form_->FormActivate();
    EXPECT_EQ(State().zoomFactor, 1.0);
    EXPECT_TRUE(PlayModified);
}

TEST_F(MainWindowFixture, AChangedPlayThatCannotBeStoredStaysLoadedAndShown)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(2));
    const QString first = playFile("Play", "Zone", "First");
    const QByteArray stored = readBytes(first);
    startUp();
    growFirstDrawing();
    PlayModified = true;
    {
        FileSizeLimit limit(stored.size() + 100);
        choose(form_->ComboBox2, "Second");
        form_->ComboBox2Change();
    }
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(CurrentDrillname, "First");
    EXPECT_EQ(form_->ComboBox2->currentText(), "First");
    EXPECT_TRUE(PlayModified);
    EXPECT_EQ(readBytes(first), stored);
}

TEST_F(MainWindowFixture, AnimationPlaysTheShownPlayWithoutElementSmoothingAndRestoresIt)
{
    writePlay("Play", "Zone", "Moves", plainSequences(2));
    AnimationWindow animation(form_.get());
    theAnimationWindow = &animation;
    animation.Timer1->start(1000);
    startUp();
    EXPECT_FALSE(animation.Timer1->isActive());

    AntialiasElements = true;
    bool smoothingWhileShown = true;
    QTimer::singleShot(50, [&] {
        smoothingWhileShown = AntialiasElements;
        animation.done(0);
    });
    form_->LinearAnimation1->trigger();
    theAnimationWindow = nullptr;
    EXPECT_FALSE(smoothingWhileShown);
    EXPECT_TRUE(AntialiasElements);
    AntialiasElements = false;
}

TEST_F(MainWindowFixture, APlayListRowOpensItsPlayAndADamagedPlayLeavesTheListAndTheBoxes)
{
    writePlay("Play", "Zone", "First", plainSequences(1));
    writePlay("Play", "Zone", "Second", plainSequences(2));
    startUp();
    ASSERT_EQ(CurrentDrillname, "First");
    ShowListPlay = true;
    PlayListReady = true;
    form_->playListTab->AddToGrid("Play", "Zone", "Second");
    EXPECT_EQ(CurrentDrillname, "Second");
    EXPECT_EQ(form_->ComboBox2->currentText(), "Second");
    form_->playListTab->AddToGrid("Play", "Zone", "First");
    ASSERT_EQ(CurrentDrillname, "First");

    // The file keeps its header, so the play stays listed, but its sequences are cut off.
    const QString second = playFile("Play", "Zone", "Second");
    const QByteArray bytes = readBytes(second);
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    choose(form_->ComboBox2, "Second");
    form_->ComboBox2Change();

    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].startsWith("The data of play Second is corrupt")) << messages_.texts()[0].toStdString();
    const QTableWidget* grid = form_->playListTab->StringGrid1;
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 3)->text(), "First");
    EXPECT_EQ(entries(form_->ComboBox2), QStringList{"First"});
}
