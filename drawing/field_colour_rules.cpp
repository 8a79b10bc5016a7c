/*
 * Applies the dialog's rules to the program state's field colour choice: two boxes that exclude
 * each other, slot selection and colour setting, and Default, Reset, OK and Cancel. The working
 * colours are changed in place in State().fieldColours.chosen, and Cancel restores them from
 * atShow. Each box setter returns early when its state is unchanged, which ends the calls
 * SetWhiteField and SetBlackAndWhitePlayers make to each other.
 */
#include "drawing/field_colour_rules.h"

#include "data/drawing_colors.h"
#include "data/program_state.h"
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
    // A choice that is all white gives way to the default field colours.
    if (AllSlotsWhite(State().fieldColours.chosen))
        State().fieldColours.chosen = State().colours.defaultField;
}

void FieldColourRules::Show()
{
    DialogBlackAndWhite = State().colours.blackAndWhite;
    BlackAndWhiteAtShow = State().colours.blackAndWhite;
    ColorsBeforeWhite = State().fieldColours.atShow;
    // The white-field box starts ticked only when every slot is white and the black-and-white mode
    // is off.
    SetWhiteField(AllSlotsWhite(State().fieldColours.chosen) && !DialogBlackAndWhite);
    WhiteFieldAtShow = whiteField_;
    SetBlackAndWhitePlayers(DialogBlackAndWhite);
}

void FieldColourRules::SetWhiteField(bool Ticked)
{
    if (Ticked == whiteField_)
        return;
    whiteField_ = Ticked;
    if (Ticked) {
        // The other box is unticked first; then the current colours are saved and every slot is
        // made white.
        SetBlackAndWhitePlayers(false);
        ColorsBeforeWhite = State().fieldColours.chosen;
        for (Colors& slot : State().fieldColours.chosen)
            slot.Color = ColorWhite;
        return;
    }
    // Unticking restores the saved colours, or the defaults if those were all white too.
    State().fieldColours.chosen = ColorsBeforeWhite;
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
    return State().fieldColours.chosen[SlotOfLabel(SlotLabel)].Color;
}

void FieldColourRules::ClickPreview(BgrColor Pixel)
{
    if (!ColourControlsEnabled())
        return;
    SlotLabel = SlotLabelForPixel(Pixel, State().fieldColours.chosen, SlotLabel);
    // A blank label falls back to " Out field".
    if (SlotLabel.trimmed().isEmpty())
        SlotLabel = " Out field";
}

bool FieldColourRules::PickColour(BgrColor Colour)
{
    if (!ColourControlsEnabled())
        return false;
    return SetLabelledSlotColour(State().fieldColours.chosen, SlotLabel, Colour);
}

void FieldColourRules::Default()
{
    // One consistent state: neither box ticked, the colour controls working, the defaults.
    SetWhiteField(false);
    SetBlackAndWhitePlayers(false);
    DialogBlackAndWhite = false;
    CopySlotColours(State().fieldColours.chosen, State().colours.defaultField);
}

void FieldColourRules::Reset()
{
    // Both boxes are unticked first, so the following sets run their rules from a known state
    // before the mode, box and colours from show are restored.
    SetWhiteField(false);
    SetBlackAndWhitePlayers(false);
    DialogBlackAndWhite = BlackAndWhiteAtShow;
    SetBlackAndWhitePlayers(DialogBlackAndWhite);
    SetWhiteField(WhiteFieldAtShow);
    CopySlotColours(State().fieldColours.chosen, State().fieldColours.atShow);
}

void FieldColourRules::Ok()
{
    // Only the mode and the sequence choice are written here; the colours are already in the
    // chosen slots.
    State().colours.blackAndWhite = DialogBlackAndWhite;
    State().fieldColours.applyToSequence = ApplyToSequenceChosen;
}

void FieldColourRules::Cancel()
{
    State().fieldColours.chosen = State().fieldColours.atShow;
    State().colours.blackAndWhite = BlackAndWhiteAtShow;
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
    // In black-and-white mode the court preview with diamond 0 replaces the coloured field.
    if (DialogBlackAndWhite) {
        DrawCourtPreview(Image, BlackAndWhiteDiamond, PreviewScale);
        return;
    }
    DrawFieldPreview(Image, State().fieldColours.chosen, PreviewScale);
}
