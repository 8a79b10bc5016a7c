#pragma once
// What the field colour dialog does with the field colour choice and the black-and-white mode,
// without its window: the two black-and-white boxes, choosing a slot, giving it a colour,
// Default, Reset, OK and Cancel. Setting a box runs its rule only when its state changes.
#include "data/colour_slots.h"

#include <QString>
#include <QStringList>

class Canvas;

class FieldColourRules {
public:
    // Kept from one showing to the next.
    QString SlotLabel = " Out field";
    bool ApplyToSequenceChosen = false;  // "Apply to sequence" rather than "Apply to whole play"

    bool DialogBlackAndWhite = false;
    bool BlackAndWhiteAtShow = false;
    bool WhiteFieldAtShow = false;
    Fieldtype ColorsBeforeWhite{};

    bool WhiteField() const { return whiteField_; }   // "B&&W field"
    bool BlackAndWhitePlayers() const { return blackAndWhitePlayers_; }  // "B&&W field and players"
    // The slot box, the swatch, the palette and "More Colors " work only while neither box is ticked.
    bool ColourControlsEnabled() const { return !whiteField_ && !blackAndWhitePlayers_; }

    void Show();
    void SetWhiteField(bool Ticked);
    void SetBlackAndWhitePlayers(bool Ticked);
    // The colour of the selected slot.
    BgrColor SelectedColour() const;
    // A click on the preview on a pixel of this colour selects a slot (never slot 2 or 3).
    void ClickPreview(BgrColor Pixel);
    // A colour from the palette or the colour dialog for the selected slot; refused (false)
    // while a box is ticked or when another slot has it.
    bool PickColour(BgrColor Colour);
    // Both boxes unticked and the default colours.
    void Default();
    void Reset();
    void Ok();
    void Cancel();
    // Custom colour list in mode 3: with the working field colours.
    QStringList PaletteColours() const;

private:
    void allSlotsWhiteToDefaults();
    bool whiteField_ = false;
    bool blackAndWhitePlayers_ = false;
};

// The field preview at half size: the black-and-white diamond, or the coloured diamond in
// the chosen field colours.
void DrawFieldColourPreview(Canvas& Image, bool DialogBlackAndWhite);
