// Point, segment and colour lists; grid snapping; greying of colours.
#include "data/point_lists.h"
#include "platform/rounding.h"

namespace {

// Grid sizes below this are raised to it, so a grid of 0 or less never reaches the division in
// snapOne.
constexpr int SmallestGrid = 5;

int snapOne(int value, int grid)
{
    // Divides, rounds to whole grid steps and multiplies back, e.g. value 27 with grid 10 gives
    // 2.7, rounded to 3, so 30.
    return Round(double(value) / grid) * grid;
}

} // namespace

void AddPoint(int X, int Y, PlotPointList& List)
{
    List.append(PlotPoint{X, Y});
}

void AddLine(int X1, int Y1, int X2, int Y2, SegmentList& List)
{
    List.append(Segment{X1, Y1, X2, Y2});
}

void AddColourCount(uint8_t Red, uint8_t Green, uint8_t Blue, int Count, ColourCountList& List)
{
    List.append(ColourCount{Red, Green, Blue, Count});
}

void FreePointList(PlotPointList* List)
{
    if (List)
        List->clear();
}

void FreeLineList(SegmentList* List)
{
    if (List)
        List->clear();
}

void FreeColourCountList(ColourCountList* List)
{
    if (List)
        List->clear();
}

void SnapToGrid(int& x, int& y, int16_t Grid)
{
    const int grid = Grid < SmallestGrid ? SmallestGrid : Grid;
    x = snapOne(x, grid);
    y = snapOne(y, grid);
}

BgrColor GrayColor(BgrColor Color)
{
    // Dividing by 3.0 keeps the fraction for Round, e.g. red 10, green 20 and blue 40 give 70 / 3
    // = 23.33, so grey 23 in all three channels.
    const int v = Round((RedOf(Color) + GreenOf(Color) + BlueOf(Color)) / 3.0);
    return MakeColor(v, v, v);
}
