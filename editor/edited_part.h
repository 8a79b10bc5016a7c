#pragma once
// The editable properties of one object of a drawing (a symbol, ball, piece of equipment, line
// or zone), handed by the editor to the object dialogs and read back after them.
#include "data/part_rows.h"

// The fields of the part row; the dialogs leave the coordinates x1, y1 and x2 alone (y2 is a
// symbol's size in percent).
using playertype = PartFields;
