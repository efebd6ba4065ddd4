// Covers: swallowing listeners that claim every touch for the screen they belong to.
#include "tools/TouchCover.h"

#include <utility>

#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "tools/Check.h"

using namespace engine;

void coverTouches(Node* screen, TouchTaken taken) {
    ERR_FAIL_NULL(screen);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [screen, taken = std::move(taken)](Touch* touch, Event*) {
        // A listener whose node leaves while it claims swallows nothing, so a screen closed from
        // here would let this very touch through to what lies beneath.
        if (taken) {
            const Vec2 location = touch->getLocation();
            screen->runAction(CallFunc::create([taken, location] { taken(location); }));
        }
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

void shutTouches(Node* screen) {
    ERR_FAIL_NULL(screen);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(screen, true);
    coverTouches(screen);
}
