// Sprite frames: a retained texture and where the picture lies in it.
#include "engine/SpriteFrame.h"

namespace engine {

// For a picture that is neither rotated nor trimmed: zero offset, and an original size equal to
// the rectangle's.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() {
    // The check covers a frame whose init refused a null texture and so retained nothing.
    if (m_texture) m_texture->release();
}

// Meant to run once per frame, as it takes a reference that the destructor gives back once. A null
// texture fails before any field is set.
bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    texture->retain();
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

}  // namespace engine
