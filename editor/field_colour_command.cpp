/*
 * Applies the field colour dialog to drawings, but only after OK. Either only the shown sequence's
 * drawing changes, and only when the mode or a colour differs from what the dialog showed, with
 * one object undo; or every sequence's drawing changes, with one undo covering all courts. Black
 * and white gives each drawing its black-and-white court type, while colour writes the four chosen
 * colours into the field part together with its colour court type.
 */
#include "editor/field_colour_command.h"

#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/program_state.h"
#include "data/undo_journal.h"
#include "platform/message_dlg.h"

namespace {

const QString CourtType = "Court";

bool fieldChanged()
{
    if (State().colours.blackAndWhite != State().fieldColours.blackAndWhiteAtShow)
        return true;
    for (int slot = 0; slot < FieldSlotCount; ++slot) {
        if (State().fieldColours.chosen[slot].Color != State().fieldColours.atShow[slot].Color)
            return true;
    }
    return false;
}

// Gives the drawing's field the mode and colours of the dialog; courtType is the one black and
// white starts from.
void applyToDrawing(int drawing, int courtType)
{
    if (State().colours.blackAndWhite) {
        SetCourtGraphic(drawing, BlackAndWhiteCourtType(courtType));
        return;
    }
    const int fieldPart = FieldPartNr(drawing);
    PartFields field;
    if (!ReadPart(drawing, fieldPart, field))
        return;
    // Four field slots are kept in the field row's thickness, rotation, arrow and color fields, in
    // slot order 0 to 3.
    field.Graphicnr = ColourCourtType(field.Graphicnr);
    field.Type = CourtType;
    field.thickness = State().fieldColours.chosen[0].Color;
    field.rotation = State().fieldColours.chosen[1].Color;
    field.arrow = State().fieldColours.chosen[2].Color;
    field.color = State().fieldColours.chosen[3].Color;
    UpdatePart(drawing, fieldPart, field);
}

}  // namespace

int BlackAndWhiteCourtType(int CourtType)
{
    // Types 3 to 5 and 9 to 11 go down by 3 (for example 10 becomes 7), 13 becomes 12, and all
    // other types are unchanged; ColourCourtType is the reverse.
    if ((CourtType >= 3 && CourtType <= 5) || (CourtType >= 9 && CourtType <= 11))
        return CourtType - 3;
    return CourtType == 13 ? 12 : CourtType;
}

int ColourCourtType(int CourtType)
{
    if ((CourtType >= 0 && CourtType <= 2) || (CourtType >= 6 && CourtType <= 8))
        return CourtType + 3;
    return CourtType == 12 ? 13 : CourtType;
}

void ApplyFieldColours(int DialogResult, const QString& Playtype, const QString& Category, const QString& Drillname,
                       int Sequence)
{
    if (DialogResult != mrOk)
        return;
    if (State().fieldColours.applyToSequence) {
        // If the mode and colours match what was shown, nothing is written and no undo is
        // recorded.
        if (!fieldChanged())
            return;
        const int drawing = DrawingOfSequence(Sequence);
        const int fieldPart = FieldPartNr(drawing);
        PartFields field;
        if (!ReadPart(drawing, fieldPart, field))
            return;
        RecordObjectUndo(Playtype, Category, Drillname, Sequence, drawing, fieldPart, CourtType, "Change", "Colors", 0);
        applyToDrawing(drawing, field.Graphicnr);
        return;
    }
    RecordAllCourtsUndo(Playtype, Category, Drillname, Sequence);
    // Sequences are numbered from 1, and each drawing starts from its own current court type.
    for (int k = 1; k <= SequenceCount(); ++k) {
        const int drawing = DrawingOfSequence(k);
        applyToDrawing(drawing, CourtOfDrawing(drawing));
    }
}
