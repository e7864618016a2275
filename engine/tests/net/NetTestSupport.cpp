/*
 * Polls for work that finishes on other threads; draining and testing come before the deadline
 * check, so even a zero limit gets one attempt.
 */
#include "NetTestSupport.h"

#include <thread>

namespace nettest {

bool drainUntil(eng::Context& ctx, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        ctx.mainQueue().drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace nettest
