// The touch hook of the modal layers: a listener that keeps every touch it claims from what
// lies below and hands each phase to the layer's own handlers, so a derived screen decides
// what a touch does by overriding them.
#pragma once

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

// `ModalLayer` is a node with onTouchBegan/Moved/Ended/Cancelled(Touch*, Event*).
template <class ModalLayer>
void listenSwallowingTouches(ModalLayer* layer) {
    using engine::Event;
    using engine::Touch;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [layer](Touch* touch, Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [layer](Touch* touch, Event* event) { layer->onTouchMoved(touch, event); };
    listener->onTouchEnded = [layer](Touch* touch, Event* event) { layer->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [layer](Touch* touch, Event* event) {
        layer->onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  layer);
}
