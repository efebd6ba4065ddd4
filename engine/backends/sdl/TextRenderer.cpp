// SDL_ttf faces and the textures of the texts drawn with them.
#include "engine/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/CodePoints.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Looks only at what follows the last dot and lowers ASCII letters by hand, so "Title.TTF" passes
// while "Arial" or "font.ttf.bak" does not.
bool hasFontExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// Stops at the first code point the face lacks. Line breaks and tabs are skipped because they are
// layout, not glyphs, and would otherwise rule out a usable face; empty text counts as covered.
bool faceCovers(TTF_Font* font, const std::string& text) {
    for (const char32_t cp : decodeUtf8(text)) {
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_ready = TTF_Init() == 0;
    if (!m_ready) log("desktop: text cannot be drawn (%s)", TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // The textures belong to m_renderer, so this object must be destroyed while that renderer
    // still exists.
    for (auto& entry : m_texts) SDL_DestroyTexture(entry.second.rendered.texture);
    for (auto& entry : m_fonts) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    // Comes last because faces have to be closed while SDL_ttf is still running.
    if (m_ready) TTF_Quit();
}

std::string TextRenderer::faceFor(const std::string& fontName, const std::string& text) {
    if (hasFontExtension(fontName)) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!path.empty()) return path;
    }
    const FontLibrary* library = FontLibrary::getInstance();
    // One code point from 0x2E80 up decides for the whole text, so "Lv 5 火" gets the CJK face for
    // its Latin letters too.
    for (const char32_t cp : decodeUtf8(text))
        if (cp >= 0x2E80) return library->getCjkFallbackPath();  // CJK and beyond
    return library->getLatinFallbackPath();
}

TTF_Font* TextRenderer::font(const std::string& file, int pixelSize, int outlinePixels) {
    // The outline is part of the key because TTF_SetFontOutline changes the opened face itself;
    // sharing one handle would outline the plain text as well.
    const auto key = std::make_tuple(file, pixelSize, outlinePixels);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (!opened) log("desktop: font \"%s\" cannot be opened (%s)", file.c_str(), TTF_GetError());
    if (opened && outlinePixels > 0) TTF_SetFontOutline(opened, outlinePixels);
    // A failed open is stored as null, so the same key is neither tried nor logged again.
    m_fonts.emplace(key, opened);
    return opened;
}

std::string TextRenderer::coveringFace(const std::string& text, const std::string& fontName, int pixelSize) {
    std::string chosen;
    const FontLibrary* library = FontLibrary::getInstance();
    for (const std::string& file :
         {faceFor(fontName, text), library->getLatinFallbackPath(), library->getCjkFallbackPath()}) {
        TTF_Font* candidate = font(file, pixelSize);
        if (!candidate) continue;
        // Remembers the first face that opens, so text no candidate covers fully is still drawn,
        // with some glyphs missing.
        if (chosen.empty()) chosen = file;
        if (faceCovers(candidate, text)) return file;
    }
    return chosen;
}

const TextRenderer::RenderedText* TextRenderer::render(const std::string& text, const std::string& fontName,
                                                       int pixelSize, int outlinePixels) {
    if (!m_ready || text.empty() || pixelSize <= 0) return nullptr;
    if (outlinePixels < 0) outlinePixels = 0;
    // The separators keep size 1 with outline 12 apart from size 11 with outline 2. The text goes
    // last because it may contain line breaks itself.
    const std::string key =
        fontName + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(outlinePixels) + '\n' + text;
    auto cached = m_texts.find(key);
    if (cached != m_texts.end()) {
        cached->second.usedThisFrame = true;
        return &cached->second.rendered;
    }

    // The label's own face when it loads and has every glyph, else the fallbacks in order; the
    // outline comes from the same face as the text it surrounds.
    const std::string file = coveringFace(text, fontName, pixelSize);
    if (file.empty()) return nullptr;
    TTF_Font* chosen = font(file, pixelSize, outlinePixels);
    if (!chosen) return nullptr;

    // A wrap length of 0 breaks lines only at the newlines in the text.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(chosen, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    RenderedText rendered{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    // Nothing is cached on failure, so the next call for this text renders it again.
    if (!texture) return nullptr;
    CachedText& entry = m_texts[key];
    entry.rendered = rendered;
    entry.usedThisFrame = true;
    // Map entries do not move when others are added, so the pointer holds until endFrame erases
    // this text.
    return &entry.rendered;
}

// Meant to run once after each frame's drawing. A text drawn in frame 1 but not in frame 2 has its
// flag cleared by the first call and its texture destroyed by the second, so pointers from render
// must not be kept across frames.
void TextRenderer::endFrame() {
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (it->second.usedThisFrame) {
            it->second.usedThisFrame = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.rendered.texture);
            it = m_texts.erase(it);
        }
    }
}

}  // namespace engine::sdl
