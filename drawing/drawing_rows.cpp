/*
 * Reads one drawing's part rows into a fixed vector and finds the curved chains among them. A
 * caller loops over the rows, tests each with StartsCurveChain, and passes the same index to
 * CollectChainPoints, which moves it to the chain's last row.
 */
#include "drawing/drawing_rows.h"

#include "data/part_types.h"
#include "data/play_datasets.h"
#include "data/table_access.h"

std::vector<PartFields> RowsOfDrawing(int DrawingNr, const QString& Order)
{
    std::vector<PartFields> rows;
    // With no live datasets the result is empty.
    if (PlayDatasets::live() == nullptr)
        return rows;
    auto copy = FilteredCopy(Datasets().partTable, Condition::Equal("Drawingnr", DrawingNr));
    if (!Order.isEmpty()) {
        // Only a given order re-sorts and rewinds the copy; otherwise it is walked in its own
        // order.
        copy->setIndexFieldNames(Order);
        copy->First();
    }
    for (; !copy->Eof(); copy->Next())
        rows.push_back(PartFieldsOfRow(*copy));
    return rows;
}

bool StartsCurveChain(const PartFields& row)
{
    return (IsLineType(row.Type) && row.rotation != 0) || row.Type == u"shot" || row.Type == u"pshot";
}

PlotPointList CollectChainPoints(const std::vector<PartFields>& rows, size_t& i)
{
    const PartFields& first = rows[i];
    const QString endType = EndFormOfType(first.Type);
    PlotPointList points;
    // The mirrored start lies as far before x1 as x2 lies after it: x1 10, x2 14 gives 6.
    AddPoint(2 * first.x1 - first.x2, 2 * first.y1 - first.y2, points);
    AddPoint(first.x1, first.y1, points);
    // Past the last row the walk stays on it, as a cursor at its end does.
    while (rows[i].Type != endType) {
        AddPoint(rows[i].x2, rows[i].y2, points);
        if (i + 1 == rows.size())
            break;
        ++i;
    }
    const PartFields& last = rows[i];
    AddPoint(last.x2, last.y2, points);
    AddPoint(2 * last.x2 - last.x1, 2 * last.y2 - last.y1, points);
    return points;
}
