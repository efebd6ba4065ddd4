// A render command whose drawing is a function the node supplies.
//
// A node fills one in its `draw` (it must outlive the call, usually a member), sets `func` and
// hands it to `Renderer::addCommand`. The function runs right then, in visit order, so state it
// sets (the view's scissor, say) brackets what the nodes visited after it draw. What it draws
// through DrawPrimitives is recorded as one custom render command with this command's global z,
// transform and name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Transform.h"

namespace engine {

class CustomCommand {
public:
    void init(float globalZOrder) { init(globalZOrder, Transform::IDENTITY, 0); }
    // `transform` is the space the function draws in (node space to world).
    void init(float globalZOrder, const Transform& transform, uint32_t flags) {
        m_globalZOrder = globalZOrder;
        m_transform = transform;
        m_flags = flags;
    }

    float getGlobalZOrder() const { return m_globalZOrder; }
    const Transform& getTransform() const { return m_transform; }
    uint32_t getFlags() const { return m_flags; }

    // A name the recorded command carries, for tests and debugging.
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    std::function<void()> func;

private:
    float m_globalZOrder = 0;
    Transform m_transform;
    uint32_t m_flags = 0;
    std::string m_name;
};

}  // namespace engine
