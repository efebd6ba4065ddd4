// The view: design resolution under the no-border policy, scissor units, and where a touch on
// the frame lands in the world.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/headless/Headless.h"

using namespace engine;

class ViewTest : public GameTest {};

TEST_F(ViewTest, AFrameKeepsItsAspectInADesignAtLeast768By1024) {
    // The launch's rule: scale = max(768 / w, 1024 / h), design = frame * scale, no border.
    struct Case {
        Size frame;
        Size design;
    };
    const Case cases[] = {
        {{1080, 1920}, {768, 1365.333f}},
        {{1536, 2048}, {768, 1024}},
        {{600, 1024}, {768, 1310.72f}},
        {{768, 1024}, {768, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        GLView* view = headless::createView(c.frame);
        const float scale = std::max(768 / c.frame.width, 1024 / c.frame.height);
        view->setDesignResolutionSize(c.frame.width * scale, c.frame.height * scale,
                                      ResolutionPolicy::NO_BORDER);
        const Size win = Director::getInstance()->getWinSize();
        EXPECT_NEAR(win.width, c.design.width, 0.01);
        EXPECT_NEAR(win.height, c.design.height, 0.01);
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(visible.width, c.design.width, 0.01) << "nothing is cropped";
        EXPECT_NEAR(visible.height, c.design.height, 0.01);
        EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), Vec2::ZERO);
    }
}

TEST_F(ViewTest, ADesignOfAnotherAspectIsCroppedAndCentred) {
    GLView* view = headless::createView({1080, 1920});
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::NO_BORDER);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.875f);
    const Size visible = view->getVisibleSize();
    EXPECT_NEAR(visible.width, 576, 0.01);
    EXPECT_NEAR(visible.height, 1024, 0.01);
    EXPECT_NEAR(view->getVisibleOrigin().x, 96, 0.01);
    // The frame's centre is the design's centre.
    const Vec2 world = view->viewToWorld(view->frameToView({540, 960}));
    EXPECT_NEAR(world.x, 384, 0.01);
    EXPECT_NEAR(world.y, 512, 0.01);
}

TEST_F(ViewTest, ATouchOnTheFrameLandsWhereTheDesignShowsIt) {
    GLView* view = headless::createView({1536, 2048});
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::NO_BORDER);
    // Top-left pixel (y down) is the world's top-left (y up).
    const Vec2 world = view->viewToWorld(view->frameToView({0, 0}));
    EXPECT_EQ(world, Vec2(0, 1024));
    EXPECT_EQ(view->worldToFrame({100, 1000}), Vec2(200, 48));
}

TEST_F(ViewTest, TheScissorIsKeptInPointsAndReportedInPixelsOnRequest) {
    GLView* view = headless::createView({1536, 2048});
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::NO_BORDER);
    EXPECT_FALSE(view->isScissorEnabled());
    view->setScissorEnabled(true);
    view->setScissorInPoints(10, 20, 100, 50);
    EXPECT_TRUE(view->isScissorEnabled());
    EXPECT_EQ(view->getScissorRect(), Rect(10, 20, 100, 50));
    EXPECT_EQ(view->getScissorRectInPixels(), Rect(20, 40, 200, 100));
}

TEST_F(ViewTest, TheFactoryMakesAHeadlessViewOfTheZoomedRect) {
    GLView* view = GLView::createWithRect("lanternA 768x1024 1.000000", Rect(0, 0, 768, 1024), 0.5f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFrameSize(), Size(384, 512));
    EXPECT_EQ(view->getViewName(), "lanternA 768x1024 1.000000");
}

TEST_F(ViewTest, ContextAttributesAreKeptForTheBackend) {
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}
