#pragma once
// Lists of points, segments and counted colours, snapping to the drawing grid, and greying.
#include "platform/color.h"

#include <QList>
#include <cstdint>

// One point (play space units or pixels, as the caller uses them).
struct PlotPoint {
    int X = 0;
    int Y = 0;
};

// One segment.
struct Segment {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// One colour with a use count, for building a picture's colour table.
struct ColourCount {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    int count = 0;
};

// The lists hold their entries by value, so a list owns them and freeing is emptying.
using PlotPointList = QList<PlotPoint>;
using SegmentList = QList<Segment>;
using ColourCountList = QList<ColourCount>;

void AddPoint(int X, int Y, PlotPointList& List);
void AddLine(int X1, int Y1, int X2, int Y2, SegmentList& List);
void AddColourCount(uint8_t Red, uint8_t Green, uint8_t Blue, int Count, ColourCountList& List);
// Empty the list; a missing list (nullptr) is left alone.
void FreePointList(PlotPointList* List);
void FreeLineList(SegmentList* List);
void FreeColourCountList(ColourCountList* List);

// Moves x and y each to the nearest multiple of the grid size (below 5 counts as 5), a half
// going to the even multiple.
void SnapToGrid(int& x, int& y, int16_t Grid);
// The grey of the same average brightness; the top byte of the colour is ignored.
BgrColor GrayColor(BgrColor Color);
