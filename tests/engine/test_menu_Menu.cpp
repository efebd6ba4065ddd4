// Menus taking taps: which touches press and activate an item, the enabled and visible
// switches, swallowing, and callbacks that tear the menu down.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// A 64x32 item centred at (100, 100): it covers x 68..132, y 84..116.
const Vec2 INSIDE(100, 100);
// This point is clear of the item's box and also of the 200x200 item that one test adds around
// INSIDE, which ends at 200 in x and y.
const Vec2 OUTSIDE(300, 300);

// A test starts from a running scene that holds one menu with one item, and sends it touches
// through the base fixture. The item's callback does no more than write activations and
// lastSender, so a test reads there whether a gesture became an activation. Tests that replace the
// callback have to count for themselves.
class MenuTest : public GameTest {
public:
    // The case tables drive gestures and switches through the fixture.
    using GameTest::tap;
    using GameTest::touchDown;
    using GameTest::touchMoveTo;
    using GameTest::touchUp;

    void SetUp() override {
        GameTest::SetUp();
        scene = runScene();
        item = MenuItemImage::create("engine/sheet.png", "engine/loose.png", [this](Ref* sender) {
            ++activations;
            lastSender = sender;
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use item and
        // menu without checking them again.
        ASSERT_NE(item, nullptr);
        item->setPosition(INSIDE);
        menu = Menu::create(item);
        ASSERT_NE(menu, nullptr);
        // With the menu at zero, the item's position inside it is also its place in the scene.
        // INSIDE can then serve both as the item's position and as the point to tap.
        menu->setPosition(Vec2::ZERO);
        // Order 1 leaves room for a node below the menu at order 0, which the swallowing test
        // relies on.
        scene->addChild(menu, 1);
    }
    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int activations = 0;
    // Only compared with item, never followed, and not reset between the cases of a table.
    Ref* lastSender = nullptr;
};

TEST_F(MenuTest, AnItemActivatesWhenTheFingerLiftsOverIt) {
    struct Case {
        const char* what;
        // A plain function pointer holds only lambdas without captures, so the fixture is passed
        // in as an argument.
        void (*gesture)(MenuTest&);
        int activations;
    };
    const Case cases[] = {
        {"tap", [](MenuTest& t) { t.tap(INSIDE); }, 1},
        {"tap on the edge", [](MenuTest& t) { t.tap(Vec2(132, 116)); }, 1},
        {"tap beside it", [](MenuTest& t) { t.tap(Vec2(133, 100)); }, 0},
        {"slide off and lift",
         [](MenuTest& t) {
             t.touchDown(INSIDE);
             t.touchMoveTo(OUTSIDE);
             t.touchUp(OUTSIDE);
         },
         0},
        {"slide off and back",
         [](MenuTest& t) {
             t.touchDown(INSIDE);
             t.touchMoveTo(OUTSIDE);
             t.touchMoveTo(INSIDE);
             t.touchUp(INSIDE);
         },
         1},
        {"land beside and slide on",
         [](MenuTest& t) {
             t.touchDown(OUTSIDE);
             t.touchMoveTo(INSIDE);
             t.touchUp(INSIDE);
         },
         0},
        {"two taps", [](MenuTest& t) { t.tap(INSIDE), t.tap(INSIDE); }, 2},
    };
    // The cases share one item and one menu. The two checks after the count make sure that a
    // gesture leaves nothing pressed or tracked that would colour the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activations = 0;
        c.gesture(*this);
        EXPECT_EQ(activations, c.activations);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    }
    // The sender is left over from the last case, the two taps, so it has surely been set by then.
    EXPECT_EQ(lastSender, item);
}

// Drops bounce while they are tapped: the item moves, the finger does not.
TEST_F(MenuTest, OnlyAMoveOfTheFingerTakesThePressOffAnItem) {
    // The item is pressed at (100, 100) and then jumps to (400, 400) in each case. A finger that
    // stays still activates it on lifting at the old spot, a finger that moves is checked against
    // the item's new place.
    const struct {
        const char* what;
        bool fingerFollows;  // the finger moves to where the item went
        bool fingerMovesInPlace;
        int activations;
    } cases[] = {
        {"item moves away under a still finger", false, false, 1},
        {"finger moves a little where the item was", false, true, 0},
        {"finger follows the item", true, false, 1},
    };
    const Vec2 away(400, 400);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        activations = 0;
        // The previous case left the item at the far point, so it has to come back before it can
        // be pressed again.
        item->setPosition(INSIDE);
        touchDown(INSIDE);
        item->setPosition(away);
        // A whole frame runs with the item already gone from under the finger, so a press that was
        // checked again per frame would be lost here.
        step();
        // One point aside, (101, 100) is still within the box the item had when pressed, but far
        // from where it is now. That is why this case expects 0.
        if (c.fingerMovesInPlace) touchMoveTo(INSIDE + Vec2(1, 0));
        if (c.fingerFollows) touchMoveTo(away);
        touchUp(c.fingerFollows ? away : INSIDE);
        EXPECT_EQ(activations, c.activations);
        EXPECT_FALSE(item->isSelected());
    }
}

// The second half of a case matters as much as the first: the same tap works once the switch is
// back, so the refusal came from the switch and left nothing behind. The counter is not reset in
// between and goes from 0 to 1.
TEST_F(MenuTest, SwitchesOnTheMenuItsItemsAndTheirAncestorsRefuseTaps) {
    struct Case {
        const char* what;
        void (*set)(MenuTest&, bool off);
    };
    const Case cases[] = {
        {"menu disabled", [](MenuTest& t, bool off) { t.menu->setEnabled(!off); }},
        {"item disabled", [](MenuTest& t, bool off) { t.item->setEnabled(!off); }},
        {"menu hidden", [](MenuTest& t, bool off) { t.menu->setVisible(!off); }},
        {"item hidden", [](MenuTest& t, bool off) { t.item->setVisible(!off); }},
        {"scene hidden", [](MenuTest& t, bool off) { t.scene->setVisible(!off); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activations = 0;
        c.set(*this, true);
        tap(INSIDE);
        EXPECT_EQ(activations, 0);
        c.set(*this, false);
        tap(INSIDE);
        EXPECT_EQ(activations, 1);
    }
}

// The two images swap visibility and are never shown together. The menu names the pressed item
// only while the finger is on it, so its selected item is read before the finger slides off.
TEST_F(MenuTest, PressingShowsTheSelectedImageUntilTheFingerLeaves) {
    Node* normal = item->getNormalImage();
    Node* pressed = item->getSelectedImage();
    ASSERT_NE(pressed, nullptr);
    touchDown(INSIDE);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), item);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    touchMoveTo(OUTSIDE);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    touchUp(OUTSIDE);
}

// The finger goes down and lifts over the item, which would count as a tap if the menu had stayed
// enabled. Disabling must also take the pressed look off the item.
TEST_F(MenuTest, DisablingTheMenuMidPressActivatesNothing) {
    touchDown(INSIDE);
    menu->setEnabled(false);
    touchUp(INSIDE);
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsTakesTheTap) {
    int lowerActivations = 0;
    MenuItem* lower = MenuItem::create([&](Ref*) { ++lowerActivations; });
    // This item has no picture, so its size has to be set by hand. Centred at (100, 100) it covers
    // 0..200 both ways and encloses the fixture's item, and (180, 180) hits it alone.
    lower->setContentSize(Size(200, 200));
    lower->setPosition(INSIDE);
    // The negative order puts it below the fixture's item, although it was added later.
    menu->addChild(lower, -1);
    tap(INSIDE);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(lowerActivations, 0);
    // The invisible hit area still takes taps where the picture is not.
    tap(Vec2(180, 180));
    EXPECT_EQ(lowerActivations, 1);
}

TEST_F(MenuTest, AClaimedTouchIsSwallowedAndAMissedOneGoesOn) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        // Returning true claims the touch. The count goes up as soon as the touch arrives,
        // whatever follows.
        return true;
    };
    Node* underneath = Node::create();
    scene->addChild(underneath, 0);
    // The listener takes its priority from the node's place in the scene. The node has order 0 and
    // the menu order 1, so the menu is asked first and the listener gets only what the menu lets
    // through.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          underneath);
    tap(INSIDE);
    EXPECT_EQ(below, 0);
    tap(OUTSIDE);
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    int sounds = 0;
    // The sound plays after the callback, when the menu has already left the scene. A count of 1
    // shows that the item still finishes its activation after its menu was removed.
    item->setClickSound([&] { ++sounds; });
    item->setCallback([this](Ref*) {
        ++activations;
        menu->removeFromParent();
    });
    tap(INSIDE);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // One more frame runs without the menu, so that work still pending for it would show up inside
    // this test.
    step();
}

TEST_F(MenuTest, AnItemRemovedWhilePressedIsNotActivated) {
    touchDown(INSIDE);
    // From here on the test asks only the menu and its own counter, because the item may be gone
    // once its parent lets go of it. The menu must drop its pointer to the pressed item for the
    // same reason.
    item->removeFromParent();
    touchUp(INSIDE);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

}  // namespace
