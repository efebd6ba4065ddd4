// A running headless scene for armature and particle tests, with the animation fixtures on
// the search paths, and a recorder of armature events as short strings ("start:attack",
// "frame:arm/hit@15/16", ...) so a whole sequence compares at once.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/headless/Headless.h"

namespace engine_test {

const std::string ANIM_FIXTURES = std::string(LANTERN_FIXTURES_DIR) + "/anim/";
constexpr float FRAME = 1.0f / 60;

class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::freshWorld();
        engine::FileUtils::getInstance()->setSearchPaths({ANIM_FIXTURES});
        engine::headless::install();
        engine::headless::createView(engine::Size(480, 320));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::headless::stepFrame(FRAME);
    }
    void TearDown() override { test_support::freshWorld(); }

    // An armature of the hero fixture, added to the scene (it first advances next frame).
    engine::Armature* addHero() {
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson"));
        engine::Armature* hero = engine::Armature::create("hero");
        scene->addChild(hero);
        return hero;
    }

    // Records every movement and frame event of the armature into `events`.
    void record(engine::Armature* armature) {
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature*, engine::MovementEventType type, const std::string& id) {
                events.push_back(movementEventText(type, id));
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone* bone, const std::string& name, int origin, int current) {
                events.push_back("frame:" + bone->getName() + "/" + name + "@" + std::to_string(origin) +
                                 "/" + std::to_string(current));
            });
    }

    static std::string movementEventText(engine::MovementEventType type, const std::string& id) {
        switch (type) {
            case engine::MovementEventType::START:
                return "start:" + id;
            case engine::MovementEventType::COMPLETE:
                return "complete:" + id;
            case engine::MovementEventType::LOOP_COMPLETE:
                return "loop:" + id;
        }
        return "?";
    }

    // Steps frames until an event shows up; returns how many frames that took (0: never, in
    // `limit` frames).
    int framesUntilEvent(int limit = 600) {
        size_t before = events.size();
        for (int frame = 1; frame <= limit; ++frame) {
            engine::headless::stepFrame(FRAME);
            if (events.size() > before) return frame;
        }
        return 0;
    }

    test_support::FilePathsGuard guard;
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};

}  // namespace engine_test
