#pragma once
// The part rows of one drawing as the renderers walk them, and the drawing of a curved or shot
// chain that starts at one of them.
#include "data/part_rows.h"
#include "data/point_lists.h"
#include "platform/canvas.h"

#include <QString>
#include <cstddef>
#include <vector>

// The rows of the drawing, read at once, so that changes the field drawing makes to the rows
// (degenerate polygons removed) cannot disturb the walk: in the order they were added, or in
// the key order given ("Drawingnr;Level;Partnr").
std::vector<PartFields> RowsOfDrawing(int DrawingNr, const QString& Order = QString());

// True when the row starts a chain drawn as one curve: a line segment with a rotation, or a shot.
bool StartsCurveChain(const PartFields& row);

// The control points of the chain that starts at rows[i]: the mirrored start, the start, each
// joint, the end and the mirrored end, so that the spline begins and ends on the chain. The
// chain ends at its end segment (or the last row); i is left on that row.
TPuntList CollectChainPoints(const std::vector<PartFields>& rows, size_t& i);

// Draws the chain starting at rows[i] as one curve; gives the index of its last row.
size_t DrawChain(Canvas& Image, const std::vector<PartFields>& rows, size_t i, double Scale);
