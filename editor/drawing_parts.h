#pragma once
// The parts of one drawing as the editor walks them: in part number order, each with its number
// and selection state, and the chains of lines and polygons walked back from their end rows.
#include "data/part_rows.h"

#include <QPoint>
#include <vector>

struct DrawingPart {
    int Partnr = 0;
    int Selected = 0;
    PartFields f;
};

// Every part of the drawing in ascending part number.
std::vector<DrawingPart> PartsOfDrawing(int Drawingnr);
// The rows of the chain that ends in the given row: that row first, then each earlier segment
// (part number one less, the type without its "p", ending where the next one starts).
// Empty when the end row does not exist.
std::vector<DrawingPart> ChainBackFrom(int Drawingnr, int Partnr);
// The end row of the chain a segment belongs to: following part numbers forward to the first end
// row, or the last row of the drawing. Any other part is its own end.
DrawingPart ChainEndOf(const std::vector<DrawingPart>& parts, size_t index);
// Sets the selection state on the row and, for a chain's end row, on every earlier segment.
void SetObjectSelected(int Drawingnr, int Partnr, int Value);
