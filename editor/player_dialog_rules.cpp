/*
 * Holds the player dialog's edit rules apart from its widgets. Show copies the handed record
 * twice: handed_ stays untouched for Cancel, atShow_ keeps the adjusted copy for Reset, and Part
 * takes every edit. fillChecks rebuilds the facing-arrow state from Part.arrow after Show,
 * Default, Reset and a dial click. PlayerControlsOfType decides which controls a type has, and
 * RotationEnabled reads that. RotationOfDialPoint reads clicks about the same dial centre that
 * DrawPlayerPreview draws.
 */
#include "editor/player_dialog_rules.h"

#include "data/colour_slots.h"
#include "data/program_state.h"
#include "drawing/colour_palette.h"
#include "drawing/colour_records.h"
#include "drawing/element_rendering.h"
#include "drawing/symbol_support.h"
#include "editor/dialog_numbers.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int DefaultSymbolSize = 100;
constexpr int DialCentre = 80;
constexpr BgrColor DialBlue = 0xFF0000;
constexpr double PreviewScale = 2.0;
constexpr int PreviewSymbolAt = 30;

const QStringList NumberedSymbols{"Circle", "Otriangl", "Triangle", "Osquare", "Dsquare", "Dcircle"};
const QStringList CrossSymbols{"Ocross", "Ncross"};
const QStringList SizedSymbols{"Coach", "Triangf", "Circlef", "Cross", "Crossf"};
const QStringList TurnedSymbols{"Ochair", "Dchair", "Opop", "Dpop"};

}  // namespace

// Fields come in the order number, onlyNumber, zoom, rotation, facingArrow. A type in none of the
// lists, an empty one included, gets every control hidden. For example "Ocross" shows number and
// zoom only, and "Goal" shows rotation alone.
PlayerControls PlayerControlsOfType(const QString& Type)
{
    if (NumberedSymbols.contains(Type))
        return {true, true, true, true, true};
    if (CrossSymbols.contains(Type))
        return {true, false, true, false, false};
    if (SizedSymbols.contains(Type))
        return {false, false, true, false, false};
    if (TurnedSymbols.contains(Type))
        return {false, false, true, true, false};
    if (Type == u"Goal")
        return {false, false, false, true, false};
    return {};
}

// Takes the angle of (X, Y) from the centre with atan, with the vertical line handled apart so
// nothing divides by zero, then turns it a quarter so that up is 0. Traces: (80, 0) gives -90 + 90
// = 0; (160, 80) gives 90; (80, 160) gives 180; (0, 80) gives 270; (0, 0) gives 225 + 90 = 315. A
// click exactly on the centre takes the X == DialCentre branch with a = 0 and gives 90.
int RotationOfDialPoint(int X, int Y)
{
    const double dx = X - DialCentre;
    const double dy = Y - DialCentre;
    double a = 0;
    if (X == DialCentre && Y < DialCentre)
        a = -std::numbers::pi / 2;
    else if (X == DialCentre && Y > DialCentre)
        a = std::numbers::pi / 2;
    else if (X == DialCentre)
        a = 0;
    else if (X > DialCentre)
        a = std::atan(dy / dx);
    else if (Y < DialCentre)
        a = std::numbers::pi - std::atan(dy / -dx);
    else
        a = std::numbers::pi + std::atan(-dy / -dx);
    const int e = Round(a * 180 / std::numbers::pi);
    return e + 90 > FullCircle ? e - 270 : e + 90;
}

void PlayerDialogRules::Show(const playertype& Handed)
{
    LoadDefaultColors();
    // handed_ is not changed after this, so handedRecord() still returns the record exactly as the
    // editor set it.
    handed_ = Handed;
    Part = Handed;
    Part.color = AdjustSymbolColor(Part.Graphicnr, Part.Type, Part.color);
    if (Part.y2 > LargestSymbolSize || Part.y2 < SmallestSymbolSize)
        Part.y2 = DefaultSymbolSize;
    // Taken after the colour and size adjustments, so Reset returns to the adjusted values: a
    // handed size of 200 is shown and reset as 100.
    atShow_ = Part;
    fillChecks();
}

// Arrow 0 means no facing arrow. arrowChoice_ is true for 0 and 2 and false for any other value,
// so a record shown with arrow 3 keeps the without-head choice.
void PlayerDialogRules::fillChecks()
{
    facingArrow_ = Part.arrow != 0;
    arrowChoice_ = Part.arrow == 0 || Part.arrow == 2;
}

// A type without the rotation control never rotates. A type that also has the facing-arrow control
// rotates only while that box is ticked, as "Circle" does. "Goal" has no such box and always
// rotates.
bool PlayerDialogRules::RotationEnabled() const
{
    const PlayerControls controls = Controls();
    if (!controls.rotation)
        return false;
    return !controls.facingArrow || facingArrow_;
}

// An empty tekst stands for the default position label, and NoSymbolLabel for a hidden label.
// SetNumberText maps these two box texts back the same way.
QString PlayerDialogRules::NumberText() const
{
    if (Part.tekst.isEmpty())
        return PositionLabel(Part.Graphicnr);
    if (Part.tekst == NoSymbolLabel)
        return QString();
    return Part.tekst;
}

void PlayerDialogRules::SetNumberText(const QString& Text)
{
    if (Text.isEmpty())
        Part.tekst = NoSymbolLabel;
    else if (Text.compare(PositionLabel(Part.Graphicnr), Qt::CaseInsensitive) == 0)
        Part.tekst.clear();
    else
        Part.tekst = Text;
}

// Used while typing: a text that is not a number, or a number outside 50 to 150, is refused. For
// example "30" is refused and "75" is taken.
std::optional<int> PlayerDialogRules::TypedSize(const QString& Text)
{
    const std::optional<int> size = NumberOfText(Text);
    if (size && *size >= SmallestSymbolSize && *size <= LargestSymbolSize)
        return size;
    return std::nullopt;
}

// Used when the box is left: "200" becomes 150, "20" becomes 50 and a text that is no number
// becomes 100.
int PlayerDialogRules::LeftSize(const QString& Text)
{
    const std::optional<int> size = NumberOfText(Text);
    return size ? std::clamp(*size, SmallestSymbolSize, LargestSymbolSize) : DefaultSymbolSize;
}

std::optional<int> PlayerDialogRules::TypedRotation(const QString& Text)
{
    const std::optional<int> rotation = NumberOfText(Text);
    if (rotation && *rotation >= 0 && *rotation <= FullCircle)
        return rotation;
    return std::nullopt;
}

// A negative or non-numeric text keeps Current. Larger values lose 360 until at most 360 is left,
// so "725" gives 5 and "360" stays 360.
int PlayerDialogRules::LeftRotation(const QString& Text, int Current)
{
    const std::optional<int> rotation = NumberOfText(Text);
    if (!rotation || *rotation < 0)
        return Current;
    int value = *rotation;
    while (value > FullCircle)
        value -= FullCircle;
    return value;
}

bool PlayerDialogRules::SetRotation(int Rotation)
{
    if (!RotationEnabled())
        return false;
    Part.rotation = Rotation;
    return true;
}

// Goes through SetRotation, so the click is ignored while rotation is disabled, then rebuilds the
// facing-arrow state from the record.
bool PlayerDialogRules::ClickDial(QPoint At)
{
    if (!SetRotation(RotationOfDialPoint(At.x(), At.y())))
        return false;
    fillChecks();
    return true;
}

// Unticking stores 0 but keeps arrowChoice_, so ticking again brings back the earlier head choice.
// A part shown without an arrow always gets 2. Example: shown with 3, then unticked and ticked,
// the arrow is 3 again.
void PlayerDialogRules::SetFacingArrow(bool Ticked)
{
    facingArrow_ = Ticked;
    if (!Ticked) {
        Part.arrow = 0;
        return;
    }
    if (atShow_.arrow == 0)
        arrowChoice_ = true;
    Part.arrow = arrowChoice_ ? 2 : 3;
}

// Keeps Type and Graphicnr. The symbol colour comes from SymbolColor for the type, and color2 gets
// -1.
void PlayerDialogRules::Default()
{
    Part.rotation = 0;
    Part.thickness = 0;
    Part.arrow = 0;
    Part.y2 = DefaultSymbolSize;
    Part.color2 = -1;
    Part.tekst.clear();
    Part.transparent = 0;
    Part.color = SymbolColor(Part.Type);
    fillChecks();
}

void PlayerDialogRules::Reset()
{
    Part = atShow_;
    fillChecks();
}

QStringList PlayerDialogRules::PaletteColours() const
{
    return DialogColourList({Part.color, Part.color2});
}

// Redraws the whole picture on each call: setSize clears it to the button-face colour, the outer
// disc forms the dial that RotationOfDialPoint reads, and the inner disc takes the field colour.
// The symbol is placed at (30, 30) at scale 2.
void DrawPlayerPreview(Canvas& Image, const playertype& Part)
{
    Image.setSize(PlayerPreviewSize, PlayerPreviewSize, ButtonFaceColor());
    Image.pen = CanvasPen{ColorBlack};
    Image.brush = {DialBlue, BrushStyle::Solid};
    Image.ellipse(0, 0, PlayerPreviewSize, PlayerPreviewSize);
    Image.pen.color = DialBlue;
    Image.brush.color = State().colours.defaultField[1].Color;
    Image.ellipse(24, 24, 137, 137);
    DrawPlayElement(Image, Part.Type, Part.tekst, "", Part.extra3, Part.extra4, PreviewSymbolAt, PreviewSymbolAt, 0, Part.y2,
                    Part.thickness, Part.rotation, Part.arrow, Part.Graphicnr, Part.color, Part.color2, Part.tagnr,
                    Part.level, Part.transparent, PreviewScale, false);
}
