// "Add Sequence" and "Delete Sequence": a new sequence after the shown one that starts where
// the shown one ends, and deleting the shown sequence with the ones after it renumbered.
#include "editor/main_window.h"

#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/undo_journal.h"
#include "editor/move_players.h"
#include "editor/record_navigator.h"
#include "platform/dataset.h"
#include "platform/message_dlg.h"

namespace {

// Sequence From of the loaded play becomes To, with its undo steps.
void renumberSequence(int From, int To)
{
    ClientDataSet& sequences = Datasets().sequenceTable;
    if (sequences.Locate("Sequence", {From})) {
        sequences.Edit();
        sequences.FieldByName("Sequence").setAsInteger(To);
        sequences.Post();
    }
    ClientDataSet& undo = Datasets().undoTable;
    const QString key = "Playtype;Category;Drillname;Sequence";
    const PlayKey& loaded = State().selection.loaded;
    while (undo.Locate(key, {loaded.Playtype, loaded.Category, loaded.Drillname, From})) {
        undo.Edit();
        undo.FieldByName("Sequence").setAsInteger(To);
        undo.Post();
    }
}

}  // namespace

void MainWindow::onAddSequenceClicked()
{
    State().selection.modified = true;
    updateText();
    const int current = State().selection.shownSequence;
    const int oldDrawing = DrawingOfSequence(current);
    releaseSelection();
    const int added = current + 1;
    const int count = SequenceCount();
    for (int k = count; k >= added; --k)
        renumberSequence(k, k + 1);
    const int newDrawing = MaxDrawingNr() + 1;
    AddSequence(added, newDrawing, false);
    if (preferences_.autoMovePlayers && added > count)
        MovePlayers(oldDrawing, newDrawing);
    else
        CopyStandingObjects(oldDrawing, newDrawing);
    resetPlayerPalettes();
    ResetFont();
    openSequence(added);
}

// Numbered players are dropped one after the other from the offense and defense palettes; another
// sequence starts numbering again from each palette's first symbol.
void MainWindow::resetPlayerPalettes()
{
    movePalette(offensePalette.get(), int(RecordMove::First));
    movePalette(defensePalette.get(), int(RecordMove::First));
}

void MainWindow::onDeleteSequenceClicked()
{
    State().selection.markModified();
    const int current = State().selection.shownSequence;
    const int count = SequenceCount();
    if (count == 1) {
        onDeletePlayClicked();
        return;
    }
    if (MessageDlg("Delete Sequence\r\rNo restore possible, continue ?", MsgDlgType::Warning, mbOKCancel) != mrOk) {
        releaseSelection();
        return;
    }
    DeleteDrawingParts(DrawingOfSequence(current));
    DeleteSequence(current);
    const PlayKey& loaded = State().selection.loaded;
    ClearSequenceUndo(loaded.Playtype, loaded.Category, loaded.Drillname, current);
    if (current == 1)
        SetSequenceAnimationOnly(2, false);
    for (int k = current + 1; k <= count; ++k)
        renumberSequence(k, k - 1);
    resetPlayerPalettes();
    openSequence(current == count ? current - 1 : current);
}
