#include "data/colour_slots.h"

Fieldtype DefaultFieldColors;
Fieldtype DefaultFieldColorsBackup;
Colors OffenseColors;
Colors OffenseColorsBackup;
Colors DefenseColors;
Colors DefenseColorsBackup;
bool BlackAndWhite = false;
bool PreviousBlackAndWhite = false;
Fieldtype FieldColors;
Fieldtype FieldColorsAtShow;
bool ApplyToSequence = false;
