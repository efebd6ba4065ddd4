// Clipping by the view's scissor box, nested by intersection.
#include "tools/ScissorLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "tools/Tools.h"

using namespace engine;

ScissorLayer* ScissorLayer::create() {
    return createAutoreleased<ScissorLayer>();
}

Rect ScissorLayer::rectIntersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.getMinX(), b.getMinX());
    const float y = std::max(a.getMinY(), b.getMinY());
    const float width = std::min(a.getMaxX(), b.getMaxX()) - x;
    const float height = std::min(a.getMaxY(), b.getMaxY()) - y;
    // Rectangles that only touch count as apart: x ranges 0 to 100 and 60 to 160 share a width of
    // 40, while 0 to 100 and 100 to 200 share 0 and give the zero rectangle.
    if (width <= 0 || height <= 0) return Rect::ZERO;
    return {x, y, width, height};
}

void ScissorLayer::visit(Renderer* renderer, const Transform& parentTransform, uint32_t parentFlags) {
    // Leaving before the clip begins keeps each push paired with its pop.
    if (!isVisible()) return;
    beginClip(renderer, parentTransform);
    Layer::visit(renderer, parentTransform, parentFlags);
    endClip(renderer);
}

void ScissorLayer::beginClip(Renderer* renderer, const Transform& parentTransform) {
    // The bounds are stored here once, so a later move or resize of the layer does not change the
    // clip unless a new rectangle, or the zero one, is set.
    if (m_clipRect == Rect::ZERO) m_clipRect = Tools::getRect(this);
    const Vec2 corner = parentTransform.apply(m_clipRect.origin);
    const Vec2 farCorner = parentTransform.apply({m_clipRect.getMaxX(), m_clipRect.getMaxY()});
    // Taking the minimum and the absolute difference keeps the size positive when a parent's
    // negative scale swaps the corners.
    Rect world(std::min(corner.x, farCorner.x), std::min(corner.y, farCorner.y),
               std::abs(farCorner.x - corner.x), std::abs(farCorner.y - corner.y));

    GLView* view = Director::getInstance()->getOpenGLView();
    m_scissorWasEnabled = view && view->isScissorEnabled();
    if (m_scissorWasEnabled) {
        // Saved before the box is narrowed, so that endClip can give the enclosing layer its own
        // clip back.
        m_savedScissorBox = view->getScissorRect();
        world = rectIntersect(world, m_savedScissorBox);
    } else if (view) {
        view->setScissorEnabled(true);
    }
    // A clipping layer among the children reads this box during its own visit and intersects with
    // it, which is how nesting works.
    if (view) view->setScissorInPoints(world.origin.x, world.origin.y, world.size.width, world.size.height);
    renderer->pushScissor(world, getGlobalZOrder());
}

void ScissorLayer::endClip(Renderer* renderer) {
    // Popped before the view is checked, because beginClip pushes even when there is no view.
    renderer->popScissor(getGlobalZOrder());
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    if (m_scissorWasEnabled) {
        view->setScissorInPoints(m_savedScissorBox.origin.x, m_savedScissorBox.origin.y,
                                 m_savedScissorBox.size.width, m_savedScissorBox.size.height);
    } else {
        view->setScissorEnabled(false);
    }
}
