#pragma once
// The part rows of one drawing as the renderers walk them, and the drawing of a curved or shot
// chain that starts at one of them.
#include "data/part_rows.h"
#include "platform/canvas.h"

#include <cstddef>
#include <vector>

// The rows of the drawing in the order they were added, read at once, so that changes the
// field drawing makes to the rows (degenerate polygons removed) cannot disturb the walk.
std::vector<PartFields> RowsOfDrawing(int DrawingNr);

// True when the row starts a chain drawn as one curve: a line segment with a rotation, or a shot.
bool StartsCurveChain(const PartFields& row);

// Draws the chain starting at rows[i] as one curve; gives the index of its last row.
size_t DrawChain(Canvas& Image, const std::vector<PartFields>& rows, size_t i, double Scale);
