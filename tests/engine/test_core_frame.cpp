// The order of one frame, when new work first runs, timers, posted tasks and scene changes.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "GameTest.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

// Writes its name into the journal on each update, which makes the update order readable as text.
class UpdatingNode : public Node {
public:
    static UpdatingNode* create(std::vector<std::string>* journal, const std::string& name) {
        auto* node = createAutoreleased<UpdatingNode>();
        // Set after construction because the node is built without arguments. It must be in place
        // before the node is first updated, as update uses it unchecked.
        node->m_journal = journal;
        node->setName(name);
        return node;
    }
    void update(float) override { m_journal->push_back("update " + getName()); }

private:
    std::vector<std::string>* m_journal = nullptr;
};

// A scene that journals its life and its destruction.
class JournalScene : public Scene {
public:
    static JournalScene* create(std::vector<std::string>* journal, const std::string& name) {
        auto* scene = createAutoreleased<JournalScene>();
        scene->m_journal = journal;
        scene->setName(name);
        return scene;
    }
    // Written while the base part still exists, so the name can still be read. The journal must
    // outlive the scene.
    ~JournalScene() override { m_journal->push_back("destroy " + getName()); }
    // The entry is written after the base class has entered, whereas leaving and cleaning up are
    // written before the base class acts. In each case the base call has to stay, as it does the
    // real work.
    void onEnter() override {
        Scene::onEnter();
        m_journal->push_back("enter " + getName());
    }
    void onExit() override {
        m_journal->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        m_journal->push_back("cleanup " + getName());
        Scene::cleanup();
    }

private:
    std::vector<std::string>* m_journal = nullptr;
};

// A node whose drawing is journaled, to place step 4 among the others.
class DrawJournalNode : public Node {
public:
    // Has to be set before the node is first drawn; draw uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    void draw(Renderer*, const Transform&, uint32_t) override { journal->push_back("draw"); }
};

// A test creates it and takes no reference, so the pool holds the only one and its destruction
// marks the moment the pool is drained.
class PoolWatcher : public Ref {
public:
    std::vector<std::string>* journal = nullptr;
    ~PoolWatcher() override { journal->push_back("pool drained"); }
    bool init() { return true; }
};

}  // namespace

class FrameTest : public GameTest {
protected:
    // Outlives the scenes a test leaves running, which exit (and journal) at tear-down.
    std::vector<std::string> journal;
};

TEST_F(FrameTest, OneFrameRunsItsStepsInTheContractOrder) {
    Scene* scene = runScene();
    // Put into the scene that is about to be replaced. Were that scene still drawn, the journal
    // would hold a second "draw".
    auto* oldDrawn = createAutoreleased<DrawJournalNode>();
    oldDrawn->journal = &journal;
    scene->addChild(oldDrawn);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("touch");
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    Node* actor = UpdatingNode::create(&journal, "node");
    scene->addChild(actor);
    actor->scheduleUpdate();
    actor->schedule([&](float) { journal.push_back("timer"); }, "timer");
    actor->runAction(CallFunc::create([&] { journal.push_back("action"); }));
    // With a delay of 0 this runs among the timers of the very next frame. It only asks for work:
    // the posted task and the scene change both happen later in that same frame, which the
    // expected order shows.
    scene->scheduleOnce(
        [&](float) {
            MainThreadQueue::getInstance()->post([&] { journal.push_back("posted task"); });
            JournalScene* next = JournalScene::create(&journal, "next");
            auto* newDrawn = createAutoreleased<DrawJournalNode>();
            newDrawn->journal = &journal;
            next->addChild(newDrawn);
            Director::getInstance()->replaceScene(next);
        },
        0, "change");
    // Left to the pool on purpose; retaining it would keep "pool drained" out of the journal.
    auto* watcher = createAutoreleased<PoolWatcher>();
    watcher->journal = &journal;
    headless::touchBegin(0, {10, 10});

    step();
    // The scene change comes before drawing: the old scene never draws in this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "action", "update node", "timer", "posted task",
                                                 "enter next", "draw", "pool drained"}));
}

TEST_F(FrameTest, PerFrameUpdatesRunByPriorityThenRegistrationOrder) {
    Scene* scene = runScene();
    // Listed out of order so that registration alone can't give the expected result. Lower numbers
    // run first, and the two nodes with priority 0 fall back on the order in which they were
    // registered.
    const struct {
        const char* name;
        int priority;
    } nodes[] = {{"late", 5}, {"first", -3}, {"zeroA", 0}, {"zeroB", 0}};
    for (const auto& n : nodes) {
        Node* node = UpdatingNode::create(&journal, n.name);
        scene->addChild(node);
        node->scheduleUpdateWithPriority(n.priority);
    }
    step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"update first", "update zeroA", "update zeroB", "update late"}));
}

TEST_F(FrameTest, WorkAddedDuringAFrameFirstRunsInTheNextFrame) {
    Scene* scene = runScene();
    std::vector<uint64_t> actionFrames, timerFrames;
    // Reads the director's frame count at the moment of the call, so the entries tell in which
    // frame the work ran.
    auto frame = [] { return Director::getInstance()->getTotalFrames(); };
    scene->scheduleOnce(
        [&](float) {
            // Added from inside step 2 of the current frame.
            scene->runAction(CallFunc::create([&] { actionFrames.push_back(frame()); }));
            scene->schedule([&](float) { timerFrames.push_back(frame()); }, "each");
        },
        0, "adder");
    step();
    // Read after the step, this is still the number of the frame in which the work was added.
    const uint64_t addedIn = frame();
    step(2);
    // Fatal, as the next line reads the first entry. Over two more frames the action runs once and
    // the timer twice.
    ASSERT_EQ(actionFrames.size(), 1u);
    EXPECT_EQ(actionFrames[0], addedIn + 1);
    ASSERT_EQ(timerFrames.size(), 2u);
    EXPECT_EQ(timerFrames[0], addedIn + 1);
}

TEST_F(FrameTest, TimersFireOncePerWholeIntervalAndCatchUpAfterALongFrame) {
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<float> dts;
        int expectedFires;
    };
    const float f = 1.0f / 30;
    // The repeat count is the number of extra fires, so 2 gives three. One frame of 0.35 s holds
    // three whole intervals of 0.1 s and must fire for all of them. 29 frames make about 0.97 s,
    // just short of the 1 s delay.
    const Case cases[] = {
        {"every frame", 0, Scheduler::REPEAT_FOREVER, 0, {f, f, f}, 3},
        {"every 0.1 s over 0.3 s", 0.1f, Scheduler::REPEAT_FOREVER, 0, std::vector<float>(9, f), 3},
        {"one long frame catches up", 0.1f, Scheduler::REPEAT_FOREVER, 0, {0.35f}, 3},
        {"repeat 2 means three fires", 0.1f, 2, 0, std::vector<float>(30, f), 3},
        {"once after one second", 0, 0, 1.0f, std::vector<float>(60, f), 1},
        {"once, not before its delay", 0, 0, 1.0f, std::vector<float>(29, f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so no timer or elapsed time is left from the one before.
        Scene* scene = runScene();
        int fires = 0;
        scene->schedule([&](float) { ++fires; }, c.interval, c.repeat, c.delay, "timer");
        // Steps with the frame lengths of the case instead of the fixture's usual one, because the
        // long frame is what the third row is about.
        for (float dt : c.dts) headless::stepFrame(dt);
        EXPECT_EQ(fires, c.expectedFires);
        scene->unschedule("timer");  // `fires` goes out of scope; the scene runs one more frame
    }
}

TEST_F(FrameTest, SchedulingAKeyAgainRestartsItsTime) {
    Scene* scene = runScene();
    int fires = 0;
    scene->scheduleOnce([&](float) { ++fires; }, 1.0f, "tip");
    stepSeconds(0.8);
    // The same key, so this replaces the first timer. At 1.3 s the first would have fired already;
    // the second is due at 0.8 + 1.0 = 1.8 s and has fired by 1.9 s.
    scene->scheduleOnce([&](float) { ++fires; }, 1.0f, "tip");
    stepSeconds(0.5);
    EXPECT_EQ(fires, 0) << "the second arming must wait its full second";
    stepSeconds(0.6);
    EXPECT_EQ(fires, 1);
}

TEST_F(FrameTest, ATimerMayUnscheduleItselfAndFreeItsTarget) {
    Scene* scene = runScene();
    Node* doomed = Node::create();
    scene->addChild(doomed);
    int fires = 0;
    // The callback removes the node that the timer belongs to, so the scheduler must not rely on
    // that target or timer once the call returns. Two more frames follow to show that it does not
    // fire again.
    doomed->schedule(
        [&](float) {
            ++fires;
            doomed->removeFromParent();
        },
        "suicide");
    step(3);
    EXPECT_EQ(fires, 1);
}

TEST_F(FrameTest, PausedTargetsDoNotRunUntilResumed) {
    Scene* scene = runScene();
    int fires = 0;
    scene->schedule([&](float) { ++fires; }, "tick");
    scene->pause();
    step(3);
    EXPECT_EQ(fires, 0);
    scene->resume();
    step(3);
    // Three and not six: frames passed while paused are not made up for.
    EXPECT_EQ(fires, 3);
}

TEST_F(FrameTest, TasksPostedFromOtherThreadsRunOnTheMainThreadInOrder) {
    runScene();
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        // The index is captured by value because it changes while the tasks wait; the rest is
        // captured by reference and lives until the tasks have run.
        for (int i = 0; i < 5; ++i)
            Scheduler::performFunctionInMainThread([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first guarantees that all five tasks are queued before the frame runs, and that no
    // other thread is active when the results are read.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
    step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(FrameTest, ReplacingASceneExitsCleansAndFreesTheOldBeforeTheNewEnters) {
    runScene(JournalScene::create(&journal, "old"));
    // Drops what the old scene wrote on entering, so that the journal shows the change alone.
    journal.clear();
    Director::getInstance()->replaceScene(JournalScene::create(&journal, "new"));
    EXPECT_TRUE(journal.empty()) << "the change waits for the next frame";
    step();
    // "destroy old" before "enter new" also means that nothing else holds the old scene at that
    // point; one reference left over would move or drop the entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit old", "cleanup old", "destroy old", "enter new"}));
}

TEST_F(FrameTest, PushKeepsTheCoveredSceneAndPopReturnsToIt) {
    runScene(JournalScene::create(&journal, "base"));
    journal.clear();
    Director::getInstance()->pushScene(JournalScene::create(&journal, "top"));
    step();
    // The covered scene exits but is neither cleaned up nor destroyed, which is what lets it come
    // back later.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit base", "enter top"}));
    journal.clear();
    Director::getInstance()->popScene();
    step();
    // The popped scene goes through the full sequence, and the one below enters again after that.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit top", "cleanup top", "destroy top", "enter base"}));
}

TEST_F(FrameTest, EndTearsDownAtTheNextFrameAndClosesTheView) {
    runScene(JournalScene::create(&journal, "only"));
    journal.clear();
    Director::getInstance()->end();
    step();
    // The same three steps as for a replaced scene, with nothing entering afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit only", "cleanup only", "destroy only"}));
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_TRUE(Director::getInstance()->getOpenGLView()->windowShouldClose());
}

TEST_F(FrameTest, AStoppedAnimationRunsNothingButStillDrainsThePool) {
    Scene* scene = runScene();
    int fires = 0;
    scene->schedule([&](float) { ++fires; }, "tick");
    Director::getInstance()->stopAnimation();
    // Created without an owner so that the pool has something to release during the stopped
    // frames.
    Node::create();
    step(3);
    EXPECT_EQ(fires, 0);
    // The pool has to be emptied even when no scene work runs, or objects would pile up for as
    // long as the animation is stopped.
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    Director::getInstance()->startAnimation();
    step();
    // One fire for the one frame after the restart; the three stopped frames are not caught up.
    EXPECT_EQ(fires, 1);
}

TEST_F(FrameTest, TheAnimationIntervalIsKeptAndNonPositiveValuesAreRefused) {
    Director* director = Director::getInstance();
    director->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    director->setAnimationInterval(0);
    // The refused value leaves the earlier interval in force and does not reset it to a default.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
}
