// Draws a frame's render commands into an SDL renderer, in the order given.
//
// World points map to window pixels through the view's design mapping. Every quad goes through
// SDL_RenderGeometry, so rotation, skew, flips, frames stored rotated in their atlas, tint and
// opacity all come from the vertices. A sprite whose texture is missing, or that is marked as a
// placeholder, is drawn as a framed rectangle of its size labelled with the texture's name. Text
// with an outline draws the outline, in its colour, under the text.
// A sprite quad with a polygon (a radial progress timer) draws just that part of itself. Clip
// pushes nest: each clips to its rectangle within the one in force.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {
class GLView;
}

namespace engine::sdl {

class TextureStore;

class FramePainter {
public:
    FramePainter(SDL_Renderer* renderer, TextureStore& textures, TextRenderer& text);

    // Clears the window and draws the commands.
    void paint(const std::vector<const RenderCommand*>& commands, const GLView& view);
    // The textures the last paint drew as placeholders, in drawing order (a name once per
    // placeholder): how a check tells that a screen still lacks art.
    const std::vector<std::string>& placeholdersDrawn() const { return m_placeholders; }

private:
    void drawSprite(const RenderCommand& command);
    void drawColorQuad(const RenderCommand& command);
    // A sprite whose part of the texture reaches past the texture's edges (a repeating
    // pattern): the texture repeated over the part, unmirrored.
    void drawRepeatedSprite(const RenderCommand& command, SDL_Texture* texture, const Rect& region, int width,
                            int height);
    // A label's run: its outline first, when it has one, then the text over it; glyph by glyph
    // at the layout's pen positions when the layout spaced them apart from their advances.
    void drawText(const RenderCommand& command);
    // One piece of a run's text with its left edge `x` points into the run's box.
    void drawTextPiece(const RenderCommand& command, const std::string& text, float x);
    // A rendered text picture at its pixel size, its top-left corner at `topLeft` of the
    // command's space, tinted with `colour`.
    void drawTextPicture(const RenderCommand& command, const TextRenderer::RenderedText& picture,
                         const Vec2& topLeft, SDL_Color colour);
    void drawPrimitives(const RenderCommand& command);
    void drawPlaceholder(const RenderCommand& command);
    void pushClip(const RenderCommand& command);
    void popClip();

    // The command's corners (bottom-left, bottom-right, top-right, top-left) in window pixels.
    void pixelCorners(const RenderCommand& command, SDL_FPoint out[4]) const;
    SDL_FPoint toPixel(const Vec2& world) const;
    void fillQuad(const SDL_FPoint corners[4], SDL_Color color, SDL_Texture* texture, const SDL_FPoint uv[4]);
    // Triangles (0, i, i + 1) of a convex polygon.
    void fillFan(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture);
    // Where a point of the quad's space (0, 0, size) samples the texture.
    SDL_FPoint textureCoordinate(const RenderCommand& command, const Rect& region, int textureWidth,
                                 int textureHeight, const Vec2& local) const;
    const std::vector<Vec2>& quadOutline(const RenderCommand& command);
    void drawThickLine(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color);

    SDL_Renderer* m_renderer;
    TextureStore& m_textures;
    TextRenderer& m_text;
    const GLView* m_view = nullptr;
    std::vector<SDL_Rect> m_clips;
    std::vector<std::string> m_placeholders;
    // Scratch space reused by every quad.
    std::vector<Vec2> m_outline;
    std::vector<int> m_indices;
};

}  // namespace engine::sdl
