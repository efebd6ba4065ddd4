// The timed property actions: where each starts from and what it sets at each step.
#include "engine/ActionInterval.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

// Does not clamp t: values outside 0 to 1 run past the ends.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Works in float, so falling values do not wrap: from 255 to 0 at t = 0.5 gives 127.5, rounded to
// 128. It needs t within 0 to 1, or the result may not fit a byte.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

// A cubic Bézier curve for one coordinate, from a at t = 0 to d at t = 1, with b and c pulling it
// in between. For 0, 10, 20, 30 at t = 0.5 the terms are 0 + 3.75 + 7.5 + 3.75 = 15.
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

// --- DelayTime -------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}
DelayTime* DelayTime::clone() const {
    return withSameTag(create(m_duration));
}

// --- MoveTo / MoveBy -------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}
bool MoveTo::init(float duration, const Vec2& position) {
    m_end = position;
    return initWithDuration(duration);
}
MoveTo* MoveTo::clone() const {
    // Built from the settings and not from the running state, so a clone taken halfway starts from
    // the beginning. The other clones here work the same way.
    return withSameTag(create(m_duration, m_end));
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so the move begins wherever earlier actions have left
    // the node.
    m_start = target->getPosition();
}
// Sets a position computed from the start, so movement made by others in the meantime is
// overwritten.
void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(lerp(m_start.x, m_end.x, t), lerp(m_start.y, m_end.y, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}
bool MoveBy::init(float duration, const Vec2& delta) {
    m_delta = delta;
    return initWithDuration(duration);
}
MoveBy* MoveBy::clone() const {
    return withSameTag(create(m_duration, m_delta));
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_lastProgress = 0;
}
void MoveBy::update(float t) {
    if (!m_target) return;
    // Adds just the share since the last update: a delta of 100 going from 0.25 to 0.4 adds 15.
    // Other movement of the node is therefore kept, and two such moves can run side by side.
    m_target->setPosition(m_target->getPosition() + m_delta * (t - m_lastProgress));
    // Without this the next update would add the same share again.
    m_lastProgress = t;
}

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}
bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}
ScaleTo* ScaleTo::clone() const {
    return withSameTag(create(m_duration, m_endX, m_endY));
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}
// Writes interpolated values on both axes, so a scale set by other code during the action is lost
// at the next update.
void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(lerp(m_startX, m_endX, t));
    m_target->setScaleY(lerp(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}
// The factors are kept apart from the end scales, which startWithTarget overwrites. The ends
// passed to ScaleTo here merely fill the fields until then.
bool ScaleBy::init(float duration, float factorX, float factorY) {
    m_factorX = factorX;
    m_factorY = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}
ScaleBy* ScaleBy::clone() const {
    return withSameTag(create(m_duration, m_factorX, m_factorY));
}
void ScaleBy::startWithTarget(Node* target) {
    // Must come first, because it reads the start scales used below. A scale of 2 with a factor of
    // 1.5 ends at 3, and a second run goes from 3 to 4.5.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

// --- RotateTo / RotateBy ---------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}
bool RotateTo::init(float duration, float degrees) {
    m_goal = degrees;
    return initWithDuration(duration);
}
RotateTo* RotateTo::clone() const {
    return withSameTag(create(m_duration, m_goal));
}
// Picks the shorter way round. From 350 to 10 the difference is -340, which becomes +20, so the
// node turns forward to 370, the same angle as 10.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped from the start angle, so a node at 725 degrees is set to 5 by an
    // update at t = 0, which looks the same.
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_distance = std::fmod(m_goal - m_start, 360.0f);
    // After fmod the distance lies between -360 and 360, so one correction is enough. A half turn
    // of exactly 180 either way keeps its sign.
    if (m_distance > 180) m_distance -= 360;
    if (m_distance < -180) m_distance += 360;
}
void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_distance * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}
bool RotateBy::init(float duration, float degrees) {
    m_degrees = degrees;
    return initWithDuration(duration);
}
RotateBy* RotateBy::clone() const {
    return withSameTag(create(m_duration, m_degrees));
}
// The angle is not reduced as in RotateTo, so 720 degrees makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_lastProgress = 0;
}
void RotateBy::update(float t) {
    if (!m_target) return;
    const float turn = m_degrees * (t - m_lastProgress);
    // Turns both axes by the same amount through their separate values, so a difference between
    // the two is kept where one common rotation value could not hold it.
    m_target->setRotationSkewX(m_target->getRotationSkewX() + turn);
    m_target->setRotationSkewY(m_target->getRotationSkewY() + turn);
    m_lastProgress = t;
}

// --- SkewTo / SkewBy -------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return createAutoreleased<SkewTo>(duration, skewX, skewY);
}
bool SkewTo::init(float duration, float skewX, float skewY) {
    m_endX = skewX;
    m_endY = skewY;
    return initWithDuration(duration);
}
SkewTo* SkewTo::clone() const {
    return withSameTag(create(m_duration, m_endX, m_endY));
}
void SkewTo::startWithTarget(Node* target) {
    // Reads the skew the node has now, so a repeated run starts from the end skew unless something
    // changed it in between.
    ActionInterval::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}
void SkewTo::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(lerp(m_startX, m_endX, t));
    m_target->setSkewY(lerp(m_startY, m_endY, t));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return createAutoreleased<SkewBy>(duration, deltaX, deltaY);
}
bool SkewBy::init(float duration, float deltaX, float deltaY) {
    m_deltaX = deltaX;
    m_deltaY = deltaY;
    return initWithDuration(duration);
}
SkewBy* SkewBy::clone() const {
    return withSameTag(create(m_duration, m_deltaX, m_deltaY));
}
void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_lastProgress = 0;
}
void SkewBy::update(float t) {
    if (!m_target) return;
    // The part of the whole skew that falls in this step. Adding it to the current values lets
    // other skew changes stand, as in MoveBy.
    const float share = t - m_lastProgress;
    m_target->setSkewX(m_target->getSkewX() + m_deltaX * share);
    m_target->setSkewY(m_target->getSkewY() + m_deltaY * share);
    m_lastProgress = t;
}

// --- fades and tint --------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}
bool FadeTo::init(float duration, uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(duration);
}
FadeTo* FadeTo::clone() const {
    return withSameTag(create(m_duration, m_end));
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade runs from the current opacity, so one that interrupts another goes on without a
    // jump.
    m_start = target->getOpacity();
}
void FadeTo::update(float t) {
    // Interpolates from the stored start and not from the last opacity, so rounding to whole bytes
    // does not add up over many small steps.
    if (m_target) m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
    return withSameTag(create(m_duration));
}
FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
    return withSameTag(create(m_duration));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAutoreleased<TintTo>(duration, Color3B(red, green, blue));
}
bool TintTo::init(float duration, const Color3B& color) {
    m_end = color;
    return initWithDuration(duration);
}
TintTo* TintTo::clone() const {
    return withSameTag(create(m_duration, m_end));
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}
void TintTo::update(float t) {
    if (!m_target) return;
    // The three channels move independently from their own start values, and each is rounded to a
    // byte.
    m_target->setColor(
        {lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t), lerpByte(m_start.b, m_end.b, t)});
}

// --- Bézier ----------------------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}
bool BezierBy::init(float duration, const BezierConfig& config) {
    m_config = config;
    return initWithDuration(duration);
}
BezierBy* BezierBy::clone() const {
    return withSameTag(create(m_duration, m_config));
}
// The curve is held as offsets from the node's position, so its first point is zero, and so is the
// offset already applied.
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_lastOffset = Vec2::ZERO;
}
void BezierBy::update(float t) {
    if (!m_target) return;
    const Vec2 offset(
        bezier(0, m_config.controlPoint_1.x, m_config.controlPoint_2.x, m_config.endPosition.x, t),
        bezier(0, m_config.controlPoint_1.y, m_config.controlPoint_2.y, m_config.endPosition.y, t));
    // Applies the difference between two points on the curve, so movement from other actions is
    // kept. Over a full run the differences add up to the end position's offset.
    m_target->setPosition(m_target->getPosition() + (offset - m_lastOffset));
    m_lastOffset = offset;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}
bool BezierTo::init(float duration, const BezierConfig& config) {
    // The absolute points are kept separately because each start replaces m_config with offsets.
    // The clone uses them too, so it does not depend on where this node started.
    m_absolute = config;
    return BezierBy::init(duration, config);
}
BezierTo* BezierTo::clone() const {
    return withSameTag(create(m_duration, m_absolute));
}
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    // Turns the absolute points into offsets from the node: at (100, 50), an end of (300, 50)
    // becomes (200, 0). Doing this at each start makes a repeated run aim at the same place from
    // wherever the node is then.
    m_config = {m_absolute.controlPoint_1 - start, m_absolute.controlPoint_2 - start,
                m_absolute.endPosition - start};
}

// --- Blink -----------------------------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
    return createAutoreleased<Blink>(duration, times);
}
bool Blink::init(float duration, int times) {
    // At least one blink, so that the division by m_times in update has no zero to meet.
    m_times = times > 0 ? times : 1;
    return initWithDuration(duration);
}
Blink* Blink::clone() const {
    return withSameTag(create(m_duration, m_times));
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}
void Blink::update(float t) {
    if (!m_target) return;
    // The end restores the visibility found at the start, so a node that was hidden before
    // blinking is hidden again.
    if (t >= 1) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    const float slice = 1.0f / static_cast<float>(m_times);
    // A blink is hidden in its first half and shown in its second. With two blinks a slice is 0.5,
    // so the node is hidden up to t = 0.25, shown until just before 0.5, then hidden again.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}
void Blink::stop() {
    // Restores the visibility when the action is cut short in a hidden phase. It has to run before
    // the base stop, which clears the target.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
