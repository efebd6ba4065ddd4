// The fixture every game suite builds on.
//
// Each test starts from a fresh world (FreshWorld.h: every engine and game singleton and table
// as a launch finds them) on the headless backend: a view of `frameSize()` whose design
// resolution equals the frame, virtual time at a fixed start, the random generator seeded with
// `randomSeed()`, a fresh empty writable folder that the file utilities use with
// `searchPaths()`, and the log captured (printed only when the test fails). Helpers inject input in world
// points and step frames of `frameDt()` (1/30 s unless a test changes it).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "LogCapture.h"
#include "MessageBoxCapture.h"
#include "TempFolder.h"
#include "engine/Event.h"
#include "engine/Types.h"

namespace engine {
class Scene;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Overridable set-up choices.
    virtual engine::Size frameSize() const { return {768, 1024}; }
    virtual long randomSeed() const { return 20240601; }

    // --- files -------------------------------------------------------------------------------
    // A fresh empty folder for this test, ending in a separator; removed afterwards.
    const std::string& writablePath() const { return m_folder.path(); }
    // Where files are looked up, in order: the writable folder, the test fixtures, the assets,
    // the art the build made.
    std::vector<std::string> searchPaths() const;
    static std::string fixturePath(const std::string& name);

    // --- frames ------------------------------------------------------------------------------
    float frameDt() const { return m_frameDt; }
    void setFrameDt(float dt) { m_frameDt = dt; }
    void step(int frames = 1);
    // Steps whole frames until at least `seconds` have passed.
    void stepSeconds(double seconds);
    // Runs the scene (a fresh empty one when null) and steps one frame so it has entered.
    engine::Scene* runScene(engine::Scene* scene = nullptr);

    // --- input (world points); each helper steps the frames it describes ---------------------
    // Finger down, one frame, finger up, one frame.
    void tap(const engine::Vec2& at, int touchId = 0);
    // Finger down, held for `seconds` of frames, finger up, one frame.
    void hold(const engine::Vec2& at, double seconds, int touchId = 0);
    // Finger down at `from`, `moves` frames moving in a straight line to `to`, finger up there.
    void swipe(const engine::Vec2& from, const engine::Vec2& to, int moves = 10, int touchId = 0);
    // Finger down and moves without lifting, for tests of what happens mid-gesture.
    void touchDown(const engine::Vec2& at, int touchId = 0);
    void touchMoveTo(const engine::Vec2& at, int touchId = 0);
    void touchUp(const engine::Vec2& at, int touchId = 0);
    // Press and release within one frame.
    void pressKey(engine::EventKeyboard::KeyCode code);

    // --- log ---------------------------------------------------------------------------------
    const std::vector<std::string>& loggedLines() const { return m_log->lines(); }
    bool logContains(const std::string& text) const;

private:
    test_support::TempFolder m_folder{"lanternA-test"};
    test_support::FilePathsGuard m_paths;
    test_support::MessageBoxCapture m_boxes;
    // Caught from the end of set-up on, so what the fresh engine says while starting stays out.
    std::optional<test_support::LogCapture> m_log;
    float m_frameDt = 1.0f / 30;
};
