/*
 * Reads the default field colours and the offense and defense records from the settings store into
 * the program state, then switches black-and-white output off.
 */
#include "drawing/colour_records.h"

#include "data/program_state.h"
#include "data/settings_store.h"

const std::array<QString, FieldSlotCount> FieldSlotKeys{"Border", "Court", "Threepoi", "Bucket"};
const std::array<QString, FieldSlotCount> FieldSlotLabels{" Out field", " Inner field", " ", " "};
const QString OffenseKey = "Offense";
const QString DefenseKey = "Defense";
const Colors DefaultOffense{true, 0xD0FFF8, "0"};
const Colors DefaultDefense{true, 0x80EAA0, "1"};

namespace {
void ReadSide(const QString& key, Colors& side)
{
    ReadParam(key, side.Text, side.Filled, side.Color);
}
}  // namespace

void LoadDefaultColors()
{
    for (int slot = 0; slot < FieldSlotCount; ++slot) {
        QString text;
        // ReadParam also yields a text and a filled flag, but a field slot keeps only its colour,
        // so both go into locals that are dropped.
        bool filled = false;
        ReadParam(FieldSlotKeys[slot], text, filled, State().colours.defaultField[slot].Color);
    }
    ReadSide(DefenseKey, State().colours.defense);
    ReadSide(OffenseKey, State().colours.offense);
    State().colours.blackAndWhite = false;
}
