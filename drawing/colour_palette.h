#pragma once
// The colour palette of the dialogs (6 x 6 cells of a colour list on a 27-pixel pitch, each
// a 21 x 21 square in a sunken frame), the colour swatch, and the custom colours the colour
// dialog offers. Which colour a click picks comes from the list, never from the picture.
#include "platform/canvas.h"

#include <QStringList>
#include <optional>

constexpr int PaletteSize = 160;
constexpr int PaletteColumns = 6;
constexpr int PaletteCellPitch = 27;
// Swatch pictures of the dialogs.
constexpr int SwatchWidth = 49;
constexpr int SwatchHeight = 33;

// The system's button-face colour.
BgrColor ButtonFaceColor();

// Draws the palette of Colours (decimal texts; cells past the end of the list are black) onto
// a 160 x 160 picture.
void DrawColourPalette(Canvas& Image, const QStringList& Colours);
// The cell under (X, Y), counted row by row from 0; nothing on a cell's frame or between cells.
std::optional<int> PaletteCellAt(int X, int Y);
// The colour of the cell under (X, Y): its list entry, black past the end of the list;
// nothing on a frame.
std::optional<BgrColor> PaletteColourAt(const QStringList& Colours, int X, int Y);

// The swatch: two grey lines along the top and the left edge, then a rectangle from (2, 2) to
// (width - 2, height - 2) filled with Fill and outlined with Outline.
void DrawColourSwatch(Canvas& Image, BgrColor Fill, BgrColor Outline);
inline void DrawColourSwatch(Canvas& Image, BgrColor Colour) { DrawColourSwatch(Image, Colour, Colour); }

// The colours the colour dialog offers: the first sixteen entries of the list.
QList<BgrColor> CustomColours(const QStringList& List);
// The colour list of the dialogs' palettes and colour dialogs: the custom colour list in
// mode 2 with the dialog's own colours added when they are above 0.
QStringList DialogColourList(std::initializer_list<int> OwnColours);
