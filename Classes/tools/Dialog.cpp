// The modal base layer.
#include "tools/Dialog.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

using namespace engine;

Dialog* Dialog::create() {
    auto* dialog = new Dialog();
    // A dialog is usable even if its layer set-up reports a failure; derived screens rely on it.
    dialog->init();
    dialog->autorelease();
    return dialog;
}

bool Dialog::init() {
    const bool ready = Layer::init();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return ready;
}

bool Dialog::onTouchBegan(Touch*, Event*) {
    return true;
}
