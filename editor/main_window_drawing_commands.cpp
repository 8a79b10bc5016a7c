// Commands on the shown drawing as a whole: flip and mirror, the field colours, the snap grid
// and the field's "X" and "Y" flags.
#include "editor/main_window.h"

#include "data/colour_slots.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/selection.h"
#include "data/settings_store.h"
#include "data/table_access.h"
#include "data/undo_journal.h"
#include "drawing/field_colour_dialog.h"
#include "editor/field_colour_command.h"
#include "editor/picture_widget.h"
#include "editor/owned_window.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

// Every part of the drawing but its field becomes selected with handles drawn.
void selectAllButField(int Drawingnr)
{
    // The field part is the one part of the drawing that is not marked Selected.
    const int field = FieldPartNr(Drawingnr);
    // The loop walks a copy filtered to this drawing's parts, not the part table itself.
    auto rows = FilteredCopy(Datasets().partTable, OfDrawing(Drawingnr));
    for (; !rows->Eof(); rows->Next()) {
        const int partnr = rows->FieldByName("Partnr").AsInteger();
        if (partnr != field)
            SetPartSelected(Drawingnr, partnr, PartSelection::Selected);
    }
}

}  // namespace

void MainWindow::flipDrawing(const QString& Mode)
{
    // The play is marked modified first, so a later switch of play in openSequence writes it
    // before loading another.
    State().selection.markModified();
    const int sequence = State().selection.shownSequence;
    const int drawing = DrawingOfSequence(sequence);
    selectAllButField(drawing);
    // The undo record is taken after the parts are selected and before the flip, with Mode naming
    // the step.
    RecordSelectionUndo(State().selection.loaded.Playtype, State().selection.loaded.Category, State().selection.loaded.Drillname, Mode, drawing, sequence);
    FlipDrawing(sequence, Mode, overviewImage->Picture);
    // releaseSelection clears the selection again and redraws the play through showPlay.
    releaseSelection();
}

void MainWindow::onSnapClicked()
{
    releaseSelection();
    // The grid size can be edited only while snapping is on.
    gridSizeSpin->setEnabled(snapCheck->isChecked());
    // The flag and the current size are always written together under "Snap".
    WriteParam("Snap", QString(), snapCheck->isChecked(), gridSizeSpin->value());
}

void MainWindow::onGridSizeChanged()
{
    releaseSelection();
    WriteParam("Snap", QString(), snapCheck->isChecked(), gridSizeSpin->value());
}

void MainWindow::onMirrorClicked()
{
    State().selection.markModified();
    const int drawing = DrawingOfSequence(State().selection.shownSequence);
    QString prefix;
    int number = 0;
    // prefix and number come from ReadActivePlugin; an empty prefix gives the field an empty text.
    ReadActivePlugin(prefix, number);
    const int fieldPart = FieldPartNr(drawing);
    PartFields field;
    // When the field part can't be read nothing is written, but the selection is still released.
    if (ReadPart(drawing, fieldPart, field)) {
        field.Type = "Court";
        // Each check box is kept as 1 or 0 in the field's x2 or y2.
        field.x2 = mirrorXCheck->isChecked() ? 1 : 0;
        field.y2 = mirrorYCheck->isChecked() ? 1 : 0;
        field.tekst = prefix.isEmpty() ? QString() : prefix + QString::number(number);
        UpdatePart(drawing, fieldPart, field);
    }
    releaseSelection();
}
