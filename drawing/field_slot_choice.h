#pragma once
// How the colour dialogs choose a field colour slot: by a click on the field preview, by the
// label in their slot box, and the refusal of a colour another slot already has.
#include "data/colour_slots.h"

#include <QString>

// The slot box's label after a click on a preview pixel of the colour Pixel: the label of the
// slot whose colour the pixel has, or of the slot nearest to it in colour; Label unchanged when
// the pixel is white or black while no slot is, or when it matches no slot.
QString SlotLabelForPixel(BgrColor Pixel, const Fieldtype& Slots, const QString& Label);
// The slot a label names: 0 for " Out field", 1 for " Inner field", 3 for a blank label.
int SlotOfLabel(const QString& Label);
// True when no slot has the colour.
bool NotDuplicateSlotColour(const Fieldtype& Slots, BgrColor Colour);
// Gives the slot that the label names the colour (a blank label: slots 2 and 3) unless another
// slot has it already; false when refused.
bool SetLabelledSlotColour(Fieldtype& Slots, const QString& Label, BgrColor Colour);
// True when all four slot colours are white.
bool AllSlotsWhite(const Fieldtype& Slots);
// Copies the colours of the slots (the other members stay).
void CopySlotColours(Fieldtype& To, const Fieldtype& From);
