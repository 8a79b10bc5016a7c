#include "drawing/part_chains.h"

#include "data/part_types.h"
#include "data/play_datasets.h"
#include "data/point_lists.h"
#include "data/table_access.h"
#include "drawing/curved_lines.h"

std::vector<PartFields> RowsOfDrawing(int DrawingNr)
{
    std::vector<PartFields> rows;
    if (Data1 == nullptr)
        return rows;
    auto copy = FilteredCopy(Data1->PartsDataSet1, Condition::Equal("Drawingnr", DrawingNr));
    for (; !copy->Eof(); copy->Next())
        rows.push_back(PartFieldsOfRow(*copy));
    return rows;
}

bool StartsCurveChain(const PartFields& row)
{
    return (IsLineType(row.Type) && row.rotation != 0) || row.Type == u"shot" || row.Type == u"pshot";
}

size_t DrawChain(Canvas& Image, const std::vector<PartFields>& rows, size_t i, double Scale)
{
    const PartFields& first = rows[i];
    const QString endType = EndFormOfType(first.Type);
    TPuntList CurvePoints;
    AddPunt(2 * first.x1 - first.x2, 2 * first.y1 - first.y2, CurvePoints);
    AddPunt(first.x1, first.y1, CurvePoints);
    // Past the last row the walk stays on it, as a cursor at its end does.
    while (rows[i].Type != endType) {
        AddPunt(rows[i].x2, rows[i].y2, CurvePoints);
        if (i + 1 == rows.size())
            break;
        ++i;
    }
    const PartFields& last = rows[i];
    AddPunt(last.x2, last.y2, CurvePoints);
    AddPunt(2 * last.x2 - last.x1, 2 * last.y2 - last.y1, CurvePoints);
    DrawCurvedElement(Image, last.Type, CurvePoints, first.thickness, first.rotation, first.arrow, first.Graphicnr,
                      first.color, Scale, false);
    return i;
}
