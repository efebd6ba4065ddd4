// The scheduler: what runs in step 2 of every frame, in this order:
//   1. per-frame updates by priority, lower first, equal priorities in registration order
//      (the action manager is registered at the lowest priority, so it always runs first);
//   2. interval and one-shot timers, in registration order;
//   3. tasks posted to the main thread (`MainThreadQueue`), in the order posted.
//
// Anything scheduled during a frame first runs in the next frame. A timer fires once for every
// whole interval that has passed (a long frame catches up) and receives the interval as its dt;
// an interval of 0 fires every frame with the frame's dt. Scheduling a key that a target already
// has replaces the old timer and restarts its time, as if it had been unscheduled first.
// Callbacks may schedule, unschedule and free targets, including their own.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- per-frame updates (one per target) --------------------------------------------------
    // Scheduling a target again replaces its registration: it takes the new priority and
    // callback and counts as registered now.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    // --- timers (keyed per target) -----------------------------------------------------------
    // Fires after `delay`, then every `interval`, `repeat` more times after the first
    // (REPEAT_FOREVER for ever).
    void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllTimersForTarget(const void* target);

    // Updates and timers of a target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    // True when the target has something scheduled and all of it is paused.
    bool isTargetPaused(const void* target) const;

    // Runs the task on the main thread in step 2 of the next frame; thread-safe.
    static void performFunctionInMainThread(std::function<void()> task);

    // --- the frame ---------------------------------------------------------------------------
    // Marks the start of a frame: what was scheduled before now may run in this frame's update.
    void beginFrame() { ++m_frame; }
    void update(float dt);

private:
    struct UpdateEntry {
        const void* target = nullptr;
        int priority = 0;
        uint64_t order = 0;
        uint64_t addedInFrame = 0;
        bool paused = false;
        bool dead = false;
        Callback callback;
    };
    struct TimerEntry {
        const void* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        uint64_t addedInFrame = 0;
        bool waitingForDelay = false;
        bool paused = false;
        bool dead = false;
        Callback callback;
    };

    UpdateEntry* findUpdate(const void* target) const;
    TimerEntry* findTimer(const std::string& key, const void* target) const;
    void runTimer(TimerEntry& timer, float dt);
    void purgeDead();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;  // sorted by (priority, order)
    std::vector<std::unique_ptr<TimerEntry>> m_timers;    // in registration order
    uint64_t m_nextOrder = 0;
    uint64_t m_frame = 0;
    bool m_updating = false;
    bool m_updatesNeedSort = false;
};

}  // namespace engine
