// Scaffolding for the application tests: the headless backend on a fresh director, a fresh
// temporary folder as the writable path (so the key-value store starts empty and a test can put
// "screenInfo.lua" or assets where the launch's search paths look), recorded message boxes and
// log, fresh singletons, and the application object under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameApp.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/UserDefault.h"
#include "engine/headless/Headless.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lantern-app-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        m_folder = std::string(made) + "/";

        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_previousSearchPaths = files->getSearchPaths();
        m_previousWritablePath = files->getWritablePath();
        files->setWritablePath(m_folder);
        files->setSearchPaths({m_folder});

        m_previousSink = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_previousPresenter = engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
        engine::clearRecordedMessageBoxes();

        engine::headless::install();
        resetWorld();
        // The launch reads the texts; an empty table keeps their boxes out of every test's way.
        writeFile("assets/Lua/language.lua", "language = {}");
    }

    void TearDown() override {
        resetWorld();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(m_previousSearchPaths);
        files->setWritablePath(m_previousWritablePath);
        engine::setLogSink(m_previousSink);
        engine::setMessageBoxPresenter(m_previousPresenter);
        engine::clearRecordedMessageBoxes();
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    // Writes a file below the writable folder, the first of the launch's search paths.
    void writeFile(const std::string& name, const std::string& text) const {
        engine::FileUtils::getInstance()->createDirectory(m_folder +
                                                          name.substr(0, name.find_last_of('/') + 1));
        std::ofstream(m_folder + name, std::ios::binary) << text;
    }

    // Launches as the backend does and runs one frame so the first scene is on screen.
    bool launch() {
        const bool launched = engine::headless::launch(m_app);
        engine::headless::stepFrame(1.0f / 30);
        return launched;
    }

    engine::GLView* view() const { return engine::Director::getInstance()->getOpenGLView(); }

    engine::RecordingAudioBackend& recorder() const {
        return *static_cast<engine::RecordingAudioBackend*>(engine::AudioEngine::getInstance()->getBackend());
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::recordedMessageBoxes())
            texts.push_back(box.caption + ": " + box.message);
        return texts;
    }

    bool logged(const std::string& prefix) const {
        for (const std::string& line : m_log)
            if (line.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    }

    const std::string& folder() const { return m_folder; }

    GameApp m_app;
    std::vector<std::string> m_log;

private:
    static void resetWorld() {
        engine::Director::getInstance()->reset();
        GameApp::setFirstScene(nullptr);
        GameApp::setBattlePause(nullptr);
        Language::destroyInstance();
        Language::setDeviceLanguageSource(nullptr);
        SoundMgr::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::UserDefault::destroyInstance();
    }

    std::string m_folder;
    std::vector<std::string> m_previousSearchPaths;
    std::string m_previousWritablePath;
    engine::LogSink m_previousSink;
    engine::MessageBoxPresenter m_previousPresenter;
};
