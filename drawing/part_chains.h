#pragma once
// The drawing of a curved or shot chain that starts at one of a drawing's rows.
#include "drawing/drawing_rows.h"
#include "platform/canvas.h"

#include <cstddef>
#include <vector>

// Draws the chain starting at rows[i] as one curve; gives the index of its last row.
size_t DrawChain(Canvas& Image, const std::vector<PartFields>& rows, size_t i, double Scale);
