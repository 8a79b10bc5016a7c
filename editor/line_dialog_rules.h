#pragma once
// What the line dialog does with the record of a line (the fields of its end segment), without
// its window: the kind selector, arrow, curve, thickness, colour, Default and Reset; and its
// preview, which always shows the straight form.
#include "editor/edited_part.h"

#include <QString>
#include <QStringList>

class Canvas;

constexpr int LinePreviewWidth = 152;
constexpr int LinePreviewHeight = 49;
constexpr int ThinnestLine = 1;
constexpr int ThickestLine = 5;

// End segment types of the kind selector's positions 1 to 5.
extern const QStringList LineKinds;  // "ploop", "ppass", "pdribbel", "pscreen", "pshot"
// The position of an end type in the kind selector, 0 for a kind it does not offer.
int LineKindPosition(const QString& Type);

class LineDialogRules {
public:
    // Takes the record the editor filled; a thickness of 0 is shown as 1.
    void Show(const playertype& Handed);

    playertype Part;
    const playertype& Handed() const { return handed_; }

    int KindPosition() const { return LineKindPosition(Part.Type); }
    // One step of the kind selector (up +1, down -1), kept within its five kinds.
    void StepKind(int Direction);
    bool Arrow() const { return Part.arrow != 1; }
    void SetArrow(bool Ticked) { Part.arrow = Ticked ? 0 : 1; }
    bool Curved() const { return Part.rotation == 1; }
    void SetCurved(bool Ticked) { Part.rotation = Ticked ? 1 : 0; }
    void SetThickness(int Thickness) { Part.thickness = Thickness; }
    void SetColour(int Colour) { Part.color = Colour; }

    void Default();
    void Reset() { Part = atShow_; }

    QStringList PaletteColours() const;

private:
    playertype handed_;
    playertype atShow_;
};

// The preview: the line drawn straight across a small field.
void DrawLinePreview(Canvas& Image, const playertype& Part);
