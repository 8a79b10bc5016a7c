#pragma once
// The editor's selection, kept in the part rows' Selected field: setting, clearing, counting,
// measuring, deleting and moving selected parts, and flipping or mirroring a whole drawing.
#include <QString>
#include <cstdint>

class Canvas;

// Sets the part's selection state; nothing happens when it does not exist.
void SetPartSelected(int Drawingnr, int Partnr, int Value);
// True when the part exists and is selected with its handles drawn.
bool PartIsSelected(int Drawingnr, int Partnr);
// Every part of the drawing selected with handles drawn becomes deselected with handles on screen.
void ClearSelection(int Drawingnr);
// Deletes every part of the drawing that is selected with its handles drawn.
void DeleteSelectedParts(int Drawingnr);
// Counts the selected objects (a line or polygon once); Kind "Players" counts only symbols,
// equipment and balls.
int SelectedObjectCount(int Drawingnr, const QString& Kind);
// When exactly one object is selected, its type and part number (the end row of a line or
// polygon); else an empty type and -1.
void GetSelectedObject(int Drawingnr, QString& Type, int& Partnr);
// Bounds start at 10000, 10000, -10000, -10000, so an empty set leaves them there.
// The bounds of the selected parts.
void SelectionBounds(int Drawingnr, int& MinX, int& MinY, int& MaxX, int& MaxY);
// The bounds of the line or polygon whose end row is (Drawingnr, Partnr, Type).
void LineChainBounds(int Drawingnr, int Partnr, const QString& Type, int& MinX, int& MinY, int& MaxX, int& MaxY);
// Moves the selected parts of the sequence's drawing by (ToX - FromX, ToY - FromY), recording
// the undo step first; a move that would leave the play space is refused with a message.
void MoveSelection(const QString& Playtype, const QString& Category, const QString& Drillname, bool Snap,
                   int16_t Grid, int Sequence, int FromX, int FromY, int ToX, int ToY);
// Turns the sequence's drawing upside down (Mode "Flip") or mirrors it left to right (any other Mode).
// Text blocks are measured on the canvas they are shown on, whose font is left at the last one.
void FlipDrawing(int Sequence, const QString& Mode, Canvas& measure);
