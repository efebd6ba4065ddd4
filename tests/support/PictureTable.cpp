#include "PictureTable.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/PlistValue.h"

namespace screen_check {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string originKey(float x, float y) {
    return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
}

// "{{x,y},{w,h}}" -> the origin's key.
std::string frameOriginKey(const std::string& rect) {
    float x = 0, y = 0;
    if (std::sscanf(rect.c_str(), "{{%f,%f}", &x, &y) != 2) return "";
    return originKey(x, y);
}

// A JPEG has no alpha: all of it hides what lies beneath.
bool isJpeg(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

const PictureTable& PictureTable::madeArt() {
    static const PictureTable table(LANTERN_BUILT_ASSETS_DIR,
                                    readFile(std::string(LANTERN_BUILT_ASSETS_DIR) + "opaque.txt"));
    return table;
}

PictureTable::PictureTable(const std::string& root, const std::string& tableText, std::string* error)
    : m_root(std::filesystem::path(root).lexically_normal().generic_string()) {
    if (!m_root.empty() && m_root.back() != '/') m_root += '/';
    std::istringstream in(tableText);
    std::string line;
    Picture* picture = nullptr;
    int row = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        m_pictures.clear();
    };
    while (std::getline(in, line)) {
        // A grid row has no space in it, so "# " opens a comment even where a row of opaque
        // cells would start with '#'.
        if (line.empty() || line.rfind("# ", 0) == 0) continue;
        if (line.rfind("picture ", 0) == 0) {
            std::istringstream fields(line.substr(8));
            std::string path;
            Picture next;
            if (!(fields >> path >> next.width >> next.height >> next.cell) || next.cell <= 0) {
                fail("bad picture line: " + line);
                return;
            }
            next.columns = (next.width + next.cell - 1) / next.cell;
            const int rows = (next.height + next.cell - 1) / next.cell;
            next.opaque.assign(static_cast<size_t>(next.columns) * rows, false);
            picture = &(m_pictures[path] = std::move(next));
            row = 0;
            continue;
        }
        if (!picture || static_cast<int>(line.size()) != picture->columns ||
            row >= static_cast<int>(picture->opaque.size() / picture->columns)) {
            fail("bad grid row: " + line.substr(0, 40));
            return;
        }
        for (int column = 0; column < picture->columns; ++column)
            picture->opaque[static_cast<size_t>(row) * picture->columns + column] = line[column] == '#';
        ++row;
    }
    if (m_pictures.empty() && error && error->empty()) *error = "no picture in the table";
}

std::string PictureTable::relative(const std::string& texturePath) const {
    std::string path = std::filesystem::path(texturePath).lexically_normal().generic_string();
    if (path.rfind(m_root, 0) == 0) return path.substr(m_root.size());
    return path;
}

bool PictureTable::knows(const std::string& texturePath) const {
    return isJpeg(texturePath) || find(texturePath) != nullptr;
}

const PictureTable::Picture* PictureTable::find(const std::string& texturePath) const {
    const auto it = m_pictures.find(relative(texturePath));
    return it == m_pictures.end() ? nullptr : &it->second;
}

bool PictureTable::isOpaqueAt(const std::string& texturePath, float x, float y) const {
    if (isJpeg(texturePath)) return true;
    const Picture* picture = find(texturePath);
    if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return false;
    const int column = static_cast<int>(x) / picture->cell, row = static_cast<int>(y) / picture->cell;
    return picture->opaque[static_cast<size_t>(row) * picture->columns + column];
}

std::string PictureTable::frameNameAt(const std::string& texturePath, const engine::Vec2& origin) const {
    const std::string picture = relative(texturePath);
    auto sheet = m_frameNames.find(picture);
    if (sheet == m_frameNames.end()) {
        std::map<std::string, std::string> names;
        const std::filesystem::path plist =
            std::filesystem::path(m_root + picture).replace_extension(".plist");
        const std::string bytes = readFile(plist.string());
        engine::PlistValue root;
        std::string error;
        if (!bytes.empty() && engine::PlistValue::parse(bytes.data(), bytes.size(), root, error))
            if (const engine::PlistValue* frames = root.find("frames"))
                for (const auto& [name, frame] : frames->getEntries())
                    if (const engine::PlistValue* rect = frame.find("frame"))
                        names.emplace(frameOriginKey(rect->getString()), name);
        sheet = m_frameNames.emplace(picture, std::move(names)).first;
    }
    const auto name = sheet->second.find(originKey(origin.x, origin.y));
    return name == sheet->second.end() ? "" : name->second;
}

}  // namespace screen_check
