// The waiting overlay: touches are blocked from the start while it shows only after a second;
// what it holds and where its text goes.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "tools/Loadin.h"

using namespace engine;

namespace {

class LoadinTest : public ToolsTest {
protected:
    template <typename T>
    static T* childOf(Node* parent) {
        for (Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

}  // namespace

TEST_F(LoadinTest, BlocksTouchesAtOnceButShowsOnlyAfterASecond) {
    Node* field = Node::create();
    scene->addChild(field);
    listen(field, "field");
    Loadin* loadin = Loadin::create("Please wait");
    scene->addChild(loadin);

    // Frames of 1/30 s: a tap takes two, so this is 16, 18 and then 29 frames in.
    step(16);
    EXPECT_FALSE(loadin->isVisible());
    tap({384, 512});
    EXPECT_TRUE(heard.empty());
    step(11);
    EXPECT_FALSE(loadin->isVisible());
    step();
    EXPECT_TRUE(loadin->isVisible());
    tap({384, 512});
    EXPECT_TRUE(heard.empty());

    loadin->removeFromParent();
    tap({384, 512});
    EXPECT_EQ(heard, std::vector<std::string>{"field"});
}

TEST_F(LoadinTest, HoldsADarkVeilAndTheLoopingLoadingAnimationInTheMiddle) {
    Loadin* loadin = Loadin::create(nullptr);
    scene->addChild(loadin);
    LayerColor* veil = childOf<LayerColor>(loadin);
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getContentSize(), g_winSize);
    EXPECT_EQ(veil->getOpacity(), 180);
    EXPECT_EQ(veil->getColor(), Color3B(0, 0, 0));

    Armature* armature = childOf<Armature>(loadin);
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(armature->hasModel());
    EXPECT_EQ(armature->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(armature->getPosition(), Vec2(384, 512));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "Animation1");
    stepSeconds(5);  // far past one pass of the movement
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(childOf<Label>(loadin), nullptr);
}

TEST_F(LoadinTest, TheTextSitsCentredAboveTheAnimationsMiddle) {
    Loadin* loadin = Loadin::create("Please wait");
    Label* label = childOf<Label>(loadin);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Please wait");
    EXPECT_FLOAT_EQ(label->getPositionX(), 384);
    // The model's picture is 80 points high.
    EXPECT_FLOAT_EQ(label->getPositionY(), 512 - 40 + 100 - label->getContentSize().height / 2);
}
