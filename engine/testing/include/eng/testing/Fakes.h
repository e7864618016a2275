#pragma once

#include <cstdint>
#include <ctime>
#include <deque>

#include "eng/base/Seams.h"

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

// time(NULL) for tests: stands still unless the test moves it.
class FixedClock final : public WallClock {
public:
    explicit FixedClock(std::time_t start = 1'800'000'000) : m_now(start) {}
    std::time_t now() override { return m_now; }
    void set(std::time_t t) { m_now = t; }
    void advance(std::time_t seconds) { m_now += seconds; }

private:
    std::time_t m_now;
};

} // namespace eng::testing
