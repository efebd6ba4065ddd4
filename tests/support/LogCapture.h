// Catches every line of the engine's log while it lives, for tests that expect something to be
// reported (or nothing), and hands the log back to whoever had it before.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace test_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // Some line holds `text` anywhere.
    bool contains(const std::string& text) const;
    // Some line begins with `prefix`.
    bool hasLineStartingWith(const std::string& prefix) const;
    // Forgets the lines caught so far, for a test that checks several steps in turn.
    void clear() { m_lines.clear(); }

private:
    engine::LogSink m_previous;
    std::vector<std::string> m_lines;
};

}  // namespace test_support
