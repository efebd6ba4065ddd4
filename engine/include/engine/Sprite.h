// A picture node: the whole or a part of a texture, from an image file or a sprite frame.
//
// A sprite made from a frame takes the frame's untrimmed original size as its content size and
// draws the trimmed picture where it sat in the original. The texture rectangle is given in the
// frame's own picture (top-left origin, y down, upright even when the frame is stored rotated in
// its atlas); setting it crops the sprite to that part, which becomes the content size.
// A sprite made without a texture draws a flat quad of its colour.
//
// A file or frame that cannot be found makes `create...` return null after a logged error.
// Each frame draws one sprite-quad command at the sprite's place in visit order.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() = default;
    ~Sprite() override;

    static Sprite* create();
    static Sprite* create(const std::string& filename);
    // `rect` is in the texture's pixels.
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // --- what is shown -----------------------------------------------------------------------
    // Shows the whole frame; content size becomes its original size. Null is refused.
    void setSpriteFrame(SpriteFrame* frame);
    // A name missing from the frame cache is logged and the current frame kept.
    void setSpriteFrame(const std::string& frameName);
    // The frame shown; for a sprite made from a file or texture, a frame over its rectangle.
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == m_frame; }
    Texture2D* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }

    // The part of the frame's picture shown, in the picture's own coordinates.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    // The shown part in texture pixels (with the frame's rotation, see FrameRegion).
    Rect getTextureRectInTexture() const;
    bool isTextureRectRotated() const { return m_frame && m_frame->isRotated(); }

    // --- look --------------------------------------------------------------------------------
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // The rectangle in node space the picture covers (a trimmed frame covers less than the
    // content size), before flipping.
    const Rect& getQuadRect() const { return m_quad; }

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    void showFrame(SpriteFrame* frame);

    SpriteFrame* m_frame = nullptr;
    Rect m_rect;
    Rect m_quad;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
