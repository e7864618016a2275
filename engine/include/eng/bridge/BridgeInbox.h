#pragma once

#include <memory>
#include <string>

#include "eng/storage/Value.h"

namespace eng {

class MainQueue;
namespace detail {
class BridgeCore;
}

// Where the Java side drops its replies and pushes, addressed by selector.
// Copyable, and post() may be called from any thread: delivery always runs on
// the main thread when the main queue drains, never inside the call that
// posted. What arrives after the bridge is gone is dropped.
class BridgeInbox {
public:
    BridgeInbox() = default;

    // A null value is the "no value" reply.
    void post(std::string selector, Value value = Value()) const;
    // Delivered one drain later than post(): at the earliest in the frame
    // after the one that is running, as an answer from another process would.
    void postLater(std::string selector, Value value = Value()) const;

    bool isAttached() const { return m_queue != nullptr; }

private:
    friend class Bridge;
    BridgeInbox(MainQueue* queue, std::weak_ptr<detail::BridgeCore> core)
        : m_queue(queue), m_core(std::move(core)) {}

    MainQueue* m_queue = nullptr;
    std::weak_ptr<detail::BridgeCore> m_core;
};

} // namespace eng
