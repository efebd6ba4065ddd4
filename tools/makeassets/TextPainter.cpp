// FreeType rendering of glyphs into canvases.
#include "TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/CodePoints.h"

namespace art {

// Renders characters of one FreeType face at a requested pixel size. open() must succeed before
// anything else is called; drawCentred() then measures the text, shrinks it and hands it to
// drawRun(), and both measuring and drawing go through glyph(). The face holds a single current
// size and glyph slot, which each call overwrites, so a painter must not be shared between
// threads. The face is released before the library that owns it, and the null checks cover an
// open() that failed or never ran.
TextPainter::~TextPainter() {
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
}

bool TextPainter::open(const std::string& fontPath, std::string& error) {
    // The library must exist before the face. If only the face fails, the library stays in its
    // member for the destructor to release.
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, fontPath.c_str(), 0, &m_face) != 0) {
        error = "cannot open the face " + fontPath;
        return false;
    }
    return true;
}

bool TextPainter::glyph(char32_t character, int pixels, Glyph& out) {
    // The size is set on each call because the last caller may have left another one. A width of 0
    // means the same as the height.
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixels));
    const FT_UInt index = FT_Get_Char_Index(m_face, character);
    // Index 0 is FreeType's answer for a character the face lacks. `out` is left untouched then,
    // so callers must test the result.
    if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = m_face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.bitmap = Canvas(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // Rows are `pitch` bytes apart, which can be more than the width. Each byte is a coverage from
    // 0 to 255.
    for (unsigned y = 0; y < bitmap.rows; ++y)
        for (unsigned x = 0; x < bitmap.width; ++x)
            out.bitmap.blend(int(x), int(y), Rgba{255, 255, 255, 255},
                             bitmap.buffer[y * bitmap.pitch + x] / 255.0f);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType counts in 64ths of a pixel, so 640 becomes 10.
    out.advance = static_cast<int>(slot->advance.x >> 6);
    return true;
}

int TextPainter::ascender(int pixels) {
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixels));
    return static_cast<int>(m_face->size->metrics.ascender >> 6);
}

int TextPainter::lineHeight(int pixels) {
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixels));
    return static_cast<int>(m_face->size->metrics.height >> 6);
}

int TextPainter::measure(const std::u32string& text, int pixels) {
    int width = 0;
    Glyph g;
    // Missing characters add no width, just as drawRun() skips them, so the measured and the drawn
    // line match.
    for (char32_t c : text)
        if (glyph(c, pixels, g)) width += g.advance;
    return width;
}

void TextPainter::drawRun(Canvas& canvas, const std::u32string& text, float x, float baseline, int pixels,
                          Rgba colour) {
    Glyph g;
    for (char32_t c : text) {
        if (!glyph(c, pixels, g)) continue;
        const int left = int(std::lround(x)) + g.left;
        // Canvas rows grow downwards while `top` counts upwards from the baseline, hence the
        // subtraction.
        const int top = int(std::lround(baseline)) - g.top;
        for (int y = 0; y < g.bitmap.height(); ++y)
            for (int column = 0; column < g.bitmap.width(); ++column)
                canvas.blend(left + column, top + y, colour, g.bitmap.at(column, y).a / 255.0f);
        x += g.advance;
    }
}

void TextPainter::drawCentred(Canvas& canvas, const std::string& utf8, float cx, float cy, int pixels,
                              float maxWidth, Rgba colour, int outline) {
    const std::u32string text = engine::decodeUtf8(utf8);
    while (pixels > 6 && measure(text, pixels) > maxWidth) --pixels;
    // Measured again at the final size. Shrinking stops at 6 pixels, so a very long text can still
    // be wider than maxWidth.
    const float width = float(measure(text, pixels));
    const float x = cx - width / 2;
    // Centre the capital height rather than the whole line, so words sit in the middle.
    const float baseline = cy + ascender(pixels) * 0.36f;
    const Rgba dark = colour.shaded(-0.75f);
    // The outline is the text itself drawn at each offset around the centre: 8 dark copies for an
    // outline of 1, none for 0. The coloured run must come last to cover them.
    for (int dy = -outline; dy <= outline; ++dy)
        for (int dx = -outline; dx <= outline; ++dx)
            if (dx != 0 || dy != 0) drawRun(canvas, text, x + dx, baseline + dy, pixels, dark);
    drawRun(canvas, text, x, baseline, pixels, colour);
}

}  // namespace art
