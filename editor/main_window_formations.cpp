// The main window's side of the formation windows: the play is stored before they open, so
// that its file holds it as shown, and the view is refilled after them.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/play_access.h"
#include "editor/add_formation_dialog.h"
#include "editor/owned_window.h"
#include "editor/save_formation_dialog.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

void MainWindow::onAddFormationClicked()
{
    releaseSelection();
    try {
        // The loaded play is written before the dialog opens; if that throws, the error is shown
        // and the dialog does not open.
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    // The dialog gets the loaded play's key and the shown sequence, not the boxes' texts.
    OwnedWindow(addFormationDialog_, this).SetPlay(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname, State().selection.shownSequence);
    if (addFormationDialog_->ShowModal() == mrOk)
        showPlay();
}

void MainWindow::onFormationButtonClicked()
{
    // The shown sequence is saved first; openSequence then returns to it, or to the first sequence
    // when it no longer exists.
    const int shown = State().selection.shownSequence;
    onAddFormationClicked();
    openSequence(shown);
}

void MainWindow::onSaveSelectionAsFormationClicked()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    const int shown = State().selection.shownSequence;
    OwnedWindow(saveFormationDialog_, this).SetPlay(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname, shown);
    // selectWanted is cleared before the dialog; when it is still false after the dialog closes,
    // nothing is reloaded.
    State().selection.selectWanted = false;
    saveFormationDialog_->ShowModal();
    if (!State().selection.selectWanted)
        return;
    ClearSequencesAndParts();
    // Clearing skipPlayReload makes fillCategoryBox refill the play dataset during the refill
    // chain.
    State().selection.skipPlayReload = false;
    fillTypeBox();
    openSequence(shown);
}
