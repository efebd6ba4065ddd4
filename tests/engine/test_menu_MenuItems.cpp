// Menu items: the default click sound each copies, the states their images and labels show,
// toggles, and items that cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Callbacks and sounds write to one shared list, so a comparison of events checks both what ran
// and in which order.
class MenuItemTest : public GameTest {
protected:
    void TearDown() override {
        // The default sound belongs to the class MenuItem and outlives a test, while the sounds
        // set here capture the fixture. Clearing it keeps items of a later test from copying a
        // function that points to a destroyed fixture.
        MenuItem::setDefaultClickSound(nullptr);
        GameTest::TearDown();
    }
    std::vector<std::string> events;
};

// The order of the statements is the test. The first item is made while there is no default and
// stays silent, the next two copy "click", and the last has its copy replaced by "close". Nobody
// plays "other", because no item is made after it is set.
TEST_F(MenuItemTest, EveryItemCopiesTheDefaultSoundAndPlaysItAfterItsCallback) {
    MenuItem* before = MenuItem::create([this](Ref*) { events.push_back("before"); });
    MenuItem::setDefaultClickSound([this] { events.push_back("click"); });
    MenuItem* plain = MenuItem::create([this](Ref*) { events.push_back("plain"); });
    MenuItemSprite* picture = MenuItemSprite::create(Sprite::create("engine/sheet.png"), nullptr, nullptr,
                                                     [this](Ref*) { events.push_back("picture"); });
    MenuItem* own = MenuItem::create([this](Ref*) { events.push_back("own"); });
    own->setClickSound([this] { events.push_back("close"); });
    // A later default reaches only the items made after it.
    MenuItem::setDefaultClickSound([this] { events.push_back("other"); });
    ASSERT_TRUE(before && plain && picture && own);
    // Calling activate directly needs neither a menu nor a touch. An item adds its own name first
    // and then its sound, so plain gives "plain", "click".
    for (MenuItem* item : std::vector<MenuItem*>{before, plain, picture, own}) item->activate();
    EXPECT_EQ(events,
              (std::vector<std::string>{"before", "plain", "click", "picture", "click", "own", "close"}));
}

// The empty list shows that a disabled item skips the sound as well as the callback.
TEST_F(MenuItemTest, ADisabledItemDoesNothingWhenActivated) {
    MenuItem::setDefaultClickSound([this] { events.push_back("click"); });
    MenuItem* item = MenuItem::create([this](Ref*) { events.push_back("callback"); });
    item->setEnabled(false);
    item->activate();
    EXPECT_TRUE(events.empty());
}

TEST_F(MenuItemTest, AnImageItemShowsTheImageOfItsState) {
    Sprite* normal = Sprite::create("engine/sheet.png");
    Sprite* pressed = Sprite::create("engine/loose.png");
    Sprite* disabled = Sprite::create("engine/loose.png");
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled);
    // This item has only a normal image and runs through the same states as the full one.
    MenuItemSprite* single = MenuItemSprite::create(Sprite::create("engine/sheet.png"), nullptr);
    ASSERT_TRUE(item && single);
    // The item takes its size from the normal image, which is 64x32.
    EXPECT_EQ(item->getContentSize(), Size(64, 32));
    struct Case {
        const char* what;
        bool enabled;
        bool selected;
        // Compared by pointer: the pressed and the disabled sprite come from the same file and
        // could not be told apart by their picture.
        Node* shown;
    };
    const Case cases[] = {
        {"normal", true, false, normal},
        {"pressed", true, true, pressed},
        {"disabled", false, false, disabled},
    };
    // The enabled switch is set before the selection. In the disabled row unselected() therefore
    // runs on a disabled item and must not bring the normal image back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        item->setEnabled(c.enabled);
        c.selected ? item->selected() : item->unselected();
        for (Node* image :
             {static_cast<Node*>(normal), static_cast<Node*>(pressed), static_cast<Node*>(disabled)})
            EXPECT_EQ(image->isVisible(), image == c.shown);
        // Without the state's own image the normal one stays.
        single->setEnabled(c.enabled);
        c.selected ? single->selected() : single->unselected();
        EXPECT_TRUE(single->getNormalImage()->isVisible());
    }
}

// The normal image or label is required and its absence gives a null item, while the other images
// are optional. Callers have to check the result of create before they use it.
TEST_F(MenuItemTest, ItemsWithoutTheirNormalImageAreNotMade) {
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(MenuItemImage::create("engine/missing.png", ""), nullptr);
    EXPECT_TRUE(logContains("missing.png"));
    EXPECT_EQ(MenuItemLabel::create(nullptr), nullptr);
    // A missing pressed picture leaves the normal one for that state.
    MenuItemImage* item = MenuItemImage::create("engine/sheet.png", "engine/missing-pressed.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
}

TEST_F(MenuItemTest, ALabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Label* text = Label::createWithTTF("Play", "engine/fonts/mono.ttf", 20);
    ASSERT_NE(text, nullptr);
    // A colour other than the default white shows that enabling the item again restores the
    // label's own colour.
    text->setColor(Color3B::YELLOW);
    MenuItemLabel* item = MenuItemLabel::create(text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), text->getContentSize());
    // A scale other than 1 shows that pressing multiplies the item's scale. It goes from 0.5 to
    // 0.5 times SELECTED_SCALE and back to exactly 0.5.
    item->setScale(0.5f);
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f * MenuItemLabel::SELECTED_SCALE);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    item->setEnabled(false);
    EXPECT_EQ(text->getColor(), item->getDisabledColor());
    // Pressing a disabled item must not make it grow, so the scale stays at 0.5.
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B::YELLOW);
}

// The toggle moves its index first and then calls back, so the callback reads the new state.
// Starting at 0, the first activation reports 1 and the second wraps round to report 0.
TEST_F(MenuItemTest, AToggleShowsTheNextSubItemBeforeItsCallback) {
    MenuItem* on = MenuItem::create();
    MenuItem* off = MenuItem::create();
    // Different sizes make it visible that the toggle takes on the size of the sub-item it shows.
    on->setContentSize(Size(10, 10));
    off->setContentSize(Size(20, 20));
    std::vector<unsigned int> seen;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {on, off});
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // Only the shown sub-item is a child of the toggle. The other one has no parent, yet must stay
    // alive because a later activation shows it again.
    EXPECT_EQ(on->getParent(), nullptr);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(toggle->getContentSize(), Size(20, 20));
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<unsigned int>{1, 0}));
    // With two sub-items, 7 is out of range. Wrapping would give 7 % 2 = 1 and clamping to the
    // last would give 1 too, so 0 shows that neither happens.
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->setEnabled(false);
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // The second sub-item is not shown at this point, so disabling the toggle reaches the detached
    // ones too.
    EXPECT_FALSE(off->isEnabled());
}

}  // namespace
