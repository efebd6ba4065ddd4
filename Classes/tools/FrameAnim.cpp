// Frame sequences from sprite sheets.
#include "tools/FrameAnim.h"

#include <algorithm>
#include <cstdio>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;

namespace {

// The frame numbered `n` of the sheet, in either numbering; null past the last frame.
SpriteFrame* findFrame(const std::string& name, int n) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    char frameName[256];
    snprintf(frameName, sizeof frameName, "%s_%d.png", name.c_str(), n);
    SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
    // From 10 on both formats give the same name, so only the first ten need a second try: 7 looks
    // for "_7.png", then "_07.png".
    if (!frame && n <= 9) {
        snprintf(frameName, sizeof frameName, "%s_%02d.png", name.c_str(), n);
        frame = cache->getSpriteFrameByName(frameName);
    }
    return frame;
}

}  // namespace

FrameAnim* FrameAnim::create(const std::string& name, float scale) {
    return createAutoreleased<FrameAnim>(name, scale);
}

bool FrameAnim::init(const std::string& name, float scale) {
    if (!Layer::init()) return false;
    m_name = name;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/frameAnim/" + name + ".plist");

    Size largest;
    // The sheet's frame count comes from probing: the first missing number ends the loop, so with
    // frames 0, 1 and 3 only two are loaded.
    for (int n = 0;; ++n) {
        SpriteFrame* frame = findFrame(name, n);
        if (!frame) break;
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        if (!sprite) break;
        m_frameSprites.push_back(sprite);
        largest.width = std::max(largest.width, sprite->getContentSize().width);
        largest.height = std::max(largest.height, sprite->getContentSize().height);
    }

    // The scale goes into the layer's size and onto each sprite, not onto the layer itself: a
    // largest frame of 100 × 80 at 0.5 gives a 50 × 40 layer with its frames centred at (25, 20).
    const Size size(largest.width * scale, largest.height * scale);
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    for (Sprite* sprite : m_frameSprites) {
        sprite->setPosition(size.width / 2, size.height / 2);
        sprite->setScale(scale);
        sprite->setVisible(false);
        addChild(sprite);
    }
    return true;
}

void FrameAnim::play(float interval, int repeatCount, bool removeAtEnd) {
    if (m_frameSprites.empty()) return;
    // A call during a running animation may find any frame showing; it must be hidden before the
    // index returns to 0, or two frames would show together.
    m_frameSprites[m_currentFrame]->setVisible(false);
    m_currentFrame = 0;
    m_frameSprites[0]->setVisible(true);
    m_repeatsLeft = repeatCount;
    m_removeAtEnd = removeAtEnd;
    schedule(&FrameAnim::showNextFrame, interval);
}

void FrameAnim::showNextFrame(float) {
    // Hiding comes before the choice below, so the last frame stays up for a full interval and is
    // gone when the animation stops.
    m_frameSprites[m_currentFrame]->setVisible(false);
    if (m_currentFrame + 1 < getFrameNum()) {
        m_frameSprites[++m_currentFrame]->setVisible(true);
    } else if (m_repeatsLeft != 0) {
        m_currentFrame = 0;
        m_frameSprites[0]->setVisible(true);
        // A negative count is never lowered, so it never reaches 0 and the loop has no end; a
        // count of 2 plays the sequence three times.
        if (m_repeatsLeft > 0) --m_repeatsLeft;
    } else if (m_removeAtEnd) {
        removeFromParent();  // may free this layer: nothing may follow
    } else {
        m_currentFrame = 0;
        unschedule(&FrameAnim::showNextFrame);
    }
}
