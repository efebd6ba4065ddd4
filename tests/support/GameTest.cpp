/*
 * Gives each game test a fresh headless world and turns its scripted gestures into injected events
 * and stepped frames. SetUp resets the world before it installs the backend, makes the view and
 * points the file utilities at the test's own folder, and captures the log last. TearDown resets
 * the world again and prints the captured lines if the test failed.
 */
#include "GameTest.h"

#include <stdlib.h>

#include <cstdio>

#include "FreshWorld.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

using namespace engine;

void GameTest::SetUp() {
    test_support::freshWorld();
    headless::install();
    GLView* view = headless::createView(frameSize());
    view->setDesignResolutionSize(frameSize().width, frameSize().height, ResolutionPolicy::NO_BORDER);
    srand48(randomSeed());

    // A failed assertion returns from SetUp at once, so the paths stay unset and m_log stays
    // empty; that is why TearDown and logContains test m_log before using it.
    ASSERT_FALSE(m_folder.path().empty());
    FileUtils::getInstance()->setWritablePath(m_folder.path());
    FileUtils::getInstance()->setSearchPaths(searchPaths());
    m_log.emplace();
}

void GameTest::TearDown() {
    test_support::freshWorld();
    if (HasFailure() && m_log) {
        for (const std::string& line : m_log->lines()) fprintf(stderr, "[log] %s\n", line.c_str());
    }
    m_log.reset();
}

std::vector<std::string> GameTest::searchPaths() const {
    return {m_folder.path(), std::string(LANTERN_FIXTURES_DIR) + "/", std::string(LANTERN_ASSETS_DIR) + "/",
            LANTERN_BUILT_ASSETS_DIR};
}

std::string GameTest::fixturePath(const std::string& name) {
    return std::string(LANTERN_FIXTURES_DIR) + "/" + name;
}

void GameTest::step(int frames) {
    headless::stepFrames(frames, m_frameDt);
}

void GameTest::stepSeconds(double seconds) {
    headless::stepSeconds(seconds, m_frameDt);
}

Scene* GameTest::runScene(Scene* scene) {
    if (!scene) scene = Scene::create();
    Director* director = Director::getInstance();
    // runWithScene is for a director without scenes. When a test calls runScene a second time, the
    // new scene has to replace the one already there.
    if (director->getRunningScene() || director->getSceneCount() > 0) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    step();
    return scene;
}

void GameTest::tap(const Vec2& at, int touchId) {
    headless::touchBegin(touchId, at);
    step();
    headless::touchEnd(touchId, at);
    step();
}

void GameTest::hold(const Vec2& at, double seconds, int touchId) {
    headless::touchBegin(touchId, at);
    stepSeconds(seconds);
    headless::touchEnd(touchId, at);
    step();
}

void GameTest::swipe(const Vec2& from, const Vec2& to, int moves, int touchId) {
    headless::touchBegin(touchId, from);
    step();
    // Counting starts at 1 because the touch already began at `from`. With 10 moves the first
    // lands a tenth of the way along and the last, t = 1, at `to`. With `moves` at 0 the finger
    // goes up at `to` without a move before it.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        headless::touchMove(touchId, from + (to - from) * t);
        step();
    }
    headless::touchEnd(touchId, to);
    step();
}

void GameTest::touchDown(const Vec2& at, int touchId) {
    headless::touchBegin(touchId, at);
    step();
}

void GameTest::touchMoveTo(const Vec2& at, int touchId) {
    headless::touchMove(touchId, at);
    step();
}

void GameTest::touchUp(const Vec2& at, int touchId) {
    headless::touchEnd(touchId, at);
    step();
}

void GameTest::pressKey(EventKeyboard::KeyCode code) {
    headless::keyPress(code);
    headless::keyRelease(code);
    step();
}

bool GameTest::logContains(const std::string& text) const {
    return m_log && m_log->contains(text);
}
