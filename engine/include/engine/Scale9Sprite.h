// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, so a small picture frames a box of any size.
//
// The cap insets are the centre rectangle in the picture's own coordinates (top-left origin,
// y down); the zero rectangle means the middle third each way. When the box is smaller than two
// caps, the caps shrink in proportion and the centre vanishes. The preferred size is the
// content size. Each frame draws one sprite-quad command per slice that has an area.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    Scale9Sprite() = default;
    ~Scale9Sprite() override;

    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);

    bool initWithFile(const std::string& filename, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // The picture's own size.
    Size getOriginalSize() const { return m_frame ? m_frame->getRect().size : Size::ZERO; }

    void setCapInsets(const Rect& capInsets);
    // The insets in force (the middle third when zero was given).
    const Rect& getCapInsets() const { return m_capInsets; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    SpriteFrame* m_frame = nullptr;
    Rect m_capInsets;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
