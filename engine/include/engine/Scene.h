// The root of what the director shows. Its content size is the window size; like a layer it
// ignores its anchor point (0.5, 0.5) for positioning, so it covers the design area from (0, 0).
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
};

}  // namespace engine
