// Text for the desktop window, through SDL_ttf.
//
// A label names its font by file (resolved through the search paths) or by a face name the
// system does not have; anything that is not a loadable font file falls back to the font
// library's Latin face, and text with characters that face lacks (Chinese) to its CJK face: the
// faces the engine's text layout measures with, so the window shows what the metrics promise. Text is
// rendered white, to be tinted when drawn, and kept while frames keep drawing it.
#pragma once

#include <map>
#include <string>
#include <utility>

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
    const RenderedText* render(const std::string& text, const std::string& fontName, int pixelSize);
    // The font file a label's text is drawn with.
    static std::string faceFor(const std::string& fontName, const std::string& text);
    // Frees the texts that were not drawn since the previous call.
    void endFrame();

private:
    struct CachedText {
        RenderedText rendered;
        bool usedThisFrame = false;
    };

    TTF_Font* font(const std::string& file, int pixelSize);

    SDL_Renderer* m_renderer;
    bool m_ready = false;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;  // null: cannot be opened
    std::map<std::string, CachedText> m_texts;
};

}  // namespace engine::sdl
