// Bones moving with their movement: key-frame poses tweened or held, the parent chain carrying
// its children, displays switched at key frames, the drawn quads turned with their bones, and a
// new play starting from the set-up pose.
#include <gtest/gtest.h>

#include <cmath>

#include "test_armature_scene.h"

using engine::Armature;
using engine::Bone;
using engine::BonePose;
using engine::Vec2;
using engine_test::FRAME;

namespace {

constexpr float kNear = 1e-3f;

class ArmaturePose : public engine_test::RunningSceneTest {
protected:
    Armature* addDancer() {
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("dancer.ExportJson"));
        Armature* dancer = Armature::create("dancer");
        scene->addChild(dancer);
        return dancer;
    }

    // Steps frames until the pass has reached `frame` (one model frame per step here).
    static void stepTo(Armature* armature, double frame) {
        for (int guard = 0; guard < 100 && armature->getAnimation()->getCurrentFrame() < frame - 0.01;
             ++guard)
            engine::headless::stepFrame(FRAME);
    }

    static const engine::MovementBoneData& keyed(const Armature* armature, const char* movement,
                                                 size_t bone) {
        return armature->getAnimation()->getAnimationData()->getMovement(movement)->bones[bone];
    }
};

void expectNear(const Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, kNear);
    EXPECT_NEAR(actual.y, y, kNear);
}

TEST_F(ArmaturePose, KeyFramesAreTweenedOrHeld) {
    struct Case {
        const char* what = "";
        size_t bone = 0;  // 0 hip (tweened), 1 hand (held)
        double time = 0;
        int key = 0;
        Vec2 offset;
        float rotation = 0;
        float scale = 1;
    } cases[] = {
        {"first key frame", 0, 0, 0, {0, 0}, 0, 1},
        {"half way to the second", 0, 5, 0, {10, 0}, 45, 1.5f},
        {"on the second", 0, 10, 1, {20, 0}, 90, 2},
        {"past the last", 0, 30, 2, {20, 0}, 90, 2},
        {"held before the next", 1, 9.5, 0, {0, 0}, 0, 1},
        {"held from its key frame", 1, 12, 1, {0, 5}, 0, 1},
        {"before the first of a bone", 1, -1, 0, {0, 0}, 0, 1},
    };
    Armature* dancer = addDancer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonePose pose;
        EXPECT_EQ(keyed(dancer, "wave", c.bone).sample(c.time, pose), c.key);
        expectNear(pose.offset, c.offset.x, c.offset.y);
        EXPECT_NEAR(pose.rotation, c.rotation, kNear);
        expectNear(pose.scale, c.scale, c.scale);
    }
    engine::MovementBoneData empty;
    BonePose pose;
    pose.rotation = 7;
    EXPECT_EQ(empty.sample(3, pose), -1);
    EXPECT_EQ(pose.rotation, 0) << "no key frames: the set-up pose";
}

TEST_F(ArmaturePose, ChildrenFollowTheirParentsTurnAndScale) {
    Armature* dancer = addDancer();
    dancer->getAnimation()->play("wave");
    Bone* hip = dancer->getBone("hip");
    Bone* hand = dancer->getBone("hand");

    stepTo(dancer, 5);
    // The hip is half way: 10 to the right, turned 45 degrees, scaled 1.5; the hand's (10, 0)
    // grows to 15 and turns with it.
    expectNear(hip->getArmaturePosition(), 10, 0);
    EXPECT_NEAR(hand->getArmatureRotation(), 45, kNear);
    expectNear(hand->getArmaturePosition(), 10 + 15 * std::sqrt(0.5f), -15 * std::sqrt(0.5f));
    EXPECT_NEAR(hand->getRotation(), 45, kNear) << "the node turns with its bone";
    EXPECT_NEAR(hand->getScaleX(), 1.5f, kNear);

    stepTo(dancer, 12);
    // Hip at (20, 0), a quarter turn, doubled; the hand's own (10, 5) becomes (20, 10) and,
    // turned clockwise, (10, -20) from the hip.
    expectNear(hand->getArmaturePosition(), 30, -20);
    EXPECT_NEAR(hand->getArmatureRotation(), 90, kNear);
}

TEST_F(ArmaturePose, KeyFramesSwitchDisplaysAndAHandSetOneLastsUntilTheNext) {
    Armature* dancer = addDancer();
    Bone* hand = dancer->getBone("hand");
    dancer->getAnimation()->play("wave");
    EXPECT_EQ(hand->getDisplayIndex(), 0) << "the first key frame's display at once";
    hand->changeDisplayWithIndex(1);
    stepTo(dancer, 5);
    EXPECT_EQ(hand->getDisplayIndex(), 1) << "set by hand, no key frame since";

    hand->changeDisplayWithIndex(0);
    stepTo(dancer, 12);
    EXPECT_EQ(hand->getDisplayIndex(), 1);
    stepTo(dancer, 17);
    EXPECT_EQ(hand->getDisplayIndex(), -1);
    EXPECT_FALSE(hand->isVisible());

    // The extent follows the pose: only the hip is shown, doubled to 20 x 20 around (20, 0).
    EXPECT_NEAR(dancer->getContentSize().width, 20, kNear);
    EXPECT_NEAR(dancer->getContentSize().height, 20, kNear);
}

TEST_F(ArmaturePose, TheDrawnQuadIsTurnedWithItsBone) {
    Armature* dancer = addDancer();
    dancer->setPosition(100, 100);
    dancer->getAnimation()->play("wave");
    stepTo(dancer, 12);
    engine::headless::stepFrame(FRAME);
    const Bone* hip = dancer->getBone("hip");
    for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
        if (command.node != hip) continue;
        Vec2 corners[4];
        command.corners(corners);
        // A quarter turn clockwise: the picture's bottom edge now runs downwards on screen.
        EXPECT_NEAR(corners[1].x - corners[0].x, 0, kNear);
        EXPECT_NEAR(corners[1].y - corners[0].y, -20, kNear);
        return;
    }
    ADD_FAILURE() << "the hip drew nothing";
}

TEST_F(ArmaturePose, ANewPlayStartsFromTheSetUpPose) {
    Armature* dancer = addDancer();
    dancer->getAnimation()->play("wave");
    stepTo(dancer, 12);
    dancer->getAnimation()->play("rest");
    engine::headless::stepFrame(FRAME);
    expectNear(dancer->getBone("hip")->getArmaturePosition(), 0, 0);
    expectNear(dancer->getBone("hand")->getArmaturePosition(), 10, 0);
    EXPECT_EQ(dancer->getBone("hand")->getRotation(), 0);
}

}  // namespace
