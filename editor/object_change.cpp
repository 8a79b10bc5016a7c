/*
 * Writes a dialog's answer back to an object's part rows. Nothing happens after a result other
 * than OK, or when none of the dialog's fields differ. Otherwise one "Change" undo step is
 * recorded, the object's row is rewritten with the edited fields but its own graphic number and
 * coordinates, and for a line each earlier chained segment is rewritten the same way.
 */
#include "editor/object_change.h"

#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/undo_journal.h"
#include "platform/message_dlg.h"

namespace {

// The fields a dialog can change.
bool editedFieldsDiffer(const PartFields& a, const PartFields& b)
{
    // Graphicnr and the coordinates x1, y1 and x2 are left out, since placed keeps the row's own
    // values for them.
    return std::tie(a.tekst, a.color, a.color2, a.rotation, a.y2, a.thickness, a.arrow, a.fontname, a.Type, a.tagnr,
                    a.level, a.transparent, a.extra3, a.extra4) !=
           std::tie(b.tekst, b.color, b.color2, b.rotation, b.y2, b.thickness, b.arrow, b.fontname, b.Type, b.tagnr,
                    b.level, b.transparent, b.extra3, b.extra4);
}

// The edited fields with the place of a row: its graphic number and coordinates.
PartFields placed(const playertype& edited, const PartFields& row, bool withY2)
{
    PartFields p = edited;
    p.Graphicnr = row.Graphicnr;
    p.x1 = row.x1;
    p.y1 = row.y1;
    p.x2 = row.x2;
    // The end row keeps the edited y2; earlier segments keep their own.
    if (withY2)
        p.y2 = row.y2;
    return p;
}

// The segments before a line's end row, walked back while each ends where the next begins.
void writeEarlierSegments(int drawing, int endPartnr, const PartFields& endRow, const playertype& edited)
{
    const QString kind = ChainKindOfType(endRow.Type);
    PartFields after = endRow;
    // The walk stops at part 1 or at the first row of another kind, or one whose end (x2, y2) is
    // not the start (x1, y1) of the row after it.
    for (int nr = endPartnr - 1; nr > 0; --nr) {
        PartFields segment;
        if (!ReadPart(drawing, nr, segment) || segment.Type != kind || segment.x2 != after.x1 || segment.y2 != after.y1)
            return;
        PartFields written = placed(edited, segment, true);
        // Segment rows get the edited type without its first character.
        written.Type = edited.Type.mid(1);
        UpdatePart(drawing, nr, written);
        after = segment;
    }
}

}  // namespace

bool WriteEditedPart(int DialogResult, const QString& Playtype, const QString& Category, const QString& Drillname,
                     int Sequence, int Drawingnr, int Partnr, const PartFields& Object, const playertype& Edited)
{
    if (DialogResult != mrOk || !editedFieldsDiffer(Object, Edited))
        return false;
    // The undo step is recorded before any row is written.
    RecordObjectUndo(Playtype, Category, Drillname, Sequence, Drawingnr, Partnr, Object.Type, "Change", "", 0);
    UpdatePart(Drawingnr, Partnr, placed(Edited, Object, false));
    if (IsLineType(Object.Type))
        writeEarlierSegments(Drawingnr, Partnr, Object, Edited);
    return true;
}
