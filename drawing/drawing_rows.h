#pragma once
// The rows of one drawing and the line chains among them: which row starts a curved chain, and the control
// points of a chain, with a mirrored point before its start and after its end so that the
// spline begins and ends on the chain.
#include "data/part_rows.h"
#include "data/point_lists.h"

#include <QString>
#include <vector>

// The rows of the drawing, read at once so that changes the field drawing makes to the rows
// (degenerate polygons removed) cannot disturb a walk over them: in the order they were added,
// or in the key order given ("Drawingnr;Level;Partnr").
std::vector<PartFields> RowsOfDrawing(int DrawingNr, const QString& Order = QString());

// A curved line segment (rotation not 0) or any shot segment starts a chain drawn as one curve.
bool StartsCurveChain(const PartFields& row);

// The control points of the chain that starts at rows[i]: the mirrored start, the start, each
// joint, the end and the mirrored end. The chain ends at its end segment (or the last row);
// i is left on that row.
PlotPointList CollectChainPoints(const std::vector<PartFields>& rows, size_t& i);
