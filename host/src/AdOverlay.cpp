// The desktop's full-window ad.
#include "host/AdOverlay.h"

#include <cmath>
#include <utility>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"

using namespace engine;

namespace host {
namespace {

// Covers the running scene with a veil, a heading and a Close button, plus a countdown when the ad
// is a video, and reports through one callback whether it was watched to the end. The show call
// builds the overlay and hands it to the scene, tick runs the countdown, and closing or
// destruction leads to finish, which answers at most once.
const Color4B kVeil(10, 10, 20, 235);
constexpr const char* kFont = "Arial";

std::string statusText(float remaining) {
    if (remaining <= 0) return "Thanks for watching. Close to collect your reward.";
    // Rounds up, so 4.2 seconds left reads 5 and the count stays at 1 or more while time remains.
    return "Video ends in " + std::to_string(static_cast<int>(std::ceil(remaining))) +
           " s (closing now gives nothing)";
}

}  // namespace

AdOverlay* AdOverlay::show(const std::string& title, float videoSeconds, Closed onClosed) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        // With no scene to cover, the caller still gets its answer, before show returns.
        if (onClosed) onClosed(false);
        return nullptr;
    }
    auto* overlay = new AdOverlay();
    if (!overlay->init(title, videoSeconds, std::move(onClosed))) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    scene->addChild(overlay, kZOrder);
    return overlay;
}

bool AdOverlay::init(const std::string& title, float videoSeconds, Closed onClosed) {
    if (!Layer::init()) return false;
    m_onClosed = std::move(onClosed);
    m_remaining = videoSeconds;
    const Size size = getContentSize();
    addChild(LayerColor::create(kVeil, size.width, size.height));

    Label* heading = Label::createWithSystemFont(title, kFont, 40);
    heading->setPosition(size.width / 2, size.height * 0.62f);
    addChild(heading);
    // A length of 0 gives a plain ad with neither label nor timer; tick relies on the label made
    // here.
    if (videoSeconds > 0) {
        m_status = Label::createWithSystemFont(statusText(m_remaining), kFont, 24);
        m_status->setPosition(size.width / 2, size.height / 2);
        addChild(m_status);
        schedule([this](float dt) { tick(dt); }, "video");
    }

    m_closeButton =
        MenuItemLabel::create(Label::createWithSystemFont("Close", kFont, 32), [this](Ref*) { close(); });
    m_closeButton->setPosition(size.width / 2, size.height * 0.3f);
    Menu* menu = Menu::create(m_closeButton);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

AdOverlay::~AdOverlay() {
    // Answers false for an overlay destroyed unclosed, say with its scene; after close the
    // callback is already gone.
    finish(false);
}

void AdOverlay::tick(float dt) {
    m_remaining -= dt;
    m_status->setString(statusText(m_remaining));
    if (m_remaining <= 0) unschedule("video");
}

void AdOverlay::close() {
    const bool watched = isWatchedToEnd();
    // Removal may drop the last reference, so this one keeps the object alive through finish.
    retain();
    removeFromParent();
    finish(watched);
    release();
}

void AdOverlay::finish(bool watchedToEnd) {
    // Empties the member before the call, so a callback that leads back here finds nothing to run
    // twice.
    Closed onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    if (onClosed) onClosed(watchedToEnd);
}

}  // namespace host
