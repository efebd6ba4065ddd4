// Nine-slice pictures from a file or a frame: the one-pixel stretchable centre and the size.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Tools.h"

using namespace engine;

namespace {
// Checks the nine-slice sprites Tools makes from a file or a loaded frame, and the null it returns
// when neither exists.
class Scale9Test : public ToolsTest {};
}  // namespace

TEST_F(Scale9Test, OnlyTheCentrePixelOfAFileStretches) {
    Scale9Sprite* sprite = Tools::Scale9Sprite_create("image/frameAnim/frames.png", {300, 120}, false);
    ASSERT_NE(sprite, nullptr);
    // The picture is 64 by 64, so the centre pixel starts at (64 - 1) / 2 = 31.5 both ways.
    EXPECT_EQ(sprite->getCapInsets(), Rect(31.5f, 31.5f, 1, 1));
    EXPECT_EQ(sprite->getContentSize(), Size(300, 120));
}

TEST_F(Scale9Test, OnlyTheCentrePixelOfAFrameStretches) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/frameAnim/three.plist"));
    Scale9Sprite* sprite = Tools::Scale9Sprite_create("three_1.png", {90, 50}, true);
    ASSERT_NE(sprite, nullptr);
    // The same sum for a 30 by 10 frame: 29 / 2 = 14.5 and 9 / 2 = 4.5.
    EXPECT_EQ(sprite->getCapInsets(), Rect(14.5f, 4.5f, 1, 1));
    EXPECT_EQ(sprite->getContentSize(), Size(90, 50));
}

// Callers must check for null here.
TEST_F(Scale9Test, AMissingPictureGivesNone) {
    EXPECT_EQ(Tools::Scale9Sprite_create("nowhere.png", {10, 10}, false), nullptr);
    EXPECT_EQ(Tools::Scale9Sprite_create("nowhere.png", {10, 10}, true), nullptr);
}
