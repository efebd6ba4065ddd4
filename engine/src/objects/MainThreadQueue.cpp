// The main-thread task queue: posting from any thread, running on the main one.
#include "engine/MainThreadQueue.h"

namespace engine {

// Collects tasks from any thread under a mutex and runs them in posting order on the thread that
// calls runPending.
MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return &queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(std::move(task));
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The batch is taken under the lock but run outside it, so a task may post without
        // deadlock. What it posts waits for the next call.
        batch.swap(m_pending);
    }
    for (auto& task : batch) task();
}

void MainThreadQueue::discardPending() {
    // Declared before the lock, so it is destroyed after the unlock; destructors of captured
    // objects may then use the queue.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_pending);
}

}  // namespace engine
