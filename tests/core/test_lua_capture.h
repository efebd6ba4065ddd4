// Test scaffolding for the script layer: catches the engine log and the message boxes, and
// gives a fresh interpreter state that is closed at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "MessageBoxCapture.h"
#include "core/ELuna.h"
#include "engine/MessageBox.h"
#include "engine/headless/MessageBoxRecorder.h"

class LuaTest : public ::testing::Test {
protected:
    void SetUp() override { L = ELuna::openLua(); }
    void TearDown() override { ELuna::closeLua(L); }

    // Runs a chunk given as text; true when it loaded and ran.
    bool run(const std::string& chunk, const char* name = "fixture") {
        return ELuna::doData(L, chunk.data(), chunk.size(), name);
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::headless::recordedMessageBoxes()) {
            EXPECT_EQ(box.caption, "ELuna error");
            texts.push_back(box.message);
        }
        return texts;
    }

    bool logged(const std::string& prefix) const { return m_log.hasLineStartingWith(prefix); }

    lua_State* L = nullptr;
    test_support::LogCapture m_log;

private:
    test_support::MessageBoxCapture m_boxes;
};
