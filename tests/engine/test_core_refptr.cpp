// RefPtr: each holder owns exactly one reference, and the last holder to go frees the object.
#include <gtest/gtest.h>

#include <utility>

#include "GameTest.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"

using namespace engine;

namespace {

int g_alive = 0;

class Counted : public Ref {
public:
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
};

}  // namespace

class RefPtrTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_alive = 0;
    }
};

TEST_F(RefPtrTest, HoldersAddOneReferenceEachAndMovesAddNone) {
    auto* object = new Counted();
    {
        RefPtr<Counted> first(object);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        RefPtr<Counted> copy = first;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        RefPtr<Counted> moved = std::move(copy);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from holder is empty
        EXPECT_EQ(moved.get(), object);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(RefPtrTest, AdoptTakesOverTheCallersReferenceAndFreesWithTheHolder) {
    {
        RefPtr<Counted> held = RefPtr<Counted>::adopt(new Counted());
        EXPECT_EQ(held->getReferenceCount(), 1u);
        EXPECT_EQ(g_alive, 1);
    }
    EXPECT_EQ(g_alive, 0);
}

TEST_F(RefPtrTest, ResetGivesBackTheOldObjectAndSurvivesItsOwnObject) {
    RefPtr<Counted> held = RefPtr<Counted>::adopt(new Counted());
    Counted* first = held.get();
    held.reset(first);  // the only reference: must not free before taking it again
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    auto* second = new Counted();
    held.reset(second);
    EXPECT_EQ(g_alive, 1);  // the first went with its last reference
    EXPECT_EQ(second->getReferenceCount(), 2u);
    second->release();

    held.reset();
    EXPECT_FALSE(held);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(RefPtrTest, AssigningOverAHolderGivesBackWhatItHeld) {
    auto* a = new Counted();
    auto* b = new Counted();
    RefPtr<Counted> held(a);
    RefPtr<Counted> other(b);
    held = other;
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 3u);
    held = RefPtr<Counted>();
    other = RefPtr<Counted>();
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(g_alive, 0);
}
