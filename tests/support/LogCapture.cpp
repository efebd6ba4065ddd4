/*
 * Swaps its own sink into the engine's log while it lives, and searches the collected lines by
 * substring or prefix.
 */
#include "LogCapture.h"

namespace test_support {

// The sink keeps `this`, so the object must outlive its installation.
LogCapture::LogCapture()
    : m_previous(engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); })) {}

LogCapture::~LogCapture() {
    engine::setLogSink(m_previous);
}

bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : m_lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::hasLineStartingWith(const std::string& prefix) const {
    for (const std::string& line : m_lines)
        if (line.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

}  // namespace test_support
