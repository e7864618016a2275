/*
 * Collects closures from any thread under a mutex and runs them in posting order on the thread
 * that calls drain.
 */
#include "eng/base/MainQueue.h"

namespace eng {

void MainQueue::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work.push_back(std::move(work));
}

std::size_t MainQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Running the batch unlocked lets work post more work, which then waits for the next
        // drain.
        batch.swap(m_work);
    }
    for (auto& work : batch) work();
    return batch.size();
}

std::size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_work.size();
}

void MainQueue::clear() {
    // Declared before the lock, so the closures are destroyed after unlocking and their
    // destructors may post.
    std::deque<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_work);
}

} // namespace eng
