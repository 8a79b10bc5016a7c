#pragma once
// The settings keys, labels and default values of the colour records of fields and sides
// (the records and their program-wide instances are in data/colour_slots.h), and their loading.
#include "data/colour_slots.h"
#include "platform/color.h"

#include <QString>
#include <array>

// Settings keys of the field slots and of the sides.
extern const std::array<QString, FieldSlotCount> FieldSlotKeys;   // "Border", "Court", "Threepoi", "Bucket"
// Labels of the slots in the colour dialogs' slot box (the leading blank belongs to them).
extern const std::array<QString, FieldSlotCount> FieldSlotLabels; // " Out field", " Inner field", " ", " "
extern const QString OffenseKey;                                  // "Offense"
extern const QString DefenseKey;                                  // "Defense"

// Default values, written by the first-run set-up and restored by the Default button.
constexpr std::array<BgrColor, FieldSlotCount> DefaultSlotColors{0x438B13, 0x318EB0, 0xD0FFF8, 0xD0FFF8};
extern const Colors DefaultOffense;  // filled, 0xD0FFF8, "0"
extern const Colors DefaultDefense;  // filled, 0x80EAA0, "1"

// Grey of ghost drawings of earlier positions.
constexpr BgrColor GhostColor = 0xC0C0C0;

// Fills the field defaults and the side records from the settings store and switches
// black-and-white output off.
void LoadDefaultColors();
