// A bitmap font read from the text form of the .fnt format: the "info", "common", "page",
// "char" and "kerning" lines (other lines are ignored). Page files are relative to the .fnt
// file's folder.
//
// A file that is missing or malformed (no "common" line or line height, a page or character
// line without its id, a value that is not a number, a character on a page that is not
// declared) gives no configuration and a logged error. Configurations are read once per file
// and shared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

namespace engine {

class BMFontConfiguration {
public:
    struct Glyph {
        Rect rect;  // in the page's pixels, top-left origin
        float xOffset = 0;
        float yOffset = 0;  // from the line's top down to the glyph's top
        float xAdvance = 0;
        int page = 0;
    };

    // Null (logged) when the file cannot be read or is malformed.
    static std::shared_ptr<const BMFontConfiguration> create(const std::string& fntFile);
    // Parses a file's text; `folder` is where its pages are (ending in '/', or empty).
    static std::shared_ptr<const BMFontConfiguration> parse(const std::string& text,
                                                            const std::string& folder, std::string* error);
    static void clearCache();

    const std::string& getFaceName() const { return m_faceName; }
    float getFontSize() const { return m_fontSize; }
    float getLineHeight() const { return m_lineHeight; }
    float getBase() const { return m_base; }
    // Page files by id, as paths the file utilities resolve.
    const std::map<int, std::string>& getPages() const { return m_pages; }

    // Null when the font has no such character.
    const Glyph* glyph(char32_t codepoint) const;
    float kerning(char32_t left, char32_t right) const;
    size_t getGlyphCount() const { return m_glyphs.size(); }

private:
    std::string m_faceName;
    float m_fontSize = 0;
    float m_lineHeight = 0;
    float m_base = 0;
    std::map<int, std::string> m_pages;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace engine
