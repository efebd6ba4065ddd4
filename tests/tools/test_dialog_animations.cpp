// The standard pop-in and pop-out of dialogs and the fades under them, measured on the virtual
// clock: scales and opacities at the moments that matter, the backdrop that keeps covering the
// screen, when the callback runs, and the listeners that dialogOut takes away.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

class DialogAnimationTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        dialog = Layer::create();
        // Given no size, the colour layer covers the screen, and that is what makes the pop-in and
        // pop-out treat it as the backdrop.
        backdrop = LayerColor::create(Color4B(0, 0, 0, 150));
        dialog->addChild(backdrop);
        scene->addChild(dialog);
    }

    // Steps whole frames to `seconds` after the animation was started.
    void stepTo(double seconds) {
        // Times count from the start of the animation, so stepTo(0.2) after stepTo(0.1) runs 6 - 3
        // = 3 frames. Adding 0.5 rounds to the nearest frame, where a product just under a whole
        // number would otherwise lose one. Frames run through step or stepSeconds are not counted
        // in `stepped`.
        const int frames = static_cast<int>(seconds * 30 + 0.5) - stepped;
        step(frames);
        stepped += frames;
    }

    Layer* dialog = nullptr;
    LayerColor* backdrop = nullptr;
    int calls = 0;
    int stepped = 0;
};

}  // namespace

TEST_F(DialogAnimationTest, PopInOvershootsAtTwoThirdsAndSettlesAtTheEnd) {
    Tools::dialogIn(
        dialog, [this] { ++calls; }, 0.5f, 0, 0.3f);
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.5f);
    EXPECT_EQ(dialog->getOpacity(), 0);
    // The backdrop inherits the dialog's scale, so it carries the inverse: 0.5 times 1 / 0.50001
    // is almost exactly 1, and it goes on covering the screen.
    EXPECT_NEAR(backdrop->getScale(), 1 / 0.50001f, 1e-4);

    stepTo(0.1);
    EXPECT_GT(dialog->getOpacity(), 0);
    EXPECT_LT(dialog->getOpacity(), 255);
    stepTo(0.2);
    // 0.2 s is two thirds of the 0.3 s duration, where the scale peaks before settling back.
    EXPECT_NEAR(dialog->getScale(), 1.07f, 1e-4);
    EXPECT_EQ(calls, 0);
    stepTo(0.3);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_NEAR(backdrop->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(calls, 1);
    // Running well past the end shows that the callback does not fire a second time.
    stepTo(1.0);
    EXPECT_EQ(calls, 1);
}

// The end values are those the node had before the call, and the overshoot is relative to them:
// 0.8 × 1.07 = 0.856 at the peak, then 0.8 again.
TEST_F(DialogAnimationTest, PopInReturnsToTheNodesOwnScaleAndOpacity) {
    dialog->setScale(0.8f);
    dialog->setOpacity(200);
    Tools::dialogIn(dialog, nullptr, 0.5f, 0, 0.3f);
    stepTo(0.2);
    EXPECT_NEAR(dialog->getScale(), 0.8f * 1.07f, 1e-4);
    stepTo(0.3);
    EXPECT_NEAR(dialog->getScale(), 0.8f, 1e-4);
    EXPECT_EQ(dialog->getOpacity(), 200);
}

TEST_F(DialogAnimationTest, PopInFromLargerUndershootsInstead) {
    Tools::scaleFadeIn(dialog, nullptr, 2.0f, 0, 0.3f);
    stepTo(0.2);
    // Coming down from 2.0, the scale passes below its target of 1 before it rises to it.
    EXPECT_NEAR(dialog->getScale(), 0.8f, 1e-4);
    stepTo(0.3);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 1e-4);
}

// Each child meets just one of the two conditions, so neither may receive the inverse scale.
TEST_F(DialogAnimationTest, OnlyAScreenSizedColourLayerIsTreatedAsTheBackdrop) {
    Layer* other = Layer::create();
    LayerColor* small = LayerColor::create(Color4B(0, 0, 0, 255), 100, 100);
    other->addChild(small);
    other->addChild(Layer::create());  // screen-sized but not a colour layer
    scene->addChild(other);
    Tools::dialogIn(other, nullptr, 0.5f, 0, 0.3f);
    EXPECT_FLOAT_EQ(small->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(other->getChildren()[1]->getScale(), 1.0f);
}

TEST_F(DialogAnimationTest, PopOutShrinksFadesAndCallsBackAfterTheDuration) {
    Tools::dialogOut(
        dialog, [this] { ++calls; }, 0.5f, 0, 0.3f);
    stepTo(0.1);
    // The pop-out swells first and peaks after one third of its duration, where the pop-in peaks
    // after two thirds.
    EXPECT_NEAR(dialog->getScale(), 1.07f, 1e-4);
    stepTo(0.2);
    EXPECT_EQ(calls, 0);
    stepTo(0.3);
    EXPECT_NEAR(dialog->getScale(), 0.5f, 1e-4);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_NEAR(backdrop->getScale(), 1 / 0.50001f, 1e-4);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogAnimationTest, PopOutOfZeroDurationCallsBackAtOnce) {
    Tools::dialogOut(
        dialog, [this] { ++calls; }, 0.5f, 0, 0);
    // No frame has been stepped, so the callback ran inside the call itself.
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogAnimationTest, PopOutSilencesTheWholeSubtreeAtOnceAndTakesEveryTouchUntilGone) {
    Layer* panel = Layer::create();
    Node* button = Node::create();
    panel->addChild(button);
    dialog->addChild(panel);
    listen(scene, "scene");
    listen(dialog, "dialog");
    listen(button, "button");

    bool removedInCallback = false;
    Tools::dialogOut(
        dialog,
        [&] {
            removedInCallback = true;
            dialog->removeFromParent();
        },
        0.5f, 0, 0.3f);
    EXPECT_FALSE(dispatcher()->hasListenersFor(button));

    stepTo(0.1);
    tap({100, 100});
    EXPECT_EQ(heard, std::vector<std::string>{}) << "neither the leaving dialog nor what lies beneath";
    stepSeconds(0.3);
    EXPECT_TRUE(removedInCallback);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap({100, 100});
    EXPECT_EQ(heard, std::vector<std::string>{"scene"}) << "once it has gone";
}

TEST_F(DialogAnimationTest, FadeToOfZeroDurationSetsAndCallsAtOnce) {
    Tools::fadeTo(
        dialog, 40, [this] { ++calls; }, 0);
    EXPECT_EQ(dialog->getOpacity(), 40);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogAnimationTest, FadeToReachesTheOpacityThenCallsBack) {
    Tools::fadeTo(
        dialog, 0, [this] { ++calls; }, 0.5f);
    // At 0.4 s of 0.5 s the fade is still under way, so neither the final opacity nor the callback
    // may have come.
    stepTo(0.4);
    EXPECT_GT(dialog->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    stepTo(0.5);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(calls, 1);
}
