// The main window's side of the formation windows: the play is stored before they open, so
// that its file holds it as shown, and the view is refilled after them.
#include "editor/main_window.h"

#include "data/navigation_state.h"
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
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    OwnedWindow(addFormationDialog_, this).SetPlay(CurrentPlaytype, CurrentCategory, CurrentDrillname, CurrentSequence);
    if (addFormationDialog_->ShowModal() == mrOk)
        showPlay();
}

void MainWindow::onFormationButtonClicked()
{
    const int shown = CurrentSequence;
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
    const int shown = CurrentSequence;
    OwnedWindow(saveFormationDialog_, this).SetPlay(CurrentPlaytype, CurrentCategory, CurrentDrillname, shown);
    SelectWantedPlay = false;
    saveFormationDialog_->ShowModal();
    if (!SelectWantedPlay)
        return;
    ClearSequencesAndParts();
    SkipPlayReload = false;
    fillTypeBox();
    openSequence(shown);
}
