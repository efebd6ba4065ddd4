// One picture inside a texture: the rectangle it occupies (in points), whether it is stored
// rotated, and where it sits in its untrimmed original. A trimmed frame's offset is the
// shift of the trimmed rectangle's centre from the original's centre, y up.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole of `rect`, unrotated and untrimmed.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // `rect` is the frame's rectangle in the texture; when `rotated`, the pixels are stored
    // turned 90 degrees clockwise, so they cover rect's height across and width down.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
