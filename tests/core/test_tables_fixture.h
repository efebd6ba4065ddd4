// Scaffolding for the design-table, language and sound tests: a fresh temporary folder that is
// both the writable path (so the key-value store starts empty) and the first search path (so a
// test can write its own scripts over a fixture set), silent recorded message boxes, a captured
// log, and a fresh world (FreshWorld.h) for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilePathsGuard.h"
#include "FreshWorld.h"
#include "LogCapture.h"
#include "MessageBoxCapture.h"
#include "TempFolder.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/UserDefault.h"
#include "engine/headless/MessageBoxRecorder.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.path().empty());
        test_support::freshWorld();
    }

    void TearDown() override { test_support::freshWorld(); }

    // Adds a fixture set of tests/fixtures/tables/ behind the test's own folder.
    void useFixtureSet(const std::string& set) {
        engine::FileUtils::getInstance()->setSearchPaths(
            {folder(), std::string(LANTERN_FIXTURES_DIR) + "/tables/" + set});
    }

    // Writes a script under the test's folder, which comes first in the search paths.
    void writeScript(const std::string& name, const std::string& text) { m_folder.write(name, text); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::headless::recordedMessageBoxes())
            texts.push_back(box.message);
        return texts;
    }

    const std::string& folder() const { return m_folder.path(); }

private:
    test_support::TempFolder m_folder{"lantern-tables"};
    test_support::FilePathsGuard m_paths{m_folder.path(), {m_folder.path()}};
    test_support::LogCapture m_log;
    test_support::MessageBoxCapture m_boxes;
};
