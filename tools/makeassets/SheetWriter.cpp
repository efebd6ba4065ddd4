// Shelf packing and the plist text.
#include "SheetWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace art {

namespace {

// Turns named pictures into one sprite sheet: write() sorts them by height, gives each a place on
// a shelf, then pastes the pictures and builds the plist entries from the same places, so the two
// agree. prepareFile() and writeText() are also used by the other asset writers: the first must
// run before a file is opened, because the second creates no folders. This gap keeps neighbouring
// pictures, and the sheet's edge, apart.
constexpr int kPadding = 2;

// Each source character is replaced once and goes straight to `out`, so the ampersand of an entity
// just written is not escaped again. Quotes pass unchanged, which is enough for text between tags
// but not for attribute values.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string prepareFile(const std::string& root, const std::string& path) {
    const std::filesystem::path full = std::filesystem::path(root) / path;
    std::filesystem::create_directories(full.parent_path());
    return full.string();
}

bool writeText(const std::string& fullPath, const std::string& text, std::string& error) {
    // Binary mode keeps bytes as given, which matters because sound data passes through here as
    // well as text.
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = "cannot write " + fullPath;
    return static_cast<bool>(out);
}

bool SheetWriter::write(const std::string& root, const std::string& plistPath, std::string& error) const {
    // Tallest first, in shelves as wide as the widest picture or 1024 points.
    std::vector<size_t> order(m_frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so pictures of equal height keep the order in which they were added and the layout
    // is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return m_frames[a].second.height() > m_frames[b].second.height();
    });
    int sheetWidth = 1024;
    // Room for the widest picture and a gap on both sides, so the first picture of a shelf fits at
    // any width.
    for (const auto& frame : m_frames) sheetWidth = std::max(sheetWidth, frame.second.width() + 2 * kPadding);
    struct Place {
        int x, y;
    };
    // Indexed like m_frames, not like `order`, so the plist can list frames in the order they were
    // added.
    std::vector<Place> places(m_frames.size());
    int x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order) {
        const Canvas& picture = m_frames[i].second;
        // With pictures 600 and 500 wide and 100 high, the first lies at x 2 and leaves x at 604;
        // 604 + 500 + 2 exceeds 1024, so the second starts a shelf at x 2, y 2 + 100 + 2 = 104.
        if (x + picture.width() + kPadding > sheetWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        places[i] = {x, y};
        x += picture.width() + kPadding;
        shelf = std::max(shelf, picture.height());
    }
    // y is still the top of the last shelf here, so that shelf's height is added.
    Canvas sheet(sheetWidth, std::max(1, y + shelf + kPadding));
    std::string frames;
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const Canvas& picture = m_frames[i].second;
        sheet.paste(picture, places[i].x, places[i].y);
        const std::string size =
            "{" + std::to_string(picture.width()) + "," + std::to_string(picture.height()) + "}";
        frames += "            <key>" + escapeXml(m_frames[i].first) + "</key>\n            <dict>\n";
        frames += "                <key>frame</key><string>{{" + std::to_string(places[i].x) + "," +
                  std::to_string(places[i].y) + "}," + size + "}</string>\n";
        frames += "                <key>offset</key><string>{0,0}</string>\n";
        frames += "                <key>rotated</key><false/>\n";
        frames += "                <key>sourceColorRect</key><string>{{0,0}," + size + "}</string>\n";
        frames += "                <key>sourceSize</key><string>" + size + "</string>\n            </dict>\n";
    }
    const std::string plistFull = prepareFile(root, plistPath);
    const std::string pictureName = std::filesystem::path(plistPath).stem().string() + ".png";
    const std::string picturePath = (std::filesystem::path(plistFull).parent_path() / pictureName).string();
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n    <dict>\n        <key>frames</key>\n        <dict>\n" +
        frames +
        "        </dict>\n        <key>metadata</key>\n        <dict>\n"
        "            <key>format</key><integer>2</integer>\n"
        "            <key>realTextureFileName</key><string>" +
        pictureName +
        "</string>\n"
        "            <key>size</key><string>{" +
        std::to_string(sheet.width()) + "," + std::to_string(sheet.height()) +
        "}</string>\n"
        "            <key>textureFileName</key><string>" +
        pictureName +
        "</string>\n"
        "        </dict>\n    </dict>\n</plist>\n";
    // The plist is written only once the picture is, so `error` keeps the first failure.
    return sheet.writePng(picturePath, error) && writeText(plistFull, text, error);
}

}  // namespace art
