// The renderer: scissor commands and the order in which the frame's commands are drawn.
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/CustomCommand.h"
#include "engine/DrawPrimitives.h"

namespace engine {

// Writes four points in order around the quad, starting at its local origin, so neighbouring
// entries share an edge. The caller provides room for all four.
void RenderCommand::corners(Vec2 out[4]) const {
    out[0] = transform.apply({0, 0});
    out[1] = transform.apply({size.width, 0});
    out[2] = transform.apply({size.width, size.height});
    out[3] = transform.apply({0, size.height});
}

// Runs the custom function right away, not when the frame is drawn: what it draws through
// DrawPrimitives is recorded and stored in the command. A null command is ignored, and one without
// a function still adds an entry with no primitives.
void Renderer::addCommand(CustomCommand* custom) {
    if (!custom) return;
    RenderCommand command;
    command.type = RenderCommand::Type::Custom;
    command.globalZOrder = custom->getGlobalZOrder();
    command.transform = custom->getTransform();
    command.name = custom->getName();
    if (custom->func) {
        // Recorded into a local list: the function may itself add commands to this renderer,
        // custom ones included.
        std::vector<DrawPrimitive> primitives;
        // The previous target is put back afterwards, so a custom command added from within
        // another records into its own list and the outer one then carries on with its own.
        std::vector<DrawPrimitive>* outer = DrawPrimitives::setRecordingTarget(&primitives);
        custom->func();
        DrawPrimitives::setRecordingTarget(outer);
        command.primitives = std::move(primitives);
    }
    // Pushed only after the function has returned, so commands it added itself come earlier in the
    // list and, at equal globalZOrder, are drawn first.
    m_commands.push_back(std::move(command));
}

// Scissor commands are sorted along with the rest in drawOrder, so what lies between a push and
// its pop is decided by globalZOrder and then by the order of adding. Content meant to be clipped
// needs an order that lands between the two.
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

// Sorts pointers and leaves m_commands as it is, so the result has to be used before that list
// changes. The sort must be stable: orders 0, 1, 0 give first, third, second, which keeps scissor
// pairs around their content at equal order.
std::vector<const RenderCommand*> Renderer::drawOrder() const {
    std::vector<const RenderCommand*> order;
    order.reserve(m_commands.size());
    for (const RenderCommand& command : m_commands) order.push_back(&command);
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
