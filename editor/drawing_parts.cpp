// Walking the parts and chains of one drawing.
#include "editor/drawing_parts.h"

#include "data/part_types.h"
#include "data/play_datasets.h"
#include "data/selection.h"
#include "data/table_access.h"

std::vector<DrawingPart> PartsOfDrawing(int Drawingnr)
{
    // The cursor has its own index and filter, so the rows come ordered by Partnr and only from
    // this drawing.
    auto rows = Datasets().partTable.CloneCursor();
    rows->setIndexFieldNames("Partnr");
    rows->setFilter(OfDrawing(Drawingnr));
    rows->setFiltered(true);
    rows->First();
    // The field indexes are looked up once, before the loop over the rows.
    const PartFieldIndexes at(*rows);
    const int partnr = rows->FieldIndex("Partnr");
    const int selected = rows->FieldIndex("Selected");
    std::vector<DrawingPart> parts;
    for (; !rows->Eof(); rows->Next())
        parts.push_back({rows->Fields(partnr).AsInteger(), rows->Fields(selected).AsInteger(),
                         PartFieldsOfRow(*rows, at)});
    return parts;
}

std::vector<DrawingPart> ChainBackFrom(int Drawingnr, int Partnr)
{
    std::vector<DrawingPart> chain;
    DrawingPart row{Partnr, 0, {}};
    if (!ReadPart(Drawingnr, Partnr, row.f))
        return chain;
    chain.push_back(row);
    const QString kind = ChainKindOfType(row.f.Type);
    if (!IsChainKind(kind))
        return chain;
    // The walk goes back one part number at a time and stops at the first part that is missing, of
    // another kind, or whose end (x2,y2) is not the start of the segment after it.
    for (int n = Partnr - 1;; --n) {
        DrawingPart earlier{n, 0, {}};
        const DrawingPart& next = chain.back();
        if (!ReadPart(Drawingnr, n, earlier.f) || earlier.f.Type != kind || earlier.f.x2 != next.f.x1 ||
            earlier.f.y2 != next.f.y1)
            return chain;
        chain.push_back(earlier);
    }
}

DrawingPart ChainEndOf(const std::vector<DrawingPart>& parts, size_t index)
{
    const QString& type = parts[index].f.Type;
    if (!IsChainKind(type))
        return parts[index];
    size_t end = index;
    // The walk moves forward to the first end type, or stops at the last row.
    while (end + 1 < parts.size() && !IsChainEndType(parts[end].f.Type))
        ++end;
    DrawingPart chosen = parts[end];
    // The end row is returned with the Graphicnr of the segment it was reached from.
    chosen.f.Graphicnr = parts[index].f.Graphicnr;
    return chosen;
}

void SetObjectSelected(int Drawingnr, int Partnr, int Value)
{
    // For a part that is not a chain, or a missing part, ChainBackFrom gives one row or none, so
    // at most that row changes.
    for (const DrawingPart& row : ChainBackFrom(Drawingnr, Partnr))
        SetPartSelected(Drawingnr, row.Partnr, Value);
}
