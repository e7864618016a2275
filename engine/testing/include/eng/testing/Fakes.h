#pragma once

#include <cstdint>
#include <ctime>
#include <deque>

#include "eng/base/Seams.h"
#include "eng/base/Time.h"

namespace eng::testing {

// rand()/srand() for tests: repeatable for a seed, and a test can script the
// next values the game will draw.
class ScriptedRandom final : public RandomSource {
public:
    int next() override;
    void seed(unsigned value) override;
    // The next calls of next() return these, in order, before the generator.
    void push(int value) { m_script.push_back(value); }
    unsigned lastSeed() const { return m_lastSeed; }
    int draws() const { return m_draws; }

private:
    std::deque<int> m_script;
    std::uint32_t m_state = 1;
    unsigned m_lastSeed = 1;
    int m_draws = 0;
};

// time(NULL) for tests. It moves with the harness's manual clock: every frame
// the harness runs carries it forward by the frame's length, so code seeded by
// the time in seconds gets a new seed once a whole second has gone by. A test
// may also jump it (set, advance) or stop it for a stretch that needs the time
// to stand still.
class ManualWallClock final : public WallClock {
public:
    static constexpr std::time_t kStart = 1'800'000'000;

    explicit ManualWallClock(std::time_t start = kStart) : m_micros(toMicros(start)) {}
    // Whole seconds since the epoch.
    std::time_t now() override { return static_cast<std::time_t>(m_micros / kMicrosPerSecond); }
    // now() gives `t` from here, at the start of that second.
    void set(std::time_t t) { m_micros = toMicros(t); }
    void advance(std::time_t seconds) { m_micros += toMicros(seconds); }
    // Time passing on the manual clock; ignored while stopped.
    void pass(Micros elapsed) {
        if (m_running && elapsed > 0) m_micros += elapsed;
    }
    // While stopped, frames leave the time where it is; set and advance still move it.
    void stop() { m_running = false; }
    void start() { m_running = true; }
    bool running() const { return m_running; }

private:
    static Micros toMicros(std::time_t seconds) { return static_cast<Micros>(seconds) * kMicrosPerSecond; }

    Micros m_micros;
    bool m_running = true;
};

} // namespace eng::testing
