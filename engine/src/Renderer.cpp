/*
 * Queues scissor changes in the same command list as the drawing and hands out that list sorted by
 * global z, as pointers, while the list itself stays in submission order.
 */
#include "engine/Renderer.h"

#include <algorithm>

namespace engine {

// Goes round the rectangle from the local origin, so neighbouring entries share an edge, and a
// rotated node gives its true outline and not a bounding box.
void RenderCommand::corners(Vec2 out[4]) const {
    out[0] = transform.apply({0, 0});
    out[1] = transform.apply({size.width, 0});
    out[2] = transform.apply({size.width, size.height});
    out[3] = transform.apply({0, size.height});
}

void Renderer::pushScissor(const Rect& worldRect, float globalZOrder) {
    RenderCommand command;
    command.type = RenderCommand::Type::ScissorPush;
    command.scissorRect = worldRect;
    command.globalZOrder = globalZOrder;
    m_commands.push_back(std::move(command));
}

void Renderer::popScissor(float globalZOrder) {
    RenderCommand command;
    command.type = RenderCommand::Type::ScissorPop;
    command.globalZOrder = globalZOrder;
    m_commands.push_back(std::move(command));
}

// The pointers lead into m_commands, so adding a command afterwards can leave them dangling.
std::vector<const RenderCommand*> Renderer::drawOrder() const {
    std::vector<const RenderCommand*> order;
    order.reserve(m_commands.size());
    for (const RenderCommand& command : m_commands) order.push_back(&command);
    // The sort must be stable: commands with equal z keep their submission order, which keeps a
    // scissor push, its contents and its pop in sequence.
    std::stable_sort(order.begin(), order.end(), [](const RenderCommand* l, const RenderCommand* r) {
        return l->globalZOrder < r->globalZOrder;
    });
    return order;
}

size_t Renderer::countOf(RenderCommand::Type type) const {
    return static_cast<size_t>(std::count_if(m_commands.begin(), m_commands.end(),
                                             [type](const RenderCommand& c) { return c.type == type; }));
}

}  // namespace engine
