// Work handed to the main thread from any other thread (HTTP completions, host callbacks).
// The scheduler runs what is pending once per frame, after its timers, in the order posted;
// a task posted while the queue runs waits for the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    // Thread-safe.
    void post(std::function<void()> task);
    size_t pendingCount() const;

    // Main thread only: runs the tasks that were pending when it was called.
    void runPending();
    // Drops every pending task unrun (the world they were posted for is gone).
    void discardPending();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace engine
