// The waiting overlay: a dark veil with the loading animation and an optional text. It blocks
// every touch from the moment it is added but only shows after a second, so that short waits
// show nothing.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class Loadin : public engine::Layer {
public:
    // `text` may be null: no label then.
    static Loadin* create(const char* text);
    ~Loadin() override = default;

    bool init(const char* text);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}
};
