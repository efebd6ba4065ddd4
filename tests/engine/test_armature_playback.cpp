// Playing movements on a running armature: when start, frame events, loop complete and
// complete arrive (in frames of 1/60 s), blends, loop overrides, speed and movement scales, the
// model's frame rate, and what callbacks may do: play again, replace themselves, remove or free
// the armature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/Layer.h"
#include "test_armature_scene.h"

using engine::Armature;
using engine::ArmatureAnimation;
using engine::MovementEventType;
using engine_test::FRAME;

namespace {

// Drives a real armature one fixed step at a time and compares the whole event sequence with a
// literal list, so a late, missing, doubled or reordered event fails the test. A test usually adds
// the hero to the running scene, lets the fixture's recorder (or its own callbacks) push strings
// into the shared `events`, calls play, then steps. Frame numbers restart at 1 with every
// timedEvents call and count steps since that call, not model frames. Callbacks have to be set
// before the steps whose events they should catch.
class ArmaturePlayback : public engine_test::RunningSceneTest {
protected:
    // Steps `frames` frames and returns the events, each tagged with the frame it came in.
    std::vector<std::string> timedEvents(int frames) {
        std::vector<std::string> timed;
        for (int frame = 1; frame <= frames; ++frame) {
            // The size is taken anew for each step, because one step may add no event or several,
            // and those of one step share its number. Events already recorded before the call are
            // left out of the result.
            size_t before = events.size();
            engine::headless::stepFrame(FRAME);
            for (size_t i = before; i < events.size(); ++i)
                timed.push_back(std::to_string(frame) + " " + events[i]);
        }
        return timed;
    }
};

using Timed = std::vector<std::string>;

TEST_F(ArmaturePlayback, OneShotMovementRaisesItsEventsAtTheirFrames) {
    Armature* hero = addHero();
    record(hero);
    // A step moves this movement by 2 model frames, so events keyed on odd frames are met late:
    // step 7 reaches 14 and step 8 reaches 16, which gives the hit keyed at 15 as "@15/16". The
    // first step already advances, hence "swing@0/2" and not "@0/0".
    hero->getAnimation()->play("attack");  // 20 frames at scale 2: 10 steps
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementID(), "attack");
    EXPECT_TRUE(events.empty()) << "nothing is raised inside play";

    EXPECT_EQ(timedEvents(14), (Timed{"1 start:attack", "1 frame:arm/swing@0/2", "8 frame:arm/hit@15/16",
                                      "8 frame:body/land@15/16", "10 complete:attack"}));
    // Finishing clears the playing state but keeps the movement's name, so the name alone does not
    // tell whether a play is still going on.
    EXPECT_TRUE(hero->getAnimation()->isComplete());
    EXPECT_FALSE(hero->getAnimation()->isPlaying());
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementID(), "attack");
}

TEST_F(ArmaturePlayback, LoopingMovementRaisesLoopCompleteEveryPass) {
    Armature* hero = addHero();
    record(hero);
    hero->getAnimation()->play("stand");
    // A pass is 30 steps, and the key at 10 comes round again at 30 + 10 = 40. The start is raised
    // once, not on later passes, and the 61st step shows that nothing trails the second loop.
    EXPECT_EQ(timedEvents(61), (Timed{"1 start:stand", "10 frame:arm/step@10/10", "30 loop:stand",
                                      "40 frame:arm/step@10/10", "60 loop:stand"}));
    EXPECT_TRUE(hero->getAnimation()->isPlaying());
}

// An argument of -1 keeps the movement's own setting, while 0 or more replaces it. A blend comes
// before the movement's time: hurt takes 12 steps, so a blend of 12 starts it at step 12 and
// completes it at 24, and its own blend gives 6 and 18. With no blend the start comes on step 1.
// When attack is made to loop, the wrap lands on frame 0 in the same step, so swing follows the
// loop event at once as "@0/0".
TEST_F(ArmaturePlayback, LoopAndBlendArgumentsOverrideTheMovements) {
    struct Case {
        const char* movement;
        int durationTo;
        int loop;
        int frames;
        Timed expected;
    } cases[] = {
        {"hurt", -1, -1, 20, {"6 start:hurt", "18 complete:hurt"}},
        {"hurt", 0, -1, 20, {"1 start:hurt", "12 complete:hurt"}},
        {"hurt", 12, -1, 30, {"12 start:hurt", "24 complete:hurt"}},
        {"stand", 0, 0, 70, {"1 start:stand", "10 frame:arm/step@10/10", "30 complete:stand"}},
        {"attack",
         0,
         1,
         21,
         {"1 start:attack", "1 frame:arm/swing@0/2", "8 frame:arm/hit@15/16", "8 frame:body/land@15/16",
          "10 loop:attack", "10 frame:arm/swing@0/0", "18 frame:arm/hit@15/16", "18 frame:body/land@15/16",
          "20 loop:attack", "20 frame:arm/swing@0/0"}},
        {"pose", -1, -1, 5, {"1 start:pose", "1 complete:pose"}},
    };
    Armature* hero = addHero();
    record(hero);
    // One armature serves all the cases, so each play also has to take over cleanly from whatever
    // the case before left, such as the attack that is still looping when pose is played.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " " + std::to_string(c.durationTo) + " " +
                     std::to_string(c.loop));
        events.clear();
        hero->getAnimation()->play(c.movement, c.durationTo, c.loop);
        EXPECT_EQ(timedEvents(c.frames), c.expected);
    }
}

// Steps to completion are 20 / (2 * speed): speed 0.25 moves half a model frame per step and needs
// 40. Zero and negative speeds are stored as given, but the movement never completes within the
// 100 steps.
TEST_F(ArmaturePlayback, SpeedScaleMultipliesTheMovementsOwnScale) {
    struct Case {
        float speed;
        int completeFrame;  // 0: never within 100 frames
    } cases[] = {{1, 10}, {2, 5}, {0.5f, 20}, {0.25f, 40}, {0, 0}, {-1, 0}};
    Armature* hero = addHero();
    record(hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        hero->getAnimation()->setSpeedScale(c.speed);
        EXPECT_FLOAT_EQ(hero->getAnimation()->getSpeedScale(), c.speed);
        hero->getAnimation()->play("attack", 0, 0);
        // The loop below searches the whole of `events`, so a "complete:attack" left from the
        // previous case would be taken for a completion on step 1.
        events.clear();
        int frame = 0;
        // The search ends at the first completion; `frame` staying 0 is what stands for never.
        for (int i = 1; i <= 100 && !frame; ++i) {
            engine::headless::stepFrame(FRAME);
            for (const std::string& event : events)
                if (event == "complete:attack") frame = i;
        }
        EXPECT_EQ(frame, c.completeFrame);
    }
}

TEST_F(ArmaturePlayback, AnInfiniteSpeedEndsThePassInOneFrame) {
    Armature* hero = addHero();
    record(hero);
    // Dividing by a float zero gives infinity here. The step must still end: one pass is finished
    // per step, with its key event reported at 29, the last frame before the pass length of 30,
    // and then a single loop event.
    hero->getAnimation()->setSpeedScale(1.0f / 0.0f);
    hero->getAnimation()->play("stand");
    EXPECT_EQ(timedEvents(2), (Timed{"1 start:stand", "1 frame:arm/step@10/29", "1 loop:stand",
                                     "2 frame:arm/step@10/29", "2 loop:stand"}));
}

TEST_F(ArmaturePlayback, TimeFollowsTheModelsFrameRate) {
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("blob.ExportJson"));
    Armature* blob = Armature::create("blob");
    scene->addChild(blob);
    record(blob);
    // Six frames at 30 per second last 0.2 s, which is 12 steps of 1/60 s.
    blob->getAnimation()->play("wobble");  // 6 frames at 30 per second
    EXPECT_EQ(timedEvents(13), (Timed{"1 start:wobble", "12 complete:wobble"}));
}

TEST_F(ArmaturePlayback, PlayWithIndexCountsInTheModelsOrder) {
    Armature* hero = addHero();
    test_support::LogCapture log;
    hero->getAnimation()->playWithIndex(2);
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementID(), "hurt");
    // An index outside the model is logged and otherwise ignored, so hurt is still the current
    // movement in the checks below.
    hero->getAnimation()->playWithIndex(4);
    EXPECT_TRUE(log.contains("has no movement 4"));
    hero->getAnimation()->play("fly");
    EXPECT_TRUE(log.contains("has no movement \"fly\""));
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementID(), "hurt");
    EXPECT_TRUE(hero->getAnimation()->isPlaying()) << "an unknown name leaves the play alone";
}

TEST_F(ArmaturePlayback, PauseHoldsTimeAndStopEndsThePlay) {
    Armature* hero = addHero();
    record(hero);
    ArmatureAnimation* animation = hero->getAnimation();
    animation->play("attack");
    // Five steps bring the attack to model frame 10. After the pause it goes on from there: three
    // more steps reach 16 and raise the events keyed at 15, and five reach the end at 20.
    timedEvents(5);
    animation->pause();
    EXPECT_TRUE(animation->isPaused());
    EXPECT_FALSE(animation->isPlaying());
    events.clear();
    EXPECT_TRUE(timedEvents(30).empty());
    animation->resume();
    EXPECT_EQ(timedEvents(5),
              (Timed{"3 frame:arm/hit@15/16", "3 frame:body/land@15/16", "5 complete:attack"}));

    animation->play("stand");
    timedEvents(3);
    // A stopped play keeps its name but does not count as complete. The 60 steps that follow would
    // cover two passes of stand, so a play still running would show itself.
    animation->stop();
    events.clear();
    EXPECT_TRUE(timedEvents(60).empty());
    EXPECT_FALSE(animation->isComplete());
    EXPECT_EQ(animation->getCurrentMovementID(), "stand");
}

TEST_F(ArmaturePlayback, AnArmatureAdvancesOnlyWhileInTheRunningScene) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson");
    Armature* loose = Armature::create("hero");
    // The scene does not hold the armature at first, nor after the removal below, so the test
    // keeps its own reference through those steps and gives it back at the end.
    loose->retain();
    record(loose);
    loose->getAnimation()->play("attack");
    EXPECT_TRUE(timedEvents(20).empty());

    scene->addChild(loose);
    EXPECT_EQ(timedEvents(1), (Timed{"1 start:attack", "1 frame:arm/swing@0/2"}));
    // Passing false skips the cleanup, and the play keeps its place: one step was made before the
    // removal, so the remaining nine put the hit at 7 and the completion at 9.
    loose->removeFromParentAndCleanup(false);
    EXPECT_TRUE(timedEvents(20).empty()) << "paused while out of the scene";
    scene->addChild(loose);
    events.clear();
    EXPECT_EQ(timedEvents(9),
              (Timed{"7 frame:arm/hit@15/16", "7 frame:body/land@15/16", "9 complete:attack"}));
    loose->release();
}

TEST_F(ArmaturePlayback, PlayingInsideTheCompleteCallbackStartsTheNextMovementNextFrame) {
    Armature* hero = addHero();
    record(hero);
    int attacks = 0;
    // Replaces only the recorder's movement callback; its frame event callback stays and supplies
    // the "frame:" entries.
    hero->getAnimation()->setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string& id) {
            events.push_back(movementEventText(type, id));
            if (type != MovementEventType::COMPLETE) return;
            // The same movement again twice, then another one.
            armature->getAnimation()->play(++attacks < 3 ? "attack" : "hurt", 0);
            events.push_back("now:" + armature->getAnimation()->getCurrentMovementID());
        });
    hero->getAnimation()->play("attack");
    EXPECT_EQ(timedEvents(42), (Timed{"1 start:attack",
                                      "1 frame:arm/swing@0/2",
                                      "8 frame:arm/hit@15/16",
                                      "8 frame:body/land@15/16",
                                      "10 complete:attack",
                                      "10 now:attack",
                                      "11 start:attack",
                                      "11 frame:arm/swing@0/2",
                                      "18 frame:arm/hit@15/16",
                                      "18 frame:body/land@15/16",
                                      "20 complete:attack",
                                      "20 now:attack",
                                      "21 start:attack",
                                      "21 frame:arm/swing@0/2",
                                      "28 frame:arm/hit@15/16",
                                      "28 frame:body/land@15/16",
                                      "30 complete:attack",
                                      "30 now:hurt",
                                      "31 start:hurt",
                                      "42 complete:hurt",
                                      "42 now:hurt"}));
}

TEST_F(ArmaturePlayback, PlayingFromAFrameEventDropsTheRestOfTheOldPlaysEvents) {
    Armature* hero = addHero();
    record(hero);
    hero->getAnimation()->setFrameEventCallFunc([&](engine::Bone* bone, const std::string& name, int, int) {
        events.push_back("frame:" + name);
        // The body's land event is due in this same step, after the arm's hit. Since the play has
        // changed by then, neither it nor the attack's completion may arrive.
        if (name == "hit") hero->getAnimation()->play("stand");
    });
    hero->getAnimation()->play("attack");
    EXPECT_EQ(timedEvents(9), (Timed{"1 start:attack", "1 frame:swing", "8 frame:hit", "9 start:stand"}));
}

TEST_F(ArmaturePlayback, ACallbackMayReplaceItself) {
    Armature* hero = addHero();
    int rearmed = 0;
    std::vector<std::string> seen;
    // Each completion installs a fresh callback (capturing a string, so a callback destroyed
    // while it runs would show under the sanitizers) and plays again.
    std::function<void(Armature*, MovementEventType, const std::string&)> handler;
    // `handler` is captured by reference, so it has to outlive the steps below, while `tag` is a
    // copy owned by each stored callback.
    handler = [&, tag = std::string(64, 'x')](Armature* armature, MovementEventType type,
                                              const std::string& id) {
        if (type != MovementEventType::COMPLETE) return;
        ++rearmed;
        armature->getAnimation()->setMovementEventCallFunc(handler);
        // Both `id` and `tag` are read after the callback has been replaced, so the running
        // callable and its argument must stay alive until it returns.
        seen.push_back(id + tag.substr(0, 1));
        armature->getAnimation()->play("attack", 0, 0);
    };
    hero->getAnimation()->setMovementEventCallFunc(handler);
    hero->getAnimation()->play("attack", 0, 0);
    // Completions fall on steps 10, 20 and 30, the last one on the final step.
    engine::headless::stepFrames(30, FRAME);
    EXPECT_EQ(rearmed, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"attackx", "attackx", "attackx"}));
}

TEST_F(ArmaturePlayback, RemovingTheArmatureInsideItsCallbackIsSafeAndEndsItsEvents) {
    struct Case {
        const char* removeOn;
        Timed expected;
    } cases[] = {
        {"start:attack", {"1 start:attack"}},
        {"frame:arm/swing@0/2", {"1 start:attack", "1 frame:arm/swing@0/2"}},
        {"frame:arm/hit@15/16", {"1 start:attack", "1 frame:arm/swing@0/2", "8 frame:arm/hit@15/16"}},
        {"complete:attack",
         {"1 start:attack", "1 frame:arm/swing@0/2", "8 frame:arm/hit@15/16", "8 frame:body/land@15/16",
          "10 complete:attack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeOn);
        events.clear();
        // The scene's layer holds the armature's only reference: removing the layer frees both.
        engine::Layer* holder = engine::Layer::create();
        scene->addChild(holder);
        // Runs once per case, so adding a file that is already loaded must also succeed.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson"));
        Armature* hero = Armature::create("hero");
        holder->addChild(hero);
        std::string removeOn = c.removeOn;
        // Takes the layer and the event name by value, since both callbacks keep a copy. It looks
        // at the newest entry, so a callback has to push its event before calling this.
        auto maybeRemove = [&, holder, removeOn] {
            if (events.back() == removeOn) holder->removeFromParent();
        };
        hero->getAnimation()->setMovementEventCallFunc(
            [&, maybeRemove](Armature*, MovementEventType type, const std::string& id) {
                events.push_back(movementEventText(type, id));
                maybeRemove();
            });
        hero->getAnimation()->setFrameEventCallFunc(
            [&, maybeRemove](engine::Bone* bone, const std::string& name, int origin, int current) {
                // The bone is read before the removal, because it may be gone with its armature
                // afterwards; nothing touches it once maybeRemove has run.
                events.push_back("frame:" + bone->getName() + "/" + name + "@" + std::to_string(origin) +
                                 "/" + std::to_string(current));
                maybeRemove();
            });
        hero->getAnimation()->play("attack");
        // Fifteen steps go past the attack's normal end at 10, so events raised after the removal
        // would be seen. Removing on the hit must also hold back the land event due in the same
        // step.
        EXPECT_EQ(timedEvents(15), c.expected);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

}  // namespace
