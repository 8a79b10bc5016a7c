/*
 * Exercises the list helpers, grid snapping, grey conversion and the QTableWidget row helpers. The
 * value tests are tables of input and expected output, and each failing check streams the input
 * into its message. The grid tests share a fixture that rebuilds the same three-row table before
 * each test, so every test starts from identical rows.
 */
#include "data/grid_helpers.h"
#include "data/point_lists.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(PointLists, AddAndFree)
{
    PlotPointList points;
    AddPoint(1, 2, points);
    AddPoint(-3, 4, points);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].X, -3);
    EXPECT_EQ(points[1].Y, 4);
    FreePointList(&points);
    EXPECT_TRUE(points.isEmpty());
    FreePointList(nullptr);

    SegmentList lines;
    AddLine(1, 2, 3, 4, lines);
    EXPECT_EQ(lines[0].Y2, 4);
    FreeLineList(&lines);
    EXPECT_TRUE(lines.isEmpty());

    ColourCountList colours;
    AddColourCount(255, 128, 0, 12, colours);
    EXPECT_EQ(colours[0].green, 128);
    EXPECT_EQ(colours[0].count, 12);
    FreeColourCountList(&colours);
    EXPECT_TRUE(colours.isEmpty());
}

TEST(PointLists, SnapToGridRoundsHalvesToTheEvenMultiple)
{
    // Exact halves go to the even multiple: 10/20 = 0.5 gives 0, 30/20 = 1.5 gives 40, and -30/20
    // = -1.5 gives -40. Grids of 0 and 4 both give multiples of 5: 12/5 = 2.4 gives 10, and 13/5 =
    // 2.6 gives 15.
    const struct { int x, y, grid, outX, outY; } cases[] = {
        {10, 30, 20, 0, 40}, {50, 70, 20, 40, 80}, {31, 29, 20, 40, 20},
        {7, 8, 0, 5, 10}, {12, 13, 4, 10, 15}, {-10, -30, 20, 0, -40}, {100, 100, 20, 100, 100},
    };
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        SnapToGrid(x, y, int16_t(c.grid));
        EXPECT_EQ(x, c.outX) << c.x << " grid " << c.grid;
        EXPECT_EQ(y, c.outY) << c.y << " grid " << c.grid;
    }
}

TEST(PointLists, GrayColorAveragesAndIgnoresTheTopByte)
{
    // The three channels are averaged, rounded to nearest and written to all three. For example,
    // 255/3 = 85 = 0x55, and 2/3 rounds up to 1.
    const struct { BgrColor in, out; } cases[] = {
        {0x0000FF, 0x555555},          // red: 85
        {0xFFFFFF, 0xFFFFFF},
        {0x000000, 0x000000},
        {0x01000000 | 0x0000FF, 0x555555},
        {MakeColor(1, 1, 2), MakeColor(1, 1, 1)},   // 4/3 rounds down
        {MakeColor(2, 2, 3), MakeColor(2, 2, 2)},   // 7/3 = 2.33
        {MakeColor(0, 1, 0), MakeColor(0, 0, 0)},   // 1/3
        {MakeColor(1, 1, 0), MakeColor(1, 1, 1)},   // 2/3
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrayColor(c.in), c.out) << std::hex << c.in;
}

// Column 0 numbers the rows 1 to 3, and columns 1 to 3 hold Type, Category and Play. The two
// offense rows differ only in Play.
class PlayListGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColumnCount(4);
        grid.setHorizontalHeaderLabels({"Nr", "Type", "Category", "Play"});
        const char* rows[][3] = {{"Offense", "Zone", "Pick"}, {"Offense", "Zone", "Roll"}, {"Defense", "Man", "Press"}};
        grid.setRowCount(3);
        for (int r = 0; r < 3; ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            for (int c = 0; c < 3; ++c)
                grid.setItem(r, c + 1, new QTableWidgetItem(rows[r][c]));
        }
    }
    QString name(int row) const { return grid.item(row, 3)->text(); }
    QTableWidget grid;
};

TEST_F(PlayListGrid, DeleteRowMovesTheRowsBelowUp)
{
    GridDeleteRow(2, &grid);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(name(1), "Roll");
    // The last row is already gone, so deleting row 0 shifts Roll up from row 1 to row 0.
    GridDeleteRow(0, &grid);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(name(0), "Roll");
}

TEST_F(PlayListGrid, HasRowComparesExactly)
{
    EXPECT_TRUE(GridHasRow("Offense", "Zone", "Roll", &grid));
    EXPECT_FALSE(GridHasRow("Offense", "Zone", "roll", &grid));
    EXPECT_FALSE(GridHasRow("Offense", "Man", "Press", &grid));
    grid.setRowCount(0);
    // An empty grid finds no match, even for empty strings.
    EXPECT_FALSE(GridHasRow("", "", "", &grid));
}

TEST_F(PlayListGrid, SelectRowSelectsEveryColumn)
{
    GridSelectRow(1, &grid);
    const auto ranges = grid.selectedRanges();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].topRow(), 1);
    EXPECT_EQ(ranges[0].bottomRow(), 1);
    EXPECT_EQ(ranges[0].leftColumn(), 0);
    EXPECT_EQ(ranges[0].rightColumn(), 3);
    EXPECT_EQ(grid.currentRow(), 1);
}

} // namespace
