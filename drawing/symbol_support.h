#pragma once
// What the symbol renderers share: position labels, the choice between a position label and a
// custom text, the size factor, the pen rule, the facing arrow, and the fixed hooks the rest of
// the program calls.
#include "data/colour_slots.h"
#include "platform/canvas.h"

#include <QString>

// The position label of a player number (1 "P" ... 23 "10"); empty for any other number.
QString PositionLabel(int number);

// The label a circle, triangle, square or cross shows: none (empty text), the position label
// of its number, or its own text of at most 3 characters (custom, which is fitted into the
// symbol). A text of "##" shows nothing.
struct SymbolLabel {
    QString text;
    bool custom = false;
};
SymbolLabel ChooseSymbolLabel(int graphicnr, const QString& tekst);
// The text that hides a symbol's label: "##".
extern const QString NoSymbolLabel;

// The outline and label colour of a symbol: color2 when above 0, else black; black in
// black-and-white mode.
BgrColor SymbolInkColor(int color2);
// The fill of a symbol: its own colour when not 0, else its side's; white in black-and-white mode.
BgrColor SymbolFillColor(int color, const Colors& side);

// The size percent as a factor; a size percent of 0 counts as 100.
double SizeFactorOf(int SizePercent);
// Widens the pen to Round(sl) when sl exceeds 1.9 and that is wider; a width below 1 becomes 1.
void WidenSymbolPen(Canvas& Image, double sl);
// The whole-step pen width of equipment: Round(s), at least 1, Trunc(s) + 1 when s exceeds
// Trunc(s) + 0.1.
int WholeStepPenWidth(double Scale);

// A point given in units as an offset from the symbol's centre, scaled by l and turned
// clockwise by the rotation (degrees) about the centre pixel; unrounded and rounded.
QPointF TurnedSymbolPointF(int x, int y, double dx, double dy, double l, double Scale, int rotation);
QPoint TurnedSymbolPoint(int x, int y, double dx, double dy, double l, double Scale, int rotation);

// The colour of a side for the player dialog's Default button: the offense colour for the
// offense symbol names, the defense colour for the defense names (exact letter case), else 0.
int SymbolColor(const QString& SymbolName);

// A black line from the symbol's centre 21 units in the facing direction, with an arrow head
// for arrow 2 and without for arrow 3.
void DrawFacingArrow(Canvas& Image, int x, int y, int thickness, int rotation, int arrow, double Scale, bool Ghost);

// Fixed answers at points where the program asks the sport for something (the flip's question
// FlipMirrorsCourt is in data/sport_hooks.h).
int AdjustSymbolColor(int number, const QString& type, int colour);
void SportStartupHook();
