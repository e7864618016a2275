#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// The engine clock counts whole microseconds, so that delays given in seconds
// (0.01 s, 0.2 s, 0.3 s ...) land on exact frames of a fixed-step clock.
using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

inline Micros secondsToMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * static_cast<double>(kMicrosPerSecond)));
}
constexpr double microsToSeconds(Micros us) {
    return static_cast<double>(us) / static_cast<double>(kMicrosPerSecond);
}

} // namespace eng
