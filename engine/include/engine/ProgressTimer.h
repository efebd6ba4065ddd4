// A sprite shown in part, as a countdown ring or a filling bar.
//
// Radial (the default) shows a pie slice of the sprite that starts at 12 o'clock and sweeps
// clockwise around the midpoint by percentage × 360 degrees. Bar shows a rectangle that grows
// from the midpoint along the axes the bar change rate selects ((1, 0): across only, from
// midpoint x; (0, 1): up only). The timer has the sprite's content size; the sprite itself is
// not a child and is drawn by the timer with the timer's transform, colour and opacity times
// the sprite's own.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    ProgressTimer() = default;
    ~ProgressTimer() override;
    // Null (and logged) without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }

    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    // Normalised within the content size; clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Each component 0..1: how much that axis follows the percentage (bar only).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    // The part shown, in node space: for a bar its rectangle, for a ring a fan polygon (the
    // midpoint first); empty when nothing is shown. A full ring is the whole rectangle.
    std::vector<Vec2> shownPolygon() const;

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    Rect shownBarRect() const;
    std::vector<Vec2> radialFan() const;

    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    Vec2 m_midpoint = Vec2::ANCHOR_MIDDLE;
    Vec2 m_barChangeRate = Vec2(1, 1);
};

}  // namespace engine
