#pragma once
// Lists of the colours a play or a drawing uses, as decimal texts of 0x00BBGGRR values: the
// custom colours of the colour dialogs and the palettes of the picture converters and exports.
#include <QStringList>

// Drawing number that DrawingColorCount takes for the whole play.
constexpr int WholePlayColors = -999;

// Appends the colour unless it is negative or already among the list's first 256 entries.
QStringList& AddColorToList(QStringList& List, int Colour);
// Clears the list and fills it with the colours offered as custom colours. Mode 0 puts the
// standard palette first and two extra colours last; Mode 3 adds the field colour dialog's colours.
void FillCustomColorList(QStringList& List, int Mode);
// Adds every colour the drawing can paint, its zone tints included; greys the whole list while
// black-and-white output is on.
void AddDrawingColors(QStringList& List, int Drawingnr);
// AddDrawingColors for every drawing of the loaded play.
void AddPlayColors(QStringList& List);
// The colours of the drawing, or of the whole play for WholePlayColors: the palette of the
// picture converters.
QStringList DrawingColorList(int Drawingnr);
// The number of colours of the drawing, or of the whole play for WholePlayColors.
int DrawingColorCount(int Drawingnr);
