/*
 * Maps a clicked preview colour to a slot label and a label to a slot index, and writes slot
 * colours while refusing any colour a slot already holds. Colour matching uses the squared RGB
 * distance and the fixed SlotOrder. That order means slot 2 is tried before 0, 1 and 3, both when
 * looking for the nearest colour and when looking for the exact match that picks the label.
 */
#include "drawing/field_slot_choice.h"

#include "drawing/colour_records.h"

#include <limits>

namespace {

// A pixel of this colour never moves to the nearest slot.
constexpr BgrColor LightYellow = 0xD0FFF8;
// Order in which slots win a tie of distance and match a pixel.
constexpr int SlotOrder[] = {2, 0, 1, 3};

// Squared distance over the three channels; no square root is taken because the result is only
// compared. Example: channel differences 3, 4 and 0 give 25.
int distance(BgrColor a, BgrColor b)
{
    const int r = RedOf(a) - RedOf(b);
    const int g = GreenOf(a) - GreenOf(b);
    const int bl = BlueOf(a) - BlueOf(b);
    return r * r + g * g + bl * bl;
}

bool hasSlotColour(const Fieldtype& field, BgrColor colour)
{
    for (const Colors& slot : field) {
        if (slot.Color == colour)
            return true;
    }
    return false;
}

}  // namespace

QString SlotLabelForPixel(BgrColor Pixel, const Fieldtype& Slots, const QString& Label)
{
    // A white or black pixel keeps the current label when neither colour is in any slot, so a
    // click on such a pixel changes nothing.
    const bool plain = Pixel == ColorWhite || Pixel == ColorBlack;
    if (plain && !hasSlotColour(Slots, ColorWhite) && !hasSlotColour(Slots, ColorBlack))
        return Label;
    BgrColor p = Pixel;
    // A pixel matching no slot is moved to the nearest slot colour, except light yellow and black,
    // which stay as they are and so keep the label. The strict comparison leaves a tie to the slot
    // that comes first in SlotOrder.
    if (!hasSlotColour(Slots, p) && p != LightYellow && p != ColorBlack) {
        int best = std::numeric_limits<int>::max();
        for (int slot : SlotOrder) {
            const int d = distance(Pixel, Slots[slot].Color);
            if (d < best) {
                best = d;
                p = Slots[slot].Color;
            }
        }
    }
    // The label is picked in SlotOrder, so when two slots share a colour the one earlier in that
    // order wins.
    for (int slot : SlotOrder) {
        if (Slots[slot].Color == p)
            return FieldSlotLabels[slot];
    }
    return Label;
}

int SlotOfLabel(const QString& Label)
{
    const QString trimmed = Label.trimmed();
    // Only slots 0 and 1 are matched by name; any other label, blank or not, gives 3.
    for (int slot : {0, 1}) {
        if (trimmed == FieldSlotLabels[slot].trimmed())
            return slot;
    }
    return 3;
}

bool NotDuplicateSlotColour(const Fieldtype& Slots, BgrColor Colour)
{
    return !hasSlotColour(Slots, Colour);
}

bool SetLabelledSlotColour(Fieldtype& Slots, const QString& Label, BgrColor Colour)
{
    // The refusal comes before any write, so a refused call leaves every slot as it was.
    if (!NotDuplicateSlotColour(Slots, Colour))
        return false;
    // A blank label sets slots 2 and 3 together.
    if (Label.trimmed().isEmpty()) {
        Slots[2].Color = Colour;
        Slots[3].Color = Colour;
    } else {
        Slots[SlotOfLabel(Label)].Color = Colour;
    }
    return true;
}

bool AllSlotsWhite(const Fieldtype& Slots)
{
    for (const Colors& slot : Slots) {
        if (slot.Color != ColorWhite)
            return false;
    }
    return true;
}

void CopySlotColours(Fieldtype& To, const Fieldtype& From)
{
    for (int slot = 0; slot < FieldSlotCount; ++slot)
        To[slot].Color = From[slot].Color;
}
