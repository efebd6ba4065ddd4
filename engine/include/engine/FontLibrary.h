// Where labels get their faces: font files opened once and kept, and the fallback faces used
// when a font cannot be found or lacks a character.
//
// A font file that cannot be found or opened is logged once per name; its labels use the
// Latin fallback face, or the CJK one when their text holds CJK characters. A character the
// chosen face lacks is taken from the other fallback when that one has it. The fallback faces
// are settings with these defaults.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/FontFace.h"

namespace engine {

class FontLibrary {
public:
    static constexpr const char* DEFAULT_LATIN_FACE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* DEFAULT_CJK_FACE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontLibrary* getInstance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    void setFallbackFaces(const std::string& latinPath, const std::string& cjkPath);
    const std::string& getLatinFallbackPath() const { return m_latinPath; }
    const std::string& getCjkFallbackPath() const { return m_cjkPath; }

    // The face of a font file (resolved through the file utilities), or null when it cannot be
    // found or opened (logged the first time for that name).
    FontFace* faceForFile(const std::string& fontFile);
    // The fallback face for a text: CJK when the text holds CJK characters. Null when the
    // fallback faces themselves are missing (logged once).
    FontFace* fallbackFor(const std::u32string& text);
    // The fallback face that shows a character a label's own face lacks, or null.
    FontFace* fallbackForGlyph(char32_t codepoint);

    // Forgets which names were logged and which files would not open, so that a font put in
    // place since is found. Faces already open stay open: labels hold them.
    void clear();

private:
    FontLibrary();
    FontFace* openPath(const std::string& fullPath);
    FontFace* latinFallback();
    FontFace* cjkFallback();

    FT_LibraryRec_* m_library = nullptr;
    std::string m_latinPath = DEFAULT_LATIN_FACE;
    std::string m_cjkPath = DEFAULT_CJK_FACE;
    // Faces by full path; a null entry remembers a file that would not open.
    std::map<std::string, std::unique_ptr<FontFace>> m_faces;
    std::set<std::string> m_loggedNames;
};

}  // namespace engine
