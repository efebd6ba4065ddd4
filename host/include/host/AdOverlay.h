// The desktop's stand-in for a full-screen ad: a dark layer over the whole window, above
// everything the game shows, that keeps every touch from the game below. An interstitial can
// be closed at once; a video runs for its length (frame time) and tells whether it was watched
// to its end when the person closes it. Closing early is always possible.
//
// `onClosed` runs exactly once: when the close button is pressed, or, when the overlay goes
// with its scene before that, as closed early.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Event;
class Label;
class MenuItem;
class Touch;
}  // namespace engine

namespace host {

class AdOverlay : public engine::Layer {
public:
    static constexpr int kZOrder = 1 << 30;
    using Closed = std::function<void(bool watchedToEnd)>;

    // Puts an overlay on the running scene. `videoSeconds` 0 makes an interstitial. Without a
    // running scene nothing is shown, `onClosed` runs at once (not watched) and null is returned.
    static AdOverlay* show(const std::string& title, float videoSeconds, Closed onClosed);

    AdOverlay() = default;
    ~AdOverlay() override;
    bool init(const std::string& title, float videoSeconds, Closed onClosed);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}

    bool isWatchedToEnd() const { return m_remaining <= 0; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    // The close button as a person presses it.
    void close();

private:
    void tick(float dt);
    void finish(bool watchedToEnd);

    Closed m_onClosed;
    float m_remaining = 0;
    engine::Label* m_status = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
};

}  // namespace host
