/*
 * Holds the window-free rules of the zone dialog and the drawing of its preview. Show() keeps the
 * handed record and a copy for Reset, and the other setters edit Part in place: the tint packs
 * three channel bytes, and the border's sign in color2 switches it on or off. Width and fill
 * colour are kept as text in extra3 and extra4. DrawZonePreview reads only Part and the field
 * colours, so the window can redraw it after any change.
 */
#include "editor/zone_dialog_rules.h"

#include "data/point_lists.h"
#include "data/program_state.h"
#include "drawing/colour_palette.h"
#include "drawing/court_zones.h"
#include "drawing/field_preview.h"
#include "editor/dialog_numbers.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <optional>

namespace {

constexpr double PreviewScale = 0.523;
constexpr int ChannelMiddle = 128;
constexpr int ZoneLevel = 1000;
constexpr BgrColor Grey = 0x808080;

// The ellipse sits 3 pixels inside the canvas edges; the polygon's five points are placed relative
// to the width, the height and the middle column m.
void drawShape(Canvas& image, bool ellipse)
{
    const int w = image.width();
    const int h = image.height();
    if (ellipse) {
        image.ellipse(3, 3, w - 3, h - 3);
        return;
    }
    const int m = Round(w / 2.0);
    image.polygon({QPoint(3, h - 70), QPoint(m, 5), QPoint(w - 3, h - 70), QPoint(m + 50, h - 5), QPoint(m - 50, h - 5)});
}

}  // namespace

// handed_ stays exactly as the editor gave it for handedRecord(), while atShow_ is taken after the
// tint-0 replacement so that Reset returns to what the window first showed.
void ZoneDialogRules::Show(const playertype& Handed)
{
    handed_ = Handed;
    Part = Handed;
    if (Part.color == 0)
        Part.color = DefaultZoneTint;
    atShow_ = Part;
}

// The kept flag of each channel lives in a record field named for something else (Red in
// thickness, Green in rotation, Blue in arrow); 0 means kept.
int& ZoneDialogRules::channelFlag(ZoneChannel Channel)
{
    return Channel == ZoneRed ? Part.thickness : Channel == ZoneGreen ? Part.rotation : Part.arrow;
}

bool ZoneDialogRules::ChannelKept(ZoneChannel Channel) const
{
    return const_cast<ZoneDialogRules*>(this)->channelFlag(Channel) == 0;
}

void ZoneDialogRules::SetChannelKept(ZoneChannel Channel, bool Ticked)
{
    channelFlag(Channel) = Ticked ? 0 : 1;
}

int ZoneDialogRules::Shift(ZoneChannel Channel) const
{
    // Example: a blue byte of 108 gives 108 - 128 = -20.
    return ((Part.color >> (8 * Channel)) & 0xFF) - ChannelMiddle;
}

// Example: with Lock on, moving green to 30 sets all three shifts to 30, so each byte becomes 158
// and the tint is 158 | 158<<8 | 158<<16.
void ZoneDialogRules::MoveBar(ZoneChannel Channel, int Position)
{
    int shifts[3] = {Shift(ZoneRed), Shift(ZoneGreen), Shift(ZoneBlue)};
    shifts[Channel] = Position;
    if (Lock)
        shifts[0] = shifts[1] = shifts[2] = Position;
    Part.color = 0;
    for (int c = 0; c < 3; ++c)
        Part.color |= ((shifts[c] + ChannelMiddle) % 256) << (8 * c);
}

void ZoneDialogRules::Clear()
{
    Part.transparent = 1;
    Part.thickness = Part.rotation = Part.arrow = 0;
    // A negative color2 turns positive, so the border shows; 0 first becomes -1 and so ends as 1.
    if (Part.color2 == 0)
        Part.color2 = -1;
    if (Part.color2 < 0)
        Part.color2 = -Part.color2;
    Part.color = NeutralZoneTint;
}

void ZoneDialogRules::SetBorder(bool Ticked)
{
    // The on/off state is the sign of color2, and 0 has no sign, so it becomes -1 before the sign
    // is set.
    if (Part.color2 == 0)
        Part.color2 = -1;
    Part.color2 = Ticked ? std::abs(Part.color2) : -std::abs(Part.color2);
}

int ZoneDialogRules::BorderWidthButton() const
{
    // Example: extra3 "7" gives 0, "3" gives 3, and text with no number gives 1.
    const int width = NumberOfText(Part.extra3).value_or(1);
    return width >= 1 && width <= 5 ? width : 0;
}

bool ZoneDialogRules::SetBorderColour(int Colour)
{
    if (!Border())
        return false;
    Part.color2 = Colour;
    return true;
}

BgrColor ZoneFillColour(const playertype& Part)
{
    return NumberOfText(Part.extra4).value_or(Grey);
}

void ZoneDialogRules::Default()
{
    Part.rotation = Part.thickness = Part.arrow = 0;
    Part.color = DefaultZoneTint;
    Part.tekst.clear();
    Part.color2 = -1;
    Part.level = ZoneLevel;
    Part.transparent = 1;
    Part.extra3 = "1";
}

QStringList ZoneDialogRules::PaletteColours() const
{
    // The fill colour goes in as 0 when extra4 holds no number, not as the grey the preview would
    // use.
    return DialogColourList({Part.color, Part.color2, NumberOfText(Part.extra4).value_or(0)});
}

void DrawZonePreview(Canvas& Image, const playertype& Part, const Fieldtype& FieldColours)
{
    // The copy keeps the caller's colours untouched when black-and-white mode whitens every slot.
    Fieldtype field = FieldColours;
    if (State().colours.blackAndWhite) {
        for (Colors& slot : field)
            slot.Color = ColorWhite;
    }
    Image.setSize(ZonePreviewWidth, ZonePreviewHeight);
    DrawFieldPreview(Image, field, PreviewScale);
    const bool ellipse = Part.Type == u"ellipse";
    if (Part.transparent == 1) {
        // The shape is painted black on a separate mask, and TintMaskedPixels gets the mask, the
        // three kept flags and the tint for the image.
        Canvas mask(Image.width(), Image.height());
        mask.pen = CanvasPen{ColorBlack};
        mask.brush = {ColorBlack, BrushStyle::Solid};
        drawShape(mask, ellipse);
        TintMaskedPixels(Image, mask.image(), 0, 0, mask.width() - 1, mask.height() - 1, Part.thickness, Part.rotation,
                         Part.arrow, Part.color);
    } else {
        const BgrColor fill = State().colours.blackAndWhite ? GrayColor(ZoneFillColour(Part)) : ZoneFillColour(Part);
        Image.pen = CanvasPen{fill};
        Image.brush = {fill, BrushStyle::Solid};
        drawShape(Image, ellipse);
        // The field lines are drawn again over the solid fill so that they stay visible inside the
        // zone.
        DrawFieldPreviewLines(Image, field, PreviewScale);
    }
    // The outline is drawn last, with a clear brush so only the border shows, its pen width taken
    // from extra3.
    if (Part.color2 >= 0) {
        Image.pen = CanvasPen{State().colours.blackAndWhite ? GrayColor(Part.color2) : Part.color2};
        Image.pen.width = NumberOfText(Part.extra3).value_or(1);
        Image.brush.style = BrushStyle::Clear;
        drawShape(Image, ellipse);
    }
}
