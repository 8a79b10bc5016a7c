/*
 * Keeps the dialog's choices against the program-wide colours in State().colours: the field slot
 * named by SlotLabel, the side named by SideLabel, and Page choosing which of the two the colour
 * operations act on. Show loads the defaults and backs them up, Reset and Cancel restore that
 * backup, and Ok writes every field slot and both sides to the settings. The preview functions
 * draw the court at half scale, and the players one adds the side symbols.
 */
#include "drawing/default_colours_rules.h"

#include "data/drawing_colors.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/colour_records.h"
#include "drawing/court.h"
#include "drawing/element_rendering.h"
#include "drawing/field_slot_choice.h"
#include "platform/canvas.h"

#include <QRect>

namespace {

constexpr double PreviewScale = 0.5;
constexpr double SymbolScale = 0.64;
constexpr int ColouredDiamond = 3;
// The two defense triangles of the players preview and where a click selects them.
constexpr QPoint DefenseTriangles[] = {{190, 170}, {80, 210}};
// A QRect built from two corners includes both, so each hit box is 17 x 17 pixels.
constexpr QRect DefenseTriangleHits[] = {QRect(QPoint(50, 133), QPoint(66, 149)), QRect(QPoint(121, 107), QPoint(137, 123))};

Colors& selectedSide(const QString& label)
{
    // Any label other than Defense, after trimming, selects the offense colours, so the labels'
    // leading space does not matter.
    return label.trimmed() == "Defense" ? State().colours.defense : State().colours.offense;
}

}  // namespace

void DefaultColoursRules::Show()
{
    LoadDefaultColors();
    State().colours.backUp();
}

BgrColor DefaultColoursRules::SelectedColour() const
{
    if (Page == DefaultColoursPage::Players)
        return selectedSide(SideLabel).Color;
    return State().colours.defaultField[SlotOfLabel(SlotLabel)].Color;
}

void DefaultColoursRules::ClickFieldPreview(BgrColor Pixel)
{
    SlotLabel = SlotLabelForPixel(Pixel, State().colours.defaultField, SlotLabel);
}

void DefaultColoursRules::ClickPlayersPreview(QPoint At)
{
    // Only a hit sets the side; a miss keeps the current one, so returning to offense needs
    // ClickOffense.
    for (const QRect& hit : DefenseTriangleHits) {
        if (hit.contains(At))
            SideLabel = " Defense";
    }
}

bool DefaultColoursRules::PickColour(BgrColor Colour)
{
    if (Page == DefaultColoursPage::Field)
        return SetLabelledSlotColour(State().colours.defaultField, SlotLabel, Colour);
    selectedSide(SideLabel).Color = Colour;
    // Giving either side a colour makes both sides' symbols filled.
    State().colours.offense.Filled = true;
    State().colours.defense.Filled = true;
    return true;
}

void DefaultColoursRules::Default()
{
    if (Page == DefaultColoursPage::Field) {
        for (int slot = 0; slot < FieldSlotCount; ++slot)
            State().colours.defaultField[slot].Color = DefaultSlotColors[slot];
        return;
    }
    // The side defaults set only colour and fill, leaving each side's Text as it is.
    State().colours.defense.Color = DefaultDefense.Color;
    State().colours.defense.Filled = true;
    State().colours.offense.Color = DefaultOffense.Color;
    State().colours.offense.Filled = true;
}

void DefaultColoursRules::Reset()
{
    State().colours.restore();
}

void DefaultColoursRules::Ok() const
{
    for (int slot = 0; slot < FieldSlotCount; ++slot)
        WriteParam(FieldSlotKeys[slot], "", true, State().colours.defaultField[slot].Color);
    WriteParam(OffenseKey, State().colours.offense.Text, State().colours.offense.Filled, State().colours.offense.Color);
    WriteParam(DefenseKey, State().colours.defense.Text, State().colours.defense.Filled, State().colours.defense.Color);
}

QStringList DefaultColoursRules::PaletteColours() const
{
    QStringList list;
    FillCustomColorList(list, 2);
    return list;
}

void DrawDefaultFieldPreview(Canvas& Image)
{
    Image.setSize(FieldPreviewWidth, FieldPreviewHeight);
    DrawCourt(Image, ColouredDiamond, -1, PreviewScale);
}

void DrawDefaultPlayersPreview(Canvas& Image)
{
    DrawDefaultFieldPreview(Image);
    Image.pen = CanvasPen{ColorBlack};
    // The circles are outlined in black and filled with the offense colour only when offense is
    // filled.
    Image.brush = {State().colours.offense.Color, State().colours.offense.Filled ? BrushStyle::Solid : BrushStyle::Clear};
    for (QPoint origin : OffenseCircleOrigins)
        Image.ellipse(origin.x(), origin.y(), origin.x() + OffenseCircleSize, origin.y() + OffenseCircleSize);
    for (QPoint at : DefenseTriangles)
        DrawPlayElement(Image, "triangle", "", "", "", "", at.x(), at.y(), 0, 0, 0, 0, 0, 23, 0, -1, 0, 0, 0, SymbolScale, false);
}
