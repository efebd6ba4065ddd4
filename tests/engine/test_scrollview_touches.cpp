// Scroll view touches: drags move the container with the finger along the view's direction,
// edges hold or bounce back, touches outside or on hidden views are left alone, touches a parent
// forwards scroll a view whose own handling is off; and the view clips what it draws.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/ScrollView.h"
#include "test_lists_fixture.h"

namespace {

using engine::RenderCommand;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

// A 200 x 300 view at (100, 200) (world rectangle x 100..300, y 200..500) over a 200 x 900
// container, showing the container's top.
class ScrollViewTouchTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setPosition(100, 200);
        view->setInnerContainerSize(Size(200, 900));
        // The view's height less the container's, 300 - 900 = -600, is the offset that puts the
        // container's top at the view's top. Offset 0 shows the bottom, so the tests below move
        // within -600 to 0.
        view->setContentOffset(Vec2(0, -600));
        scene()->addChild(view);
        step();
    }
    float offsetY() const { return view->getContentOffset().y; }
    ScrollView* view = nullptr;
};

// Offsets change one for one with the finger: 120 up takes -600 to -480, then 50 down takes it to
// -530. The second drag starts from where the first left off, so nothing may drift in between.
TEST_F(ScrollViewTouchTest, DragMovesTheContainerWithTheFinger) {
    drag({200, 300}, {200, 420});
    EXPECT_FLOAT_EQ(offsetY(), -480);
    drag({200, 450}, {200, 400});
    EXPECT_FLOAT_EQ(offsetY(), -530);
}

// The finger goes 140 sideways and 100 up. The x offset is compared exactly, because even a small
// sideways slip would be wrong.
TEST_F(ScrollViewTouchTest, VerticalViewIgnoresTheSidewaysPartOfADrag) {
    drag({150, 300}, {290, 400});
    EXPECT_EQ(view->getContentOffset().x, 0);
    EXPECT_GT(offsetY(), -600);
}

TEST_F(ScrollViewTouchTest, HorizontalViewIgnoresTheVerticalPartOfADrag) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize(Size(800, 300));
    view->setContentOffset(Vec2::ZERO);
    // The finger goes 100 left and 180 up, and only the 100 counts. With a width of 200 over 800
    // the x offset may run from 0 down to -600, so -100 is well inside the edges.
    drag({280, 300}, {180, 480});
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -100);
    EXPECT_EQ(offsetY(), 0);
}

// A move of (3, 5) is under 6 units long and must not start a drag. The check after lifting shows
// that the withheld movement isn't applied late either.
TEST_F(ScrollViewTouchTest, SmallWobbleIsNotADrag) {
    touchDown({200, 300});
    touchMoveTo({203, 305});
    EXPECT_EQ(offsetY(), -600);
    EXPECT_FALSE(view->isDragging());
    touchUp({203, 305});
    EXPECT_EQ(offsetY(), -600);
}

TEST_F(ScrollViewTouchTest, BounceOffHoldsTheEdgeAndTurnsBackAtOnce) {
    touchDown({200, 480});
    // Eighteen moves carry the finger 180 down while the offset is already at its limit. If that
    // excess were stored up, the 10 back up would first have to pay it off; the expected -590
    // shows that it is dropped.
    for (float y = 470; y >= 300; y -= 10) touchMoveTo({200, y});  // push the top further down
    EXPECT_EQ(offsetY(), -600);
    touchMoveTo({200, 310});
    EXPECT_FLOAT_EQ(offsetY(), -590);
    touchUp({200, 310});
    step(20);
    EXPECT_FLOAT_EQ(offsetY(), -590);  // lifting stops the view where it is
}

TEST_F(ScrollViewTouchTest, BounceOnOverPullsThenEasesBackAfterLifting) {
    view->setBounceEnabled(true);
    touchDown({200, 300});
    // From 300 down to 220 is 80 past the edge, and the offset follows in full to -680, with no
    // damping of the pull.
    for (float y = 290; y >= 220; y -= 10) touchMoveTo({200, y});  // push past the top edge
    EXPECT_FLOAT_EQ(offsetY(), -680);
    touchUp({200, 220});
    EXPECT_TRUE(view->isAnimatingOffset());
    // One frame more than the animation's length lets its last step run. The exact comparison then
    // needs the animation to finish on the edge itself, not just close to it.
    stepSeconds(ScrollView::ANIMATION_DURATION + kDt);
    EXPECT_EQ(offsetY(), -600);
}

// The finger lands at y 150, under the view's lower edge at 200, and then crosses into it. Where a
// touch lands decides whether it scrolls, not where it moves later.
TEST_F(ScrollViewTouchTest, TouchThatLandsOutsideTheViewDoesNotScroll) {
    drag({200, 150}, {200, 450});  // lands below the view
    EXPECT_EQ(offsetY(), -600);
}

TEST_F(ScrollViewTouchTest, HiddenViewOrHiddenParentDoesNotScroll) {
    engine::Layer* parent = engine::Layer::create();
    scene()->addChild(parent);
    // Removal gives up the old parent's reference, so the view is retained until the new parent
    // holds it. Without this it could be freed between the two calls.
    view->retain();
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
    view->release();
    // Only the parent is hidden and the view's own flag is left alone, so the view has to take its
    // ancestors into account.
    parent->setVisible(false);
    step();
    drag({200, 300}, {200, 450});
    EXPECT_EQ(offsetY(), -600);
}

TEST_F(ScrollViewTouchTest, SecondFingerIsIgnoredWhileOneDrags) {
    touchDown({200, 300}, 0);
    touchMoveTo({200, 350}, 0);
    // Taken after the first finger's drag, so the second finger's 100 down would show as a
    // difference from it.
    const float afterFirst = offsetY();
    engine::headless::touchBegin(1, {150, 300});
    step();
    engine::headless::touchMove(1, {150, 200});
    step();
    EXPECT_EQ(offsetY(), afterFirst);
    touchUp({200, 350}, 0);
}

TEST_F(ScrollViewTouchTest, ViewWithItsTouchOffScrollsOnlyByForwardedTouches) {
    view->setTouchEnabled(false);
    // With its own handling off, the view must ignore this drag. That also keeps the offset at
    // -600 as the starting point for the forwarded drag.
    drag({200, 300}, {200, 400});
    EXPECT_EQ(offsetY(), -600);

    // A parent layer's listener hands every phase to the view, as a page screen does.
    engine::Layer* forwarder = engine::Layer::create();
    scene()->addChild(forwarder, 2);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, whatever the view answers; a one-by-one listener gets the
    // later phases only of touches it has claimed.
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        view->onTouchBegan(t, e);
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { view->onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { view->onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { view->onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  forwarder);
    step();
    drag({200, 300}, {200, 400});
    // The 100 up is applied once. If the view's own listener were also at work, the offset could
    // move twice as far.
    EXPECT_FLOAT_EQ(offsetY(), -500);
}

TEST_F(ScrollViewTouchTest, CancelledTouchEndsTheDrag) {
    touchDown({200, 300});
    touchMoveTo({200, 350});
    engine::headless::touchCancel(0, {200, 350});
    step();
    EXPECT_FALSE(view->isDragging());
    const float held = offsetY();
    touchMoveTo({200, 450});  // stray moves of the cancelled touch change nothing
    EXPECT_EQ(offsetY(), held);
}

TEST_F(ScrollViewTouchTest, ChildrenDrawInsideAScissorOfTheViewRectangle) {
    auto* content = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 200, 900);
    view->getInnerContainer()->addChild(content);
    step();
    const auto& commands = engine::headless::drawnCommands();
    // The size of the list stands for "not found". The loop keeps the first push and the last pop,
    // so the content's draw is compared with the outermost pair.
    size_t push = commands.size(), quad = commands.size(), pop = commands.size();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].type == RenderCommand::Type::ScissorPush && push == commands.size()) push = i;
        if (commands[i].node == content) quad = i;
        if (commands[i].type == RenderCommand::Type::ScissorPop) pop = i;
    }
    // Must stop the test here when there was no push, since the next line indexes the list with
    // it.
    ASSERT_LT(push, commands.size());
    EXPECT_EQ(commands[push].scissorRect, engine::Rect(100, 200, 200, 300));
    EXPECT_LT(push, quad);
    EXPECT_LT(quad, pop);
    ASSERT_LT(pop, commands.size());
}

TEST_F(ScrollViewTouchTest, ClippingOffDrawsWithoutAScissor) {
    view->setClippingToBounds(false);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRenderer()->countOf(RenderCommand::Type::ScissorPush), 0u);
}

}  // namespace
