// Test scaffolding for the script layer: catches the engine log and the message boxes, and
// gives a fresh interpreter state that is closed at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "core/ELuna.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

class LuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousSink = engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        m_previousPresenter = engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {});
        engine::clearRecordedMessageBoxes();
        L = ELuna::openLua();
    }

    void TearDown() override {
        ELuna::closeLua(L);
        engine::setLogSink(m_previousSink);
        engine::setMessageBoxPresenter(m_previousPresenter);
        engine::clearRecordedMessageBoxes();
    }

    // Runs a chunk given as text; true when it loaded and ran.
    bool run(const std::string& chunk, const char* name = "fixture") {
        return ELuna::doData(L, chunk.data(), chunk.size(), name);
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const engine::MessageBoxRecord& box : engine::recordedMessageBoxes()) {
            EXPECT_EQ(box.caption, "ELuna error");
            texts.push_back(box.message);
        }
        return texts;
    }

    bool logged(const std::string& prefix) const {
        for (const std::string& line : m_log) {
            if (line.compare(0, prefix.size(), prefix) == 0) return true;
        }
        return false;
    }

    lua_State* L = nullptr;
    std::vector<std::string> m_log;

private:
    engine::LogSink m_previousSink;
    engine::MessageBoxPresenter m_previousPresenter;
};
