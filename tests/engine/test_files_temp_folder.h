// A fresh temporary folder for one test, removed with everything in it afterwards, and a
// guard that restores the file utilities' search paths. Tests that write set the writable
// path to their own folder, so none of them touches the real per-user folder. And a capture
// of the engine's log for tests that expect an error to be reported.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine_test {

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/lantern-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        m_path = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        if (!m_path.empty()) std::system(("rm -rf '" + m_path + "'").c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in '/'.
    const std::string& path() const { return m_path; }

    std::string write(const std::string& name, const std::string& contents) const {
        engine::FileUtils::getInstance()->createDirectory(m_path +
                                                          name.substr(0, name.find_last_of('/') + 1));
        std::ofstream out(m_path + name, std::ios::binary);
        out << contents;
        return m_path + name;
    }

private:
    std::string m_path;
};

class FilePathsGuard {
public:
    FilePathsGuard() : m_searchPaths(engine::FileUtils::getInstance()->getSearchPaths()) {}
    ~FilePathsGuard() { engine::FileUtils::getInstance()->setSearchPaths(m_searchPaths); }

private:
    std::vector<std::string> m_searchPaths;
};

class LogCapture {
public:
    LogCapture()
        : m_previous(engine::setLogSink([this](const std::string& line) { m_lines.push_back(line); })) {}
    ~LogCapture() { engine::setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& text) const {
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    engine::LogSink m_previous;
    std::vector<std::string> m_lines;
};

}  // namespace engine_test
