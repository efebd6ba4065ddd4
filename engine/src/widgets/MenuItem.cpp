// Menu items: the shared default click sound and activation.
#include "engine/MenuItem.h"

namespace engine {
namespace {

MenuItem::ClickSound& defaultClickSound() {
    static MenuItem::ClickSound sound;
    return sound;
}

}  // namespace

MenuItem::MenuItem() : m_clickSound(defaultClickSound()) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

MenuItem* MenuItem::create() {
    return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback) {
    return createAutoreleased<MenuItem>(callback);
}

bool MenuItem::initWithCallback(const Callback& callback) {
    m_callback = callback;
    return true;
}

void MenuItem::setDefaultClickSound(const ClickSound& sound) {
    defaultClickSound() = sound;
}

const MenuItem::ClickSound& MenuItem::getDefaultClickSound() {
    return defaultClickSound();
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callback may remove this item and drop the last reference to it; the sound is the
    // item's, so it is copied out first and the item kept alive through the call.
    retain();
    const ClickSound sound = m_clickSound;
    if (m_callback) m_callback(this);
    if (sound) sound();
    release();
}

}  // namespace engine
