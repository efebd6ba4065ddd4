// The scroll view, table view and edit box tests run on the team fixture with frames of 1/60 s
// in a running scene, plus a drag helper that moves the finger in even steps.
#pragma once

#include <algorithm>
#include <cmath>

#include "GameTest.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

class ListsTest : public GameTest {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        GameTest::SetUp();
        setFrameDt(kDt);
        m_scene = runScene();
    }

    engine::Scene* scene() const { return m_scene; }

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
