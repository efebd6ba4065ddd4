// Sequences, spawns and repeats: how the parts of a composite action are started, stepped and
// finished within one frame step.
#include "engine/ActionComposite.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Null entries are dropped here, so the loops over the parts need no null checks. Each retain is
// matched by releaseAll in the destructor.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        kept.push_back(action);
    }
    return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) copies.push_back(action->clone());
    return copies;
}

}  // namespace

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// Stores when each part begins: durations 1, 0.5 and 2 give starts 0, 1 and 1.5 and a total of
// 3.5. An empty list gives a duration of 0.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    m_actions = retainAll(actions);
    double start = 0;
    for (FiniteTimeAction* action : m_actions) {
        m_starts.push_back(start);
        start += action->getDuration();
    }
    return initWithDuration(static_cast<float>(start));
}

Sequence::~Sequence() {
    releaseAll(m_actions);
}

Sequence* Sequence::clone() const {
    return withSameTag(createWithVector(cloneAll(m_actions)));
}

// Starts no part yet. Update starts a part when its time comes, so a MoveTo in second place reads
// the position the first part left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Parts before the current one were stopped when they finished, and later ones have not been
    // started, so at most one needs stopping.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // At the end the stored duration is taken as it is, so rounding in the product cannot leave
    // the last part short.
    const double time = t >= 1 ? m_duration : static_cast<double>(t) * m_duration;
    // Each part is retained by this sequence, and the sequence by whoever steps it, so a part
    // that removes the target never frees what is walked here.
    Node* target = m_target;
    // One update may pass through several parts: with parts of 0.1 each and a time of 0.25, the
    // first two are finished and the third is brought to half.
    while (m_current < m_actions.size() && target) {
        FiniteTimeAction* part = m_actions[m_current];
        const double start = m_starts[m_current];
        const double end = start + part->getDuration();
        if (!m_currentStarted) {
            if (time + kTimeEpsilon < start) break;
            part->startWithTarget(target);
            m_currentStarted = true;
        }
        // A zero-length part ends where it starts, so it is finished here and does not reach the
        // division below.
        if (time + kTimeEpsilon >= end) {
            // The final update comes before the stop, since stopping clears the part's target and
            // the update needs it.
            part->update(1);
            part->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        // Converts the sequence's time to the part's own progress: a part that starts at 1 and
        // lasts 2 is at 0.25 when the time is 1.5.
        part->update(static_cast<float>((time - start) / part->getDuration()));
        break;
    }
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

// Lasts as long as its longest part; shorter parts are finished early in update and then left
// alone.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    m_actions = retainAll(actions);
    float longest = 0;
    for (FiniteTimeAction* action : m_actions) longest = std::max(longest, action->getDuration());
    m_finished.assign(m_actions.size(), false);
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseAll(m_actions);
}

Spawn* Spawn::clone() const {
    return withSameTag(createWithVector(cloneAll(m_actions)));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    // The parts start together, before the first update, so each reads the target as it was before
    // its siblings changed it.
    for (FiniteTimeAction* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    // Finished parts were already stopped in update and must not be stopped twice.
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = t >= 1 ? m_duration : static_cast<double>(t) * m_duration;
    // The target is checked again before each part, because a part may stop this spawn and so
    // clear it.
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* part = m_actions[i];
        const double length = part->getDuration();
        // In a spawn of length 2, a part of length 1 gets its final update at t = 0.5. Zero-length
        // parts finish on the first update, which also keeps them out of the division.
        if (time + kTimeEpsilon >= length) {
            part->update(1);
            part->stop();
            m_finished[i] = true;
        } else {
            part->update(static_cast<float>(time / length));
        }
    }
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    m_inner = action;
    m_inner->retain();
    m_times = times;
    // Three rounds of 0.5 give a duration of 1.5; with zero rounds the duration is 0.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::clone() const {
    return withSameTag(create(m_inner->clone(), m_times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    // With zero rounds the inner action is not started, and stop and update leave it alone by the
    // same comparison.
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    // While rounds remain the inner action is running, because update restarts it right after each
    // round but the last.
    if (m_completed < m_times) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double round = m_inner->getDuration();
    const double time = t >= 1 ? m_duration : static_cast<double>(t) * m_duration;
    Node* target = m_target;
    // Finishes each round that is due. With rounds of 0.5 and a time of 1.2, two rounds are
    // completed here and the third goes to 0.4 below. Zero-length rounds are due at once, so they
    // run in a single update, bounded by m_times.
    while (m_completed < m_times && target && time + kTimeEpsilon >= (m_completed + 1) * round) {
        m_inner->update(1);
        m_inner->stop();
        ++m_completed;
        // A fresh start makes the inner action read the target again, so relative moves build up
        // from round to round.
        if (m_completed < m_times) m_inner->startWithTarget(target);
    }
    if (m_completed < m_times && target && round > 0) {
        m_inner->update(static_cast<float>((time - m_completed * round) / round));
    }
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

// Sets no duration of its own: the inner action keeps the clock, and step drives it directly.
bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    m_inner = action;
    m_inner->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const {
    return withSameTag(create(m_inner->clone()));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = m_target;
    if (!target) return;
    m_inner->step(dt);
    // The inner step may have stopped this action, so the member is checked and not the copy taken
    // above.
    if (!m_inner->isDone() || !m_target) return;
    const double length = m_inner->getDuration();
    // Must be read before the restart, which sets the inner action's elapsed time back to 0.
    const double overshoot = m_inner->getElapsed() - length;
    m_inner->stop();
    m_inner->startWithTarget(target);
    if (length <= 0) return;  // a zero-length round runs once per step, never in a loop
    // The time past the end of the round starts the next one (at most one round's worth: a
    // frame longer than a round does not replay every round it skipped). Stepping even by 0
    // runs the new round's opening zero-length parts now, when they fall due.
    m_inner->step(static_cast<float>(std::fmod(std::max(0.0, overshoot), length)));
}

}  // namespace engine
