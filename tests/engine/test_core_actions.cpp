// Actions: the values they produce over time, how composites schedule their parts within a
// step, zero and negative durations, and actions that remove or free their own target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Shared by the tests of this file, so a test that reads it sets it back to 0 first.
int g_destroyed = 0;

class DyingNode : public Node {
public:
    ~DyingNode() override { ++g_destroyed; }
};

}  // namespace

// Gives each test a node inside a running scene, because actions on a node outside the scene do
// not advance.
class ActionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = runScene();
        node = Node::create();
        // The scene keeps the node alive from here on; the fixture holds a plain pointer and must
        // not release it.
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionsTest, IntervalActionsReachTheirValueAfterTheirDuration) {
    // Each action lasts 1 s from a node at (0, 0), scale 1, rotation 0, opacity 255, white;
    // probed halfway (15 frames) and at the end (30 frames).
    struct Case {
        const char* what;
        // A function rather than a finished action, so that each action is made just before it
        // runs, on its own target.
        std::function<Action*()> make;
        // Returns float for every property, so positions, angles and byte values such as opacity
        // go through the same comparison.
        std::function<float(const Node*)> probe;
        float half;
        float end;
    };
    auto x = [](const Node* n) { return n->getPositionX(); };
    auto y = [](const Node* n) { return n->getPositionY(); };
    // The halfway values follow from a linear course: scale 1 to 3 gives 1 + 2/2 = 2, opacity 255
    // to 55 gives 155. Turning to 270 goes the short way, to -90, so half is -45. For the curve, x
    // at half time is 3/8 of 100 from the second control point plus 1/8 of 100 from the end point,
    // which is 50.
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(1, {100, 0});
         },
         x, 50, 100},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {0, -60});
         },
         y, -30, -60},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, [](const Node* n) { return n->getScaleX(); }, 2, 3},
        {"ScaleBy y", [] { return ScaleBy::create(1, 1, 5); }, [](const Node* n) { return n->getScaleY(); },
         3, 5},
        {"RotateTo the short way", [] { return RotateTo::create(1, 270); },
         [](const Node* n) { return n->getRotation(); }, -45, -90},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, [](const Node* n) { return n->getRotation(); },
         360, 720},
        {"SkewTo", [] { return SkewTo::create(1, 40, 0); }, [](const Node* n) { return n->getSkewX(); }, 20,
         40},
        {"SkewBy", [] { return SkewBy::create(1, 0, -45); }, [](const Node* n) { return n->getSkewY(); },
         -22.5f, -45},
        {"FadeOut", [] { return FadeOut::create(1); }, [](const Node* n) { return float(n->getOpacity()); },
         128, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](const Node* n) { return float(n->getOpacity()); },
         155, 55},
        {"TintTo", [] { return TintTo::create(1, 55, 0, 0); },
         [](const Node* n) { return float(n->getColor().r); }, 155, 55},
        {"BezierBy ends at its end point",
         [] {
             return BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}});
         },
         x, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh node per case, since the expected values count from the default state and an
        // earlier case would have changed it.
        Node* target = Node::create();
        scene->addChild(target);
        target->runAction(c.make());
        step(15);
        // The wide tolerance leaves room for byte values: half of 255 is 127.5 and has to be
        // stored as a whole number.
        EXPECT_NEAR(c.probe(target), c.half, 1.0f);
        step(15);
        EXPECT_NEAR(c.probe(target), c.end, 1e-3f);
        // The action must be gone in the same frame that brought the final value, not one frame
        // later.
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, ActionsCompleteInTheFirstFrameTheirTimeHasRunOut) {
    struct Case {
        float duration;
        float dt;
        int framesToComplete;
    };
    // Thirty float steps of 1/30 need not add up to exactly 1, yet the action has to complete in
    // frame 30 and not in 31. A duration of 0.1 at dt 0.25 is over in the first frame, and so are
    // zero and negative ones.
    const Case cases[] = {
        {1.0f, 1.0f / 30, 30}, {0.5f, 1.0f / 30, 15}, {0.1f, 0.25f, 1},
        {1.0f, 0.25f, 4},      {0, 1.0f / 30, 1},     {-2, 1.0f / 30, 1},  // a negative delay passes at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at dt " << c.dt);
        setFrameDt(c.dt);
        // Zero stands for "not called yet". The frame number is raised before each step, so a real
        // call stores at least 1.
        int calledInFrame = 0;
        int frame = 0;
        node->runAction(Sequence::create(DelayTime::create(c.duration),
                                         CallFunc::create([&] { calledInFrame = frame; })));
        // The limit of 100 turns an action that never completes into a failed check instead of an
        // endless loop.
        while (calledInFrame == 0 && frame < 100) {
            ++frame;
            step();
        }
        EXPECT_EQ(calledInFrame, c.framesToComplete);
    }
}

TEST_F(ActionsTest, ZeroLengthPartsThatFallDueRunInTheSameStepInOrder) {
    std::vector<std::string> calls;
    // The text pointer is captured by value because the parameter is gone by the time the action
    // runs; the vector is captured by reference and outlives the steps.
    auto note = [&](const char* what) { return CallFunc::create([&calls, what] { calls.push_back(what); }); };
    node->runAction(Sequence::create(note("a"), DelayTime::create(0), note("b"), FadeOut::create(0),
                                     note("c"), DelayTime::create(0.5f), note("d"), nullptr));
    step();
    // One step runs through the zero delay and the zero fade and stops at the first part that
    // takes time, the half second before "d".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getOpacity(), 0);
    step(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ActionsTest, ALaterPartStartsFromWhereTheEarlierPartsLeftTheTarget) {
    // The move by 30 is over after 15 frames. The second part then has the other 15 to take y from
    // 0 to 90, with x already at its target.
    node->runAction(Sequence::create(MoveBy::create(0.5f, {30, 0}), MoveTo::create(0.5f, {30, 90})));
    step(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    step(15);
    EXPECT_NEAR(node->getPositionY(), 90, 1e-3);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherForTheLongestOne) {
    node->runAction(Spawn::create(MoveBy::create(0.5f, {30, 0}), FadeOut::create(1), nullptr));
    step(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    // The spawn counts as one running action and stays until its longest part ends, although the
    // move inside it finished at half time.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Actions that change the same property have to add their own share in each step. If each wrote
// its start value plus its progress, the last one would overwrite the others. Here 60 + 660 gives
// 720, and the two moves give (10, 20).
TEST_F(ActionsTest, ByActionsOnOneNodeAddUp) {
    node->runAction(Spawn::create(RotateBy::create(0.4f, 60), RotateBy::create(0.6f, 660)));
    node->runAction(MoveBy::create(1, {10, 0}));
    node->runAction(MoveBy::create(1, {0, 20}));
    step(30);
    EXPECT_NEAR(node->getRotation(), 720, 1e-2);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

TEST_F(ActionsTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 4));
    // Four rounds of 0.1 s take about 12 frames, so the 30 frames leave enough time for a fifth
    // call to show up.
    step(30);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    int calls = 0;
    // A 0.1 s round at dt 0.03: 1.23 s hold twelve rounds; dropping the leftover would make
    // every round last four frames (0.12 s) and give ten.
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }))));
    setFrameDt(0.03f);
    // 41 steps of 0.03 s make 1.23 s: the twelfth round ends at 1.2 and the thirteenth would need
    // 1.3.
    step(41);
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ABlinkingForeverSequenceKeepsItsRhythm) {
    // Fade out 0.3 s, fade in 0.3 s, wait 0.2 s, for ever: opaque again at every 0.8 s mark.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0.3f), FadeIn::create(0.3f), DelayTime::create(0.2f))));
    // At 0.1 s a frame the fade-out ends after 3 frames and the fade-in after 6. The wait lasts
    // until frame 8, so frame 11 is the end of the second fade-out.
    setFrameDt(0.1f);
    step(3);
    EXPECT_EQ(node->getOpacity(), 0);
    step(3);
    EXPECT_EQ(node->getOpacity(), 255);
    step(5);  // 1.1 s: 0.3 s into the second round
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, InstantActionsChangeTheirTargetAtOnce) {
    node->setVisible(false);
    // Neither part takes time, so a single step must apply both.
    node->runAction(Sequence::create(Show::create(), Place::create({5, 6})));
    step();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    node->runAction(Hide::create());
    step();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility) {
    // Two blinks in 1 s take 0.5 s each, hidden for the first 0.25 s and shown for the rest.
    node->runAction(Blink::create(1, 2));
    step(3);  // 0.1 s: first half of the first blink
    EXPECT_FALSE(node->isVisible());
    step(9);  // 0.4 s: second half of the first blink
    EXPECT_TRUE(node->isVisible());
    // Brings the total to 30 frames, the full second, where the node has to be left visible.
    step(18);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ACallFuncMayFreeItsOwnTargetMidSequence) {
    g_destroyed = 0;
    // The pointer is good only until the step that removes the node has ended; after that the test
    // looks at counters alone.
    auto* doomed = createAutoreleased<DyingNode>();
    scene->addChild(doomed);
    int after = 0;
    doomed->runAction(Sequence::create(CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                       CallFunc::create([&] { ++after; }), DelayTime::create(0.1f),
                                       CallFunc::create([&] { after += 100; })));
    step();
    EXPECT_EQ(g_destroyed, 1) << "freed at the end of the step that removed it";
    EXPECT_EQ(after, 1) << "the zero-length part due in the same step still ran";
    step(10);
    EXPECT_EQ(after, 1) << "nothing later runs for a removed node";
}

// The node that runs the action is not the one being removed, but it goes with its parent. Hide is
// still due on the child in the same step, so the child has to stay alive until the sequence is
// through with that step.
TEST_F(ActionsTest, ACallFuncOnAChildMayFreeItsAncestor) {
    g_destroyed = 0;
    auto* parent = createAutoreleased<DyingNode>();
    auto* child = createAutoreleased<DyingNode>();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(
        Sequence::create(CallFunc::create([parent] { parent->removeFromParent(); }), Hide::create()));
    step();
    // Parent and child are both gone, so nothing kept a reference past the end of the step.
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(ActionsTest, RemoveSelfThenLaterPartsAreDroppedButDueOnesRun) {
    Node* light = Node::create();
    scene->addChild(light);
    int calls = 0;
    light->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++calls; }),
                                      DelayTime::create(0.2f), CallFunc::create([&] { calls += 10; })));
    step(10);
    // The call due at once counted 1; the one behind the 0.2 s delay would have made it 11.
    EXPECT_EQ(calls, 1);
    // The child that remains is the fixture's own node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionsTest, TwoRemovalSequencesOnOneNodeAreHarmless) {
    Node* enemy = Node::create();
    scene->addChild(enemy);
    enemy->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    enemy->runAction(Sequence::create(DelayTime::create(0.6f), RemoveSelf::create()));
    // 30 frames run past both delays. The first removal comes at 0.2 s and must end the second
    // sequence as well, so nothing is left to act on the node at 0.6 s.
    step(30);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionsTest, StoppingByTagAndCountingRunningActions) {
    Action* move = MoveBy::create(1, {10, 0});
    move->setTag(3);
    node->runAction(move);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // The node hands back the very action it was given, not a copy.
    EXPECT_EQ(node->getActionByTag(3), move);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // After the stop `move` may have been freed, so the lookup is compared with nullptr and the
    // old pointer is left alone.
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AClonePlaysTheSameAndIndependently) {
    auto* original = Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.5f, 2));
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(original);
    // Cloned after the original was started on another node, so the clone has to take over the
    // settings but neither the target nor the progress.
    other->runAction(original->clone());
    step(30);
    EXPECT_EQ(node->getPosition(), other->getPosition());
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(other->getScale(), 2);
}

TEST_F(ActionsTest, ActionsOnANodeOutsideTheSceneWaitUntilItEnters) {
    Node* loose = Node::create();
    // Without a parent the node is held only by the autorelease pool, which is drained as frames
    // run. The extra reference keeps it until the scene takes it over, and is given back right
    // after that.
    loose->retain();
    loose->runAction(MoveBy::create(0.5f, {10, 0}));
    // Twice the duration of the move, so any progress outside the scene would show.
    step(30);
    EXPECT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    loose->release();
    // Exactly the full duration, counted from the node's entry: the time spent waiting must not
    // have been used up.
    step(15);
    EXPECT_NEAR(loose->getPositionX(), 10, 1e-3);
}
