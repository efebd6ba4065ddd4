// The modal base layer: every touch that reaches it goes no further. The settings, help and
// account dialogs derive from it and answer touches through the virtual handlers.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class Dialog : public engine::Layer {
public:
    static Dialog* create();
    ~Dialog() override = default;

    // Registers a swallowing one-by-one touch listener at scene-graph priority whose began
    // phase asks `onTouchBegan`.
    bool init() override;

    // Claims every touch, so nothing under the dialog hears it.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}
};
