// One TrueType or OpenType face opened through FreeType, answering the metrics text layout
// needs at any size in points (one point is one pixel). The desktop renders with the same
// library and the same faces, so what tests measure is what the player sees.
#pragma once

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class FontFace {
public:
    // The first face in the file (a collection's too); null when FreeType cannot open it.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& fullPath);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& getPath() const { return m_path; }
    bool hasGlyph(char32_t codepoint) const;
    // Horizontal advance of the glyph at the size (0 when the face lacks it).
    float advance(char32_t codepoint, float size) const;
    // The adjustment between two glyphs, usually zero or negative.
    float kerning(char32_t left, char32_t right, float size) const;
    // Baseline to baseline, and baseline to the top of the line.
    float lineHeight(float size) const;
    float ascender(float size) const;

private:
    FontFace(FT_FaceRec_* face, const std::string& path) : m_face(face), m_path(path) {}
    void setSize(float size) const;

    FT_FaceRec_* m_face;
    std::string m_path;
    mutable float m_currentSize = -1;
};

}  // namespace engine
