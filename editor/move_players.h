#pragma once
// The start of an appended sequence: the previous drawing's field, players, equipment and balls
// carried into the new drawing, each player moved to the end of the run line that starts at him
// and each ball along its pass, shot or dribble.
#include <QString>

// Fills NewDrawing from OldDrawing with the moves; lines, zones and texts are not copied. When a
// line of the old drawing has no end segment nothing moves, but every object is still copied.
// When balls are carried, the shown sequence's undo steps (of the current play) are cleared and
// the balls get the highest part numbers of the old drawing.
void MovePlayers(int OldDrawing, int NewDrawing);

// Copies into NewDrawing, in order, the field, player symbols, equipment and balls of OldDrawing
// with all their fields: the start of a sequence inserted between others.
void CopyStandingObjects(int OldDrawing, int NewDrawing);
