#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/base/Time.h"

namespace eng {

class Node;

// Timers keyed by (node, name). Rules the screens rely on:
// - the first call comes one interval after scheduling (after `delay` when given);
// - at most one call per frame; time past the call is carried over, up to one
//   more interval;
// - scheduling a key that is already scheduled replaces it (one entry stays);
// - unscheduling, even from inside the callback, is safe;
// - a timer advances only while its node is running.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = ~0u;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Callback callback, Node* target, Micros interval, unsigned repeat, Micros delay,
                  const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    std::size_t count() const;

    // Timers not tied to a node (engine housekeeping); they run even when no
    // scene does.
    void scheduleGlobal(Callback callback, Micros interval, const std::string& key);
    void unscheduleGlobal(const std::string& key) { unschedule(key, nullptr); }

    // Marks the start of a frame: what is added from now on starts in the next.
    void beginFrame() { ++m_frame; }
    void update(Micros dt);
    void removeAll();

private:
    struct Timer {
        Callback callback;
        Node* target;
        std::string key;
        Micros interval = 0;
        Micros delay = 0;
        Micros elapsed = 0;
        Micros sinceLastCall = 0;
        unsigned repeat = 0;
        unsigned calls = 0;
        std::uint64_t born = 0; // the frame in which it was made; it starts in the next
        bool delayDone = false;
        bool removed = false;
    };
    Timer* findLive(const std::string& key, const Node* target);
    void compact();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::uint64_t m_frame = 0;
    bool m_updating = false;
};

} // namespace eng
