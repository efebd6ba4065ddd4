// The instant actions: each does its one thing on the first step.
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}
bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}
// The clone gets its own copy of the function, including whatever it captured by value.
CallFunc* CallFunc::clone() const {
    return withSameTag(create(m_function));
}
void CallFunc::update(float) {
    // Copied first: the call may free this action (by stopping its target's actions).
    if (!m_function) return;
    std::function<void()> function = m_function;
    function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}
bool CallFuncN::init(std::function<void(Node*)> function) {
    m_function = std::move(function);
    return true;
}
CallFuncN* CallFuncN::clone() const {
    return withSameTag(create(m_function));
}
void CallFuncN::update(float) {
    if (!m_function) return;
    // Copied for the same reason as in CallFunc: the member may be gone before the call returns.
    std::function<void(Node*)> function = m_function;
    // The callback receives the target as it stands, which is null if the action has been stopped.
    function(m_target);
}

Show* Show::create() {
    return createAutoreleased<Show>();
}
Show* Show::clone() const {
    return withSameTag(create());
}
void Show::update(float) {
    // Stopping clears the target, so an update that comes after it changes nothing. Hide, Place
    // and RemoveSelf guard themselves the same way.
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
Hide* Hide::clone() const {
    return withSameTag(create());
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>(position);
}
bool Place::init(const Vec2& position) {
    m_position = position;
    return true;
}
Place* Place::clone() const {
    return withSameTag(create(m_position));
}
void Place::update(float) {
    // Overwrites the position outright and adds nothing to the old one, so repeating it has no
    // further effect.
    if (m_target) m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const {
    return withSameTag(create(m_cleanup));
}
void RemoveSelf::update(float) {
    // Has to stay the last statement: removing the node can stop its actions and free this one,
    // after which its members must not be touched. In a Sequence, the sequence's own hold on its
    // parts keeps this action alive.
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace engine
