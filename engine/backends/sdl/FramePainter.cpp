// The command stream turned into SDL draw calls.
#include "engine/sdl/FramePainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/CodePoints.h"
#include "engine/FontFace.h"
#include "engine/FontLibrary.h"
#include "engine/GLView.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/sdl/TextureStore.h"

namespace engine::sdl {
namespace {

constexpr int kPlaceholderLabelPixels = 12;
constexpr float kPlaceholderFramePixels = 2;
constexpr SDL_Color kPlaceholderFill{70, 70, 90, 200};
constexpr SDL_Color kPlaceholderFrame{255, 0, 255, 255};
// Below this many points of extra space per glyph a run is drawn whole, with the face's own
// kerning and shaping.
constexpr float kNaturalSpacingTolerance = 0.05f;

// The destination factor is tested first, so a ONE destination means additive blending whatever
// the source factor is. A pair that matches no test falls through to ordinary alpha blending.
SDL_BlendMode blendModeOf(const BlendFunc& blend) {
    if (blend.dst == BlendFunc::ONE) return SDL_BLENDMODE_ADD;
    if (blend.src == BlendFunc::ONE && blend.dst == BlendFunc::ZERO) return SDL_BLENDMODE_NONE;
    if (blend.src == BlendFunc::DST_COLOR && blend.dst == BlendFunc::ZERO) return SDL_BLENDMODE_MOD;
    // Both alpha blends: SDL textures are not premultiplied, so either means "over".
    return SDL_BLENDMODE_BLEND;
}

// Opacity travels as the alpha of the vertex colour. Red, green and blue stay unscaled because
// SDL's alpha and additive modes multiply by alpha themselves.
SDL_Color tint(const RenderCommand& command) {
    return {command.color.r, command.color.g, command.color.b, command.opacity};
}

// The corners of a parallelogram moved `amount` pixels inwards along both of its edges.
void insetCorners(const SDL_FPoint corners[4], float amount, SDL_FPoint out[4]) {
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& c = corners[i];
        SDL_FPoint shift{0, 0};
        // The neighbours of corner i are the next and the previous one, (i + 3) % 4 being i - 1
        // wrapped round. With an amount of 1, corner (0, 0) between (10, 0) and (0, 10) shifts by
        // (1, 0) and (0, 1) and ends at (1, 1).
        for (const SDL_FPoint& other : {corners[(i + 1) % 4], corners[(i + 3) % 4]}) {
            const float dx = other.x - c.x;
            const float dy = other.y - c.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // An edge too short to lose the amount at both ends adds no shift, which also keeps a
            // zero length out of the divisions below.
            if (length <= 2 * amount) continue;
            shift.x += dx / length * amount;
            shift.y += dy / length * amount;
        }
        out[i] = {c.x + shift.x, c.y + shift.y};
    }
}

// Where each glyph of a text run starts, in points from the run's left edge, when the layout
// spaced the glyphs apart from their natural advances (a label's extra letter spacing): the
// run's laid-out width less its natural width, shared out after every glyph, as the layout adds
// it. Empty when the run is drawn as it is (natural spacing, or a face the library cannot open).
std::vector<float> glyphPens(const RenderCommand& command) {
    const FontFace* face = FontLibrary::getInstance()->faceForFile(command.fontName);
    const std::u32string glyphs = decodeUtf8(command.text);
    if (!face || glyphs.size() < 2) return {};
    std::vector<float> natural(glyphs.size());
    float naturalWidth = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        natural[i] = face->advance(glyphs[i], command.fontSize);
        if (i + 1 < glyphs.size()) natural[i] += face->kerning(glyphs[i], glyphs[i + 1], command.fontSize);
        naturalWidth += natural[i];
    }
    const float extra = (command.size.width - naturalWidth) / static_cast<float>(glyphs.size());
    if (std::fabs(extra) < kNaturalSpacingTolerance) return {};
    std::vector<float> pens(glyphs.size());
    float pen = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        pens[i] = pen;
        pen += natural[i] + extra;
    }
    return pens;
}

// "ui/ok.png" gives "ok.png"; a path without a slash comes back whole.
std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, TextureStore& textures, TextRenderer& text)
    : m_renderer(renderer), m_textures(textures), m_text(text) {}

// Commands are drawn strictly in list order, so later ones cover earlier ones, and a scissor push
// affects what follows it until its pop. The view is borrowed for this call only: toPixel and the
// text and primitive drawing dereference m_view, so they must not run outside paint.
void FramePainter::paint(const std::vector<const RenderCommand*>& commands, const GLView& view) {
    m_view = &view;
    m_clips.clear();
    // The list describes one frame, so the names from the previous paint are dropped before any
    // command can add new ones.
    m_placeholders.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    for (const RenderCommand* command : commands) {
        switch (command->type) {
            case RenderCommand::Type::SpriteQuad:
                drawSprite(*command);
                break;
            case RenderCommand::Type::ColorQuad:
                drawColorQuad(*command);
                break;
            case RenderCommand::Type::Text:
                drawText(*command);
                break;
            case RenderCommand::Type::Custom:
                drawPrimitives(*command);
                break;
            case RenderCommand::Type::ScissorPush:
                pushClip(*command);
                break;
            case RenderCommand::Type::ScissorPop:
                popClip();
                break;
        }
    }
    // Pushes that were never popped are forgotten here, and the renderer is left unclipped for
    // whatever uses it next.
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_text.endFrame();
    m_view = nullptr;
}

// --- geometry ----------------------------------------------------------------------------------

SDL_FPoint FramePainter::toPixel(const Vec2& world) const {
    const Vec2 pixel = m_view->worldToFrame(world);
    return {pixel.x, pixel.y};
}

void FramePainter::pixelCorners(const RenderCommand& command, SDL_FPoint out[4]) const {
    Vec2 world[4];
    command.corners(world);
    for (int i = 0; i < 4; ++i) out[i] = toPixel(world[i]);
}

// The corners must follow the outline of the quad, because the two triangles 0-1-2 and 0-2-3 share
// the diagonal from 0 to 2. Without a texture SDL blends by the renderer's draw blend mode, with
// one by the texture's own mode, so the caller sets the matching one first.
void FramePainter::fillQuad(const SDL_FPoint corners[4], SDL_Color color, SDL_Texture* texture,
                            const SDL_FPoint uv[4]) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = corners[i];
        vertices[i].color = color;
        vertices[i].tex_coord = uv ? uv[i] : SDL_FPoint{0, 0};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices, 4, kIndices, 6);
}

void FramePainter::drawThickLine(SDL_FPoint from, SDL_FPoint to, float width, SDL_Color color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A zero length has no direction to build a normal from, so it takes the plain SDL line as
    // thin lines do, and the division below stays defined.
    if (width <= 1.0f || length == 0) {
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderDrawLineF(m_renderer, from.x, from.y, to.x, to.y);
        return;
    }
    // (nx, ny) is the line's normal, half the width long. From (0, 0) to (10, 0) with width 4 it
    // is (0, 2), so the quad spans y from -2 to 2 around the line.
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    const SDL_FPoint corners[4] = {{from.x + nx, from.y + ny},
                                   {to.x + nx, to.y + ny},
                                   {to.x - nx, to.y - ny},
                                   {from.x - nx, from.y - ny}};
    fillQuad(corners, color, nullptr, nullptr);
}

// --- commands ----------------------------------------------------------------------------------

SDL_FPoint FramePainter::textureCoordinate(const RenderCommand& command, const Rect& region, int textureWidth,
                                           int textureHeight, const Vec2& local) const {
    // Texture rectangles run y down from the image's top-left; the quad's space runs y up. A
    // local point is first a point (u, v) of the picture, mirrored as asked.
    const float w = region.size.width;
    const float h = region.size.height;
    // A quad without extent in one direction takes fraction 0 there instead of dividing by zero.
    const float fx = command.size.width > 0 ? local.x / command.size.width : 0;
    const float fy = command.size.height > 0 ? local.y / command.size.height : 0;
    // Take a 100 by 50 quad, a 40 by 20 region at (10, 30) and a 200 by 100 texture. Unflipped,
    // local (25, 50) has fractions 0.25 and 1, so (u, v) is (10, 0) and the result is (20 / 200,
    // 30 / 100) = (0.1, 0.3).
    float u = (command.flippedX ? 1 - fx : fx) * w;
    float v = (command.flippedY ? fy : 1 - fy) * h;
    // A frame stored rotated has its pixels turned a quarter clockwise: its picture point
    // (u, v) sits at (h - v, u) of the stored rectangle.
    if (command.textureRotated) {
        // The region's size is that of the upright picture, so the stored rectangle is h wide and
        // w tall. In the example above (10, 0) becomes (20, 10), giving (30 / 200, 40 / 100) =
        // (0.15, 0.4). The old v must be read before it is overwritten.
        const float stored = h - v;
        v = u;
        u = stored;
    }
    return {(region.origin.x + u) / float(textureWidth), (region.origin.y + v) / float(textureHeight)};
}

void FramePainter::drawSprite(const RenderCommand& command) {
    // A sprite without a texture is a flat quad of its colour.
    if (command.texture.empty() && !command.placeholder) {
        drawColorQuad(command);
        return;
    }
    SDL_Texture* texture = command.placeholder ? nullptr : m_textures.texture(command.texture);
    if (!texture) {
        drawPlaceholder(command);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (width <= 0 || height <= 0) return;
    const Rect region = command.textureRect.size.width > 0 && command.textureRect.size.height > 0
                            ? command.textureRect
                            : Rect(0, 0, float(width), float(height));
    SDL_SetTextureBlendMode(texture, blendModeOf(command.blend));
    if (command.clipPolygon.empty() && !command.textureRotated &&
        (region.getMaxX() > float(width) || region.getMaxY() > float(height))) {
        drawRepeatedSprite(command, texture, region, width, height);
        return;
    }

    // Only part of the quad (a radial timer): the polygon as a fan around its first point.
    const std::vector<Vec2>& shape = command.clipPolygon.empty() ? quadOutline(command) : command.clipPolygon;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.size());
    for (const Vec2& local : shape) {
        vertices.push_back({toPixel(command.transform.apply(local)), tint(command),
                            textureCoordinate(command, region, width, height, local)});
    }
    fillFan(vertices, texture);
}

void FramePainter::drawRepeatedSprite(const RenderCommand& command, SDL_Texture* texture, const Rect& region,
                                      int width, int height) {
    // The region in texture pixels (y down) cut at every edge of a repeat of the texture; each
    // piece is drawn with coordinates inside the one texture, in its place of the quad.
    const float textureWidth = float(width), textureHeight = float(height);
    const float toLocalX = command.size.width / region.size.width;
    const float toLocalY = command.size.height / region.size.height;
    for (float top = region.getMinY(); top < region.getMaxY();) {
        const float rowEnd =
            std::min(region.getMaxY(), (std::floor(top / textureHeight) + 1) * textureHeight);
        for (float left = region.getMinX(); left < region.getMaxX();) {
            const float columnEnd =
                std::min(region.getMaxX(), (std::floor(left / textureWidth) + 1) * textureWidth);
            const float u0 = (left - std::floor(left / textureWidth) * textureWidth) / textureWidth;
            const float v0 = (top - std::floor(top / textureHeight) * textureHeight) / textureHeight;
            const float u1 = u0 + (columnEnd - left) / textureWidth;
            const float v1 = v0 + (rowEnd - top) / textureHeight;
            const float x0 = (left - region.getMinX()) * toLocalX,
                        x1 = (columnEnd - region.getMinX()) * toLocalX;
            const float y0 = command.size.height - (top - region.getMinY()) * toLocalY;
            const float y1 = command.size.height - (rowEnd - region.getMinY()) * toLocalY;
            const SDL_Color colour = tint(command);
            const std::vector<SDL_Vertex> piece = {
                {toPixel(command.transform.apply(Vec2(x0, y1))), colour, {u0, v1}},
                {toPixel(command.transform.apply(Vec2(x1, y1))), colour, {u1, v1}},
                {toPixel(command.transform.apply(Vec2(x1, y0))), colour, {u1, v0}},
                {toPixel(command.transform.apply(Vec2(x0, y0))), colour, {u0, v0}}};
            fillFan(piece, texture);
            left = columnEnd;
        }
        top = rowEnd;
    }
}

// The outline is rebuilt in a member to reuse its storage. The returned reference therefore shows
// the latest command's quad, and the next call overwrites it.
const std::vector<Vec2>& FramePainter::quadOutline(const RenderCommand& command) {
    const float w = command.size.width;
    const float h = command.size.height;
    m_outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    return m_outline;
}

// Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). The shape is filled correctly
// only if all of it can be seen in straight lines from its first point, as with a convex polygon.
void FramePainter::fillFan(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture) {
    if (vertices.size() < 3) return;
    m_indices.clear();
    for (int i = 1; i + 1 < int(vertices.size()); ++i) {
        m_indices.push_back(0);
        m_indices.push_back(i);
        m_indices.push_back(i + 1);
    }
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), int(vertices.size()), m_indices.data(),
                       int(m_indices.size()));
}

void FramePainter::drawColorQuad(const RenderCommand& command) {
    SDL_FPoint corners[4];
    pixelCorners(command, corners);
    SDL_SetRenderDrawBlendMode(m_renderer, blendModeOf(command.blend));
    fillQuad(corners, tint(command), nullptr, nullptr);
}

void FramePainter::drawText(const RenderCommand& command) {
    const std::vector<float> pens = glyphPens(command);
    if (pens.empty()) {
        drawTextPiece(command, command.text, 0);
        return;
    }
    const std::u32string glyphs = decodeUtf8(command.text);
    for (size_t i = 0; i < glyphs.size(); ++i) drawTextPiece(command, encodeUtf8(glyphs, i, i + 1), pens[i]);
}

void FramePainter::drawTextPiece(const RenderCommand& command, const std::string& text, float x) {
    const float scale = m_view->getScaleY();
    const int pixelSize = static_cast<int>(std::lround(command.fontSize * scale));
    const TextRenderer::RenderedText* picture = m_text.render(text, command.fontName, pixelSize);
    if (!picture) return;

    // A run of a label: its box starts at the run's left edge and spans one line, and the
    // rendered text has its baseline one ascender below its top, as the box's line does.
    const float top = command.size.height;
    if (command.outlineSize > 0) {
        const int outlinePixels = std::max(1, static_cast<int>(std::lround(command.outlineSize * scale)));
        if (const TextRenderer::RenderedText* outline =
                m_text.render(text, command.fontName, pixelSize, outlinePixels)) {
            const float spill = static_cast<float>(outlinePixels) / scale;
            const SDL_Color colour{command.outlineColor.r, command.outlineColor.g, command.outlineColor.b,
                                   command.outlineColor.a};
            drawTextPicture(command, *outline, Vec2(x - spill, top + spill), colour);
        }
    }
    drawTextPicture(command, *picture, Vec2(x, top), tint(command));
}

void FramePainter::drawTextPicture(const RenderCommand& command, const TextRenderer::RenderedText& picture,
                                   const Vec2& topLeft, SDL_Color colour) {
    const float scale = m_view->getScaleY();
    // Dividing by the scale turns the picture's pixels back into the command's local units, as the
    // transform and toPixel are applied afterwards. A picture 36 pixels high at scale 1.5 is 24
    // units high.
    const float width = static_cast<float>(picture.width) / scale;
    const float height = static_cast<float>(picture.height) / scale;
    const Vec2 local[4] = {{topLeft.x, topLeft.y - height},
                           {topLeft.x + width, topLeft.y - height},
                           {topLeft.x + width, topLeft.y},
                           topLeft};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = toPixel(command.transform.apply(local[i]));
    // The corners start at the bottom left while texture v runs down from the top, so the first
    // corner takes v = 1.
    static const SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_SetTextureBlendMode(picture.texture, blendModeOf(command.blend));
    fillQuad(corners, colour, picture.texture, kUv);
}

void FramePainter::drawPrimitives(const RenderCommand& command) {
    const float scale = m_view->getScaleY();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawPrimitive& primitive : command.primitives) {
        // The primitive's alpha is scaled by the command's opacity: 200 at opacity 128 gives 200 *
        // 128 / 255, cut to 100.
        const SDL_Color color{primitive.color.r, primitive.color.g, primitive.color.b,
                              static_cast<Uint8>(primitive.color.a * command.opacity / 255)};
        const float width = std::max(1.0f, primitive.width * scale);
        const SDL_FPoint from = toPixel(command.transform.apply(primitive.from));
        if (primitive.kind == DrawPrimitive::Kind::Line) {
            drawThickLine(from, toPixel(command.transform.apply(primitive.to)), width, color);
            continue;
        }
        // Anything but a line becomes a square centred on its mapped point. It is built in pixels,
        // so the command's transform moves it but does not turn or scale it.
        const float half = width / 2;
        const SDL_FPoint corners[4] = {{from.x - half, from.y + half},
                                       {from.x + half, from.y + half},
                                       {from.x + half, from.y - half},
                                       {from.x - half, from.y - half}};
        fillQuad(corners, color, nullptr, nullptr);
    }
}

void FramePainter::drawPlaceholder(const RenderCommand& command) {
    // One entry is added per drawing, so a name used by several sprites is listed several times.
    m_placeholders.push_back(command.texture);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_Color fill = kPlaceholderFill;
    fill.a = static_cast<Uint8>(fill.a * command.opacity / 255);
    if (!command.clipPolygon.empty()) {
        // A partly shown placeholder shows just its part, so a timer without art still runs.
        std::vector<SDL_Vertex> vertices;
        for (const Vec2& local : command.clipPolygon) {
            vertices.push_back({toPixel(command.transform.apply(local)), fill, {0, 0}});
        }
        fillFan(vertices, nullptr);
        return;
    }
    SDL_FPoint corners[4];
    pixelCorners(command, corners);
    fillQuad(corners, fill, nullptr, nullptr);
    // The frame lies inside the node's rectangle, so neighbouring placeholders do not overlap.
    SDL_Color frame = kPlaceholderFrame;
    frame.a = command.opacity;
    SDL_FPoint inner[4];
    // The inset is half the line's thickness, which puts the outer edge of the 2 pixel frame on
    // the rectangle's edge.
    insetCorners(corners, kPlaceholderFramePixels / 2, inner);
    for (int i = 0; i < 4; ++i) drawThickLine(inner[i], inner[(i + 1) % 4], kPlaceholderFramePixels, frame);

    // The name, upright and centred, so a screen without art still says what goes where.
    const TextRenderer::RenderedText* label =
        m_text.render(baseName(command.texture), "", kPlaceholderLabelPixels);
    if (!label) return;
    float cx = 0;
    float cy = 0;
    for (const SDL_FPoint& corner : corners) {
        // The mean of the four corners is the centre even when the node is rotated, while the
        // label's target rectangle stays upright.
        cx += corner.x / 4;
        cy += corner.y / 4;
    }
    const SDL_FRect target{cx - label->width / 2.0f, cy - label->height / 2.0f, float(label->width),
                           float(label->height)};
    SDL_SetTextureBlendMode(label->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(label->texture, 255, 255, 255);
    // SDL_RenderCopyF takes no vertex colours, so opacity has to go through the texture's alpha
    // modulation. That setting stays on the texture, hence the return to 255 after the copy.
    SDL_SetTextureAlphaMod(label->texture, command.opacity);
    SDL_RenderCopyF(m_renderer, label->texture, nullptr, &target);
    SDL_SetTextureAlphaMod(label->texture, 255);
}

// --- clipping ----------------------------------------------------------------------------------

void FramePainter::pushClip(const RenderCommand& command) {
    const Rect& world = command.scissorRect;
    const SDL_FPoint a = toPixel(world.origin);
    const SDL_FPoint b = toPixel({world.getMaxX(), world.getMaxY()});
    // Taking minimum and maximum makes the result independent of which way y runs in the frame.
    // Rounding goes outwards so that partly covered pixels stay visible: 10.4 to 20.2 gives x = 10
    // and w = 21 - 10 = 11.
    SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))),
                  static_cast<int>(std::floor(std::min(a.y, b.y))), 0, 0};
    clip.w = std::max(0, static_cast<int>(std::ceil(std::max(a.x, b.x))) - clip.x);
    clip.h = std::max(0, static_cast<int>(std::ceil(std::max(a.y, b.y))) - clip.y);
    if (!m_clips.empty()) {
        SDL_Rect inner{0, 0, 0, 0};
        // A nested clip that misses its parent becomes an empty rectangle, which hides everything.
        // Passing null to SDL instead would switch clipping off.
        if (!SDL_IntersectRect(&clip, &m_clips.back(), &inner)) inner = {clip.x, clip.y, 0, 0};
        clip = inner;
    }
    // Each stored rectangle is already cut to the ones below it, so popClip only has to reapply
    // the new top.
    m_clips.push_back(clip);
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void FramePainter::popClip() {
    if (m_clips.empty()) return;  // an unmatched pop clips nothing more
    m_clips.pop_back();
    SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
}

}  // namespace engine::sdl
