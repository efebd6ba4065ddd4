// Clipping layers: the clip each one records, nested clips intersecting, what the view's scissor
// holds while children draw and after, at a design scale of 1 and at one where points and pixels
// differ.
#include <gtest/gtest.h>

#include <vector>

#include "ToolsTest.h"
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/headless/Headless.h"
#include "tools/ScissorLayer.h"

using namespace engine;

namespace {

// A node that notes the view's scissor state at the moment it is drawn.
class ScissorProbe : public Node {
public:
    static ScissorProbe* create() { return createAutoreleased<ScissorProbe>(); }
    void draw(Renderer*, const Transform&, uint32_t) override {
        const GLView* view = Director::getInstance()->getOpenGLView();
        enabled = view->isScissorEnabled();
        box = view->getScissorRect();
    }
    // True only once draw has run with the scissor on, so a probe that was never drawn fails the
    // checks for true.
    bool enabled = false;
    Rect box;
};

// The rect is in the parent's space: the layer's own position does not move its clip, but does
// move the clips of layers inside it.
ScissorLayer* clipTo(Node* parent, const Rect& rect, int z = 0) {
    ScissorLayer* layer = ScissorLayer::create();
    layer->setClipRect(rect);
    parent->addChild(layer, z);
    return layer;
}

// Picks the pushes and pops out of the last drawn frame in their order, so with nested layers
// index 0 is the outer push and index 1 the inner one.
std::vector<RenderCommand> clipCommands() {
    std::vector<RenderCommand> clips;
    for (const RenderCommand& command : headless::drawnCommands()) {
        if (command.type == RenderCommand::Type::ScissorPush ||
            command.type == RenderCommand::Type::ScissorPop)
            clips.push_back(command);
    }
    return clips;
}

// The frame in pixels; the design is always 768 points wide, so the second frame has a design
// scale of 768 / 1080 = 0.711.
class ScissorLayerTest : public ToolsTest, public ::testing::WithParamInterface<Size> {
protected:
    // Each test runs once for every frame size in the suite's list.
    Size frameSize() const override { return GetParam(); }

    // The base fixture comes first, as the outer layer is added to its scene.
    void SetUp() override {
        ToolsTest::SetUp();
        const Size frame = GetParam();
        // The design keeps the frame's proportions: 768 by 1024 stays as it is, and 1080 by 1920
        // becomes 768 by 1365.3.
        view()->setDesignResolutionSize(768, 768 * frame.height / frame.width, ResolutionPolicy::NO_BORDER);
        // The outer layer sits 50 points right, so its children's clips are offset by that.
        outer = clipTo(scene, {100, 100, 400, 300});
        outer->setPosition(50, 0);
    }

    GLView* view() const { return Director::getInstance()->getOpenGLView(); }

    ScissorLayer* outer = nullptr;
};

}  // namespace

// The expected numbers are the same for both frame sizes, which shows that the commands hold
// points and not pixels.
TEST_P(ScissorLayerTest, NestedClipsRecordTheirOverlapInPoints) {
    ScissorLayer* inner = clipTo(outer, {300, 200, 400, 400});
    inner->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));
    step();

    const std::vector<RenderCommand>& drawn = headless::drawnCommands();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].type, RenderCommand::Type::ScissorPush);
    EXPECT_EQ(drawn[0].scissorRect, Rect(100, 100, 400, 300));
    EXPECT_EQ(drawn[1].type, RenderCommand::Type::ScissorPush);
    // The inner clip moves to x 350 to 750 and y 200 to 600. The outer one ends at 500 and 400,
    // which leaves 150 by 200.
    EXPECT_EQ(drawn[1].scissorRect, Rect(350, 200, 150, 200));
    EXPECT_EQ(drawn[2].type, RenderCommand::Type::ColorQuad);
    EXPECT_EQ(drawn[3].type, RenderCommand::Type::ScissorPop);
    EXPECT_EQ(drawn[4].type, RenderCommand::Type::ScissorPop);
}

TEST_P(ScissorLayerTest, TheEnclosingClipIsBackAfterTheInnerLayerAndOffAfterTheOuter) {
    ScissorLayer* inner = clipTo(outer, {300, 200, 400, 400});
    ScissorProbe* inside = ScissorProbe::create();
    inner->addChild(inside);
    ScissorProbe* after = ScissorProbe::create();
    // The higher z draws this probe after the inner layer has popped its clip.
    outer->addChild(after, 1);
    step();

    EXPECT_TRUE(inside->enabled);
    EXPECT_EQ(inside->box, Rect(350, 200, 150, 200));
    EXPECT_TRUE(after->enabled);
    EXPECT_EQ(after->box, Rect(100, 100, 400, 300));
    // Read after the frame, when the outer layer's pop has run.
    EXPECT_FALSE(view()->isScissorEnabled());
}

TEST_P(ScissorLayerTest, ClipsThatDoNotOverlapShowNothing) {
    // Shifted by 50 this spans x 650 to 700, well past the outer clip's right edge at 500.
    ScissorLayer* inner = clipTo(outer, {600, 0, 50, 50});
    ScissorProbe* inside = ScissorProbe::create();
    inner->addChild(inside);
    step();
    // Even an empty overlap is pushed and popped, so the pairs stay balanced.
    ASSERT_EQ(clipCommands().size(), 4u);
    EXPECT_EQ(clipCommands()[1].scissorRect, Rect::ZERO);
    EXPECT_EQ(inside->box, Rect::ZERO);
}

// With no clip rect set, the layer's position and content size make the clip.
TEST_P(ScissorLayerTest, AZeroClipIsTheLayersOwnBounds) {
    // The fixture's layer would add its own push and pop to the two commands counted below.
    outer->removeFromParent();
    ScissorLayer* layer = ScissorLayer::create();
    layer->setContentSize({200, 100});
    layer->setPosition(10, 20);
    scene->addChild(layer);
    step();
    ASSERT_EQ(clipCommands().size(), 2u);
    EXPECT_EQ(clipCommands()[0].scissorRect, Rect(10, 20, 200, 100));
}

TEST_P(ScissorLayerTest, AHiddenLayerRecordsNoClip) {
    outer->setVisible(false);
    step();
    EXPECT_TRUE(clipCommands().empty());
}

INSTANTIATE_TEST_SUITE_P(DesignScales, ScissorLayerTest, ::testing::Values(Size(768, 1024), Size(1080, 1920)),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // width is cut to an int to keep a decimal point out: frame768,
                             // frame1080.
                             return "frame" + std::to_string(static_cast<int>(info.param.width));
                         });

TEST(RectIntersect, OverlapOrZero) {
    struct Case {
        Rect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, {50, 50, 100, 100}, {50, 50, 50, 50}},
        {{0, 0, 100, 100}, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {{0, 0, 100, 100}, {100, 0, 50, 50}, Rect::ZERO},  // touching edges share no area
        {{0, 0, 100, 100}, {200, 200, 10, 10}, Rect::ZERO},
    };
    for (const Case& c : cases) {
        // Both orders are tried, as the overlap must not depend on which rect comes first.
        EXPECT_EQ(ScissorLayer::rectIntersect(c.a, c.b), c.expected);
        EXPECT_EQ(ScissorLayer::rectIntersect(c.b, c.a), c.expected);
    }
}
