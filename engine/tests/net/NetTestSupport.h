#pragma once

#include <chrono>
#include <functional>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"

namespace nettest {

// Drains the context's main queue, as the frame loop does, until `done`
// holds or the wall-clock `limit` passes. Returns whether `done` held.
bool drainUntil(eng::Context& ctx, const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// A reply target whose death the tests control.
class Target : public eng::Ref {};

} // namespace nettest
