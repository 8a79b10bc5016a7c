#include "editor/field_colour_command.h"

#include "data/colour_slots.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/undo_journal.h"
#include "platform/message_dlg.h"

namespace {

// The field of a drawing is its first part.
constexpr int FieldPart = 1;
const QString CourtType = "Court";

bool fieldChanged()
{
    if (BlackAndWhite != PreviousBlackAndWhite)
        return true;
    for (int slot = 0; slot < FieldSlotCount; ++slot) {
        if (FieldColors[slot].Color != FieldColorsAtShow[slot].Color)
            return true;
    }
    return false;
}

// Gives the drawing's field the mode and colours of the dialog; courtType is the one black and
// white starts from.
void applyToDrawing(int drawing, int courtType)
{
    if (BlackAndWhite) {
        SetCourtGraphic(drawing, BlackAndWhiteCourtType(courtType));
        return;
    }
    PartFields field;
    if (!ReadPart(drawing, FieldPart, field))
        return;
    field.Graphicnr = ColourCourtType(field.Graphicnr);
    field.Type = CourtType;
    field.thickness = FieldColors[0].Color;
    field.rotation = FieldColors[1].Color;
    field.arrow = FieldColors[2].Color;
    field.color = FieldColors[3].Color;
    UpdatePart(drawing, FieldPart, field);
}

}  // namespace

int BlackAndWhiteCourtType(int CourtType)
{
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
    if (ApplyToSequence) {
        if (!fieldChanged())
            return;
        const int drawing = DrawingOfSequence(Sequence);
        PartFields field;
        if (!ReadPart(drawing, FieldPart, field))
            return;
        RecordObjectUndo(Playtype, Category, Drillname, Sequence, drawing, FieldPart, CourtType, "Change", "Colors", 0);
        applyToDrawing(drawing, field.Graphicnr);
        return;
    }
    RecordAllCourtsUndo(Playtype, Category, Drillname, Sequence);
    for (int k = 1; k <= SequenceCount(); ++k) {
        const int drawing = DrawingOfSequence(k);
        applyToDrawing(drawing, CourtOfDrawing(drawing));
    }
}
