// Progress timers: the part of the sprite a ring or a bar shows for a percentage.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

// The tests build their timers through one helper, with a 64x32 picture, so the numbers in the
// tables are fractions of 64 across and 32 up.
class ProgressTimerTest : public GameTest {
protected:
    // A 64x32 sprite.
    ProgressTimer* makeTimer() {
        Sprite* sprite = Sprite::create("engine/sheet.png");
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. The callers stop the test themselves when the timer is null.
        EXPECT_NE(sprite, nullptr);
        return ProgressTimer::create(sprite);
    }
};

// A partial fan starts at the midpoint, goes to the top edge straight above it, passes the corners
// swept over and ends where the sweep stops. At 25 percent that is a quarter turn: (32, 32), the
// corner (64, 32), then (64, 16) on the right edge. A full ring is the plain rectangle without a
// centre point, and an empty one has no points.
TEST_F(ProgressTimerTest, ARingSweepsClockwiseFromTwelveOClock) {
    using Fan = std::vector<Vec2>;
    struct Case {
        float percentage;
        Vec2 midpoint;
        Fan fan;
    };
    const Case cases[] = {
        {25, {0.5f, 0.5f}, Fan{{32, 16}, {32, 32}, {64, 32}, {64, 16}}},
        {50, {0.5f, 0.5f}, Fan{{32, 16}, {32, 32}, {64, 32}, {64, 0}, {32, 0}}},
        {75, {0.5f, 0.5f}, Fan{{32, 16}, {32, 32}, {64, 32}, {64, 0}, {0, 0}, {0, 16}}},
        // From the bottom-left corner a quarter sweep reaches the bottom edge's far end.
        {25, {0, 0}, Fan{{0, 0}, {0, 32}, {64, 32}, {64, 0}}},
        {100, {0.5f, 0.5f}, Fan{{0, 0}, {64, 0}, {64, 32}, {0, 32}}},
        {0, {0.5f, 0.5f}, Fan{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        ProgressTimer* timer = makeTimer();
        ASSERT_NE(timer, nullptr);
        timer->setMidpoint(c.midpoint);
        timer->setPercentage(c.percentage);
        const Fan fan = timer->shownPolygon();
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(fan.size(), c.fan.size());
        for (size_t i = 0; i < fan.size(); ++i) {
            // The points are compared with a small tolerance, since the end of a sweep need not
            // come out exact in floating point.
            EXPECT_NEAR(fan[i].x, c.fan[i].x, 1e-3) << i;
            EXPECT_NEAR(fan[i].y, c.fan[i].y, 1e-3) << i;
        }
    }
}

// At 25 percent the bar is 64 * 0.25 = 16 wide, or 32 * 0.25 = 8 high when it grows upwards. The
// midpoint shares out the rest: 0 starts at 0, 1 starts at 64 - 16 = 48, and 0.5 starts at 48 / 2
// = 24. An axis with change rate 0 keeps its full length.
TEST_F(ProgressTimerTest, ABarGrowsFromItsMidpointAlongItsChangeRate) {
    struct Case {
        const char* what;
        Vec2 midpoint;
        Vec2 rate;
        Rect quad;
        Rect texture;
        // The defaults let the rows without mirroring leave out both flags.
        bool flippedX = false;
        bool flippedY = false;
    };
    const Case cases[] = {
        {"from the left", {0, 0.5f}, {1, 0}, {0, 0, 16, 32}, {0, 0, 16, 32}},
        {"from the right", {1, 0.5f}, {1, 0}, {48, 0, 16, 32}, {48, 0, 16, 32}},
        {"from the centre", {0.5f, 0.5f}, {1, 0}, {24, 0, 16, 32}, {24, 0, 16, 32}},
        // Growing upwards shows the bottom of the picture, which is its last rows.
        {"from the bottom", {0.5f, 0}, {0, 1}, {0, 0, 64, 8}, {0, 24, 64, 8}},
        // A mirrored picture shows its other end where the bar starts.
        {"from the left, mirrored", {0, 0.5f}, {1, 0}, {0, 0, 16, 32}, {48, 0, 16, 32}, true, false},
        {"from the bottom, upside down", {0.5f, 0}, {0, 1}, {0, 0, 64, 8}, {0, 0, 64, 8}, false, true},
    };
    Scene* scene = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressTimer* timer = makeTimer();
        ASSERT_NE(timer, nullptr);
        timer->getSprite()->setFlippedX(c.flippedX);
        timer->getSprite()->setFlippedY(c.flippedY);
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(25);
        // Anchored at its bottom-left and left at the origin, the timer has world bounds equal to
        // the rectangle inside its own box.
        timer->setAnchorPoint(Vec2::ZERO);
        scene->addChild(timer);
        step();
        ASSERT_EQ(headless::drawnCommands().size(), 1u);
        const RenderCommand& quad = headless::drawnCommands()[0];
        EXPECT_EQ(quad.worldBounds(), c.quad);
        EXPECT_EQ(quad.textureRect, c.texture);
        // A bar is drawn as a smaller quad with a matching part of the texture, so it needs no
        // clip polygon. That is what sets it apart from a ring.
        EXPECT_TRUE(quad.clipPolygon.empty());
        // The next case expects exactly one command, so this timer has to leave the scene first.
        timer->removeFromParent();
    }
}

// The same timer goes through a partial, an empty and a full value. Percentages are clamped to
// 0..100, so -5 becomes 0 and the next frame has no command at all, and 250 becomes 100.
TEST_F(ProgressTimerTest, TheDrawnRingCarriesItsFanAndNothingIsDrawnAtZero) {
    Scene* scene = runScene();
    ProgressTimer* timer = makeTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer->getContentSize(), Size(64, 32));
    scene->addChild(timer);
    timer->setPercentage(40);
    step();
    ASSERT_EQ(headless::drawnCommands().size(), 1u);
    EXPECT_EQ(headless::drawnCommands()[0].clipPolygon, timer->shownPolygon());
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
    step();
    EXPECT_TRUE(headless::drawnCommands().empty());
    timer->setPercentage(250);
    EXPECT_EQ(timer->getPercentage(), 100);
}

// A null sprite is reported in the log and gives a null timer, so a failed Sprite::create can be
// passed straight on.
TEST_F(ProgressTimerTest, NoSpriteGivesNoTimer) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_TRUE(logContains("no sprite"));
}

}  // namespace
