// Glyphs of one installed face, rendered with FreeType: onto a canvas as a centred line of text
// (button words, digits on icons) or one by one for a bitmap font's page.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "Canvas.h"

namespace art {

class TextPainter {
public:
    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False, with the reason in `error`, when the face cannot be opened.
    bool open(const std::string& fontPath, std::string& error);

    struct Glyph {
        Canvas bitmap{0, 0};  // white, its coverage in alpha
        int left = 0;         // from the pen to the bitmap's left edge
        int top = 0;          // from the baseline up to the bitmap's top edge
        int advance = 0;
    };
    // False when the face has no glyph for the character.
    bool glyph(char32_t character, int pixels, Glyph& out);
    int ascender(int pixels);
    int lineHeight(int pixels);

    // One line centred on (cx, cy), made smaller until it fits `maxWidth`, with a dark outline
    // of `outline` pixels so it reads on any colour.
    void drawCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixels, float maxWidth,
                     Rgba colour, int outline = 0);

private:
    int measure(const std::u32string& text, int pixels);
    void drawRun(Canvas& canvas, const std::u32string& text, float x, float baseline, int pixels,
                 Rgba colour);

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

}  // namespace art
