/*
 * Implements the default random source and wall clock with the C library, and offers free
 * functions that forward to whatever instance the current Context holds. Callers of those
 * functions therefore follow a change of Context without being changed themselves.
 */
#include "eng/base/Seams.h"

#include <cstdlib>

namespace eng {
namespace {
class CRandom final : public RandomSource {
public:
    int next() override { return std::rand(); }
    // The state behind srand belongs to the process, so all CRandom objects share one sequence.
    void seed(unsigned value) override { std::srand(value); }
};
class CWallClock final : public WallClock {
public:
    std::time_t now() override { return std::time(nullptr); }
};
} // namespace

// The bound is inclusive, as std::rand returns 0 to RAND_MAX.
int RandomSource::maxValue() const { return RAND_MAX; }
std::unique_ptr<RandomSource> RandomSource::createDefault() { return std::make_unique<CRandom>(); }
std::unique_ptr<WallClock> WallClock::createDefault() { return std::make_unique<CWallClock>(); }

namespace random {
int next() { return Context::current().get<RandomSource>().next(); }
void seed(unsigned value) { Context::current().get<RandomSource>().seed(value); }
int maxValue() { return Context::current().get<RandomSource>().maxValue(); }
} // namespace random

namespace wallClock {
std::time_t now() { return Context::current().get<WallClock>().now(); }
} // namespace wallClock

} // namespace eng
