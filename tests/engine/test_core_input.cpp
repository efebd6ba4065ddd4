// Touch and key input: priority by draw order, claiming and swallowing, who is skipped, changes
// made during a dispatch, and what a Touch reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/headless/Headless.h"

using namespace engine;

// Checks how input reaches listeners by attaching them to nodes, sending touches or keys, and
// comparing what the callbacks recorded with an exact, ordered list. `listen` wires up a listener
// that writes "name phase" strings into `heard`, so one vector shows both who was called and in
// what order. A claim decides whether a listener gets the later phases of a touch, and a swallow
// by a claiming listener keeps the touch from those behind it. Input posted straight through
// `headless` waits for `step()`, so a frame must pass before the results are read. `heard` grows
// throughout a test, so tests that compare rounds separately clear it in between.
class InputTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The base set-up has to come first, since running a scene relies on what it prepares.
        scene = runScene();
    }

    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    // A listener on `node` that journals each phase under `name` and claims when `claims`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims = true,
                                       bool swallows = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // `name` and `claims` are captured by value because the callbacks run long after `listen`
        // has returned. `this` stays valid because the fixture outlives the events sent by its
        // test.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            heard.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        // A cancellation gets its own entry, so an unexpected one makes the list comparison fail
        // instead of passing unnoticed.
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // The returned pointer is borrowed: the parent holds the reference, so the node may be freed
    // once it is removed, unless the test retains it.
    Node* child(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

// The draw order is behind (-1), scene, field (0), hud (1), menu on top of its parent hud, then
// dialog (2), and the expected list is that order reversed. Creation order differs from z order on
// purpose, so arrival alone can't produce the result. Nobody claims, so each listener is asked
// once and hears nothing more.
TEST_F(InputTest, TheNodeDrawnLastIsAskedFirst) {
    Node* hud = child(scene, 1);
    Node* dialog = child(scene, 2);
    Node* field = child(scene, 0);
    Node* menu = child(hud, 0);
    Node* behind = child(scene, -1);
    listen(field, "field", false);
    listen(hud, "hud", false);
    listen(menu, "menu", false);
    listen(dialog, "dialog", false);
    listen(behind, "behind", false);
    listen(scene, "scene", false);
    tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog began", "menu began", "hud began", "field began",
                                               "scene began", "behind began"}));
}

TEST_F(InputTest, AZChangeMakesTheNodeTheNewestAmongItsNewEquals) {
    Node* sun = child(scene, 0);
    Node* field = child(scene, 0);
    listen(sun, "sun", false);
    listen(field, "field", false);
    // The rows run in sequence on the same two nodes, so each starts from the z and arrival order
    // the previous one left. The third row differs from the first, although sun's z is 0 in both,
    // because sun left that level and came back to it after field.
    const struct {
        const char* what;
        int sunZ;
        std::vector<std::string> expected;
    } cases[] = {
        {"added last goes first", 0, {"field began", "sun began"}},
        {"raised above", 1, {"sun began", "field began"}},
        {"back to its old z, now the newest", 0, {"sun began", "field began"}},
        {"the same z again changes nothing", 0, {"sun began", "field began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        sun->setLocalZOrder(c.sunZ);
        tap({1, 1});
        EXPECT_EQ(heard, c.expected);
        // The last sorted child is the one drawn on top, so it must be sun exactly when sun is
        // asked first. This ties touch priority to the order used for drawing.
        EXPECT_EQ(scene->getSortedChildren().back() == sun, c.expected.front() == "sun began")
            << "draw order agrees";
    }
}

TEST_F(InputTest, GlobalZPutsANodeAheadWhateverItsPlaceInTheTree) {
    Node* hud = child(scene, 5);
    Node* field = child(scene, 0);
    Node* prop = child(field, 0);
    listen(hud, "hud", false);
    listen(field, "field", false);
    listen(prop, "prop", false);
    // Global z is compared before the tree order. At 1, prop overtakes hud although its parent
    // field lies below hud; at -1 it falls behind even its own parent. The other nodes keep the
    // same global z and so stay in tree order.
    prop->setGlobalZOrder(1);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"prop began", "hud began", "field began"}));
    heard.clear();
    prop->setGlobalZOrder(-1);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"hud began", "field began", "prop began"}));
}

TEST_F(InputTest, AListenerThatRemovesItsNodeWhileClaimingSwallowsNothing) {
    listen(child(scene, 0), "bottom");
    Node* drop = child(scene, 1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true normally claims the touch, and with swallowing on it would end the dispatch
    // here. As the node is removed before the return, the claim is void: bottom still gets its
    // began, and "drop ended" is never recorded.
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("drop began");
        drop->removeFromParent();
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { heard.push_back("drop ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, drop);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"drop began", "bottom began", "bottom ended"}));
}

TEST_F(InputTest, ClaimingAndSwallowingDecideWhoHearsEachPhase) {
    struct Case {
        const char* what;
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    };
    // The third row shows that swallowing depends on claiming: top asks to swallow but declines,
    // so the touch passes to bottom and top hears no later phase.
    const Case cases[] = {
        {"top swallows", true, true, {"top began", "top moved", "top ended"}},
        {"top claims, shares",
         true,
         false,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {"top declines, swallowing does not matter",
         false,
         true,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // Nodes from earlier rows stay in the scene, so their listeners must go or they would add
        // entries to this row's list.
        dispatcher()->removeAllEventListeners();
        listen(child(scene, 0), "bottom");
        listen(child(scene, 1), "top", c.topClaims, c.topSwallows);
        swipe({10, 10}, {20, 20}, 1);
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(InputTest, HiddenNodesHearAndNodesOutOfTheSceneDoNot) {
    Node* hidden = child(scene);
    hidden->setVisible(false);
    listen(hidden, "hidden");
    Node* loose = Node::create();
    // A node outside the tree has no parent to hold it, so it needs this reference to outlive the
    // frame that the tap runs.
    loose->retain();
    listen(loose, "loose");
    Node* removed = child(scene);
    listen(removed, "removed");
    // Retained before removal so the node is still alive during the tap. Its silence then comes
    // from being outside the scene and not from having been freed.
    removed->retain();
    removed->removeFromParentAndCleanup(false);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden began", "hidden ended"}));
    loose->release();
    removed->release();
}

TEST_F(InputTest, AListenerRemovedDuringDispatchIsNotCalledAgain) {
    Node* top = child(scene, 1);
    Node* bottom = child(scene, 0);
    EventListenerTouchOneByOne* bottomListener = listen(bottom, "bottom");
    auto* remover = EventListenerTouchOneByOne::create();
    // Top has the higher z, so it runs while bottom is still waiting for the same touch. It
    // declines, so only the removal can keep bottom from being asked.
    remover->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("top began");
        dispatcher()->removeEventListener(bottomListener);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, top);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"top began"}));
}

TEST_F(InputTest, ANodeMayRemoveItselfInItsOwnCallback) {
    Node* panel = child(scene, 3);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        heard.push_back("panel ended");
        panel->removeFromParent();  // frees the panel and, with it, this listener
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"panel ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Zero listeners shows that removing the panel also took its listener out of the dispatcher,
    // without an explicit removal call.
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    // This tap has no expectation of its own: it passes if dispatch copes with the panel and its
    // listener being gone.
    tap({1, 1});
}

TEST_F(InputTest, AListenerAddedDuringDispatchHearsFromTheNextEventOn) {
    Node* top = child(scene, 1);
    Node* bottom = child(scene, 0);
    auto* adder = EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [&](Touch*, Event*) {
        // The check must come before the entry below is written: `heard` is empty only on the
        // first tap, so the listener is added once. Bottom lies behind top and would come next in
        // this very dispatch, yet its first entry belongs to the second tap.
        if (heard.empty()) listen(bottom, "late");
        heard.push_back("adder began");
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, top);
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"adder began", "adder began", "late began", "late ended"}));
}

TEST_F(InputTest, RemovingListenersForATargetCanIncludeItsSubtree) {
    Node* dialog = child(scene);
    Node* button = child(dialog);
    listen(dialog, "dialog", false);
    listen(button, "button", false);
    listen(scene, "scene", false);
    // With true as second argument the removal covers button, a child of dialog, as well. The
    // scene is an ancestor and keeps its listener.
    dispatcher()->removeEventListenersForTarget(dialog, true);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began"}));
}

TEST_F(InputTest, ATouchReportsWorldViewStartAndPreviousLocations) {
    struct Seen {
        int id;
        Vec2 location, locationInView, previous, start, startInView;
    };
    std::vector<Seen> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    auto record = [&](Touch* t, Event*) {
        // The values are copied during the callback so that the positions of each phase can still
        // be compared after the step.
        seen.push_back({t->getId(), t->getLocation(), t->getLocationInView(), t->getPreviousLocation(),
                        t->getStartLocation(), t->getStartLocationInView()});
    };
    // `record` returns nothing, while this callback must return a claim. Without the claim the
    // move and end would not be delivered and `seen` would hold one entry.
    listener->onTouchBegan = [&](Touch* t, Event* e) {
        record(t, e);
        return true;
    };
    listener->onTouchMoved = record;
    listener->onTouchEnded = record;
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    headless::touchBegin(4, {100, 1000});
    headless::touchMove(4, {110, 900});
    headless::touchEnd(4, {120, 800});
    step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].previous, Vec2(100, 1000)) << "a new touch has no earlier place";
    const Seen& last = seen[2];
    EXPECT_EQ(last.id, 4);
    EXPECT_EQ(last.location, Vec2(120, 800));
    // The window is 1024 high and view y is flipped, so 1024 - 800 = 224. The start gives 1024 -
    // 1000 = 24 in the same way.
    EXPECT_EQ(last.locationInView, Vec2(120, 224)) << "view y runs down from the top";
    EXPECT_EQ(last.previous, Vec2(110, 900));
    EXPECT_EQ(last.start, Vec2(100, 1000));
    EXPECT_EQ(last.startInView, Vec2(100, 24));
}

TEST_F(InputTest, InputIsDispatchedInArrivalOrderAtTheNextFrame) {
    listen(scene, "scene");
    headless::touchBegin(0, {1, 1});
    headless::touchBegin(1, {2, 2});
    headless::touchEnd(0, {1, 1});
    EXPECT_TRUE(heard.empty());
    step();
    // Three events are queued and delivered in one frame, in the order posted. Finger 1 is never
    // lifted, hence two begans and a single ended.
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began", "scene began", "scene ended"}));
}

TEST_F(InputTest, PhasesOfAFingerThatNeverLandedAreDropped) {
    listen(scene, "scene");
    // No begin was sent for id 7, so there is no claim these phases could belong to, even though
    // the listener would claim any touch offered to it.
    headless::touchMove(7, {1, 1});
    headless::touchEnd(7, {1, 1});
    step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, KeysReachListenersWithTheEngineCodes) {
    std::vector<int> released;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        released.push_back(static_cast<int>(code));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    pressKey(EventKeyboard::KeyCode::KEY_MENU);
    // The numbers are spelled out so that renumbering the enum fails here, which a comparison of
    // names would not notice.
    EXPECT_EQ(released, (std::vector<int>{6, 8}));
}

TEST_F(InputTest, ListenersOfACoveredSceneAreSkipped) {
    listen(scene, "base");
    Scene* top = Scene::create();
    Director::getInstance()->pushScene(top);
    step();
    // Top declines and does not swallow, so base would have heard the tap if the covered scene
    // were still asked.
    listen(top, "top", false);
    tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"top began"}));
}
