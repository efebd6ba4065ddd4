// The action base classes: starting on a target, stopping, and the timed step of finite actions.
#include "engine/Action.h"

#include <algorithm>

#include "engine/Clock.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() {
    // The original target keeps its value, so it can still be told after the action has stopped.
    m_target = nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Starting again rewinds the clock, which is what lets Repeat and RepeatForever run one action
    // many times.
    m_elapsed = 0;
}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // Within the tolerance the last update gets exactly 1, so the end value is reached in full.
    // Testing the duration first also keeps zero out of the division below.
    if (m_duration <= 0 || m_elapsed + kTimeEpsilon >= m_duration) {
        update(1);
    } else {
        update(static_cast<float>(std::max(0.0, m_elapsed / m_duration)));
    }
}

bool ActionInterval::isDone() const {
    return m_duration <= 0 || m_elapsed + kTimeEpsilon >= m_duration;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    // Set before the update, because the update may run a callback that frees this action.
    m_done = true;
    update(1);
}

}  // namespace engine
