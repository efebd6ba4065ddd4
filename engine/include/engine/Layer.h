// A plain container the size of the window. It ignores its anchor point (0.5, 0.5) for
// positioning by default: turn that off to place it by its centre.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init() override;
};

}  // namespace engine
