// Scaffolding for the application tests: the headless backend on a fresh director, a fresh
// temporary folder as the writable path (so the key-value store starts empty and a test can put
// "screenInfo.lua" or assets where the launch's search paths look), recorded message boxes and
// log, a fresh world (FreshWorld.h), and the application object under test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "LogCapture.h"
#include "MessageBoxCapture.h"
#include "TempFolder.h"
#include "core/GameApp.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "tools/GameImport.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.path().empty());
        test_support::freshWorld();
        engine::headless::install();
        // The launch reads the texts; an empty table keeps their boxes out of every test's way.
        writeFile("assets/Lua/language.lua", "language = {}");
    }

    void TearDown() override { test_support::freshWorld(); }

    // Writes a file below the writable folder, the first of the launch's search paths.
    void writeFile(const std::string& name, const std::string& text) const { m_folder.write(name, text); }

    // Launches as the backend does and runs one frame so the first scene is on screen.
    bool launch() {
        const bool launched = engine::headless::launch(m_app);
        engine::headless::stepFrame(1.0f / 30);
        return launched;
    }

    engine::GLView* view() const { return engine::Director::getInstance()->getOpenGLView(); }

    engine::headless::RecordingAudioBackend& recorder() const {
        return *static_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::headless::recordedMessageBoxes())
            texts.push_back(box.caption + ": " + box.message);
        return texts;
    }

    bool logged(const std::string& prefix) const { return m_log.hasLineStartingWith(prefix); }

    const std::string& folder() const { return m_folder.path(); }

    GameApp m_app;
    test_support::LogCapture m_log;

private:
    test_support::TempFolder m_folder{"lantern-app"};
    test_support::FilePathsGuard m_paths{m_folder.path(), {m_folder.path()}};
    test_support::MessageBoxCapture m_boxes;
};
