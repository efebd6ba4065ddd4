// A listener that follows touches one at a time.
//
// `onTouchBegan` claims the touch when it returns true; only the claiming listener hears that
// touch's moved, ended and cancelled phases. A swallowing listener that claims a touch keeps it
// from every listener after it, for all its phases. A listener without `onTouchBegan` claims
// nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    EventListenerTouchOneByOne* clone() const override;

    // The touches this listener has claimed and not yet seen end.
    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    bool m_swallowTouches = false;
    std::vector<const Touch*> m_claimed;
};

}  // namespace engine
