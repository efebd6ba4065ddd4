// The scheduler: per-frame updates, timers and the main-thread queue, run in a fixed order,
// with removals during a step taking effect safely.
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"

namespace engine {

// Runs the callbacks of a frame: update walks the per-frame entries by priority, then the timers
// in the order they were added, then hands over to the main-thread queue. Both lists hold their
// entries through unique_ptr, so an entry keeps its address when a callback makes the vector grow.
// Removing an entry marks it dead, and purgeDead does the erasing, at once outside a step or after
// both walks within one. Lookups skip dead entries, so a replaced or removed entry is gone for
// callers even before it is erased.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) const {
    for (const auto& entry : m_updates)
        if (!entry->dead && entry->target == target) return entry.get();
    return nullptr;
}

Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& entry : m_timers)
        if (!entry->dead && entry->target == target && entry->key == key) return entry.get();
    return nullptr;
}

// A target has at most one live update entry. Scheduling it again replaces the old one, and the
// new entry goes behind others of the same priority because its order number is higher.
void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    if (UpdateEntry* existing = findUpdate(target)) {
        // Mark the old entry dead rather than changing it: it may be running right now.
        existing->dead = true;
    }
    auto entry = std::make_unique<UpdateEntry>(
        UpdateEntry{target, priority, m_nextOrder++, m_frame, paused, false, std::move(callback)});
    auto at =
        std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                         [](const std::unique_ptr<UpdateEntry>& l, const std::unique_ptr<UpdateEntry>& r) {
                             if (l->priority != r->priority) return l->priority < r->priority;
                             return l->order < r->order;
                         });
    if (m_updating) {
        // Inserting would shift the entries being walked; new entries wait for the next frame
        // anyway, so append now and sort when the walk is over.
        m_updates.push_back(std::move(entry));
        // purgeDead sees this flag once the walk is over and puts the appended entries in their
        // priority place.
        m_updatesNeedSort = true;
    } else {
        m_updates.insert(at, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* entry = findUpdate(target)) entry->dead = true;
    // Erasing during a walk would shift the indices and could destroy the callback that is
    // running, so within a step the dead flag has to be enough.
    if (!m_updating) purgeDead();
}

// A timer is identified by key and target together, so one target can have several timers with
// different keys. Reusing a pair replaces the timer and starts its count and elapsed time afresh.
void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (TimerEntry* existing = findTimer(key, target)) existing->dead = true;
    auto entry = std::make_unique<TimerEntry>();
    entry->target = target;
    entry->key = key;
    // A negative interval becomes zero, which runTimer treats as firing once per step.
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->elapsed = 0;
    entry->repeat = repeat;
    entry->timesFired = 0;
    entry->addedInFrame = m_frame;
    entry->waitingForDelay = delay > 0;
    entry->paused = paused;
    entry->dead = false;
    entry->callback = std::move(callback);
    m_timers.push_back(std::move(entry));
    if (!m_updating) purgeDead();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (TimerEntry* entry = findTimer(key, target)) entry->dead = true;
    if (!m_updating) purgeDead();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllTimersForTarget(const void* target) {
    for (auto& entry : m_timers)
        if (entry->target == target) entry->dead = true;
    if (!m_updating) purgeDead();
}

// Update entries are only marked here; the call for the timers does the purge for both lists.
void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& entry : m_updates)
        if (entry->target == target) entry->dead = true;
    unscheduleAllTimersForTarget(target);
}

// Update entries at PRIORITY_SYSTEM survive, but timers have no priority and all go.
void Scheduler::unscheduleAll() {
    for (auto& entry : m_updates)
        if (entry->priority != PRIORITY_SYSTEM) entry->dead = true;
    for (auto& entry : m_timers) entry->dead = true;
    if (!m_updating) purgeDead();
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& entry : m_updates)
        if (entry->target == target) entry->paused = true;
    for (auto& entry : m_timers)
        if (entry->target == target) entry->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& entry : m_updates)
        if (entry->target == target) entry->paused = false;
    for (auto& entry : m_timers)
        if (entry->target == target) entry->paused = false;
}

// True only if the target has at least one live entry and all of its live entries are paused. A
// target with nothing scheduled counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    bool found = false;
    for (const auto& entry : m_updates) {
        if (entry->dead || entry->target != target) continue;
        if (!entry->paused) return false;
        found = true;
    }
    for (const auto& entry : m_timers) {
        if (entry->dead || entry->target != target) continue;
        if (!entry->paused) return false;
        found = true;
    }
    return found;
}

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
    MainThreadQueue::getInstance()->post(std::move(task));
}

void Scheduler::update(float dt) {
    m_updating = true;

    // The count is taken before the walk, so entries that callbacks append are not reached in it.
    // The same holds for the timers below.
    const size_t updateCount = m_updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = *m_updates[i];
        // The flags are read just before each call, so a callback that removes or pauses a later
        // entry stops it within the same step.
        if (entry.dead || entry.paused || entry.addedInFrame >= m_frame) continue;
        entry.callback(dt);
    }

    const size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        TimerEntry& timer = *m_timers[i];
        if (timer.dead || timer.paused || timer.addedInFrame >= m_frame) continue;
        runTimer(timer, dt);
    }

    // Cleared before the queue runs, so tasks that unschedule something have it erased at once.
    m_updating = false;
    purgeDead();

    MainThreadQueue::getInstance()->runPending();
}

// Adds dt to the timer and fires it as often as the elapsed time covers. The callback may
// unschedule its own timer: the entry is only marked dead and stays valid until update purges.
void Scheduler::runTimer(TimerEntry& timer, float dt) {
    timer.elapsed += dt;
    const bool forever = timer.repeat == REPEAT_FOREVER;
    auto fire = [&](float passed) {
        timer.callback(passed);
        ++timer.timesFired;
        // The first firing is not counted as a repeat, so repeat 0 fires once and repeat 2 fires
        // three times.
        if (!forever && timer.timesFired > timer.repeat) timer.dead = true;
    };

    if (timer.waitingForDelay) {
        // The epsilon lets a sum of frame times that rounding left just short of the delay count
        // as having reached it.
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        timer.waitingForDelay = false;
        // Time beyond the delay counts towards the first interval. With delay 1, interval 0.5 and
        // 1.6 elapsed, 0.6 remains, so the loop below fires once more and leaves about 0.1.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        fire(static_cast<float>(timer.delay));
        if (timer.dead || timer.interval <= 0) return;
    }

    if (timer.interval <= 0) {
        fire(static_cast<float>(timer.elapsed));
        timer.elapsed = 0;
        return;
    }
    // A long frame is caught up with several calls, each given the interval and not dt: interval
    // 0.5 and dt 1.2 give two calls and leave about 0.2. Dead and paused are tested each round
    // because the callback may have set them.
    while (!timer.dead && !timer.paused && timer.elapsed + kTimeEpsilon >= timer.interval) {
        // The epsilon can let a firing happen slightly early, so the remainder is held at zero or
        // above.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        fire(static_cast<float>(timer.interval));
    }
}

void Scheduler::purgeDead() {
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const auto& e) { return e->dead; }),
                    m_updates.end());
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& e) { return e->dead; }),
                   m_timers.end());
    if (!m_updatesNeedSort) return;
    m_updatesNeedSort = false;
    // std::sort does not keep equal elements in place, so the order number is what keeps entries
    // of one priority in the order they were scheduled.
    std::sort(m_updates.begin(), m_updates.end(), [](const auto& l, const auto& r) {
        if (l->priority != r->priority) return l->priority < r->priority;
        return l->order < r->order;
    });
}

}  // namespace engine
