// A running headless scene for the scroll view, table view and edit box tests, with helpers
// that inject touches in world points and step frames the way the player's input arrives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

class ListsTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        engine::headless::install();
        engine::Director::getInstance()->reset();
        engine::headless::createView({768, 1024});
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        step();
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Scene* scene() const { return m_scene; }
    void step(int frames = 1) { engine::headless::stepFrames(frames, kDt); }
    void stepSeconds(double seconds) { engine::headless::stepSeconds(seconds, kDt); }

    void touchDown(const engine::Vec2& at, int id = 0) {
        engine::headless::touchBegin(id, at);
        step();
    }
    void touchMoveTo(const engine::Vec2& at, int id = 0) {
        engine::headless::touchMove(id, at);
        step();
    }
    void touchUp(const engine::Vec2& at, int id = 0) {
        engine::headless::touchEnd(id, at);
        step();
    }
    void tap(const engine::Vec2& at, int id = 0) {
        touchDown(at, id);
        touchUp(at, id);
    }
    // Finger down at `from`, then straight to `to` in moves of at most `stride` points, up there.
    void drag(const engine::Vec2& from, const engine::Vec2& to, float stride = 10) {
        touchDown(from);
        const engine::Vec2 path = to - from;
        const int moves = std::max(1, static_cast<int>(std::ceil(path.length() / stride)));
        for (int i = 1; i <= moves; ++i) touchMoveTo(from + path * (static_cast<float>(i) / moves));
        touchUp(to);
    }

private:
    engine::Scene* m_scene = nullptr;
};
