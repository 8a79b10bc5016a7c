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

void MainWindow::AddFormation1Click()
{
    releaseSelection();
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    const PlaySelection& selection = State().selection;
    OwnedWindow(theAddFormationDialog, this)->SetPlay(selection.loaded.Playtype, selection.loaded.Category, selection.loaded.Drillname, selection.shownSequence);
    if (theAddFormationDialog->ShowModal() == mrOk)
        showplay();
}

void MainWindow::BitBtn8Click()
{
    const int shown = State().selection.shownSequence;
    AddFormation1Click();
    sequencebox(shown);
}

void MainWindow::SaveSelectionasFormation1Click()
{
    try {
        storeLoadedPlay();
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return;
    }
    PlaySelection& selection = State().selection;
    const int shown = selection.shownSequence;
    OwnedWindow(theSaveFormationDialog, this)->SetPlay(selection.loaded.Playtype, selection.loaded.Category, selection.loaded.Drillname, shown);
    selection.selectWanted = false;
    theSaveFormationDialog->ShowModal();
    if (!selection.selectWanted)
        return;
    ClearSequencesAndParts();
    selection.skipPlayReload = false;
    typebox();
    sequencebox(shown);
}
