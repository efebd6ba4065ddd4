// The plain window-sized layer.
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

// Sets up a node as large as the window that turns and scales about its middle, while its position
// places the lower-left corner.
Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    // Read once here, so without a view the layer gets size zero.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
