#pragma once
// The colour records of fields and sides with their program-wide instances: plain values
// that the part routines and colour lists read and the renderers and colour dialogs share.
#include "platform/color.h"

#include <QString>
#include <array>

// One colour slot: for a side, whether its symbols are filled, their colour and the symbol code
// chosen for it; in a field slot only the colour is used.
struct Colors {
    bool Filled = false;
    BgrColor Color = 0;
    QString Text;
    bool operator==(const Colors&) const = default;
};

// The four colour slots of a field, numbered 0 to 3.
constexpr int FieldSlotCount = 4;
using Fieldtype = std::array<Colors, FieldSlotCount>;

// Each exists once, lives as long as the program and starts zeroed.
extern Fieldtype DefaultFieldColors;
extern Fieldtype DefaultFieldColorsBackup;
extern Colors OffenseColors;
extern Colors OffenseColorsBackup;
extern Colors DefenseColors;
extern Colors DefenseColorsBackup;
// While set, every renderer draws in black, white and grey.
extern bool BlackAndWhite;
extern bool PreviousBlackAndWhite;
// Working colours of the field colour dialog and the colours it was opened with.
extern Fieldtype FieldColors;
extern Fieldtype FieldColorsAtShow;
extern bool ApplyToSequence;
