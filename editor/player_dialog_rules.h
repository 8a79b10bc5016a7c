#pragma once
// What the player dialog does with the record of a symbol, ball or piece of equipment, without
// its window: which controls a type shows, the show-time adjustments, the number label, size,
// rotation (typed or by a click on the dial), facing arrow, colours, Default, Reset and Cancel;
// and its preview.
#include "editor/edited_part.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class Canvas;

// Size of the preview dial.
constexpr int PlayerPreviewSize = 160;
constexpr int SmallestSymbolSize = 50;
constexpr int LargestSymbolSize = 150;
constexpr int FullCircle = 360;

// The optional controls a symbol type shows.
struct PlayerControls {
    bool number = false;       // "Number" with "Number color"
    bool onlyNumber = false;
    bool zoom = false;
    bool rotation = false;
    bool facingArrow = false;
    bool operator==(const PlayerControls&) const = default;
};
PlayerControls PlayerControlsOfType(const QString& Type);

// The rotation a click at (X, Y) on the dial gives: 0 up, 90 right, 180 down, 270 left.
int RotationOfDialPoint(int X, int Y);

class PlayerDialogRules {
public:
    // Takes the record the editor filled and makes the show-time adjustments: the symbol's
    // colour as the sport adjusts it, a size outside 50 to 150 becomes 100.
    void Show(const playertype& Handed);

    playertype Part;                // as edited
    const playertype& Handed() const { return handed_; }
    PlayerControls Controls() const { return PlayerControlsOfType(Part.Type); }

    bool FacingArrow() const { return facingArrow_; }
    bool OnlyNumber() const { return Part.transparent != 0; }
    // "Rotation", its box, its up-down and clicks on the dial work.
    bool RotationEnabled() const;

    // The text of the number box for the record.
    QString NumberText() const;
    // The number box changed: empty hides the label ("##"), the position label in any letter
    // case is the default label (empty).
    void SetNumberText(const QString& Text);

    // A value typed into the size box that the up-down takes (50 to 150), or nothing.
    static std::optional<int> TypedSize(const QString& Text);
    // The size box left: no number gives 100, else clamped to 50 to 150.
    static int LeftSize(const QString& Text);
    // A value typed into the rotation box that the up-down takes (0 to 360), or nothing.
    static std::optional<int> TypedRotation(const QString& Text);
    // The rotation box left: 360 off while above 360; a text that is no number keeps Current.
    static int LeftRotation(const QString& Text, int Current);

    void SetSize(int Size) { Part.y2 = Size; }
    // Sets the rotation while it is enabled; false otherwise.
    bool SetRotation(int Rotation);
    // A click on the dial; false when the rotation is not enabled.
    bool ClickDial(QPoint At);
    void SetFacingArrow(bool Ticked);
    void SetOnlyNumber(bool Ticked) { Part.transparent = Ticked ? 1 : 0; }
    void SetSymbolColour(int Colour) { Part.color = Colour; }
    void SetNumberColour(int Colour) { Part.color2 = Colour; }

    void Default();
    // The record as it was after the show-time adjustments.
    void Reset();

    // The palette's colours: the custom colours and the record's two colours.
    QStringList PaletteColours() const;

private:
    void fillChecks();
    playertype handed_;
    playertype atShow_;
    bool facingArrow_ = false;
    bool arrowChoice_ = true;  // the hidden "Arrow": facing arrow with head (2) or without (3)
};

// Draws the preview: the blue rotation dial, the field-coloured disc and the symbol at twice
// its size in the middle.
void DrawPlayerPreview(Canvas& Image, const playertype& Part);
