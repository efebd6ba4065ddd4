// The fixture of the toolkit tests: a running scene on the headless backend, the screen-size
// globals filled from the view, the toolkit's own fixtures searched first, and helpers that
// journal which listeners heard a touch.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "tools/Globals.h"

class ToolsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> paths = searchPaths();
        paths.insert(paths.begin() + 1, fixturePath("tools") + "/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        initGlobalVariable();
        scene = runScene();
    }

    engine::EventDispatcher* dispatcher() const {
        return engine::Director::getInstance()->getEventDispatcher();
    }

    // A listener on `node` that notes `name` each time a touch begins on it, and claims it.
    void listen(engine::Node* node, const std::string& name) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](engine::Touch*, engine::Event*) {
            heard.push_back(name);
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> heard;
};
