// The FreeType library, the open faces and the fallback rules.
#include "engine/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <iterator>

#include "engine/CodePoints.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

// Opens font faces by full path, keeps them for reuse, and picks a Latin or CJK face when a
// requested font or glyph is unavailable. Lookups go through openPath, which remembers failures as
// null entries, while a set of logged names limits each complaint to one until clear. The returned
// pointers stay owned by the library.
FontLibrary* FontLibrary::getInstance() {
    static FontLibrary instance;
    return &instance;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        log("FontLibrary: FreeType failed to start; labels will be empty");
    }
}

FontLibrary::~FontLibrary() {
    // Faces must go first: closing one calls FT_Done_Face, which needs the FreeType library still
    // running.
    m_faces.clear();
    if (m_library) FT_Done_FreeType(m_library);
}

void FontLibrary::setFallbackFaces(const std::string& latinPath, const std::string& cjkPath) {
    m_latinPath = latinPath;
    m_cjkPath = cjkPath;
}

// Erases just the failed entries, so those paths are tried again. Open faces stay, because labels
// hold raw pointers to them.
void FontLibrary::clear() {
    for (auto it = m_faces.begin(); it != m_faces.end();) it = it->second ? std::next(it) : m_faces.erase(it);
    m_loggedNames.clear();
}

FontFace* FontLibrary::openPath(const std::string& fullPath) {
    auto found = m_faces.find(fullPath);
    if (found != m_faces.end()) return found->second.get();
    auto& slot = m_faces[fullPath];
    slot = FontFace::open(m_library, fullPath);
    return slot.get();
}

FontFace* FontLibrary::faceForFile(const std::string& fontFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    FontFace* face = fullPath.empty() ? nullptr : openPath(fullPath);
    if (!face && m_loggedNames.insert(fontFile).second)
        log("Label: cannot open font \"%s\"; using a fallback face", fontFile.c_str());
    return face;
}

FontFace* FontLibrary::latinFallback() {
    FontFace* face = openPath(m_latinPath);
    if (!face && m_loggedNames.insert(m_latinPath).second)
        log("Label: cannot open the fallback face \"%s\"", m_latinPath.c_str());
    return face;
}

FontFace* FontLibrary::cjkFallback() {
    FontFace* face = openPath(m_cjkPath);
    if (!face && m_loggedNames.insert(m_cjkPath).second)
        log("Label: cannot open the fallback face \"%s\"", m_cjkPath.c_str());
    return face;
}

// One CJK character is enough to prefer the CJK face for the whole text; if it cannot open, the
// Latin face is tried next.
FontFace* FontLibrary::fallbackFor(const std::u32string& text) {
    for (char32_t c : text)
        if (isCjk(c)) {
            if (FontFace* face = cjkFallback()) return face;
            break;
        }
    if (FontFace* face = latinFallback()) return face;
    return cjkFallback();
}

// Unlike fallbackFor, this requires the face to contain the character, and returns null when
// neither does.
FontFace* FontLibrary::fallbackForGlyph(char32_t codepoint) {
    FontFace* first = isCjk(codepoint) ? cjkFallback() : latinFallback();
    if (first && first->hasGlyph(codepoint)) return first;
    FontFace* second = isCjk(codepoint) ? latinFallback() : cjkFallback();
    if (second && second->hasGlyph(codepoint)) return second;
    return nullptr;
}

}  // namespace engine
