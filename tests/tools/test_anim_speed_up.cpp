// The armature speed-up: how fast the current movement plays given the time since the previous
// trigger, and the triggers that give no rate to follow.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolsTest.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Clock.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

class AnimSpeedUpTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/loading.ExportJson"));
        armature = Armature::create("loading");
        scene->addChild(armature);
    }

    // "Animation1" lasts 30 frames at scale 2: 30 × 2 × 0.1 = 6 over the seconds between triggers.
    Armature* armature = nullptr;
    // Time of the last trigger in milliseconds, updated by animSpeedUp itself; 0 means that there
    // was none yet.
    int64_t previous = 0;
};

}  // namespace

TEST_F(AnimSpeedUpTest, TheFirstTriggerOnlyNotesTheTime) {
    armature->getAnimation()->play("Animation1");
    // Half speed differs from the default of 1, so a first trigger that wrote a rate of its own
    // would show.
    armature->getAnimation()->setSpeedScale(0.5f);
    Tools::animSpeedUp(armature, previous);
    EXPECT_EQ(previous, Tools::millisecondNow());
    EXPECT_FLOAT_EQ(armature->getAnimation()->getSpeedScale(), 0.5f);
}

// The rate is 6 divided by the gap, held between 1 and 180. A gap of 0.1 s gives 60; 0.02 s would
// give 300 but is raised to 1/30 s, which gives 180; 10 s would give 0.6 and is held at 1.
TEST_F(AnimSpeedUpTest, TheSpeedFollowsTheTimeBetweenTriggersWithinNormalAndOneFrame) {
    struct Case {
        double secondsBetween;
        float expectedSpeed;
    };
    // Closer than a frame (1/30 s) counts as a frame apart.
    const Case cases[] = {{0.001, 180}, {0.02, 180}, {1.0 / 30, 180}, {0.1, 60},
                          {1.0, 6},     {3.0, 2},    {6.0, 1},        {10.0, 1}};
    armature->getAnimation()->play("Animation1");
    for (const Case& c : cases) {
        Tools::animSpeedUp(armature, previous);
        Clock::getInstance()->advance(c.secondsBetween);
        Tools::animSpeedUp(armature, previous);
        EXPECT_NEAR(armature->getAnimation()->getSpeedScale(), c.expectedSpeed, 1e-3) << c.secondsBetween;
        EXPECT_EQ(previous, Tools::millisecondNow());
        // Each case then begins with a first trigger again, which only notes the time.
        previous = 0;
    }
}

TEST_F(AnimSpeedUpTest, TwoTriggersInOneMillisecondKeepAFiniteSpeed) {
    armature->getAnimation()->play("Animation1");
    Tools::animSpeedUp(armature, previous);
    Clock::getInstance()->advance(0.5);
    Tools::animSpeedUp(armature, previous);
    ASSERT_NEAR(armature->getAnimation()->getSpeedScale(), 12, 1e-3);
    // The clock has not moved, so the gap is 0 ms. The earlier rate of 6 / 0.5 = 12 has to stay,
    // unlike a gap of 1 ms, which counts as a full frame and gives 180.
    Tools::animSpeedUp(armature, previous);
    EXPECT_TRUE(std::isfinite(armature->getAnimation()->getSpeedScale()));
    EXPECT_NEAR(armature->getAnimation()->getSpeedScale(), 12, 1e-3);
}

// With no movement there is no length to divide, so the speed stays at 1, yet the time is still
// noted for the next trigger.
TEST_F(AnimSpeedUpTest, AnArmatureThatPlaysNothingKeepsItsSpeed) {
    Tools::animSpeedUp(armature, previous);
    Clock::getInstance()->advance(0.1);
    Tools::animSpeedUp(armature, previous);
    EXPECT_FLOAT_EQ(armature->getAnimation()->getSpeedScale(), 1.0f);
    EXPECT_EQ(previous, Tools::millisecondNow());
}

// A length of 0 over 0.1 s would give a rate of 0 and freeze the armature; the expected speed is
// 1.
TEST_F(AnimSpeedUpTest, AMovementOfNoLengthIsPlayedAtNormalSpeed) {
    armature->getAnimation()->play("still");
    Tools::animSpeedUp(armature, previous);
    Clock::getInstance()->advance(0.1);
    Tools::animSpeedUp(armature, previous);
    EXPECT_FLOAT_EQ(armature->getAnimation()->getSpeedScale(), 1.0f);
}

TEST(MillisecondClock, ReadsTheEnginesClock) {
    Clock* clock = Clock::getInstance();
    clock->useVirtualTime(1577836800123);
    EXPECT_EQ(Tools::millisecondNow(), 1577836800123);
    clock->advance(1.5);
    EXPECT_EQ(Tools::millisecondNow(), 1577836801623);
    // The clock is shared by the whole process and this test has no fixture to restore it, so
    // virtual time would leak into later tests.
    clock->useSystemTime();
}
