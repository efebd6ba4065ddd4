// Scroll view offsets: the range, clamping with bounce off, animated moves, percent jumps and
// the delegate hearing every change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ScrollView.h"
#include "test_lists_fixture.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;

// Reads the offset back from the view during the call, so it records what was applied after
// clamping and not what was asked for. It also shows that the view is already up to date when the
// delegate hears of a change.
struct ScrollRecorder : engine::ScrollViewDelegate {
    std::vector<Vec2> offsets;
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
};

// Offsets are the container's position inside the view, so scrolling right or up makes them more
// negative. The delegate is attached after the first offset is set, which keeps that part of the
// setup out of the recording.
class ScrollViewOffsetTest : public ListsTest {
protected:
    // A 200 x 300 view at (100, 200) over a 600 x 900 container.
    void SetUp() override {
        ListsTest::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setPosition(100, 200);
        view->setDirection(ScrollView::Direction::BOTH);
        view->setInnerContainerSize(Size(600, 900));
        view->setContentOffset(Vec2::ZERO);
        view->setDelegate(&recorder);
        scene()->addChild(view);
    }
    ScrollView* view = nullptr;
    ScrollRecorder recorder;
};

// The lower end is the view's size less the container's: 200 - 600 = -400 and 300 - 900 = -600.
TEST_F(ScrollViewOffsetTest, RangeRunsFromViewLessContainerToZero) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2::ZERO);
}

// The width of 50 is raised to the view's 200, which leaves 200 - 200 = 0 to scroll sideways.
// Without this the lower end of the range would lie above the upper one.
TEST_F(ScrollViewOffsetTest, ContainerIsNeverSmallerThanTheView) {
    view->setInnerContainerSize(Size(50, 1000));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 1000));
    EXPECT_EQ(view->minContainerOffset().x, 0);
}

// An offset to ask for and the one the view should hold afterwards.
struct ClampCase {
    Vec2 asked;
    Vec2 held;
};

class ScrollViewClampTest : public ScrollViewOffsetTest, public ::testing::WithParamInterface<ClampCase> {};

// Each axis is clamped on its own: (-1000, 30) becomes (-400, 0), with x held at the minimum and y
// at the maximum.
TEST_P(ScrollViewClampTest, BounceOffHoldsEveryOffsetInsideTheRange) {
    view->setBounceEnabled(false);
    view->setContentOffset(GetParam().asked);
    EXPECT_EQ(view->getContentOffset(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ScrollViewClampTest,
                         ::testing::Values(ClampCase{{-100, -200}, {-100, -200}},  // inside
                                           ClampCase{{50, 10}, {0, 0}},            // past the max
                                           ClampCase{{-401, -601}, {-400, -600}},  // past the min
                                           ClampCase{{-1000, 30}, {-400, 0}},      // one each way
                                           ClampCase{{-400, -600}, {-400, -600}}));

// The same kind of offset that is cut to 0 with bounce off is kept here, so that the container can
// be pulled beyond its edge.
TEST_F(ScrollViewOffsetTest, BounceOnAcceptsAnOffsetPastTheEdge) {
    view->setBounceEnabled(true);
    view->setContentOffset(Vec2(40, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(40, 0));
}

TEST_F(ScrollViewOffsetTest, UnanimatedOffsetAppliesAtOnceAndTellsTheDelegate) {
    // Drops anything heard while the view was being set up, so that the comparison below proves a
    // single call for a single change.
    recorder.offsets.clear();
    view->setContentOffset(Vec2(-100, -50));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50));
    EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(-100, -50));
    EXPECT_EQ(recorder.offsets, std::vector<Vec2>{Vec2(-100, -50)});
}

TEST_F(ScrollViewOffsetTest, AnimatedOffsetMovesOverTimeAndEndsExactly) {
    recorder.offsets.clear();
    view->setContentOffset(Vec2(-300, -600), true);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);  // nothing moves before the next frame
    step(2);
    const Vec2 midway = view->getContentOffset();
    EXPECT_LT(midway.x, 0);
    EXPECT_GT(midway.x, -300);
    // The target is (-300, -600), so y stays twice x all the way if both axes share the same
    // progress.
    EXPECT_NEAR(midway.y / midway.x, 2.0f, 1e-4f);  // a straight line to the target
    // Two frames have already passed, so a full duration more is certain to go beyond the end. The
    // offset must then be exactly the target, with no rounding left over.
    stepSeconds(ScrollView::ANIMATION_DURATION);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, -600));
    EXPECT_FALSE(view->isAnimatingOffset());
    ASSERT_GE(recorder.offsets.size(), 3u);
    EXPECT_EQ(recorder.offsets.back(), Vec2(-300, -600));
    const size_t heard = recorder.offsets.size();
    step(5);
    EXPECT_EQ(recorder.offsets.size(), heard);  // no more steps once there
}

// Relies on a view that has bounce off without being told. The target is clamped before the move
// begins: -5000 becomes -400 and 100 becomes 0.
TEST_F(ScrollViewOffsetTest, AnimatedOffsetWithBounceOffAimsInsideTheRange) {
    view->setContentOffset(Vec2(-5000, 100), true);
    stepSeconds(ScrollView::ANIMATION_DURATION + kDt);
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));
}

TEST_F(ScrollViewOffsetTest, NewOffsetReplacesARunningAnimation) {
    view->setContentOffset(Vec2(-400, -600), true);
    step(2);
    view->setContentOffset(Vec2(-10, -10));
    // Waits twice the length of the replaced animation, so if it were still running it would have
    // pulled the offset away from (-10, -10).
    stepSeconds(ScrollView::ANIMATION_DURATION * 2);
    EXPECT_EQ(view->getContentOffset(), Vec2(-10, -10));
}

// The offset is measured from the bottom, so it has to fall by as much as the container grows: 100
// points taller turns -600 into -700. The height of 200 is first raised to the view's 300, which
// leaves 0 as the only offset.
TEST_F(ScrollViewOffsetTest, ResizingTheContainerKeepsTheTopInView) {
    view->setContentOffset(Vec2(0, -600));  // the view shows the container's top
    view->setInnerContainerSize(Size(600, 1000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
    view->setInnerContainerSize(Size(600, 200));  // shorter than the view: pinned to the range
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

// The view passes children on to its inner container, with their tag, and removes them from there
// too. Removing all of them must spare the container itself, or there would be nothing left to
// scroll.
TEST_F(ScrollViewOffsetTest, ChildrenGivenToTheViewScrollWithTheContainer) {
    engine::Node* page = engine::Node::create();
    page->setPosition(200, 0);
    view->addChild(page, 1, 7);
    EXPECT_EQ(page->getParent(), view->getInnerContainer());
    EXPECT_EQ(page->getTag(), 7);
    const Vec2 before = page->convertToWorldSpace(Vec2::ZERO);
    view->setContentOffset(Vec2(-200, -100));
    EXPECT_EQ(page->convertToWorldSpace(Vec2::ZERO), before + Vec2(-200, -100));
    view->removeChild(page);
    EXPECT_EQ(page->getParent(), nullptr);
    view->addChild(engine::Node::create());
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view);
}

// Five pages of 200 points: 25 percent is one page.
class ScrollViewPercentTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setDirection(ScrollView::Direction::HORIZONTAL);
        view->setInnerContainerSize(Size(1000, 300));
        scene()->addChild(view);
    }
    ScrollView* view = nullptr;
};

// The share is taken of 1000 - 200 = 800 points, not of the whole container: 75 percent is -600.
// Percentages outside 0 to 100 are held at the ends.
TEST_F(ScrollViewPercentTest, JumpGoesToThatShareOfTheScrollableWidthAtOnce) {
    struct Case {
        float percent, x;
    };
    for (Case c :
         {Case{0, 0}, Case{25, -200}, Case{75, -600}, Case{100, -800}, Case{130, -800}, Case{-10, 0}}) {
        view->jumpToPercentHorizontal(c.percent);
        EXPECT_EQ(view->getContentOffset().x, c.x) << c.percent << "%";
    }
}

// Half of 800 is 400 points in 0.2 s, so after 0.1 s a linear move is at -200. The end is compared
// exactly.
TEST_F(ScrollViewPercentTest, ScrollWithoutEasingMovesLinearly) {
    view->jumpToPercentHorizontal(0);
    view->scrollToPercentHorizontal(50, 0.2f, false);
    stepSeconds(0.1);
    EXPECT_NEAR(view->getContentOffset().x, -200, 0.01f);
    stepSeconds(0.1);
    EXPECT_EQ(view->getContentOffset().x, -400);
}

// A linear move would be at -200 here. Easing covers more ground early, so the offset is already
// beyond -250, yet it arrives at the same time and place.
TEST_F(ScrollViewPercentTest, EasedScrollIsAheadOfLinearMidway) {
    view->scrollToPercentHorizontal(50, 0.2f, true);
    stepSeconds(0.1);
    EXPECT_LT(view->getContentOffset().x, -250);
    stepSeconds(0.1);
    EXPECT_EQ(view->getContentOffset().x, -400);
}

}  // namespace
