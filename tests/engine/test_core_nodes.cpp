// The scene graph's promises: defaults, ordering, identity, transforms and space conversion,
// cascading opacity and colour, and the enter/exit/cleanup life of nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Records enter and exit calls into a shared journal, at the moment the engine's own step runs
// (before the base on enter, after it on exit), and whether the parent was running then.
class JournalNode : public Node {
public:
    // The journal is borrowed and must outlive the node, which writes to it on exit too. It is set
    // before the node is returned, so it is in place before the node can enter a scene.
    static JournalNode* create(std::vector<std::string>* journal, const std::string& name) {
        auto* node = createAutoreleased<JournalNode>();
        node->m_journal = journal;
        node->setName(name);
        return node;
    }
    // The entry is written before the base call because that call brings the children in. Writing
    // it afterwards would list the children ahead of their parent.
    void onEnter() override {
        m_journal->push_back("enter " + getName() + parentState());
        Node::onEnter();
    }
    // The base call takes the children out first, so their entries precede this one. The parent is
    // still attached at this point, which is why its state can be read.
    void onExit() override {
        Node::onExit();
        m_journal->push_back("exit " + getName() + parentState());
    }

private:
    // A node without a parent is reported the same way as one whose parent is not running.
    std::string parentState() const {
        return getParent() && getParent()->isRunning() ? " (parent running)" : " (parent stopped)";
    }

    std::vector<std::string>* m_journal = nullptr;
};

// Compares with a tolerance, since rotation and inverse transforms leave small float errors that
// an exact comparison would reject.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

class NodesTest : public GameTest {
protected:
    // Outlives the scenes a test leaves running, which exit (and journal) at tear-down.
    std::vector<std::string> journal;
};

TEST_F(NodesTest, AnchorDefaultsDependOnTheKindOfNode) {
    struct Case {
        const char* kind;
        Node* node;
        bool ignoresAnchor;
        Vec2 anchor;
    };
    // The nodes are autoreleased and nobody retains them, so the checks must finish before a frame
    // ends.
    const Case cases[] = {
        {"Node", Node::create(), false, {0, 0}},
        {"Layer", Layer::create(), true, {0.5f, 0.5f}},
        {"Scene", Scene::create(), true, {0.5f, 0.5f}},
        {"LayerColor", LayerColor::create(Color4B(0, 0, 0, 128)), true, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.node->isIgnoreAnchorPointForPosition(), c.ignoresAnchor);
        EXPECT_EQ(c.node->getAnchorPoint(), c.anchor);
    }
}

TEST_F(NodesTest, LayersAndScenesAreTheSizeOfTheWindow) {
    EXPECT_EQ(Layer::create()->getContentSize(), Size(768, 1024));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(768, 1024));
    EXPECT_EQ(LayerColor::create(Color4B::BLACK, 100, 50)->getContentSize(), Size(100, 50));
}

TEST_F(NodesTest, ChildrenDrawByLocalZWithTiesInArrivalOrder) {
    Node* parent = Node::create();
    const struct {
        const char* name;
        int z;
    } added[] = {{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}, {"f", 0}};
    for (const auto& child : added) {
        Node* node = Node::create();
        node->setName(child.name);
        parent->addChild(node, child.z);
    }
    auto order = [&] {
        std::string names;
        for (Node* child : parent->getSortedChildren()) names += child->getName();
        return names;
    };
    // Sorted by z: b and e at -1, c and f at 0, a and d at 1, with each pair in the order it was
    // added.
    EXPECT_EQ(order(), "becfad");
    // Changing z makes a node the newest among its new peers, as if it had just been added.
    parent->getChildByName("a")->setLocalZOrder(0);
    // The string is the same as before although a has moved: at z 0 it now follows c and f, and d
    // at 1 still comes after it.
    EXPECT_EQ(order(), "becfad");
    parent->reorderChild(parent->getChildByName("a"), 1);
    // Back at 1, a arrives after d, so the last two letters swap compared with the first check.
    EXPECT_EQ(order(), "becfda");
    parent->getChildByName("d")->setLocalZOrder(1);
    // If setting an equal z counted as a new arrival, d would move behind a and the order would
    // end in "ad".
    EXPECT_EQ(order(), "becfda") << "setting the same z changes nothing";
}

TEST_F(NodesTest, LookupByTagAndNameFindsTheFirstMatch) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, 0, 7);
    second->setName("diaoshi");
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByName("diaoshi"), second);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    // Both children carry tag 7, and only the first match is removed, so the next lookup finds the
    // second.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), second);
}

TEST_F(NodesTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The refused call changes neither side: the child stays with a, and b gains nothing. The only
    // trace is the log message.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(logContains("already has a parent"));
}

TEST_F(NodesTest, WorldSpaceFollowsTheWholeTransformChain) {
    // A parent at (100, 200) scaled 2 and a child at (10, 5) under it, with variations.
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float rotation;
        float scaleX, scaleY;
        Vec2 childPoint;
        Vec2 world;
    };
    // Plain: (100, 200) + 2 * (10, 5) = (120, 210). With a centred anchor, the 100 by 100 parent
    // at scale 2 has its corner at (0, 100), giving (20, 110). With the anchor ignored, the
    // unscaled corner sits at (100, 200) and the pivot at (150, 250); scaling by 2 moves the
    // corner to (50, 150), giving (70, 160). Rotating clockwise by 90 turns (10, 5) into (5, -10),
    // giving (105, 190).
    const Case cases[] = {
        {"plain", {0, 0}, false, 0, 2, 2, {0, 0}, {120, 210}},
        {"point inside the child", {0, 0}, false, 0, 2, 2, {3, 4}, {126, 218}},
        {"anchored centre", {0.5f, 0.5f}, false, 0, 2, 2, {0, 0}, {20, 110}},
        // Ignoring the anchor puts the corner at the position; scale still turns around the anchor.
        {"anchor ignored", {0.5f, 0.5f}, true, 0, 2, 2, {0, 0}, {70, 160}},
        {"anchor ignored, unscaled", {0.5f, 0.5f}, true, 0, 1, 1, {0, 0}, {110, 205}},
        {"rotated 90 clockwise", {0, 0}, false, 90, 1, 1, {0, 0}, {105, 190}},
        {"mirrored", {0, 0}, false, 0, -1, 1, {0, 0}, {90, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        // The anchor is a fraction of the content size, so with an empty size the anchored rows
        // would give the same result as the plain one.
        parent->setContentSize({100, 100});
        parent->setAnchorPoint(c.anchor);
        parent->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        parent->setPosition(100, 200);
        parent->setRotation(c.rotation);
        parent->setScale(c.scaleX, c.scaleY);
        Node* child = Node::create();
        child->setPosition(10, 5);
        parent->addChild(child);

        expectNear(child->convertToWorldSpace(c.childPoint), c.world);
        // Runs the same row backwards, so the inverse must undo the whole chain, including the
        // mirrored and rotated parents.
        expectNear(child->convertToNodeSpace(c.world), c.childPoint);
    }
}

TEST_F(NodesTest, BoundingBoxIsTheContentRectInTheParentsSpace) {
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    Rect box = node->getBoundingBox();
    // Half of 40 by 20 is subtracted from (100, 100), which gives the corner (80, 90). At scale 2
    // the box doubles around the same anchor, so the corner moves to (60, 80).
    EXPECT_EQ(box, Rect(80, 90, 40, 20));
    node->setScale(2);
    box = node->getBoundingBox();
    EXPECT_EQ(box, Rect(60, 80, 80, 40));
    node->setRotation(90);
    box = node->getBoundingBox();
    // A quarter turn swaps the scaled sides, so 80 by 40 becomes 40 by 80. The tolerance absorbs
    // the rounding of the rotation.
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
}

TEST_F(NodesTest, OpacityAndColourCascadeUnlessTurnedOff) {
    struct Case {
        const char* what;
        bool cascade;
        uint8_t parentOpacity;
        uint8_t childOpacity;
        uint8_t shownChild;
    };
    // The shown value is own opacity times the parent's shown opacity over 255: 128 * 128 / 255 is
    // about 64.25 and is stored as 64. With cascade off the parent's 0 is left out and the child
    // keeps its 200.
    const Case cases[] = {
        {"full parent", true, 255, 200, 200}, {"half parent", true, 128, 255, 128},
        {"half of half", true, 128, 128, 64}, {"transparent parent", true, 0, 255, 0},
        {"cascade off", false, 0, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Layer::create();
        Node* child = Node::create();
        Node* grandchild = Node::create();
        parent->addChild(child);
        child->addChild(grandchild);
        parent->setCascadeOpacityEnabled(c.cascade);
        child->setOpacity(c.childOpacity);
        // The parent is set last, with the subtree already in place, so the change has to travel
        // down to existing descendants.
        parent->setOpacity(c.parentOpacity);
        EXPECT_EQ(child->getOpacity(), c.childOpacity);
        EXPECT_EQ(child->getDisplayedOpacity(), c.shownChild);
        // The grandchild keeps its default full opacity, so it shows exactly what its parent
        // shows. In the last row only the top node's cascade is off, so the child's 200 still
        // reaches it.
        EXPECT_EQ(grandchild->getDisplayedOpacity(), c.shownChild);
    }
}

TEST_F(NodesTest, AChildAddedToAFadedParentStartsFaded) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({128, 255, 0});
    Node* child = Node::create();
    // The parent was faded before this call, so adding the child must itself work out the
    // displayed values. The child's own colour stays white, and only the displayed one is
    // multiplied: 255 * 128 / 255 = 128 for red.
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 0));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodesTest, EnterRunsParentFirstAndExitRunsChildrenFirst) {
    Scene* scene = runScene();
    JournalNode* parent = JournalNode::create(&journal, "parent");
    parent->addChild(JournalNode::create(&journal, "child"));
    parent->getChildren()[0]->addChild(JournalNode::create(&journal, "grandchild"));

    // The subtree was built while detached, so nothing has been journaled yet. Joining a running
    // scene makes all three nodes enter within this call, without waiting for a frame.
    scene->addChild(parent);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter parent (parent running)", "enter child (parent running)",
                                        "enter grandchild (parent running)"}));
    EXPECT_TRUE(parent->getChildren()[0]->getChildren()[0]->isRunning());

    journal.clear();
    parent->removeFromParent();
    // Each parent still counts as running while its child exits, and the top node exits before it
    // is detached from the scene.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"exit grandchild (parent running)", "exit child (parent running)",
                                        "exit parent (parent running)"}));
}

TEST_F(NodesTest, NodesOutsideARunningSceneDoNotEnter) {
    Node* loose = Node::create();
    loose->addChild(JournalNode::create(&journal, "child"));
    // Having a parent is not enough: a node enters only when that parent is running.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(loose->getChildren()[0]->isRunning());
}

TEST_F(NodesTest, RemovalWithCleanupStopsTheSubtreeAndWithoutKeepsItPaused) {
    struct Case {
        const char* what;
        bool cleanup;
        size_t actionsAfterRemoval;
        float xAfterReentry;
    };
    // A one-second move of 30 points, removed after a third of it and re-added for the rest.
    const Case cases[] = {
        {"with cleanup", true, 0, 10},
        {"without cleanup", false, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* scene = runScene();
        Node* parent = Node::create();
        Node* child = Node::create();
        parent->addChild(child);
        scene->addChild(parent);
        child->runAction(MoveBy::create(1, {30, 0}));
        // Removal drops the scene's reference, and the frames stepped afterwards would free the
        // subtree without this one. It is given back once the scene owns the parent again.
        parent->retain();
        step(10);
        // Ten frames cover a third of the one-second move, so x is 10 out of 30.
        EXPECT_NEAR(child->getPositionX(), 10, 1e-3);

        parent->removeFromParentAndCleanup(c.cleanup);
        EXPECT_EQ(child->getNumberOfRunningActions(), c.actionsAfterRemoval);
        step(10);
        EXPECT_NEAR(child->getPositionX(), 10, 1e-3) << "nothing moves while out of the scene";

        scene->addChild(parent);
        parent->release();
        // Twenty frames would finish a paused move, so thirty leave room to spare and x stops at
        // 30. After a cleanup there is no action left to resume, and x stays at 10.
        step(30);
        EXPECT_NEAR(child->getPositionX(), c.xAfterReentry, 1e-3);
    }
}

TEST_F(NodesTest, CleanupStopsSchedulesOfTheSubtree) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    step(2);
    EXPECT_EQ(ticks, 2);
    parent->retain();
    // Called without a flag, removal cleans up, and this reaches the child's schedule although
    // only its parent is removed.
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);
    parent->release();
    step(2);
    EXPECT_EQ(ticks, 2) << "a cleaned-up subtree does not tick again when re-added";
}
