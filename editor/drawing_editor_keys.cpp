// Keyboard moves and deletion of the selection, and undo and redo of the shown sequence's steps.
#include "editor/drawing_editor.h"

#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/selection.h"
#include "data/undo_journal.h"
#include "editor/undo_replay.h"

// Returns true only when an arrow key moved the selection. Delete, Shift and Control are handled
// but still return false.
bool DrawingEditor::FormKeyDown(Qt::Key Key)
{
    // Delete does not return here; it falls through to the checks below, which leave it unhandled.
    if (Key == Qt::Key_Delete)
        onDeleteClicked();
    // Arrow keys nudge the selection by one unit without snapping, and only while a selection
    // exists; without one they fall through and return false.
    if (SelectionExists) {
        switch (Key) {
        case Qt::Key_Left: moveObject(-1, 0, false); return true;
        case Qt::Key_Right: moveObject(1, 0, false); return true;
        case Qt::Key_Up: moveObject(0, -1, false); return true;
        case Qt::Key_Down: moveObject(0, 1, false); return true;
        default: break;
        }
    }
    if (Key == Qt::Key_Shift)
        ShiftKeyDown = true;
    if (Key == Qt::Key_Control)
        CtrlKeyDown = true;
    return false;
}

// Any key release clears both modifier flags, whichever key it was.
void DrawingEditor::FormKeyUp()
{
    ShiftKeyDown = false;
    CtrlKeyDown = false;
}

// Expresses the nudge as a drag from (100, 100) to (100 + dx, 100 + dy), the same MoveSelection
// call a pointer drag makes. For dx = -1 the end point is (99, 100).
void DrawingEditor::moveObject(int dx, int dy, bool Snap)
{
    State().selection.markModified();
    constexpr int From = 100;
    MoveSelection(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), Snap, int16_t(host_.GridSize()),
                  State().selection.shownSequence, From, From, From + dx, From + dy);
    host_.showPlay();
}

// One selected object is deleted by its type and part number under a single-object undo record.
// Several are deleted together under one "Delete selection" record. With none selected nothing
// changes and the selection is not marked modified.
void DrawingEditor::onDeleteClicked()
{
    const int d = drawing();
    const int n = SelectedObjectCount(d, QString());
    if (n >= 1)
        State().selection.markModified();
    if (n == 1) {
        QString type;
        int partnr = -1;
        GetSelectedObject(d, type, partnr);
        // If partnr is still negative after the lookup, nothing is recorded or deleted.
        if (partnr < 0)
            return;
        // The undo record is written before the delete, while the part still exists.
        RecordDeleteUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), type, partnr, d,
                         State().selection.shownSequence);
        DeleteDrawingObject(d, partnr, type);
        freeSelected();
    } else if (n > 1) {
        RecordSelectionUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), "Delete selection", d,
                            State().selection.shownSequence);
        DeleteSelectedParts(d);
        // After a multi-part delete, a line being drawn is abandoned and the curved option is
        // enabled again.
        LineInProgress = false;
        host_.EnableCurved(true);
        freeSelected();
    }
}

bool DrawingEditor::CanUndo() const
{
    return HasUndo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), State().selection.shownSequence);
}

bool DrawingEditor::CanRedo() const
{
    return HasRedo(host_.BoxPlaytype(), host_.BoxCategory(), host_.BoxDrillname(), State().selection.shownSequence);
}

void DrawingEditor::undo()
{
    const QString t = host_.BoxPlaytype(), c = host_.BoxCategory(), n = host_.BoxDrillname();
    const int s = State().selection.shownSequence;
    // With the undo history hidden and a redo step pending, undo replays that single redo step
    // instead. Otherwise it undoes the single next step; a step number of 0 means there is none.
    if (!host_.ShowUndoHistory() && HasRedo(t, c, n, s)) {
        const int m = NextRedoNr(t, c, n, s);
        RedoSteps(t, c, n, m, m, s);
    } else if (const int u = NextUndoNr(t, c, n, s); u != 0) {
        UndoSteps(t, c, n, u, u, s);
    }
    // The selection is freed in every case, even when no step was applied.
    freeSelected();
}

void DrawingEditor::redo()
{
    const QString t = host_.BoxPlaytype(), c = host_.BoxCategory(), n = host_.BoxDrillname();
    if (const int m = NextRedoNr(t, c, n, State().selection.shownSequence); m != 0)
        RedoSteps(t, c, n, m, m, State().selection.shownSequence);
    freeSelected();
}
