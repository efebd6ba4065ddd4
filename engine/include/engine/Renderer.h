// What a frame draws: the list of render commands the scene graph issues while it is visited.
//
// Commands are kept in visit order (children with negative local z, the node itself, then the
// other children, depth first). The headless backend keeps the list of the last frame so that
// tests can read what the player would see; the desktop backend draws `drawOrder()`, which is
// the visit order stably sorted by global z order. The renderer never draws by itself.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/Types.h"

namespace engine {

class CustomCommand;
class Node;

// A point or a line drawn by a custom command, in the issuing node's space.
struct DrawPrimitive {
    enum class Kind { Point, Line };
    Kind kind = Kind::Point;
    Vec2 from;  // the point, or the start of the line
    Vec2 to;    // the end of the line (unused for a point)
    Color4B color = Color4B::WHITE;
    float width = 1;  // line width or point size, in points
};

struct RenderCommand {
    enum class Type {
        SpriteQuad,   // a textured rectangle (sprites, frames, nine-slice parts)
        ColorQuad,    // a flat rectangle (colour layers)
        Text,         // a run of text (labels)
        Custom,       // primitives a node draws itself
        ScissorPush,  // clip what follows to `scissorRect` until the matching pop
        ScissorPop,   // restore the clip that was in force before the matching push
    };

    Type type = Type::Custom;
    // Who issued it. An identity for tests to compare against, valid for the frame only:
    // never dereference it once the frame is over.
    const Node* node = nullptr;
    float globalZOrder = 0;
    // Node space to world space (design points, y up).
    Transform transform;
    // The rectangle (0, 0, size) in node space that the quad or text box covers.
    Size size;
    // Displayed colour and opacity, cascades already applied.
    Color3B color = Color3B::WHITE;
    uint8_t opacity = 255;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;

    // SpriteQuad: the texture's path (for a placeholder, the file or frame name that could not be
    // had), the part of the texture shown (in texture pixels), whether that part is stored rotated
    // 90 degrees in its atlas, and whether the quad is mirrored.
    std::string texture;
    Rect textureRect;
    bool textureRotated = false;
    bool flippedX = false;
    bool flippedY = false;
    // SpriteQuad with a texture that could not be loaded: drawn as a labelled placeholder.
    bool placeholder = false;
    // SpriteQuad partly shown (a radial progress timer): only this polygon of the quad, in the
    // quad's space (0, 0, size), is drawn, as a fan around its first point. Empty: all of it.
    std::vector<Vec2> clipPolygon;

    // Text: the string, the font (file or face name) and its size in points; an outline of
    // `outlineSize` points drawn around the glyphs under them (0: none), in its colour with the
    // displayed opacity already applied.
    std::string text;
    std::string fontName;
    float fontSize = 0;
    float outlineSize = 0;
    Color4B outlineColor = Color4B::BLACK;

    // Custom: a name for tests to find it by, and what it draws.
    std::string name;
    std::vector<DrawPrimitive> primitives;

    // ScissorPush: the clip rectangle in world points.
    Rect scissorRect;

    // The quad's corners in world space: bottom-left, bottom-right, top-right, top-left.
    void corners(Vec2 out[4]) const;
    // The axis-aligned world bounds of (0, 0, size).
    Rect worldBounds() const { return transform.applyToRect({Vec2::ZERO, size}); }
};

class Renderer {
public:
    void addCommand(RenderCommand command) { m_commands.push_back(std::move(command)); }
    // Runs the command's function now, in visit order, recording what it draws through
    // DrawPrimitives into one custom command of its global z and transform.
    void addCommand(CustomCommand* command);

    // Shorthands for the clip commands; the rectangle is in world points.
    void pushScissor(const Rect& worldRect, float globalZOrder = 0);
    void popScissor(float globalZOrder = 0);

    // The commands of the frame being drawn, or of the last frame drawn, in visit order.
    const std::vector<RenderCommand>& getCommands() const { return m_commands; }
    // The same commands stably sorted by global z order: what a backend draws.
    std::vector<const RenderCommand*> drawOrder() const;
    size_t countOf(RenderCommand::Type type) const;

    // Called by the director before the scene is visited.
    void beginFrame() { m_commands.clear(); }
    void clear() { m_commands.clear(); }

private:
    std::vector<RenderCommand> m_commands;
};

}  // namespace engine
