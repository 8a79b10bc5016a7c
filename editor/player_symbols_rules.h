#pragma once
// What the player symbols dialog does, without its window: the symbol choices of the offense
// and the defense, Default, Reset, Cancel, writing the choice to the settings, the palette
// filter of a choice, and the preview of one choice.
#include "data/colour_slots.h"

#include <QString>
#include <array>

class Canvas;
class ClientDataSet;

enum class PlayerSide { Offense, Defense };

// One choice of a side: its symbol code and the part type its palette shows.
struct SymbolChoice {
    QString code;
    QString type;
};
constexpr int SymbolChoiceCount = 6;
extern const std::array<SymbolChoice, SymbolChoiceCount> OffenseSymbolChoices;
extern const std::array<SymbolChoice, SymbolChoiceCount> DefenseSymbolChoices;
const std::array<SymbolChoice, SymbolChoiceCount>& SymbolChoicesOf(PlayerSide Side);
// The part type the side's palette shows for a code; circles for an offense code and
// triangles for a defense code that is none of the side's six.
QString PaletteTypeOfCode(PlayerSide Side, const QString& Code);

// Size of a choice's preview box.
constexpr int SymbolPreviewWidth = 39;
constexpr int SymbolPreviewHeight = 33;

class PlayerSymbolsRules {
public:
    // Reloads the side records from the settings (keeping the black-and-white mode) and backs them up.
    void Show();
    Colors& SideRecord(PlayerSide Side) const;
    void Choose(PlayerSide Side, const QString& Code) { SideRecord(Side).Text = Code; }
    // Circle and triangle, both filled; the colours stay.
    void Default();
    void Reset();
    void Cancel() { Reset(); }
    // Writes "Offense" and "Defense" from the records.
    void Ok() const;
};

// Draws the preview box of a choice: the field colour (white in black-and-white mode), a frame
// black when ticked and grey otherwise, and the symbol in the side's colour with a sample number.
void DrawSymbolChoice(Canvas& Image, PlayerSide Side, const QString& Code, bool Ticked);

// Shows the palette the part type with the same player number under its cursor as before:
// the filter set to the type, then Graphicnr - 1 rows on from the first (the last row when the
// type has fewer).
void RepositionSymbolPalette(ClientDataSet& Palette, const QString& Type);
