// One clock for frame time and wall time, and the seeded random generator.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "GameTest.h"
#include "engine/Clock.h"

using namespace engine;

class TimeTest : public GameTest {};

TEST_F(TimeTest, VirtualWallTimeMovesOnlyWithFramesAndExplicitAdvances) {
    Clock* clock = Clock::getInstance();
    ASSERT_TRUE(clock->isVirtual());
    const int64_t start = clock->millisecondNow();
    EXPECT_EQ(clock->millisecondNow(), start);
    setFrameDt(0.25f);
    step(4);
    EXPECT_EQ(clock->millisecondNow(), start + 1000);
    EXPECT_FLOAT_EQ(clock->getFrameDelta(), 0.25f);
    clock->advance(60);
    EXPECT_EQ(clock->secondsNow(), (start + 61000) / 1000);
}

TEST_F(TimeTest, ThirtyFramesOfAThirtiethMakeASecondWithoutDrift) {
    Clock* clock = Clock::getInstance();
    const int64_t start = clock->millisecondNow();
    step(30 * 60);
    EXPECT_NEAR(static_cast<double>(clock->millisecondNow() - start), 60000.0, 1.0);
}

TEST_F(TimeTest, TheFixtureSeedsTheRandomGenerator) {
    const long first = lrand48();
    srand48(randomSeed());
    EXPECT_EQ(lrand48(), first);
}
