// Sprites: frame bookkeeping, cropping and the one quad each draws.
#include "engine/Sprite.h"

#include "FrameRegion.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::~Sprite() {
    // Balances the retain in showFrame.
    if (m_frame) m_frame->release();
}

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite();
    if (sprite->initWithFile(filename)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* sprite = new Sprite();
    if (sprite->initWithFile(filename, rect)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

// A null texture cannot be asked for its size, so it goes on with an empty rectangle and
// initWithTexture logs it and refuses, which yields nullptr.
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return createWithTexture(nullptr, Rect::ZERO);
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// As in the other factories, a sprite that fails to initialise is deleted and nullptr returned,
// while a good one is autoreleased and must be retained to be kept.
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite();
    if (sprite->initWithTexture(texture, rect, rotated)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    if (sprite->initWithSpriteFrame(frame)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    if (sprite->initWithSpriteFrameName(frameName)) return static_cast<Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

// Called again by initWithSpriteFrame, so the anchor is centred however the sprite is made. Any
// anchor set earlier is replaced.
bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: cannot load image \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

// The rectangle selects a part of the image and also becomes the sprite's size.
bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: cannot load image \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    // Wraps the texture in a frame of its own, so sprites made from files, textures and sheets all
    // end up in showFrame. Passing a zero offset and the rectangle's own size marks the picture as
    // untrimmed, and the quad then starts at (0, 0).
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    init();
    showFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named \"%s\"", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// Changes the picture of a living sprite and leaves the anchor alone, unlike initWithSpriteFrame.
// A null frame is logged and the current picture stays.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: refused a null sprite frame");
        return;
    }
    showFrame(frame);
}

// An unknown name also keeps the current picture; the cache is only searched, so the sheet has to
// be loaded beforehand.
void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named \"%s\"", frameName.c_str());
        return;
    }
    showFrame(frame);
}

// Expects a frame that is not null; callers check first. Sets the frame, crop, quad and content
// size together, since draw relies on them agreeing.
void Sprite::showFrame(SpriteFrame* frame) {
    // Retain first: the new frame may be the one already shown, and releasing it could destroy it
    // before it is stored.
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;

    // The picture is what the sheet holds, the original is its size before trimming. With an
    // original of 100 by 80, a picture of 60 by 40 and an offset of (5, -10), the quad lies at (20
    // + 5, 20 - 10) = (25, 10).
    const Size& picture = frame->getRect().size;
    const Size& original = frame->getOriginalSize();
    // The crop is relative to the frame's picture, so it starts at zero and undoes any earlier
    // setTextureRect.
    m_rect = Rect(Vec2::ZERO, picture);
    // A trimmed picture's centre sits `offset` away from the original's centre.
    m_quad =
        Rect((original.width - picture.width) / 2 + frame->getOffset().x,
             (original.height - picture.height) / 2 + frame->getOffset().y, picture.width, picture.height);
    // The untrimmed size is used, so frames trimmed by different amounts keep one layout as they
    // are swapped.
    setContentSize(original);
}

// Crops within the current frame's picture, not within the whole texture. The quad moves to the
// origin and the content size shrinks to the crop, so a trimmed frame's offset no longer counts
// until showFrame sets it again. The rectangle is taken as given, without clamping.
void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_quad = Rect(Vec2::ZERO, rect.size);
    setContentSize(rect.size);
}

// Translates the crop from the frame's picture into the texture, allowing for a frame stored
// rotated. Without a frame the crop is returned unchanged.
Rect Sprite::getTextureRectInTexture() const {
    if (!m_frame) return m_rect;
    return frameRegionInTexture(m_frame->getRect(), m_frame->isRotated(), m_rect);
}

void Sprite::draw(Renderer* renderer, const Transform& transform, uint32_t) {
    // A sprite with an empty quad adds no command at all.
    if (m_quad.size.width <= 0 || m_quad.size.height <= 0) return;
    const Size& content = getContentSize();
    // Mirroring turns the picture inside the content box, so a trimmed picture moves too.
    Vec2 origin = m_quad.origin;
    // In content 100 wide, a quad covering x 25 to 85 moves to 100 - 85 = 15. An untrimmed quad
    // fills the content and stays in place.
    if (m_flippedX) origin.x = content.width - m_quad.getMaxX();
    if (m_flippedY) origin.y = content.height - m_quad.getMaxY();

    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    fillCommand(command, transform);
    // Set after fillCommand, so the quad's offset within the content box is added to the sprite's
    // transform.
    command.transform = transform * Transform(1, 0, 0, 1, origin.x, origin.y);
    command.size = m_quad.size;
    command.blend = m_blend;
    command.flippedX = m_flippedX;
    command.flippedY = m_flippedY;
    // Without a texture the quad is still sent, only with no picture assigned.
    if (Texture2D* texture = getTexture()) {
        command.texture = texture->getPath();
        command.textureRect = getTextureRectInTexture();
        command.textureRotated = m_frame->isRotated();
    }
    renderer->addCommand(std::move(command));
}

}  // namespace engine
