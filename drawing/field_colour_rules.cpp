#include "drawing/field_colour_rules.h"

#include "data/drawing_colors.h"
#include "drawing/court.h"
#include "drawing/default_colours_rules.h"
#include "drawing/field_preview.h"
#include "drawing/field_slot_choice.h"
#include "platform/canvas.h"

namespace {
constexpr double PreviewScale = 0.5;
constexpr int BlackAndWhiteDiamond = 0;
}  // namespace

void FieldColourRules::allSlotsWhiteToDefaults()
{
    if (AllSlotsWhite(FieldColors))
        FieldColors = DefaultFieldColors;
}

void FieldColourRules::Show()
{
    DialogBlackAndWhite = BlackAndWhite;
    BlackAndWhiteAtShow = BlackAndWhite;
    ColorsBeforeWhite = FieldColorsAtShow;
    SetWhiteField(AllSlotsWhite(FieldColors) && !DialogBlackAndWhite);
    WhiteFieldAtShow = whiteField_;
    SetBlackAndWhitePlayers(DialogBlackAndWhite);
}

void FieldColourRules::SetWhiteField(bool Ticked)
{
    if (Ticked == whiteField_)
        return;
    whiteField_ = Ticked;
    if (Ticked) {
        SetBlackAndWhitePlayers(false);
        ColorsBeforeWhite = FieldColors;
        for (Colors& slot : FieldColors)
            slot.Color = ColorWhite;
        return;
    }
    FieldColors = ColorsBeforeWhite;
    allSlotsWhiteToDefaults();
}

void FieldColourRules::SetBlackAndWhitePlayers(bool Ticked)
{
    if (Ticked == blackAndWhitePlayers_)
        return;
    blackAndWhitePlayers_ = Ticked;
    if (Ticked) {
        SetWhiteField(false);
        DialogBlackAndWhite = true;
        return;
    }
    DialogBlackAndWhite = false;
    if (!whiteField_)
        allSlotsWhiteToDefaults();
}

BgrColor FieldColourRules::SelectedColour() const
{
    return FieldColors[SlotOfLabel(SlotLabel)].Color;
}

void FieldColourRules::ClickPreview(BgrColor Pixel)
{
    if (!ColourControlsEnabled())
        return;
    SlotLabel = SlotLabelForPixel(Pixel, FieldColors, SlotLabel);
    if (SlotLabel.trimmed().isEmpty())
        SlotLabel = " Out field";
}

bool FieldColourRules::PickColour(BgrColor Colour)
{
    if (!ColourControlsEnabled())
        return false;
    return SetLabelledSlotColour(FieldColors, SlotLabel, Colour);
}

void FieldColourRules::Default()
{
    // One consistent state: neither box ticked, the colour controls working, the defaults.
    SetWhiteField(false);
    SetBlackAndWhitePlayers(false);
    DialogBlackAndWhite = false;
    CopySlotColours(FieldColors, DefaultFieldColors);
}

void FieldColourRules::Reset()
{
    SetWhiteField(false);
    SetBlackAndWhitePlayers(false);
    DialogBlackAndWhite = BlackAndWhiteAtShow;
    SetBlackAndWhitePlayers(DialogBlackAndWhite);
    SetWhiteField(WhiteFieldAtShow);
    CopySlotColours(FieldColors, FieldColorsAtShow);
}

void FieldColourRules::Ok()
{
    BlackAndWhite = DialogBlackAndWhite;
    ApplyToSequence = ApplyToSequenceChosen;
}

void FieldColourRules::Cancel()
{
    FieldColors = FieldColorsAtShow;
    BlackAndWhite = BlackAndWhiteAtShow;
}

QStringList FieldColourRules::PaletteColours() const
{
    QStringList list;
    FillCustomColorList(list, 3);
    return list;
}

void DrawFieldColourPreview(Canvas& Image, bool DialogBlackAndWhite)
{
    Image.setSize(FieldPreviewWidth, FieldPreviewHeight);
    if (DialogBlackAndWhite) {
        const bool keep = BlackAndWhite;
        DrawCourt(Image, BlackAndWhiteDiamond, -1, PreviewScale);
        BlackAndWhite = keep;
        return;
    }
    DrawFieldPreview(Image, FieldColors, PreviewScale);
}
