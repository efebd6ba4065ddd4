// The colour layer: creation and the colour quad it draws.
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

// Makes a node that draws its whole area in one colour. The creators all end in the three-argument
// initWithColor, which stores the colour in the node's own size, colour and opacity; draw then
// reads them back through fillCommand.
LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    // On success the pool takes over the creator's reference, so a caller who wants to keep the
    // layer must retain or add it.
    if (layer->initWithColor(color)) return static_cast<LayerColor*>(layer->autorelease());
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) return static_cast<LayerColor*>(layer->autorelease());
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    // Alpha becomes the node's opacity, so fades and a parent's cascading opacity act on the quad.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const Transform& transform, uint32_t) {
    RenderCommand command;
    command.type = RenderCommand::Type::ColorQuad;
    // Supplies the displayed colour and opacity, with the parents' share already included; just
    // the type and blend are set here.
    fillCommand(command, transform);
    command.blend = m_blend;
    renderer->addCommand(std::move(command));
}

}  // namespace engine
