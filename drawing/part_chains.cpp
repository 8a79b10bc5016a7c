/*
 * Gathers a chain's points starting at row i and draws them as one curved element styled by that
 * first row.
 */
#include "drawing/part_chains.h"

#include "drawing/curved_lines.h"

size_t DrawChain(Canvas& Image, const std::vector<PartFields>& rows, size_t i, double Scale)
{
    const PartFields& first = rows[i];
    const PlotPointList CurvePoints = CollectChainPoints(rows, i);
    // Chains drawn here are never ghosts.
    DrawCurvedElement(Image, rows[i].Type, CurvePoints, first.thickness, first.rotation, first.arrow, first.Graphicnr,
                      first.color, Scale, false);
    return i;
}
