// Sprite buttons: which picture each state shows, greyed stand-ins for missing ones, pictures
// from frames or files, and the callback on a tap.
#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

// Checks the sprite buttons that Tools builds from up to three picture names. The fixture loads a
// small frame sheet first, since most tests name their pictures as frames in it. The tests then
// read back the normal, selected and disabled images, comparing displayed frame and tint, and one
// sends a tap through a Menu in the scene.
class MenuItemTest : public ToolsTest {
protected:
    // The base fixture is set up first. A failed assertion here keeps the test body from running,
    // so no test goes on without its frames.
    void SetUp() override {
        ToolsTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/frameAnim/three.plist"));
    }

    // Gives null for a null image or one that is not a Sprite, so callers assert on the result
    // before using it.
    static const Sprite* sprite(Node* image) { return dynamic_cast<const Sprite*>(image); }
    static const Color3B kWhite;
    static const Color3B kGrey;
};

const Color3B MenuItemTest::kWhite(255, 255, 255);
const Color3B MenuItemTest::kGrey(128, 128, 128);

}  // namespace

TEST_F(MenuItemTest, MissingPressedAndDisabledPicturesAreTheNormalOneGreyed) {
    struct Case {
        const char* selected;
        const char* disabled;
        const char* shownSelected;
        Color3B selectedColor;
        const char* shownDisabled;
        Color3B disabledColor;
    };
    // An empty name means no picture was given. The rows cover all four combinations: a given
    // picture keeps its own colours, a missing one shows three_0.png in grey.
    const Case cases[] = {
        {"", "", "three_0.png", kGrey, "three_0.png", kGrey},
        {"three_1.png", "", "three_1.png", kWhite, "three_0.png", kGrey},
        {"", "three_2.png", "three_0.png", kGrey, "three_2.png", kWhite},
        {"three_1.png", "three_2.png", "three_1.png", kWhite, "three_2.png", kWhite},
    };
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        MenuItemSprite* item =
            Tools::createMenuItemSprite("three_0.png", c.selected, c.disabled, nullptr, true);
        ASSERT_NE(item, nullptr);
        const Sprite* normal = sprite(item->getNormalImage());
        const Sprite* selected = sprite(item->getSelectedImage());
        const Sprite* disabled = sprite(item->getDisabledImage());
        // All three must be sprites before the checks below dereference them.
        ASSERT_TRUE(normal && selected && disabled);
        EXPECT_TRUE(normal->isFrameDisplayed(frames->getSpriteFrameByName("three_0.png")));
        EXPECT_EQ(normal->getColor(), kWhite);
        EXPECT_TRUE(selected->isFrameDisplayed(frames->getSpriteFrameByName(c.shownSelected))) << c.selected;
        EXPECT_EQ(selected->getColor(), c.selectedColor) << c.selected;
        EXPECT_TRUE(disabled->isFrameDisplayed(frames->getSpriteFrameByName(c.shownDisabled))) << c.disabled;
        EXPECT_EQ(disabled->getColor(), c.disabledColor) << c.disabled;
    }
}

TEST_F(MenuItemTest, PicturesComeFromFilesWithoutTheFramesFlag) {
    // With the last argument false the name is a file path, so the whole 64 by 64 image is the
    // picture.
    MenuItemSprite* item = Tools::createMenuItemSprite("image/frameAnim/frames.png", "", "", nullptr, false);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(sprite(item->getNormalImage()), nullptr);
    EXPECT_EQ(item->getNormalImage()->getContentSize(), Size(64, 64));
    EXPECT_EQ(sprite(item->getSelectedImage())->getColor(), kGrey);
}

TEST_F(MenuItemTest, ATapRunsTheCallback) {
    int taps = 0;
    // The callback holds a reference to the local counter, so it may run only while this test is
    // on the stack.
    MenuItemSprite* item = Tools::createMenuItemSprite(
        "three_0.png", "", "", [&taps](Ref*) { ++taps; }, true);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(200, 300);
    scene->addChild(menu);
    step();
    // The tap goes to the menu's own position, where its single item sits.
    tap({200, 300});
    EXPECT_EQ(taps, 1);
}

// An unknown name still yields an item with a normal image, from frames and files alike; only its
// size is zero.
TEST_F(MenuItemTest, AMissingPictureGivesABlankButtonOfNoSize) {
    for (bool fromFrames : {true, false}) {
        MenuItemSprite* item =
            Tools::createMenuItemSprite("no_such_picture.png", "", "", nullptr, fromFrames);
        ASSERT_NE(item, nullptr) << fromFrames;
        ASSERT_NE(item->getNormalImage(), nullptr) << fromFrames;
        EXPECT_EQ(item->getContentSize(), Size(0, 0)) << fromFrames;
    }
}
