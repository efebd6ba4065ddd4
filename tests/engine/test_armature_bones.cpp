// An armature's bones as nodes: lookup, the extent of their displays, display changes, the
// armature's opacity and colour reaching them, other children, and what a frame draws.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "test_armature_scene.h"

using engine::Armature;
using engine::Bone;
using engine::Rect;
using engine::RenderCommand;
using engine::Size;
using engine::Vec2;
using engine_test::FRAME;

namespace {

// Checks that an armature's bones behave as ordinary child nodes, and that the armature's size and
// drawing follow the displays its bones show. The tests build an armature on a running scene,
// change it, and read either its geometry at once or, after stepping a headless frame, the list of
// commands drawn. Drawn quads are matched to the node that issued them, which tells a bone's own
// sprite from a placeholder drawn by the armature itself.
class ArmatureBones : public engine_test::RunningSceneTest {
protected:
    // The pointers lead into the list of drawn commands itself, so use them before stepping
    // another frame. They keep the drawing order, and the result is empty when the node drew no
    // sprite quad.
    std::vector<const RenderCommand*> quadsOf(const engine::Node* node) {
        std::vector<const RenderCommand*> found;
        for (const RenderCommand& command : engine::headless::drawnCommands())
            if (command.type == RenderCommand::Type::SpriteQuad && command.node == node)
                found.push_back(&command);
        return found;
    }
};

TEST_F(ArmatureBones, BonesAreNamedChildrenInTheirParentChain) {
    Armature* hero = addHero();
    ASSERT_EQ(hero->getBones().size(), 3u);
    Bone* arm = hero->getBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(hero->getChildByName("arm"), arm);
    EXPECT_EQ(arm->getArmature(), hero);
    EXPECT_EQ(arm->getParentBoneName(), "body");
    EXPECT_EQ(arm->getArmaturePosition(), Vec2(30, 40)) << "its own (30, 10) on the body's (0, 30)";
    EXPECT_EQ(arm->getLocalZOrder(), 1);
    EXPECT_EQ(hero->getBone("tail"), nullptr);
}

TEST_F(ArmatureBones, TheExtentIsTheBoxAroundTheShownDisplays) {
    Armature* hero = addHero();
    // body: 40 x 60 (its sprite frame's size) centred on (0, 30); arm: 20 x 10 pivoted at its
    // left middle on (30, 40); the shadow shows nothing.
    EXPECT_EQ(hero->getContentSize(), Size(70, 60));
    // The body spans x -20 to 20 and the arm 30 to 50, so the box runs from -20 to 50 and is 70
    // wide. The model origin lies 20 from its left edge, and bone boxes are measured from that
    // edge: the arm's 30 becomes 50.
    EXPECT_EQ(hero->getAnchorPoint(), Vec2(20.0f / 70, 0)) << "the model origin at the position";
    EXPECT_EQ(hero->getBone("body")->getBoundingBox(), Rect(0, 0, 40, 60));
    EXPECT_EQ(hero->getBone("arm")->getBoundingBox(), Rect(50, 35, 20, 10));

    hero->setPosition(100, 100);
    // The left edge is 100 - 20 = 80. With the anchor in the middle, below, the box starts at (100
    // - 35, 100 - 30) = (65, 70).
    EXPECT_EQ(hero->getBoundingBox(), Rect(80, 100, 70, 60));
    hero->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(hero->getBoundingBox(), Rect(65, 70, 70, 60));
}

TEST_F(ArmatureBones, ChangingADisplayMovesTheExtent) {
    struct Case {
        int index;
        float width;  // of the armature afterwards
        bool armVisible;
    } cases[] = {
        {1, 63, true},    // fist: 8 x 8 from the texture list, doubled, 5 to the right of the bone
        {-1, 40, false},  // hidden: only the body is left
        {0, 70, true},
    };
    Armature* hero = addHero();
    Bone* arm = hero->getBone("arm");
    // The cases run in order on the same arm. For the fist, 8 doubled is 16, centred on 30 + 5 =
    // 35, so it ends at 43 and the width is 43 + 20 = 63.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        arm->changeDisplayWithIndex(c.index, true);
        EXPECT_EQ(arm->getDisplayIndex(), c.index);
        EXPECT_FLOAT_EQ(hero->getContentSize().width, c.width);
        EXPECT_EQ(arm->isVisible(), c.armVisible);
    }
    test_support::LogCapture log;
    // The arm has displays 0 and 1 only. An index past the end is logged and leaves the current
    // display in place, unlike -1, which hides the bone.
    arm->changeDisplayWithIndex(2);
    EXPECT_TRUE(log.contains("no display 2"));
    EXPECT_EQ(arm->getDisplayIndex(), 0);
}

TEST_F(ArmatureBones, OpacityAndColourReachTheBonesAndOtherChildren) {
    Armature* hero = addHero();
    engine::Node* emitter = engine::Node::create();
    hero->addChild(emitter, 10);
    hero->setOpacity(128);
    hero->setColor(engine::Color3B(255, 0, 0));
    // The cast gives both list entries one type, without which the braced list would not compile.
    for (engine::Node* node : {static_cast<engine::Node*>(hero->getBone("body")), emitter}) {
        EXPECT_EQ(node->getDisplayedOpacity(), 128);
        EXPECT_EQ(node->getDisplayedColor(), engine::Color3B(255, 0, 0));
    }
    engine::headless::stepFrame(FRAME);
    auto quads = quadsOf(hero->getBone("body"));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->opacity, 128);
}

TEST_F(ArmatureBones, EachShownDisplayDrawsItsSpriteFrame) {
    Armature* hero = addHero();
    engine::headless::stepFrame(FRAME);
    auto body = quadsOf(hero->getBone("body"));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]->texture, engine_test::ANIM_FIXTURES + "hero.png") << "the sheet the frame is in";
    EXPECT_FALSE(body[0]->placeholder);
    EXPECT_EQ(body[0]->textureRect, Rect(0, 0, 40, 32));
    EXPECT_TRUE(quadsOf(hero->getBone("shadow")).empty());
    EXPECT_TRUE(quadsOf(hero).empty()) << "an armature with images draws only its bones";

    hero->getBone("arm")->changeDisplayWithIndex(1);
    engine::headless::stepFrame(FRAME);
    auto arm = quadsOf(hero->getBone("arm"));
    ASSERT_EQ(arm.size(), 1u);
    EXPECT_EQ(arm[0]->texture, "fist.png") << "a placeholder is named after its frame";
    EXPECT_TRUE(arm[0]->placeholder) << "no sprite frame is loaded under that name";
}

TEST_F(ArmatureBones, AnArmatureWithoutImagesDrawsOnePlaceholder) {
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("blob.ExportJson"));
    Armature* blob = Armature::create("blob");
    Armature* unknown = Armature::create("nobody");
    scene->addChild(blob);
    scene->addChild(unknown);
    engine::headless::stepFrame(FRAME);
    // One armature has a model whose bone shows no image, the other has no model at all. Each must
    // draw a single placeholder of its own content size, issued by the armature and not by a bone.
    for (Armature* armature : {blob, unknown}) {
        auto quads = quadsOf(armature);
        ASSERT_EQ(quads.size(), 1u) << armature->getName();
        EXPECT_TRUE(quads[0]->placeholder);
        EXPECT_EQ(quads[0]->size, armature->getContentSize());
    }
    EXPECT_TRUE(quadsOf(blob->getBone("core")).empty());
}

}  // namespace
