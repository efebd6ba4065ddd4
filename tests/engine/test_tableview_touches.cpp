// Table view touches: a tap reaches `tableCellTouched` with the cell under the finger, a drag
// scrolls instead, and a delegate may reload or remove the table from inside the callback.
#include <gtest/gtest.h>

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

// A vertical top-down table 200 x 300 at (100, 200) with cells of 50, 110, 220, 110, ...:
// from the view's top (world y 500) cell 0 spans 500..450, cell 1 450..340, cell 2 340..120.
class TableViewTouchTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        source.extents = {50, 110, 220, 110, 110, 110, 110, 110};
        table = TableView::create(&source, Size(200, 300));
        table->setPosition(100, 200);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setDelegate(&source);
        scene()->addChild(table);
        step();
    }
    ListSource source;
    TableView* table = nullptr;
};

struct TapCase {
    Vec2 at;
    std::vector<ssize_t> touched;
};

class TableViewTapTest : public TableViewTouchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TableViewTapTest, TapReachesTheCellUnderTheFinger) {
    tap(GetParam().at);
    EXPECT_EQ(source.touched, GetParam().touched);
}

INSTANTIATE_TEST_SUITE_P(Points, TableViewTapTest,
                         ::testing::Values(TapCase{{200, 480}, {0}}, TapCase{{200, 449}, {1}},
                                           TapCase{{110, 341}, {1}}, TapCase{{290, 300}, {2}},
                                           TapCase{{200, 201}, {2}},
                                           TapCase{{200, 150}, {}},    // below the view
                                           TapCase{{350, 400}, {}}));  // beside it

TEST_F(TableViewTouchTest, TapAfterScrollingFindsTheCellNowThere) {
    table->setContentOffset(Vec2(0, table->minContainerOffset().y + 160));  // cell 2 at the top
    tap({200, 490});
    EXPECT_EQ(source.touched, std::vector<ssize_t>{2});
}

TEST_F(TableViewTouchTest, DragScrollsAndTouchesNoCell) {
    const float before = table->getContentOffset().y;
    drag({200, 300}, {200, 400});
    EXPECT_TRUE(source.touched.empty());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, before + 100);
}

TEST_F(TableViewTouchTest, TapThatEndsOutsideTheViewTouchesNothing) {
    touchDown({200, 205});
    touchUp({200, 195});
    EXPECT_TRUE(source.touched.empty());
}

TEST_F(TableViewTouchTest, ShortTableTouchesNothingBelowItsLastCell) {
    source.extents = {50, 50};
    table->reloadData();
    tap({200, 480});
    tap({200, 300});
    EXPECT_EQ(source.touched, std::vector<ssize_t>{0});
}

// The shop's pattern: the touched row becomes taller, the table reloads and jumps to its top.
TEST_F(TableViewTouchTest, DelegateMayReloadAndScrollInsideTheCallback) {
    table->setContentOffset(Vec2(0, table->minContainerOffset().y + 100));
    source.onTouched = [this](TableView* t, TableViewCell* cell) {
        source.extents[static_cast<size_t>(cell->getIdx())] = 300;
        t->reloadData();
        t->setContentOffset(Vec2(0, t->minContainerOffset().y));
    };
    tap({200, 470});  // 130 points down the content: cell 1
    ASSERT_EQ(source.touched, std::vector<ssize_t>{1});
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO).y, 450);
    EXPECT_EQ(table->getInnerContainerSize().height, 930 - 110 + 300);
}

TEST_F(TableViewTouchTest, DelegateMayRemoveTheTableInsideTheCallback) {
    source.onTouched = [](TableView* t, TableViewCell*) { t->removeFromParent(); };
    tap({200, 480});
    engine::AutoreleasePool::getInstance()->drain();
    step();
    EXPECT_EQ(source.touched, std::vector<ssize_t>{0});
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(TableViewTouchTest, HorizontalTableTapsAndDragsAlongX) {
    source.horizontal = true;
    source.extents.assign(6, 100);
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    tap({250, 300});
    EXPECT_EQ(source.touched, std::vector<ssize_t>{1});
    drag({250, 300}, {150, 300});
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -100);
    tap({250, 300});
    EXPECT_EQ(source.touched, (std::vector<ssize_t>{1, 2}));
}

}  // namespace
