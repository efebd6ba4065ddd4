// Text for the desktop window, through SDL_ttf.
//
// A label names its font by file (resolved through the search paths) or by a face name the
// system does not have; anything that is not a loadable font file falls back to the font
// library's Latin face, and text with characters that face lacks (Chinese) to its CJK face: the
// faces the engine's text layout measures with, so the window shows what the metrics promise. Text is
// rendered white, to be tinted when drawn, and kept while frames keep drawing it; an outline is
// rendered the same way, by the face opened with SDL_ttf's outline.
#pragma once

#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class TextRenderer {
public:
    struct RenderedText {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text at the given pixel size; null when there is nothing to draw or no face renders it.
    // With `outlinePixels` above 0, only the outline of that width around the glyphs of the
    // same face: a picture `outlinePixels` larger on every side, so that its glyphs lie exactly
    // under the plain text's when it is drawn that far up and to the left.
    const RenderedText* render(const std::string& text, const std::string& fontName, int pixelSize,
                               int outlinePixels = 0);
    // The font file a label's text is drawn with.
    static std::string faceFor(const std::string& fontName, const std::string& text);
    // Frees the texts that were not drawn since the previous call.
    void endFrame();

private:
    struct CachedText {
        RenderedText rendered;
        bool usedThisFrame = false;
    };

    TTF_Font* font(const std::string& file, int pixelSize, int outlinePixels = 0);
    // The first of the label's face and the fallbacks that has every glyph of `text`, else the
    // first that opens; empty when none does.
    std::string coveringFace(const std::string& text, const std::string& fontName, int pixelSize);

    SDL_Renderer* m_renderer;
    bool m_ready = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;  // null: cannot be opened
    std::map<std::string, CachedText> m_texts;
};

}  // namespace engine::sdl
