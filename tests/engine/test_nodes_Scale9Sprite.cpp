// Nine-slice sprites: which part of the picture each slice takes and where it lands in the box,
// shrinking caps, and the errors that leave no sprite.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTest.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

class Scale9SpriteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = runScene();
    }

    // The slices the sprite drew, as (where in the world, where in the texture), sorted.
    std::vector<std::pair<Rect, Rect>> drawSlices(Scale9Sprite* sprite) {
        sprite->setAnchorPoint(Vec2::ZERO);
        scene->addChild(sprite);
        step();
        std::vector<std::pair<Rect, Rect>> slices;
        for (const RenderCommand& command : headless::drawnCommands()) {
            EXPECT_EQ(command.type, RenderCommand::Type::SpriteQuad);
            slices.emplace_back(command.worldBounds(), command.textureRect);
        }
        std::sort(slices.begin(), slices.end(), [](const auto& l, const auto& r) {
            return std::make_pair(l.first.origin.y, l.first.origin.x) <
                   std::make_pair(r.first.origin.y, r.first.origin.x);
        });
        return slices;
    }

    Scene* scene = nullptr;
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeAndTheCentreStretches) {
    // 64x32 picture; caps 20 left, 14 right, 8 top, 4 bottom.
    Scale9Sprite* sprite = Scale9Sprite::create("engine/sheet.png", Rect(20, 8, 30, 20));
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(Size(200, 50));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 50));
    auto slices = drawSlices(sprite);
    ASSERT_EQ(slices.size(), 9u);
    // Bottom row of the box is the bottom of the picture (texture y runs down).
    EXPECT_EQ(slices[0], std::make_pair(Rect(0, 0, 20, 4), Rect(0, 28, 20, 4)));
    EXPECT_EQ(slices[1], std::make_pair(Rect(20, 0, 166, 4), Rect(20, 28, 30, 4)));
    EXPECT_EQ(slices[2], std::make_pair(Rect(186, 0, 14, 4), Rect(50, 28, 14, 4)));
    EXPECT_EQ(slices[4], std::make_pair(Rect(20, 4, 166, 38), Rect(20, 8, 30, 20)));
    EXPECT_EQ(slices[6], std::make_pair(Rect(0, 42, 20, 8), Rect(0, 0, 20, 8)));
    EXPECT_EQ(slices[8], std::make_pair(Rect(186, 42, 14, 8), Rect(50, 0, 14, 8)));
}

TEST_F(Scale9SpriteTest, ABoxSmallerThanTheCapsShrinksThemAndDropsTheCentre) {
    Scale9Sprite* sprite = Scale9Sprite::create("engine/sheet.png", Rect(31.5f, 15.5f, 1, 1));
    ASSERT_NE(sprite, nullptr);
    sprite->setContentSize(Size(21, 62));
    auto slices = drawSlices(sprite);
    // Across: caps of 31.5 each squeezed into 21, so no centre column; down: plenty of room.
    ASSERT_EQ(slices.size(), 6u);
    EXPECT_EQ(slices[0].first, Rect(0, 0, 10.5f, 15.5f));
    EXPECT_EQ(slices[1].first, Rect(10.5f, 0, 10.5f, 15.5f));
    EXPECT_EQ(slices[2].first, Rect(0, 15.5f, 10.5f, 31));
}

TEST_F(Scale9SpriteTest, ARotatedFrameSlicesFromItsTurnedRegion) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("engine/sheet_format2.plist"));
    // The 16x30 arrow is stored turned in (32, 0) covering 30 across and 16 down.
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("arrow.png", Rect(4, 10, 8, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 30));
    auto slices = drawSlices(sprite);
    ASSERT_EQ(slices.size(), 9u);
    // The picture's top-left corner (4 wide, 10 high) is at the stored region's right edge.
    EXPECT_EQ(slices[6], std::make_pair(Rect(0, 20, 4, 10), Rect(52, 0, 4, 10)));
    EXPECT_EQ(headless::drawnCommands()[0].textureRotated, true);
}

TEST_F(Scale9SpriteTest, ZeroInsetsMeanTheMiddleThird) {
    Scale9Sprite* sprite = Scale9Sprite::create("engine/sheet.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getCapInsets(), Rect(64.0f / 3, 32.0f / 3, 64.0f / 3, 32.0f / 3));
}

TEST_F(Scale9SpriteTest, MissingSourcesGiveNoSpriteAndALoggedError) {
    EXPECT_EQ(Scale9Sprite::create("engine/missing.png"), nullptr);
    EXPECT_TRUE(logContains("missing.png"));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_TRUE(logContains("nothing.png"));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
