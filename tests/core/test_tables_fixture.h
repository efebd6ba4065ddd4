// Scaffolding for the design-table, language and sound tests: a fresh temporary folder that is
// both the writable path (so the key-value store starts empty) and the first search path (so a
// test can write its own scripts over a fixture set), silent recorded message boxes, a captured
// log, and fresh singletons for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lantern-tables-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        m_folder = std::string(made) + "/";

        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_previousSearchPaths = files->getSearchPaths();
        m_previousWritablePath = files->getWritablePath();
        files->setWritablePath(m_folder);
        files->setSearchPaths({m_folder});
        resetSingletons();

        m_previousSink = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_previousPresenter = engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
        engine::clearRecordedMessageBoxes();
    }

    void TearDown() override {
        resetSingletons();
        GameMgr::m_gameLevel = 1;
        GameMgr::m_skyconfig = 1;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(m_previousSearchPaths);
        files->setWritablePath(m_previousWritablePath);
        engine::setLogSink(m_previousSink);
        engine::setMessageBoxPresenter(m_previousPresenter);
        engine::clearRecordedMessageBoxes();
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    // Adds a fixture set of tests/fixtures/tables/ behind the test's own folder.
    void useFixtureSet(const std::string& set) {
        engine::FileUtils::getInstance()->setSearchPaths(
            {m_folder, std::string(LANTERN_FIXTURES_DIR) + "/tables/" + set});
    }

    // Writes a script under the test's folder, which comes first in the search paths.
    void writeScript(const std::string& name, const std::string& text) {
        engine::FileUtils::getInstance()->createDirectory(m_folder +
                                                          name.substr(0, name.find_last_of('/') + 1));
        std::ofstream(m_folder + name, std::ios::binary) << text;
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::recordedMessageBoxes())
            texts.push_back(box.message);
        return texts;
    }

    const std::string& folder() const { return m_folder; }

    std::vector<std::string> m_log;

private:
    static void resetSingletons() {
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
