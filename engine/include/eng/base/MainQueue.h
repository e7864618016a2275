#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

// Work handed to the main thread. Any thread may post; the frame loop drains
// it once per frame. Work posted while draining runs in the next frame.
class MainQueue {
public:
    void post(std::function<void()> work);
    // Runs what was queued when the call began; returns how many ran.
    std::size_t drain();
    std::size_t pending() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

} // namespace eng
