// Reference counts, the create() pattern and the autorelease pool's end-of-frame drain.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/Ref.h"

using namespace engine;

namespace {

// Checks object lifetime by counting live `Counted` instances in `g_alive`, which the constructor
// raises and the destructor lowers, so a freed object can be detected without touching it. An
// object made with `new` starts with one reference owned by the caller, while `createAutoreleased`
// leaves that reference to the pool, which drops it when `step()` ends the frame. Tests that use
// the counter reset it first because it is shared.
int g_alive = 0;

class Counted : public Ref {
public:
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
    // The argument is forwarded by `createAutoreleased`, so a test chooses whether creation
    // succeeds.
    bool init(bool succeed) { return succeed; }
};

}  // namespace

class ObjectsTest : public GameTest {};

TEST_F(ObjectsTest, CountsAreExactAndTheLastReleaseFrees) {
    g_alive = 0;
    auto* object = new Counted();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 3u);
    object->release();
    object->release();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_EQ(g_alive, 1);
    object->release();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(ObjectsTest, CreateReturnsNullWhenInitFailsAndAutoreleasesOtherwise) {
    g_alive = 0;
    EXPECT_EQ(createAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(g_alive, 0);

    Counted* made = createAutoreleased<Counted>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));
    // The pool takes over the initial reference instead of adding one.
    EXPECT_EQ(made->getReferenceCount(), 1u);
}

TEST_F(ObjectsTest, AnAutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    g_alive = 0;
    createAutoreleased<Counted>(true);
    EXPECT_EQ(g_alive, 1);
    step();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(ObjectsTest, ARetainedObjectSurvivesTheDrainWithItsOwnReference) {
    g_alive = 0;
    Counted* kept = createAutoreleased<Counted>(true);
    kept->retain();
    step();
    EXPECT_EQ(g_alive, 1);
    // The count went from 2 to 1 as the pool let go, leaving the test's own reference.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(ObjectsTest, AChildIsOwnedByItsParent) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    step();
    // After the drain only the parent's reference remains.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->retain();
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
    parent->release();
}
