// The pop-in and pop-out every dialog uses, the fades under them, and a node's rectangle.
//
// A dialog usually holds a screen-sized colour layer as its backdrop. The dialog itself scales,
// so the backdrop is scaled by the inverse at the start and brought back to 1 alongside: it keeps
// covering the whole screen while its parent grows or shrinks.
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "tools/Globals.h"
#include "tools/Tools.h"
#include "tools/TouchCover.h"

using namespace engine;

namespace {

// Keeps the backdrop from dividing by zero when a dialog starts or ends at scale 0.
constexpr float kScaleGuard = 0.00001f;

LayerColor* fullScreenBackdrop(Node* node) {
    for (Node* child : node->getChildren()) {
        auto* layer = dynamic_cast<LayerColor*>(child);
        if (layer && layer->getContentSize() == g_winSize) return layer;
    }
    return nullptr;
}

void runAfter(Node* node, float delay, const std::function<void()>& callback) {
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(callback)));
}

}  // namespace

void Tools::dialogIn(Node* node, const std::function<void()>& callback, float startScale,
                     uint8_t startOpacity, float duration) {
    if (LayerColor* backdrop = fullScreenBackdrop(node)) {
        backdrop->setScale(1 / (startScale + kScaleGuard));
        backdrop->runAction(ScaleTo::create(duration, 1.0f));
    }
    scaleFadeIn(node, callback, startScale, startOpacity, duration);
}

void Tools::dialogOut(Node* node, const std::function<void()>& callback, float endScale, uint8_t endOpacity,
                      float duration) {
    if (LayerColor* backdrop = fullScreenBackdrop(node)) {
        backdrop->runAction(ScaleTo::create(duration, 1 / (endScale + kScaleGuard)));
    }
    shutTouches(node);
    scaleFadeOut(node, callback, endScale, endOpacity, duration);
}

void Tools::scaleFadeIn(Node* node, const std::function<void()>& callback, float startScale,
                        uint8_t startOpacity, float duration) {
    const uint8_t targetOpacity = node->getOpacity();
    const float targetScale = node->getScale();
    node->setOpacity(startOpacity);
    node->runAction(FadeTo::create(duration, targetOpacity));

    // Overshoot on the side the node comes from, then settle.
    const float overshoot = startScale > targetScale ? targetScale * 0.8f : targetScale * 1.07f;
    node->setScale(startScale);
    node->runAction(Sequence::create(ScaleTo::create(duration * 2 / 3, overshoot),
                                     ScaleTo::create(duration / 3, targetScale)));
    if (callback) runAfter(node, duration, callback);
}

void Tools::scaleFadeOut(Node* node, const std::function<void()>& callback, float endScale,
                         uint8_t endOpacity, float duration) {
    node->runAction(FadeTo::create(duration, endOpacity));
    node->runAction(Sequence::create(ScaleTo::create(duration / 3, node->getScale() * 1.07f),
                                     ScaleTo::create(duration * 2 / 3, endScale)));
    if (!callback) return;
    if (duration <= 0) {
        callback();
    } else {
        runAfter(node, duration, callback);
    }
}

void Tools::fadeTo(Node* node, uint8_t opacity, const std::function<void()>& callback, float duration) {
    if (duration <= 0) {
        node->setOpacity(opacity);
        if (callback) callback();
        return;
    }
    if (callback) {
        node->runAction(Sequence::create(FadeTo::create(duration, opacity), CallFunc::create(callback)));
    } else {
        node->runAction(FadeTo::create(duration, opacity));
    }
}

Rect Tools::getRect(const Node* node) {
    Vec2 origin = node->getPosition();
    if (!node->isIgnoreAnchorPointForPosition()) origin = origin - node->getAnchorPointInPoints();
    return {origin, node->getContentSize()};
}
