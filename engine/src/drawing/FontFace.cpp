// FreeType faces: sizes set lazily, metrics read from 26.6 fixed point.
#include "engine/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

// Wraps one FreeType face and answers measuring questions about it in pixels. Each measurement
// first brings the face to the requested size and then converts FreeType's 26.6 result, where 64
// units make a pixel: 1600 becomes 25. The face holds one size at a time, so setSize must come
// before any metric is read.
float fromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::string& fullPath) {
    FT_Face face = nullptr;
    if (!library || fullPath.empty() || FT_New_Face(library, fullPath.c_str(), 0, &face) != 0) return nullptr;
    // Bitmap-only faces are refused, since setSize asks for arbitrary sizes.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return std::unique_ptr<FontFace>(new FontFace(face, fullPath));
}

FontFace::~FontFace() {
    FT_Done_Face(m_face);
}

void FontFace::setSize(float size) const {
    if (size == m_currentSize) return;
    // At 72 dpi a point equals a pixel, so size 24 is passed as 1536; width 0 means the same as
    // the height.
    FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(size * 64), 72, 72);
    m_currentSize = size;
}

bool FontFace::hasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(m_face, codepoint) != 0;
}

float FontFace::advance(char32_t codepoint, float size) const {
    if (size <= 0) return 0;
    const FT_UInt index = FT_Get_Char_Index(m_face, codepoint);
    // Index 0 is FreeType's missing glyph, which would otherwise be measured as a box.
    if (index == 0) return 0;
    setSize(size);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0) return 0;
    return fromFixed(m_face->glyph->advance.x);
}

float FontFace::kerning(char32_t left, char32_t right, float size) const {
    if (size <= 0 || !FT_HAS_KERNING(m_face)) return 0;
    setSize(size);
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, left), FT_Get_Char_Index(m_face, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return fromFixed(delta.x);
}

float FontFace::lineHeight(float size) const {
    if (size <= 0) return 0;
    setSize(size);
    return fromFixed(m_face->size->metrics.height);
}

float FontFace::ascender(float size) const {
    if (size <= 0) return 0;
    setSize(size);
    return fromFixed(m_face->size->metrics.ascender);
}

}  // namespace engine
