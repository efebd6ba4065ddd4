// Frame animations from the fixture sheets: which frames are found in either numbering, the
// layer's size, the order frames show in, repeats, the end, and removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsTest.h"
#include "engine/Sprite.h"
#include "tools/FrameAnim.h"

using namespace engine;

namespace {

class FrameAnimTest : public ToolsTest {
protected:
    // The index of the one frame shown, -1 for none (and a failure for several).
    static int shownFrame(const FrameAnim* anim) {
        int shown = -1;
        const std::vector<Node*>& frames = anim->getChildren();
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!frames[i]->isVisible()) continue;
            // An earlier visible frame has already moved `shown` away from -1, so a second one
            // fails here.
            EXPECT_EQ(shown, -1) << "two frames shown at once";
            shown = static_cast<int>(i);
        }
        return shown;
    }

    // The frames shown over `frames` frames, a repeated sighting of the same frame noted once.
    std::vector<int> trace(const FrameAnim* anim, int frames) {
        // The first entry is taken before any step, so it records what play shows at once.
        // Per-step sightings of 0, 1, 1, 2, 2, -1 come out as 0, 1, 2, -1.
        std::vector<int> seen{shownFrame(anim)};
        for (int i = 0; i < frames; ++i) {
            step();
            if (shownFrame(anim) != seen.back()) seen.push_back(shownFrame(anim));
        }
        return seen;
    }

    // Frames step every two engine frames.
    static constexpr float kInterval = 2.0f / 30;
};

}  // namespace

TEST_F(FrameAnimTest, FramesAreFoundInEitherNumbering) {
    struct Case {
        std::string sheet;
        int frames;
    };
    const Case cases[] = {{"twodigit", 11}, {"plain", 13}, {"three", 3}, {"missing", 0}};
    // A sheet that is not found still gives an object, one with no frames, so the result can be
    // used without a null check.
    for (const Case& c : cases) EXPECT_EQ(FrameAnim::create(c.sheet, 1)->getFrameNum(), c.frames) << c.sheet;
}

TEST_F(FrameAnimTest, TheLayerFitsTheLargestFrameScaledAndCentresEveryFrame) {
    FrameAnim* anim = FrameAnim::create("three", 2);
    // At scale 2 this stands for 30 by 20 unscaled, and each frame's position is half the layer's
    // size. The frame checked last is only 10 high, so the height comes from another one.
    EXPECT_EQ(anim->getContentSize(), Size(60, 40));
    EXPECT_FALSE(anim->isIgnoreAnchorPointForPosition());
    for (Node* frame : anim->getChildren()) {
        EXPECT_EQ(frame->getPosition(), Vec2(30, 20));
        EXPECT_FLOAT_EQ(frame->getScale(), 2);
        EXPECT_FALSE(frame->isVisible());
    }
    // Children follow the frame numbers, whatever order the sheet lists them in.
    EXPECT_EQ(anim->getChildren()[1]->getContentSize(), Size(30, 10));
}

TEST_F(FrameAnimTest, RepeatingTwiceShowsTheFramesThreeTimesThenNothing) {
    FrameAnim* anim = FrameAnim::create("three", 1);
    scene->addChild(anim);
    // The count is of repeats after the first showing, so 2 gives three passes: nine showings of
    // two engine frames each, 18 in all, well within the 40 traced.
    anim->play(kInterval, 2, false);
    EXPECT_EQ(trace(anim, 40), (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, -1}));
    EXPECT_EQ(anim->getParent(), scene);
}

TEST_F(FrameAnimTest, EachFrameStaysForOneInterval) {
    FrameAnim* anim = FrameAnim::create("three", 1);
    scene->addChild(anim);
    anim->play(kInterval, 0, false);
    std::vector<int> perFrame;
    for (int i = 0; i < 7; ++i) {
        step();
        perFrame.push_back(shownFrame(anim));
    }
    // Play shows frame 0 before the first step, so only one step still finds it. Changes come on
    // steps 2, 4 and 6, the last of which hides everything.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 2, 2, -1, -1}));
}

TEST_F(FrameAnimTest, RemovesItselfAtTheEndWhenAsked) {
    FrameAnim* anim = FrameAnim::create("three", 1);
    // Leaving the scene drops the scene's reference, and the trace still reads the object
    // afterwards, so the test holds one of its own until the end.
    anim->retain();
    scene->addChild(anim);
    anim->play(kInterval, 1, true);
    EXPECT_EQ(trace(anim, 40), (std::vector<int>{0, 1, 2, 0, 1, 2, -1}));
    EXPECT_EQ(anim->getParent(), nullptr);
    anim->release();
}

TEST_F(FrameAnimTest, ANegativeCountRepeatsForEver) {
    FrameAnim* anim = FrameAnim::create("three", 1);
    scene->addChild(anim);
    anim->play(kInterval, -1, true);
    // Thirty seconds hold 900 engine frames, or 150 passes over the three frames. Removal was
    // asked for, but no end ever comes to trigger it.
    stepSeconds(30);
    EXPECT_EQ(anim->getParent(), scene);
    EXPECT_NE(shownFrame(anim), -1);
}

TEST_F(FrameAnimTest, PlayingAgainRestartsFromTheFirstFrame) {
    FrameAnim* anim = FrameAnim::create("three", 1);
    scene->addChild(anim);
    anim->play(kInterval, 0, false);
    // Three steps lead to the middle frame, so a restart can be told from playing on.
    step(3);
    ASSERT_EQ(shownFrame(anim), 1);
    anim->play(kInterval, 0, false);
    EXPECT_EQ(trace(anim, 12), (std::vector<int>{0, 1, 2, -1}));
}

TEST_F(FrameAnimTest, ASheetWithoutFramesIsEmptyAndPlaysNothing) {
    FrameAnim* anim = FrameAnim::create("missing", 1);
    scene->addChild(anim);
    EXPECT_EQ(anim->getContentSize(), Size(0, 0));
    // Removal at the end is asked for here too, but with no frames nothing starts or ends, so the
    // layer stays in the scene.
    anim->play(kInterval, 3, true);
    step(10);
    EXPECT_EQ(anim->getParent(), scene);
    EXPECT_EQ(anim->getChildrenCount(), 0u);
}
