#pragma once
// Cuts the edges of a shape outline into dashes: pieces of the pattern's lengths, drawn and
// left out in turn, a gap being a move or a piece drawn in a line style of its own.
#include "swf/shape_records.h"
#include "swf/swf_list.h"

#include <vector>

// Dash lengths in pixels, drawn pieces and gaps in turn.
class FlashLineStyle {
public:
    std::vector<int32_t> Dashes;
    int Count() const { return int(Dashes.size()); }
    int32_t Item(int Index) const { return Dashes.at(size_t(Index)); }
};

// Appends to Dest the records of Source with every straight and curved edge cut by the pattern
// (lengths in twips; nothing is cut when they add up to nothing). Gaps are moves when
// GapLineStyle is 0, else pieces drawn in that line style. Curves are cut at points found by
// stepping along them; each piece is the exact part of the curve, or a straight edge when
// it is short.
void DashRecords(const SwfList<SWFShapeRecord>& Source, SwfList<SWFShapeRecord>& Dest,
                 const std::vector<int32_t>& DashTwips, uint16_t GapLineStyle);
