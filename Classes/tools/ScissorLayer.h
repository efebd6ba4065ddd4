// A layer whose children are clipped to a rectangle. Inside another clipping layer the clip is
// the overlap of the two; with no overlap nothing of the children shows.
//
// The view keeps its scissor box in design points, the unit of the layer's own rectangle, so the
// two compare directly whatever the design scale; the renderer records one clip push before the
// children and one pop after them, both at the layer's global z order.
#pragma once

#include "engine/Layer.h"

class ScissorLayer : public engine::Layer {
public:
    // A layer clipping to its own bounds.
    static ScissorLayer* create();
    ~ScissorLayer() override = default;

    // In the parent's space. The zero rectangle stands for the layer's own bounds, taken on the
    // first visit.
    void setClipRect(const engine::Rect& rect) { m_clipRect = rect; }
    const engine::Rect& getClipRect() const { return m_clipRect; }

    void visit(engine::Renderer* renderer, const engine::Transform& parentTransform,
               uint32_t parentFlags) override;

    // The overlap of two rectangles; the zero rectangle when they do not overlap.
    static engine::Rect rectIntersect(const engine::Rect& a, const engine::Rect& b);

private:
    void beginClip(engine::Renderer* renderer, const engine::Transform& parentTransform);
    void endClip(engine::Renderer* renderer);

    engine::Rect m_clipRect;
    bool m_scissorWasEnabled = false;
    // The enclosing clip, restored after the children (design points).
    engine::Rect m_savedScissorBox;
};
