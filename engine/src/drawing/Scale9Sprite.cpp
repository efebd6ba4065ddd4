// Nine-slice sprites: where each slice comes from in the picture and where it goes in the box.
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "FrameRegion.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// One axis of the slicing: source spans in the picture and target spans in the box, for the
// low cap, the stretched middle and the high cap.
struct Spans {
    // Four edges bound three spans: span i runs from entry i to entry i + 1, in both arrays.
    float source[4];
    float target[4];
};

// Caps keep their size and the middle takes the rest: a picture of 60 with caps of 20 in a box of
// 100 gives source 0, 20, 40, 60 and target 0, 20, 80, 100.
Spans sliceAxis(float pictureLength, float capLow, float capHigh, float boxLength) {
    Spans spans{};
    const float caps = capLow + capHigh;
    // When the caps alone are longer than the box, both shrink by one ratio. Caps of 20 and 30 in
    // a box of 25 become 10 and 15, leaving an empty middle at 10. The source edges do not change,
    // so caps are squeezed, not cropped. The test for caps above 0 prevents a division by zero.
    const float scale = (caps > boxLength && caps > 0) ? boxLength / caps : 1.0f;
    spans.source[0] = 0;
    spans.source[1] = capLow;
    spans.source[2] = pictureLength - capHigh;
    spans.source[3] = pictureLength;
    spans.target[0] = 0;
    spans.target[1] = capLow * scale;
    spans.target[2] = boxLength - capHigh * scale;
    spans.target[3] = boxLength;
    return spans;
}

}  // namespace

Scale9Sprite::~Scale9Sprite() {
    // Balances the retain in initWithSpriteFrame.
    if (m_frame) m_frame->release();
}

// Gives nullptr if the image cannot be loaded. Otherwise the sprite is autoreleased, as with the
// other two factories, and has to be retained by whoever keeps it.
Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (sprite->initWithFile(filename, capInsets)) return static_cast<Scale9Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (sprite->initWithSpriteFrame(frame, capInsets))
        return static_cast<Scale9Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (sprite->initWithSpriteFrameName(frameName, capInsets))
        return static_cast<Scale9Sprite*>(sprite->autorelease());
    delete sprite;
    return nullptr;
}

bool Scale9Sprite::initWithFile(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Scale9Sprite: cannot load image \"%s\"", filename.c_str());
        return false;
    }
    // The whole image becomes a single unrotated frame, so files and sheet frames share one path
    // from here on.
    return initWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named \"%s\"", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame");
        return false;
    }
    // The frame may be owned by the cache or by nobody else, so the sprite takes its own reference
    // to keep it alive for draw.
    frame->retain();
    m_frame = frame;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCapInsets(capInsets);
    // Starts at the picture's natural size, where each slice is drawn unscaled. A later
    // setContentSize stretches the middle spans.
    setContentSize(frame->getRect().size);
    return true;
}

// The rectangle marks the middle slice in picture coordinates, with y running down; the caps are
// what remains around it. A rectangle at zero without a positive width or height asks for equal
// thirds: a 90 by 60 picture gets (30, 20, 30, 20).
void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size picture = getOriginalSize();
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0 && capInsets.origin == Vec2::ZERO) {
        m_capInsets = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
        return;
    }
    // Insets reaching outside the picture would slice from beyond its edges.
    const float x = std::clamp(capInsets.origin.x, 0.0f, picture.width);
    const float y = std::clamp(capInsets.origin.y, 0.0f, picture.height);
    // The size is limited to what is left beyond the origin, so the right and bottom caps in draw
    // cannot be negative. In a picture 100 wide, an origin of 80 with a width of 50 is cut to 20.
    m_capInsets = Rect(x, y, std::clamp(capInsets.size.width, 0.0f, picture.width - x),
                       std::clamp(capInsets.size.height, 0.0f, picture.height - y));
}

// Sends up to nine quads, one per slice, each with its own source region and place in the box.
// Slices are worked out anew on each draw, so changes of size or insets need no extra step.
void Scale9Sprite::draw(Renderer* renderer, const Transform& transform, uint32_t) {
    if (!m_frame) return;
    const Size picture = getOriginalSize();
    const Size& box = getContentSize();
    // Turns the middle rectangle into four cap lengths: in a picture 100 wide, a middle from 30 to
    // 70 leaves 30 on each side.
    const float left = m_capInsets.getMinX();
    const float right = picture.width - m_capInsets.getMaxX();
    const float top = m_capInsets.getMinY();
    const float bottom = picture.height - m_capInsets.getMaxY();
    const Spans across = sliceAxis(picture.width, left, right, box.width);
    // Down the picture runs top to bottom; up the box runs bottom to top.
    const Spans down = sliceAxis(picture.height, top, bottom, box.height);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(across.source[column], down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]);
            const float targetWidth = across.target[column + 1] - across.target[column];
            const float targetHeight = down.target[row + 1] - down.target[row];
            // Empty slices are normal: insets that touch an edge leave no cap there, and a box
            // smaller than its caps leaves no middle.
            if (source.size.width <= 0 || source.size.height <= 0 || targetWidth <= 0 || targetHeight <= 0)
                continue;
            const float x = across.target[column];
            // Row 0 is the top of the picture but the highest part of the box. In a box 100 high,
            // a top cap of 20 has target edges 0 and 20, so its quad starts at y = 100 - 20 = 80.
            const float y = box.height - down.target[row + 1];

            RenderCommand command;
            command.type = RenderCommand::Type::SpriteQuad;
            fillCommand(command, transform);
            // Replaces the transform after fillCommand, so the slice's offset applies within the
            // sprite's own space.
            command.transform = transform * Transform(1, 0, 0, 1, x, y);
            command.size = Size(targetWidth, targetHeight);
            command.blend = m_blend;
            command.texture = m_frame->getTexture()->getPath();
            // The slice is given relative to the upright picture; the frame's rectangle and
            // rotation are needed to find it in the texture.
            command.textureRect = frameRegionInTexture(m_frame->getRect(), m_frame->isRotated(), source);
            command.textureRotated = m_frame->isRotated();
            renderer->addCommand(std::move(command));
        }
    }
}

}  // namespace engine
