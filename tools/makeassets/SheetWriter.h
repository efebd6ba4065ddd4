// A sprite sheet being made: named pictures packed in shelves into one picture, written with
// its plist (format 2: frame, offset, rotated, source colour rect, source size).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace art {

class SheetWriter {
public:
    void add(const std::string& frameName, Canvas picture) {
        m_frames.emplace_back(frameName, std::move(picture));
    }
    bool empty() const { return m_frames.empty(); }

    // Writes <root>/<plistPath> and its picture, named in the plist by its file name alone
    // (the engine looks for it beside the plist). False, with the reason, when a file cannot
    // be written.
    bool write(const std::string& root, const std::string& plistPath, std::string& error) const;

private:
    std::vector<std::pair<std::string, Canvas>> m_frames;
};

// Creates the folders of a file's path below `root`; returns the full path.
std::string prepareFile(const std::string& root, const std::string& path);
bool writeText(const std::string& fullPath, const std::string& text, std::string& error);

}  // namespace art
