#pragma once
// The answer of an object dialog (player, line, zone or text) written back to the object's part
// rows: after OK, when the record differs from the object, one "Change" undo step and then the
// rows; a line's earlier segments follow its end row, so a kind changed in the line dialog
// applies to the whole line. After Cancel nothing is written and no step recorded.
#include "editor/edited_part.h"

#include <QString>

// Object: the fields of the object as the editor chose it (for a line or polygon its end row's
// type, part number and coordinates with the other fields of the row that was hit); Partnr: its
// part number. Gives true when rows changed.
bool WriteEditedPart(int DialogResult, const QString& Playtype, const QString& Category, const QString& Drillname,
                     int Sequence, int Drawingnr, int Partnr, const PartFields& Object, const playertype& Edited);
