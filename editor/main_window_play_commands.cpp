// The main window's commands on whole plays: a new play, a copy, a new name, a play from a
// template and deleting the play, each storing the loaded play before its window opens and
// refilling the boxes after it.
#include "editor/main_window.h"

#include "data/play_store.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/selection.h"
#include "editor/copy_play_dialog.h"
#include "editor/new_play_dialog.h"
#include "editor/owned_window.h"
#include "platform/dataset.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The snap grid's sizes.
constexpr int SnapGridMin = 5;
constexpr int SnapGridMax = 100;
constexpr int SnapGridStep = 5;

NewPlayDialog* newPlayWindow(MainWindow* owner)
{
    return OwnedWindow(theNewPlayDialog, owner->ClientDataSet1.get(), owner);
}

CopyPlayDialog* copyWindow(MainWindow* owner)
{
    return OwnedWindow(theCopyPlayDialog, owner);
}

}  // namespace

void MainWindow::storeLoadedPlay()
{
    Updatetext();
    if (const PlayKey& loaded = State().selection.loaded; State().selection.hasLoadedPlay())
        Store().DBUpdate(loaded.Playtype, loaded.Category, loaded.Drillname);
}

void MainWindow::releaseSelection()
{
    const int drawing = DrawingOfSequence(State().selection.shownSequence);
    if (drawing > 0) {
        ClearSelection(drawing);
        auto rows = Datasets().partTable.CloneCursor();
        rows->setFilter(OfDrawing(drawing));
        for (rows->First(); !rows->Eof(); rows->Next())
            SetPartSelected(drawing, rows->FieldByName("Partnr").AsInteger(), PartSelection::None);
    }
    showplay();
}

void MainWindow::connectPlayManagement()
{
    connect(CopyPlay1, &QAction::triggered, this, &MainWindow::CopyPlay1Click);
    connect(RenamePlay1, &QAction::triggered, this, &MainWindow::RenamePlay1Click);
    connect(NewFromTemplate1, &QAction::triggered, this, &MainWindow::BitBtn2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &MainWindow::BitBtn2Click);
    connect(DeletePlay1, &QAction::triggered, this, &MainWindow::DeleteplayClick);
    connect(AddSequenceButton, &QPushButton::clicked, this, &MainWindow::BitBtn3Click);
    connect(DeleteSequenceButton, &QPushButton::clicked, this, &MainWindow::BitBtn4Click);
    connect(DrawingAddSequenceButton, &QPushButton::clicked, this, &MainWindow::BitBtn3Click);
    connect(DrawingDeleteSequenceButton, &QPushButton::clicked, this, &MainWindow::BitBtn4Click);
    connect(Flip1, &QAction::triggered, this, [this] { FlipIT("Flip"); });
    connect(Mirror1, &QAction::triggered, this, [this] { FlipIT("Mirror"); });
    connect(AddFormation1, &QAction::triggered, this, &MainWindow::AddFormation1Click);
    connect(BitBtn8, &QPushButton::clicked, this, &MainWindow::BitBtn8Click);
    connect(SaveSelectionAsFormation1, &QAction::triggered, this, &MainWindow::SaveSelectionasFormation1Click);
    UpDown2->setRange(SnapGridMin, SnapGridMax);
    UpDown2->setSingleStep(SnapGridStep);
    connect(CheckBox5, &QCheckBox::clicked, this, &MainWindow::CheckBox5Click);
    connect(UpDown2, &QSpinBox::valueChanged, this, [this] { if (UpDown2->hasFocus()) Edit2Change(); });
    connect(CheckBox7, &QCheckBox::clicked, this, &MainWindow::CheckBox7Click);
    connect(CheckBox8, &QCheckBox::clicked, this, &MainWindow::CheckBox7Click);
}

void MainWindow::NewPlayClick()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    PlaySelection& selection = State().selection;
    selection.selectWanted = false;
    newPlayWindow(this)->ShowModal();
    if (!selection.selectWanted)
        return;
    try {
        Store().DBUpdate(selection.wanted.Playtype, selection.wanted.Category, selection.wanted.Drillname);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    selection.loadPlay(selection.wanted);
    PlayOpen = true;
    typebox();
    PageControl1->setCurrentWidget(TabSheet2);
}

bool MainWindow::ForcedNewPlay()
{
    PlaySelection& selection = State().selection;
    selection.selectWanted = false;
    newPlayWindow(this)->ShowModal();
    if (selection.selectWanted) {
        try {
            Store().DBUpdate(selection.wanted.Playtype, selection.wanted.Category, selection.wanted.Drillname);
            selection.loadPlay(selection.wanted);
            typebox();
            PlayOpen = true;
            return true;
        } catch (const ProgramError& error) {
            MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        }
    }
    PlayOpen = false;
    close();
    return false;
}

namespace {

// Opens the copy window in the mode; true when it chose a play.
bool runCopyWindow(MainWindow* owner, CopyPlayMode mode)
{
    State().selection.selectWanted = false;
    CopyPlayDialog* window = copyWindow(owner);
    window->SetMode(mode);
    window->ShowModal();
    return State().selection.selectWanted;
}

}  // namespace

void MainWindow::CopyPlay1Click()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    if (runCopyWindow(this, CopyPlayMode::Copy))
        typebox();
}

void MainWindow::RenamePlay1Click()
{
    Updatetext();
    if (runCopyWindow(this, CopyPlayMode::Rename))
        typebox();
}

void MainWindow::BitBtn2Click()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    if (runCopyWindow(this, CopyPlayMode::Template))
        typebox();
}

void MainWindow::DeleteplayClick()
{
    const QString type = ComboBox3->currentText();
    const QString category = ComboBox1->currentText();
    const QString name = ComboBox2->currentText();
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    if (MessageDlg("Delete Play\r\rNo restore possible, continue ?", MsgDlgType::Warning, mbOKCancel) != mrOk) {
        releaseSelection();
        return;
    }
    State().selection.wanted = PlayKey();
    State().selection.forgetLoadedPlay();
    // The play shown next: the one after this in key order, or the first when this was the last.
    ClientDataSet& plays = Datasets().playTable;
    QString nextType, nextCategory, nextName;
    if (PlayExists(type, category, name)) {
        plays.Next();
        if (plays.Eof())
            plays.First();
        nextType = plays.FieldByName("Playtype").AsString();
        nextCategory = plays.FieldByName("Category").AsString();
        nextName = plays.FieldByName("Drillname").AsString();
    }
    RemoveFromQuickList(type, category, name);
    try {
        Store().DeletePlay(type, category, name);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    ClearSequencesAndParts();
    State().selection.modified = false;
    if (Store().nodrill()) {
        ForcedNewPlay();
        return;
    }
    State().selection.wantPlay({nextType, nextCategory, nextName});
    typebox();
}
