#pragma once
// The shown drawing's field colours while a dialog works on them: the editor fills them before
// it opens the field colour dialog or the zone dialog, the dialogs change and show them, and
// the field colour command applies the choice after OK.
#include "data/colour_slots.h"

struct FieldColourChoice {
    Fieldtype atShow{};   // the drawing's field colours when the dialog opened
    Fieldtype chosen{};   // the working colours; after OK the chosen ones
    bool blackAndWhiteAtShow = false;
    bool applyToSequence = false;  // the "Apply to sequence" choice of the last OK

    // Starts from the colours of the drawing's field (see GetCourtColors).
    void showDrawing(int Drawingnr);
};
