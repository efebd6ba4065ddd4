// The one touch rule of the screens: the screen or dialog on top takes every touch, so nothing
// beneath it answers. Every screen here covers the whole window, so a cover takes touches
// wherever they begin.
//
// A cover is a swallowing listener on the screen's own node. Scene-graph priority asks the
// screen's children first (they are drawn after it), then the cover, then whatever was drawn
// before the screen: the screen's own buttons and drags keep working, and the touches they leave
// stop at the cover. The cover goes with its node.
//
// A screen that is leaving takes every touch, its own buttons' included, until it is gone:
// `shutTouches` removes every listener of its subtree and covers it again.
#pragma once

#include <functional>

#include "engine/Types.h"

namespace engine {
class Node;
}  // namespace engine

// What a screen does with a touch its cover took, beside keeping it from what lies beneath: it
// is given where the touch began (world space) and runs on the next frame, so that it may close
// or remove the screen without letting that touch through.
using TouchTaken = std::function<void(const engine::Vec2& location)>;

void coverTouches(engine::Node* screen, TouchTaken taken = nullptr);
void shutTouches(engine::Node* screen);
