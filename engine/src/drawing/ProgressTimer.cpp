// Progress timers: the shown part of the sprite, worked out as a rectangle (bar) or a fan
// polygon clipped to the sprite's box (radial).
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "FrameRegion.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Clockwise angle from straight up, 0..2π.
float clockwiseFromUp(const Vec2& direction) {
    // Passing x before y to atan2 measures from the upward axis, with clockwise positive. The left
    // half comes back negative: straight left (-1, 0) gives -π/2, which the next line turns into
    // 3π/2, so angles sort in sweep order.
    float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kTwoPi : angle;
}

// Where a ray from `from` (inside or on the box) at the clockwise angle leaves the box.
Vec2 exitPoint(const Vec2& from, float angle, const Size& box) {
    // A unit vector with sine for x and cosine for y, matching clockwiseFromUp: angle 0 points up
    // and π/2 points right.
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Each test below measures the distance to the one side the ray is heading for on that axis,
    // and the smallest wins. A component within 1e-6 of zero is left out, since dividing by it
    // would give a huge or undefined distance. A unit vector has at least one larger component, so
    // distance ends up finite.
    float distance = INFINITY;
    if (direction.x > 1e-6f) distance = std::min(distance, (box.width - from.x) / direction.x);
    if (direction.x < -1e-6f) distance = std::min(distance, -from.x / direction.x);
    if (direction.y > 1e-6f) distance = std::min(distance, (box.height - from.y) / direction.y);
    if (direction.y < -1e-6f) distance = std::min(distance, -from.y / direction.y);
    Vec2 point = from + direction * distance;
    // Rounding can put the point slightly outside the box, so it is pulled back onto the edge.
    return {std::clamp(point.x, 0.0f, box.width), std::clamp(point.y, 0.0f, box.height)};
}

}  // namespace

ProgressTimer::~ProgressTimer() {
    // Balances the retain taken in setSprite.
    if (m_sprite) m_sprite->release();
}

// Returns nullptr when there is no sprite, after deleting the half-made timer. On success the
// timer comes back autoreleased, so a caller who keeps it has to retain it.
ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) return static_cast<ProgressTimer*>(timer->autorelease());
    delete timer;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

// A null sprite is ignored and the current one stays. The timer's box takes the sprite's content
// size at this moment, and all later geometry is worked out in that box.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    // Retaining comes before releasing, because the new sprite may be the current one, and
    // releasing it first could destroy it.
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
}

// Clamping here lets the geometry below rely on a fraction from 0 to 1.
void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

// The midpoint is a fraction of the box, not a position in it. Keeping it within 0 to 1 puts the
// radial centre inside or on the box, as exitPoint requires.
void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

// For each axis, 1 follows the percentage fully and 0 ignores it. A rate of 0.5 at 25% shows 0.5 +
// 0.25 * 0.5 = 0.625 of that axis.
void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

Rect ProgressTimer::shownBarRect() const {
    const Size& box = getContentSize();
    const float alpha = m_percentage / 100;
    // An axis that does not follow the percentage stays whole.
    const Vec2 shown((1 - m_barChangeRate.x) + alpha * m_barChangeRate.x,
                     (1 - m_barChangeRate.y) + alpha * m_barChangeRate.y);
    // The hidden part is split around the midpoint, which therefore stays put as the bar grows. In
    // a box 200 wide at 25% with rate 1, a midpoint of 0.5 gives low 0.375, so the bar covers x 75
    // to 125; a midpoint of 0 gives x 0 to 50.
    const Vec2 low(m_midpoint.x * (1 - shown.x), m_midpoint.y * (1 - shown.y));
    return Rect(low.x * box.width, low.y * box.height, shown.x * box.width, shown.y * box.height);
}

// Builds centre, the point straight above it, the corners passed, then the point where the sweep
// ends. In a 100 by 100 box with a central midpoint, 50% gives (50,50), (50,100), (100,100),
// (100,0), (50,0).
std::vector<Vec2> ProgressTimer::radialFan() const {
    const Size& box = getContentSize();
    const Vec2 centre(m_midpoint.x * box.width, m_midpoint.y * box.height);
    const float sweep = m_percentage / 100 * kTwoPi;

    std::vector<Vec2> fan{centre, exitPoint(centre, 0, box)};
    // Corners the sweep has passed, in clockwise order from 12 o'clock.
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& corner :
         {Vec2(box.width, box.height), Vec2(box.width, 0), Vec2(0, 0), Vec2(0, box.height)}) {
        const Vec2 direction = corner - centre;
        // With the midpoint on a corner, that corner has no direction from the centre and is
        // already in the fan as the centre.
        if (direction.length() < 1e-6f) continue;
        const float angle = clockwiseFromUp(direction);
        // A corner at angle 0 is the starting point and one exactly at the sweep is the end point,
        // so both comparisons are strict to avoid adding them twice.
        if (angle > 0 && angle < sweep) corners.emplace_back(angle, corner);
    }
    // The loop lists corners clockwise from the top right, but with the midpoint on an edge their
    // angles may start elsewhere, so the order is settled by angle.
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& corner : corners) fan.push_back(corner.second);
    fan.push_back(exitPoint(centre, sweep, box));
    return fan;
}

std::vector<Vec2> ProgressTimer::shownPolygon() const {
    const Size& box = getContentSize();
    // An empty list means nothing is shown.
    if (m_percentage <= 0 || box.width <= 0 || box.height <= 0) return {};
    if (m_type == Type::BAR) {
        const Rect r = shownBarRect();
        return {r.origin, Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMaxX(), r.getMaxY()),
                Vec2(r.getMinX(), r.getMaxY())};
    }
    // A full circle is simply the box, so no fan with coinciding first and last rays is needed.
    if (m_percentage >= 100)
        return {Vec2(0, 0), Vec2(box.width, 0), Vec2(box.width, box.height), Vec2(0, box.height)};
    return radialFan();
}

void ProgressTimer::draw(Renderer* renderer, const Transform& transform, uint32_t) {
    if (!m_sprite || m_percentage <= 0) return;
    const Size& box = getContentSize();
    // Also keeps the divisions by the box's width and height below away from zero.
    if (box.width <= 0 || box.height <= 0) return;

    RenderCommand command;
    command.type = RenderCommand::Type::SpriteQuad;
    // Has to run before the lines that follow, which combine the sprite's tint and opacity with
    // the values already in the command and, for a bar, replace its transform.
    fillCommand(command, transform);
    const Color3B& tint = m_sprite->getColor();
    command.color = modulate(command.color, tint);
    command.opacity = modulate(command.opacity, m_sprite->getOpacity());
    command.blend = m_sprite->getBlendFunc();
    command.flippedX = m_sprite->isFlippedX();
    command.flippedY = m_sprite->isFlippedY();

    Rect picture = m_sprite->getTextureRect();
    if (m_type == Type::BAR) {
        // The bar is a plain crop of the quad and of the picture (whose y runs down); a mirrored
        // picture is cropped from its other side, since the painter mirrors within the crop.
        const Rect shown = shownBarRect();
        if (shown.size.width <= 0 || shown.size.height <= 0) return;
        // Moves the quad's origin to the lower left corner of the shown part, inside the timer's
        // own space.
        command.transform = transform * Transform(1, 0, 0, 1, shown.origin.x, shown.origin.y);
        command.size = shown.size;
        // Picture units per box unit, so the crop stays in proportion when the two sizes differ.
        const float sx = picture.size.width / box.width;
        const float sy = picture.size.height / box.height;
        // In a box 100 wide showing x 0 to 25, the crop starts at 0, or at 100 - 25 = 75 when
        // mirrored. Vertically the cases swap, because the box counts up from the bottom and the
        // picture down from the top.
        const float fromLeft = command.flippedX ? box.width - shown.getMaxX() : shown.origin.x;
        const float fromTop = command.flippedY ? shown.origin.y : box.height - shown.getMaxY();
        picture = Rect(picture.origin.x + fromLeft * sx, picture.origin.y + fromTop * sy,
                       shown.size.width * sx, shown.size.height * sy);
    } else if (m_percentage < 100) {
        // The quad and its picture stay whole here and only the polygon limits what shows. At 100%
        // no polygon is set.
        command.clipPolygon = radialFan();
    }
    if (Texture2D* texture = m_sprite->getTexture()) {
        SpriteFrame* frame = m_sprite->getSpriteFrame();
        command.texture = texture->getPath();
        command.textureRect = frameRegionInTexture(frame->getRect(), frame->isRotated(), picture);
        command.textureRotated = frame->isRotated();
    }
    renderer->addCommand(std::move(command));
}

}  // namespace engine
