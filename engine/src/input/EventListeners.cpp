// The touch and keyboard listeners: creation and cloning.
#include <algorithm>

#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

// Claims, registration and node are not copied, so the clone can be added to a node even while the
// original is registered.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->m_swallowTouches = m_swallowTouches;
    return copy;
}

// Touches are compared by address only, which is why the dispatcher clears claims when a touch
// ends.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(m_claimed.begin(), m_claimed.end(), touch) != m_claimed.end();
}

// A touch is listed at most once, and claiming it takes no reference.
void EventListenerTouchOneByOne::claim(Touch* touch) {
    if (!hasClaimed(touch)) m_claimed.push_back(touch);
}

// Does nothing when there is no claim. The dispatcher relies on this, as its final sweep also
// reaches listeners already unclaimed.
void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    m_claimed.erase(std::remove(m_claimed.begin(), m_claimed.end(), touch), m_claimed.end());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased<EventListenerKeyboard>();
}

// Copies the two callbacks only; the clone starts unregistered and can be added on its own.
EventListenerKeyboard* EventListenerKeyboard::clone() const {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace engine
