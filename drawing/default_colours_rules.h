#pragma once
// What the default colours dialog does with the program-wide default colours (field slots and
// the two sides), without its window: choosing a slot or a side, giving it a colour, Default,
// Reset, Cancel and OK, and its previews.
#include "data/colour_slots.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class Canvas;

enum class DefaultColoursPage { Field, Players };

// Size of the field previews of the colour dialogs.
constexpr int FieldPreviewWidth = 185;
constexpr int FieldPreviewHeight = 231;
// The two circles on the players preview that stand for offense players (17 x 17).
constexpr QPoint OffenseCircleOrigins[] = {{56, 88}, {136, 96}};
constexpr int OffenseCircleSize = 17;

class DefaultColoursRules {
public:
    // The selected slot and side (the labels of the two read-only boxes); they stay from one
    // showing to the next.
    QString SlotLabel = " Out field";
    QString SideLabel = " Offense";
    DefaultColoursPage Page = DefaultColoursPage::Field;

    // Loads the defaults from the settings and backs them up.
    void Show();
    // The colour of the selected slot (Field page) or side (Players page).
    BgrColor SelectedColour() const;
    // A click on the field preview on a pixel of this colour.
    void ClickFieldPreview(BgrColor Pixel);
    // A click on an offense circle.
    void ClickOffense() { SideLabel = " Offense"; }
    // A click on the players preview: on a defense triangle it selects the defense side.
    void ClickPlayersPreview(QPoint At);
    // A colour from the palette or the colour dialog for the selected slot or side; a field
    // colour that another slot has already is refused (false).
    bool PickColour(BgrColor Colour);
    // The factory colours of the shown page.
    void Default();
    void Reset();
    void Cancel() { Reset(); }
    // Writes the six settings rows.
    void Ok() const;
    // The palette's colours.
    QStringList PaletteColours() const;
};

// The field preview: the large coloured diamond in the default colours, or the active court
// pack's picture.
void DrawDefaultFieldPreview(Canvas& Image);
// The players preview: the field preview with two defense triangles and the offense circles
// in the offense colour (filled only when the offense symbols are filled).
void DrawDefaultPlayersPreview(Canvas& Image);
