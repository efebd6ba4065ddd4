// Cell layout along a table's axis: where each cell starts, which cells a window shows, and
// which cell lies under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/TableCellLayout.h"

namespace {

using engine::TableCellLayout;

// Feeds lists of extents to the layout and compares starts, ends and lookups with sums worked out
// by hand, with no table or scene involved. Three of the tests share the extents 50, 110, 220,
// 110, whose running sums 0, 50, 160, 380 and 490 are the edges that the window and point cases
// probe on and beside. Cells are half-open, so a shared edge belongs to the cell that starts
// there; only the end of the last cell still counts as a hit.
TableCellLayout layoutOf(const std::vector<float>& extents) {
    TableCellLayout layout;
    layout.assign(extents);
    return layout;
}

TEST(TableCellLayoutTest, CellsFollowOneAnotherFromTheFillEdge) {
    TableCellLayout layout = layoutOf({50, 110, 220, 110});
    ASSERT_EQ(layout.getCount(), 4u);
    EXPECT_EQ(layout.getStart(0), 0);
    EXPECT_EQ(layout.getStart(1), 50);
    EXPECT_EQ(layout.getStart(2), 160);
    EXPECT_EQ(layout.getStart(3), 380);
    EXPECT_EQ(layout.getEnd(3), 490);
    // The total is the end of the last cell, 380 + 110.
    EXPECT_EQ(layout.getTotalExtent(), 490);
}

TEST(TableCellLayoutTest, UnusableExtentsTakeNoRoom) {
    TableCellLayout layout = layoutOf(
        {10, -5, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 10});
    // The three bad extents still count as cells, so later indices keep matching the data
    // source's. Taken as they are, the NaN would turn every later start into NaN.
    EXPECT_EQ(layout.getCount(), 5u);
    EXPECT_EQ(layout.getExtent(1), 0);
    EXPECT_EQ(layout.getExtent(2), 0);
    EXPECT_EQ(layout.getExtent(3), 0);
    EXPECT_EQ(layout.getTotalExtent(), 20);
}

TEST(TableCellLayoutTest, ReassigningReplacesTheCells) {
    TableCellLayout layout = layoutOf({10, 10, 10});
    layout.assign({});
    EXPECT_EQ(layout.getCount(), 0u);
    EXPECT_EQ(layout.getTotalExtent(), 0);
    EXPECT_TRUE(layout.cellsOverlapping(0, 100).empty());
    // Position 0 hits nothing here, although it is the start of cell 0 in any layout that has
    // cells.
    EXPECT_EQ(layout.cellAt(0), TableCellLayout::NO_CELL);
}

// A long table summed in float drifts; the layout must still place the last cell where the
// sum of the extents says.
TEST(TableCellLayoutTest, LongTablesDoNotDrift) {
    std::vector<float> extents(100000, 0.1f);
    TableCellLayout layout = layoutOf(extents);
    // Near 10000 neighbouring floats lie about 0.001 apart, so each addition of 0.1 in float could
    // be off by nearly 0.0005, and 100000 of them add up far beyond this tolerance.
    EXPECT_NEAR(layout.getTotalExtent(), 10000.0f, 0.01f);
}

struct WindowCase {
    float from, to;
    size_t first, end;  // expected [first, end); first == end means none
};

class TableCellWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Cells [0,50) [50,160) [160,380) [380,490).
TEST_P(TableCellWindowTest, ShowsEveryCellTheWindowOverlaps) {
    TableCellLayout layout = layoutOf({50, 110, 220, 110});
    const WindowCase& c = GetParam();
    TableCellLayout::Range range = layout.cellsOverlapping(c.from, c.to);
    // For an empty result only emptiness is promised, so the 0, 0 in those cases is a marker and
    // is not compared with the range.
    if (c.first == c.end) {
        EXPECT_TRUE(range.empty()) << range.first << ".." << range.end;
    } else {
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.end, c.end);
    }
}

// The second and third cases fix the edges: 50 to 160 only touches cells 0 and 2 and leaves them
// out, while one unit more on each side brings both in.
INSTANTIATE_TEST_SUITE_P(Windows, TableCellWindowTest,
                         ::testing::Values(WindowCase{0, 100, 0, 2},      // from the start
                                           WindowCase{50, 160, 1, 2},     // exactly one cell
                                           WindowCase{49, 161, 0, 3},     // a sliver of each neighbour
                                           WindowCase{200, 300, 2, 3},    // inside one cell
                                           WindowCase{400, 1000, 3, 4},   // past the end
                                           WindowCase{-100, 0, 0, 0},     // wholly before
                                           WindowCase{490, 600, 0, 0},    // wholly after
                                           WindowCase{-100, 1000, 0, 4},  // larger than all
                                           WindowCase{100, 100, 0, 0},    // empty window
                                           WindowCase{300, 100, 0, 0}));  // reversed window

TEST(TableCellLayoutTest, ZeroExtentCellsShowOnlyStrictlyInside) {
    TableCellLayout layout = layoutOf({10, 0, 10});
    // The middle cell starts and ends at 10. It shows when the window begins before 10 and ends
    // after it; a window that merely touches 10 from either side leaves it out.
    EXPECT_TRUE(layout.cellsOverlapping(0, 20).contains(1));
    EXPECT_FALSE(layout.cellsOverlapping(10, 20).contains(1));
    EXPECT_FALSE(layout.cellsOverlapping(0, 10).contains(1));
}

struct HitCase {
    float position;
    size_t cell;
};

class TableCellHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(TableCellHitTest, FindsTheCellUnderAPoint) {
    TableCellLayout layout = layoutOf({50, 110, 220, 110});
    EXPECT_EQ(layout.cellAt(GetParam().position), GetParam().cell);
}

// 50 and 380 go to the cell that starts there, while 490 goes to cell 3 because no cell follows.
// NaN has a case of its own because it compares false with everything and would slip past a plain
// check for being below 0 or above 490.
INSTANTIATE_TEST_SUITE_P(Points, TableCellHitTest,
                         ::testing::Values(HitCase{0, 0}, HitCase{49.9f, 0}, HitCase{50, 1},
                                           HitCase{379.9f, 2}, HitCase{380, 3}, HitCase{490, 3},
                                           HitCase{-0.1f, TableCellLayout::NO_CELL},
                                           HitCase{490.1f, TableCellLayout::NO_CELL},
                                           HitCase{std::nanf(""), TableCellLayout::NO_CELL}));

}  // namespace
