// Table view cells: when the data source is asked, where cells stand in each fill order, which
// cells are in sight as the table scrolls, reuse and its bound, reloads and single-cell updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/TableView.h"
#include "test_lists_fixture.h"
#include "test_tableview_fixture.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;
using Fill = TableView::VerticalFillOrder;

// A 200 x 300 table at (100, 200): world x 100..300, y 200..500 (a horizontal one 300 x 200).
// Ten cells of 100: three fit.
class TableViewCellTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // The container is 10 x 100 = 1000 high in a view of 300, so the vertical offset runs from
        // 300 - 1000 = -700 (top) to 0 (bottom).
        source.extents.assign(10, 100);
    }
    // Sets the table up without adding it to the scene, so a test can look at the time before the
    // first load. The source's crossSize of 200 fits both shapes: it is the width of a vertical
    // table and the height of a horizontal one.
    TableView* makeTable(Fill fill = Fill::TOP_DOWN, bool horizontal = false) {
        source.horizontal = horizontal;
        TableView* table = TableView::create(&source, horizontal ? Size(300, 200) : Size(200, 300));
        table->setPosition(100, 200);
        table->setDirection(horizontal ? ScrollView::Direction::HORIZONTAL : ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(fill);
        table->setDelegate(&source);
        return table;
    }
    TableView* showTable(Fill fill = Fill::TOP_DOWN, bool horizontal = false) {
        TableView* table = makeTable(fill, horizontal);
        scene()->addChild(table);
        return table;
    }
    // Relies on cellAtIndex giving null for an index that has no cell on show, and returns the
    // others in ascending order.
    static std::vector<ssize_t> inSight(TableView* table) {
        std::vector<ssize_t> shown;
        for (ssize_t idx = 0; idx < table->getNumberOfCells(); ++idx) {
            if (table->cellAtIndex(idx)) shown.push_back(idx);
        }
        return shown;
    }
    static Vec2 worldOrigin(TableViewCell* cell) { return cell->convertToWorldSpace(Vec2::ZERO); }

    ListSource source;
};

TEST_F(TableViewCellTest, DataSourceIsFirstAskedWhenTheTableEntersTheScene) {
    TableView* table = makeTable();
    // The record holds only tableCellAtIndex calls; questions about the count or the sizes would
    // not show up here.
    EXPECT_TRUE(source.asked.empty());
    scene()->addChild(table);
    EXPECT_EQ(source.asked, (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(table->getNumberOfCells(), 10);
    EXPECT_EQ(table->getInnerContainerSize(), Size(200, 1000));
}

struct FillCase {
    const char* name;
    Fill fill;
    bool horizontal;
    Vec2 origins[3];  // world bottom-left corners of cells 0, 1, 2 on the first load
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's.
class TableViewFillTest : public TableViewCellTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TableViewFillTest, FirstLoadShowsTheStartOfTheFillOrder) {
    TableView* table = showTable(GetParam().fill, GetParam().horizontal);
    for (ssize_t idx = 0; idx < 3; ++idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr) << idx;
        EXPECT_EQ(cell->getIdx(), idx);
        EXPECT_EQ(worldOrigin(cell), GetParam().origins[idx]) << idx;
    }
}

// The origins follow from the view's edges. Top down, cell 0 hangs from y 500, so its bottom is at
// 400; bottom up, it stands on y 200; left to right, the cells start at x 100 and step by 100.
INSTANTIATE_TEST_SUITE_P(
    Orders, TableViewFillTest,
    ::testing::Values(FillCase{"top_down", Fill::TOP_DOWN, false, {{100, 400}, {100, 300}, {100, 200}}},
                      FillCase{"bottom_up", Fill::BOTTOM_UP, false, {{100, 200}, {100, 300}, {100, 400}}},
                      FillCase{"left_right", Fill::TOP_DOWN, true, {{100, 200}, {200, 200}, {300, 200}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(TableViewCellTest, CellsOfDifferentSizesStackWithoutGaps) {
    source.extents = {50, 220, 110, 110};
    TableView* table = showTable();
    // From the top of the view (y 500) down: 50, then 220, then 110 reaching below the view.
    EXPECT_EQ(worldOrigin(table->cellAtIndex(0)).y, 450);
    EXPECT_EQ(worldOrigin(table->cellAtIndex(1)).y, 230);
    EXPECT_EQ(worldOrigin(table->cellAtIndex(2)).y, 120);
    // Cell 3 starts 50 + 220 + 110 = 380 below the top, past the 300 the view shows.
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
}

TEST_F(TableViewCellTest, ScrollingSwapsTheCellsInSight) {
    TableView* table = showTable();
    table->setContentOffset(Vec2(0, -650));  // 50 points down from the top: the top of cell 3 shows
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1, 2, 3}));
    table->setContentOffset(Vec2(0, -250));  // 450 down: cells 4 (half), 5, 6, 7 (half)
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{4, 5, 6, 7}));
    // Cell 5 starts 500 down, 50 below the window's top at 450, so its top is at y 450 and its
    // bottom at 350.
    EXPECT_EQ(worldOrigin(table->cellAtIndex(5)).y, 350);
    table->setContentOffset(table->minContainerOffset());  // back to the top
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1, 2}));
}

TEST_F(TableViewCellTest, ReusedCellsComeBackAndFewAreEverBuilt) {
    source.extents.assign(1000, 100);
    TableView* table = showTable();
    // Steps of 37 are shorter than a cell, so no cell is jumped over on the way down.
    for (float y = table->minContainerOffset().y; y <= 0; y += 37) table->setContentOffset(Vec2(0, y));
    // The loop stops short of the end: 2694 steps of 37 cover 99678 of the 99700 points.
    table->setContentOffset(Vec2::ZERO);
    // A window of 300 touches at most four cells of 100, so four objects are enough if each one
    // that leaves is used again.
    EXPECT_LE(source.created, 4);
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{997, 998, 999}));
    for (ssize_t idx : inSight(table)) EXPECT_EQ(table->cellAtIndex(idx)->getIdx(), idx);
}

TEST_F(TableViewCellTest, DequeueGivesNothingBeforeAnyCellLeft) {
    TableView* table = showTable();
    EXPECT_EQ(table->dequeueCell(), nullptr);
    table->setContentOffset(Vec2(0, -400));  // cells 0 to 2 leave, 3 to 5 take them over
    // The count stays at 3 only if the leaving cells are put up for reuse before the new ones are
    // asked for.
    EXPECT_EQ(source.created, 3);
}

// A data source that builds a new cell every time must not make the table hoard the old ones.
TEST_F(TableViewCellTest, CellsNeverReusedAreLetGo) {
    source.reuse = false;
    source.extents.assign(1000, 100);
    TableView* table = showTable();
    for (float y = table->minContainerOffset().y; y <= 0; y += 37) table->setContentOffset(Vec2(0, y));
    // New cells are autoreleased, so the pool has to be drained before the live count shows what
    // the table itself still holds.
    engine::AutoreleasePool::getInstance()->drain();
    // Shows that the sweep really built new cells; without it the bound below could pass for the
    // wrong reason.
    EXPECT_GT(source.created, 900);
    EXPECT_LE(CountedCell::live(), 8);
    table->removeFromParent();
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(CountedCell::live(), 0);
}

TEST_F(TableViewCellTest, ReloadKeepsTheTopRowsInPlaceWhenARowBelowGrows) {
    TableView* table = showTable();
    table->setContentOffset(Vec2(0, -600));  // cell 1 at the top of the view
    const Vec2 before = worldOrigin(table->cellAtIndex(2));
    source.extents[2] = 220;
    source.asked.clear();
    table->reloadData();
    // Nine cells of 100 and one of 220.
    EXPECT_EQ(table->getInnerContainerSize().height, 1120);
    EXPECT_EQ(worldOrigin(table->cellAtIndex(1)).y, 400);
    // The top edge of cell 2 stays at y 400 and the cell grows downwards, so its origin drops from
    // 300 to 180.
    EXPECT_EQ(worldOrigin(table->cellAtIndex(2)).y, before.y - 120);
    // The window covers 100 to 400 from the top and cell 2 now ends at 420, so cell 3 is no longer
    // needed.
    EXPECT_EQ(source.asked, (std::vector<ssize_t>{1, 2}));
}

TEST_F(TableViewCellTest, ReloadWithFewerCellsHoldsTheOffsetInTheNewRange) {
    TableView* table = showTable();
    table->setContentOffset(Vec2(0, 0));  // the bottom: cells 7, 8, 9
    source.extents.assign(4, 100);
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    // Four cells make 400, so offset 0 shows the stretch from 100 to 400.
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{1, 2, 3}));
    source.extents.clear();
    table->reloadData();
    EXPECT_TRUE(inSight(table).empty());
    // With no cells the container keeps the size of the view instead of shrinking to nothing.
    EXPECT_EQ(table->getInnerContainerSize(), Size(200, 300));
}

TEST_F(TableViewCellTest, ReloadTellsTheDelegateOfTheOffset) {
    TableView* table = showTable();
    // The first load may already have reported an offset, so only the growth in the count is
    // tested.
    const int before = source.scrolls;
    table->reloadData();
    EXPECT_GT(source.scrolls, before);
}

TEST_F(TableViewCellTest, ChangingTheFillOrderOfALoadedTableStartsOver) {
    TableView* table = showTable(Fill::TOP_DOWN);
    table->setContentOffset(Vec2(0, -300));  // cells 4 to 6
    // The old scroll position is dropped: the table shows cell 0 again, now standing on the view's
    // lower edge.
    table->setVerticalFillOrder(Fill::BOTTOM_UP);
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(worldOrigin(table->cellAtIndex(0)).y, 200);
}

TEST_F(TableViewCellTest, UpdateAsksForThatCellAgainOnlyWhenInSight) {
    TableView* table = showTable();
    TableViewCell* old = table->cellAtIndex(1);
    // Without reuse the source must build a new object, so the pointer comparison below can tell
    // that the cell was replaced.
    source.reuse = false;
    source.asked.clear();
    table->updateCellAtIndex(1);
    EXPECT_EQ(source.asked, std::vector<ssize_t>{1});
    EXPECT_NE(table->cellAtIndex(1), old);
    EXPECT_EQ(table->cellAtIndex(1)->getIdx(), 1);
    EXPECT_EQ(worldOrigin(table->cellAtIndex(1)).y, 300);
    // Index 7 exists but is out of sight, while -1 and 10 lie just outside 0 to 9; none of them
    // may reach the source.
    table->updateCellAtIndex(7);
    table->updateCellAtIndex(-1);
    table->updateCellAtIndex(10);
    EXPECT_EQ(source.asked, std::vector<ssize_t>{1});
}

TEST_F(TableViewCellTest, ADataSourceReloadingWhileBuildingACellLeavesOneCellPerIndex) {
    TableView* table = showTable();
    bool reloading = false;
    source.makeCell = [&](TableView* asking, ssize_t idx) -> TableViewCell* {
        // The flag lets the reload happen once; otherwise the reload would ask for cell 1 again
        // and recurse without end.
        if (idx == 1 && !reloading) {
            reloading = true;
            asking->reloadData();
        }
        return CountedCell::create();
    };
    table->updateCellAtIndex(1);
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1, 2}));
    // Counts the container's children because cellAtIndex gives one cell per index and would hide
    // a second one left behind by the interrupted update.
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), 3u);
}

TEST_F(TableViewCellTest, NullCellLeavesItsPlaceEmpty) {
    source.makeCell = [](TableView*, ssize_t idx) -> TableViewCell* {
        return idx == 1 ? nullptr : CountedCell::create();
    };
    TableView* table = showTable();
    // Cell 2 is still asked for and shown after the null for cell 1.
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 2}));
}

TEST_F(TableViewCellTest, OneCellGivenForTwoIndicesIsShownOnce) {
    TableViewCell* shared = nullptr;
    source.makeCell = [&shared](TableView*, ssize_t) -> TableViewCell* {
        if (!shared) shared = CountedCell::create();
        return shared;
    };
    TableView* table = showTable();
    // The first index keeps the cell; giving it again for 1 and 2 neither moves it nor changes its
    // index.
    EXPECT_EQ(inSight(table), std::vector<ssize_t>{0});
    EXPECT_EQ(shared->getIdx(), 0);
}

TEST_F(TableViewCellTest, TableWithoutADataSourceShowsNothing) {
    TableView* table = TableView::create(nullptr, Size(200, 300));
    scene()->addChild(table);
    EXPECT_EQ(table->getNumberOfCells(), 0);
    // Nothing is checked afterwards: the test passes if the tap is handled without a data source
    // or delegate to call.
    tap({200, 300});
}

}  // namespace
