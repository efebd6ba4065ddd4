// What the screen check knows of the made pictures: which parts of each are opaque (the table
// tools/makeassets writes beside the art, "opaque.txt") and the names of a sheet's frames (from
// the sheet's plist beside it). Both are read once, on first use, and looked up by the texture
// path a draw command names.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace screen_check {

class PictureTable {
public:
    // The table of the build's made art (LANTERN_BUILT_ASSETS_DIR).
    static const PictureTable& madeArt();

    // Reads a table in the format makeassets writes; pictures are named relative to `root`.
    // A missing or malformed table leaves the table empty (every picture then counts as
    // see-through) and says so in `error`.
    PictureTable(const std::string& root, const std::string& tableText, std::string* error = nullptr);

    // Whether the pixel (x, y) of the picture at `texturePath` (y down from the top) lies in an
    // opaque cell; false for a picture the table does not know. A JPEG is opaque throughout.
    bool isOpaqueAt(const std::string& texturePath, float x, float y) const;
    bool knows(const std::string& texturePath) const;

    // The frame of a sheet whose rectangle in the sheet's picture starts at `origin` (texture
    // pixels); empty when the picture is no sheet or has no such frame.
    std::string frameNameAt(const std::string& texturePath, const engine::Vec2& origin) const;

private:
    struct Picture {
        int width = 0, height = 0, cell = 1, columns = 0;
        std::vector<bool> opaque;  // row-major cells
    };
    const Picture* find(const std::string& texturePath) const;
    std::string relative(const std::string& texturePath) const;

    std::string m_root;
    std::map<std::string, Picture> m_pictures;
    // Frame names by sheet picture, each a map from the frame's origin "x,y"; filled lazily.
    mutable std::map<std::string, std::map<std::string, std::string>> m_frameNames;
};

}  // namespace screen_check
