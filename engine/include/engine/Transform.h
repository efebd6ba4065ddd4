// A 2D affine transform: how a node's space maps into its parent's (or the world's).
// A point p maps to (a*p.x + c*p.y + tx, b*p.x + d*p.y + ty). `parent * child` applies the
// child first, so a world transform is built as root * ... * parent * node.
#pragma once

#include "engine/Types.h"

namespace engine {

struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Transform() = default;
    constexpr Transform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    Transform operator*(const Transform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // The inverse; a degenerate transform (a node scaled to zero) inverts to identity so that
    // converting a point into its space never produces NaN.
    Transform inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The axis-aligned bounds of a rectangle after the transform.
    Rect applyToRect(const Rect& r) const;

    static const Transform IDENTITY;
};
inline constexpr Transform Transform::IDENTITY{};

}  // namespace engine
