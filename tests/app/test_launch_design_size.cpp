// The design size chosen for the screen's frame, and the screen-size globals derived from it.
#include "AppTest.h"
#include "tools/Globals.h"

namespace {

// Checks how the launch turns a screen frame into a design size and how the size globals follow
// from it. The parameterised test creates a view for a frame, launches and compares the window
// size; the other test launches once for each of two frames and reads the globals. The view has to
// exist before the launch, because its frame is what the design size is worked out from. The
// frames cover shapes narrower than, equal to and wider than 3:4.
struct FrameCase {
    engine::Size frame;
    engine::Size design;
};

// GoogleTest prints parameters through this operator, so a failing case is named by its frame,
// such as 1080x1920.
std::ostream& operator<<(std::ostream& out, const FrameCase& c) {
    return out << c.frame.width << "x" << c.frame.height;
}

class DesignSize : public AppTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DesignSize, KeepsTheFramesAspectAndCoversAtLeast768By1024) {
    const FrameCase& c = GetParam();
    engine::headless::createView(c.frame);
    ASSERT_TRUE(launch());

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_NEAR(win.width, c.design.width, 0.01);
    EXPECT_NEAR(win.height, c.design.height, 0.01);
    // The side that sets the scale is exact, so layouts anchored on 768 or 1024 line up.
    EXPECT_TRUE(win.width == 768 || win.height == 1024) << win.width << "x" << win.height;
    EXPECT_GE(win.width, 768);
    EXPECT_GE(win.height, 1024);
    // This policy fills the frame and would crop if the aspects differed, so the visible size
    // checked next depends on the design size keeping the frame's aspect.
    EXPECT_EQ(view()->getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER);
    // Nothing cropped: the whole design area is visible.
    EXPECT_NEAR(view()->getVisibleSize().width, win.width, 0.01);
    EXPECT_NEAR(view()->getVisibleSize().height, win.height, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Frames, DesignSize,
                         ::testing::Values(FrameCase{{1080, 1920}, {768, 1365.333f}},
                                           FrameCase{{1536, 2048}, {768, 1024}},
                                           FrameCase{{600, 1024}, {768, 1310.72f}},
                                           FrameCase{{768, 1024}, {768, 1024}},
                                           FrameCase{{2048, 1536}, {1365.333f, 1024}}));

class Globals : public AppTest {};

TEST_F(Globals, HoldTheWindowSizeAndFontSizesInProportionToItsWidth) {
    struct Case {
        engine::Size frame;
        engine::Size win;
        // Each font size is the same fraction of the width in both rows; d is width / 32, so 768
        // gives 24 and 1365.333 gives 42.667.
        float s, l, d, h;
    };
    const Case cases[] = {
        {{1536, 2048}, {768, 1024}, 19.2f, 21.6f, 24.0f, 28.8f},
        {{2048, 1536}, {1365.333f, 1024}, 34.133f, 38.4f, 42.667f, 51.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win.width);
        // Both rows share one test, so the director is reset to keep the first row's window out of
        // the second.
        engine::Director::getInstance()->reset();
        engine::headless::createView(c.frame);
        ASSERT_TRUE(launch());

        EXPECT_NEAR(g_winSize.width, c.win.width, 0.001);
        EXPECT_NEAR(g_winSize.height, c.win.height, 0.001);
        EXPECT_NEAR(g_fontSizeS, c.s, 0.001);
        EXPECT_NEAR(g_fontSizeL, c.l, 0.001);
        EXPECT_NEAR(g_fontSizeD, c.d, 0.001);
        EXPECT_NEAR(g_fontSizeH, c.h, 0.001);
    }
}

}  // namespace
