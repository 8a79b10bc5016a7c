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
// With these three values the spin box steps 5, 10, 15 and so on up to 100.
constexpr int SnapGridMax = 100;
constexpr int SnapGridStep = 5;

}  // namespace

NewPlayDialog& MainWindow::newPlayWindow()
{
    return OwnedWindow(newPlayDialog_, fieldList.get(), this);
}

CopyPlayDialog& MainWindow::copyWindow()
{
    return OwnedWindow(copyPlayDialog_, this);
}

// updateText runs first, so the text being edited is part of what DBUpdate writes; a ProgramError
// is not caught here, and each caller catches it itself.
void MainWindow::storeLoadedPlay()
{
    updateText();
    // Nothing is written when the loaded key's category or name is empty.
    if (!State().selection.loaded.Category.isEmpty() && !State().selection.loaded.Drillname.isEmpty())
        Store().DBUpdate(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname);
}

void MainWindow::releaseSelection()
{
    const int drawing = DrawingOfSequence(State().selection.shownSequence);
    // A drawing number of 0 or below skips the clearing, and only the redraw runs.
    if (drawing > 0) {
        ClearSelection(drawing);
        // A clone cursor is filtered to this drawing's parts, and each part is reset to
        // PartSelection::None.
        auto rows = Datasets().partTable.CloneCursor();
        rows->setFilter(OfDrawing(drawing));
        for (rows->First(); !rows->Eof(); rows->Next())
            SetPartSelected(drawing, rows->FieldByName("Partnr").AsInteger(), PartSelection::None);
    }
    showPlay();
}

void MainWindow::connectPlayManagement()
{
    connect(copyPlayAction, &QAction::triggered, this, &MainWindow::onCopyPlayClicked);
    connect(renamePlayAction, &QAction::triggered, this, &MainWindow::onRenamePlayClicked);
    connect(newFromTemplateAction, &QAction::triggered, this, &MainWindow::onNewFromTemplateClicked);
    connect(newFromTemplateButton, &QPushButton::clicked, this, &MainWindow::onNewFromTemplateClicked);
    connect(deletePlayAction, &QAction::triggered, this, &MainWindow::onDeletePlayClicked);
    connect(addSequenceButton, &QPushButton::clicked, this, &MainWindow::onAddSequenceClicked);
    connect(deleteSequenceButton, &QPushButton::clicked, this, &MainWindow::onDeleteSequenceClicked);
    connect(drawingAddSequenceButton, &QPushButton::clicked, this, &MainWindow::onAddSequenceClicked);
    connect(drawingDeleteSequenceButton, &QPushButton::clicked, this, &MainWindow::onDeleteSequenceClicked);
    connect(flipAction, &QAction::triggered, this, [this] { flipDrawing("Flip"); });
    connect(mirrorAction, &QAction::triggered, this, [this] { flipDrawing("Mirror"); });
    connect(addFormationAction, &QAction::triggered, this, &MainWindow::onAddFormationClicked);
    connect(addFormationButton, &QPushButton::clicked, this, &MainWindow::onFormationButtonClicked);
    connect(saveSelectionAsFormationAction, &QAction::triggered, this, &MainWindow::onSaveSelectionAsFormationClicked);
    // The range and the step are set before the valueChanged connection below.
    gridSizeSpin->setRange(SnapGridMin, SnapGridMax);
    gridSizeSpin->setSingleStep(SnapGridStep);
    connect(snapCheck, &QCheckBox::clicked, this, &MainWindow::onSnapClicked);
    // Only changes made while the spin box has focus are written; a value set by code without
    // focus is not stored.
    connect(gridSizeSpin, &QSpinBox::valueChanged, this, [this] { if (gridSizeSpin->hasFocus()) onGridSizeChanged(); });
    connect(mirrorXCheck, &QCheckBox::clicked, this, &MainWindow::onMirrorClicked);
    connect(mirrorYCheck, &QCheckBox::clicked, this, &MainWindow::onMirrorClicked);
}

void MainWindow::NewPlayClick()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    // selectWanted is cleared before the dialog; only when it is true afterwards is the wanted key
    // taken as the new play.
    State().selection.selectWanted = false;
    newPlayWindow().ShowModal();
    if (!State().selection.selectWanted)
        return;
    try {
        // A failed write is reported, but the wanted key is still made the loaded play and shown.
        Store().DBUpdate(State().selection.wanted.Playtype, State().selection.wanted.Category, State().selection.wanted.Drillname);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    State().selection.loaded.Playtype = State().selection.wanted.Playtype;
    State().selection.loaded.Category = State().selection.wanted.Category;
    State().selection.loaded.Drillname = State().selection.wanted.Drillname;
    State().selection.modified = false;
    playOpen_ = true;
    fillTypeBox();
    // The new play opens on the Edit Drawing tab.
    pages->setCurrentWidget(drawingPage);
}

// On cancel or a failed write, playOpen_ is cleared, the window closes and false is returned; the
// loaded key changes only after DBUpdate succeeds.
bool MainWindow::ForcedNewPlay()
{
    State().selection.selectWanted = false;
    newPlayWindow().ShowModal();
    if (State().selection.selectWanted) {
        try {
            Store().DBUpdate(State().selection.wanted.Playtype, State().selection.wanted.Category, State().selection.wanted.Drillname);
            State().selection.loaded.Playtype = State().selection.wanted.Playtype;
            State().selection.loaded.Category = State().selection.wanted.Category;
            State().selection.loaded.Drillname = State().selection.wanted.Drillname;
            State().selection.modified = false;
            fillTypeBox();
            playOpen_ = true;
            return true;
        } catch (const ProgramError& error) {
            MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        }
    }
    playOpen_ = false;
    close();
    return false;
}

bool MainWindow::runCopyWindow(CopyPlayMode mode)
{
    // The mode chooses copy, rename or template; the result is the selectWanted flag as the window
    // leaves it.
    State().selection.selectWanted = false;
    CopyPlayDialog& window = copyWindow();
    window.SetMode(mode);
    window.ShowModal();
    return State().selection.selectWanted;
}

void MainWindow::onCopyPlayClicked()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    if (runCopyWindow(CopyPlayMode::Copy))
        fillTypeBox();
}

void MainWindow::onRenamePlayClicked()
{
    // Renaming stores only the edited text; unlike copy and template, the loaded play is not
    // written first.
    updateText();
    if (runCopyWindow(CopyPlayMode::Rename))
        fillTypeBox();
}

void MainWindow::onNewFromTemplateClicked()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    if (runCopyWindow(CopyPlayMode::Template))
        fillTypeBox();
}

void MainWindow::onDeletePlayClicked()
{
    // The key to delete is taken from the boxes before storeLoadedPlay runs.
    const QString type = typeBox->currentText();
    const QString category = categoryBox->currentText();
    const QString name = nameBox->currentText();
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    // On cancel the selection is released and the play redrawn; nothing is deleted.
    if (MessageDlg("Delete Play\r\rNo restore possible, continue ?", MsgDlgType::Warning, mbOKCancel) != mrOk) {
        releaseSelection();
        return;
    }
    // The wanted key is emptied here and set to the next play only after the delete has succeeded.
    State().selection.wanted = PlayKey();
    State().selection.forgetLoadedPlay();
    // The play shown next: the one after this in key order, or the first when this was the last.
    ClientDataSet& plays = Datasets().playTable;
    QString nextType, nextCategory, nextName;
    // When the play is not found the next key stays empty. If it is the last play, Next reaches
    // Eof and First gives the first play; with a single play that is the play itself, and
    // hasNoPlays below then leads to ForcedNewPlay.
    if (PlayExists(type, category, name)) {
        plays.Next();
        if (plays.Eof())
            plays.First();
        nextType = plays.FieldByName("Playtype").AsString();
        nextCategory = plays.FieldByName("Category").AsString();
        nextName = plays.FieldByName("Drillname").AsString();
    }
    // The play leaves the quick list before the store delete, even when that delete then fails.
    RemoveFromQuickList(type, category, name);
    try {
        Store().DeletePlay(type, category, name);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    ClearSequencesAndParts();
    State().selection.modified = false;
    // With no plays left a new one must be made; ForcedNewPlay closes the window when none is
    // made.
    if (Store().hasNoPlays()) {
        ForcedNewPlay();
        return;
    }
    State().selection.wanted.Playtype = nextType;
    State().selection.wanted.Category = nextCategory;
    State().selection.wanted.Drillname = nextName;
    // selectWanted makes the refill chain choose the next play's entries.
    State().selection.selectWanted = true;
    fillTypeBox();
}
