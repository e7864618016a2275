#pragma once

#include <ctime>
#include <memory>

#include "eng/base/Context.h"

namespace eng {

// The game's rand()/srand() go through this seam so the harness can make them
// repeatable or scripted. The default is the C library's generator.
class RandomSource : public Service {
public:
    virtual int next() = 0; // 0 .. maxValue()
    virtual void seed(unsigned value) = 0;
    virtual int maxValue() const;
    static std::unique_ptr<RandomSource> createDefault();
};

// The game's time(NULL) goes through this seam. The default is the C library's.
class WallClock : public Service {
public:
    virtual std::time_t now() = 0;
    static std::unique_ptr<WallClock> createDefault();
};

namespace random {
int next();
void seed(unsigned value);
int maxValue();
} // namespace random

namespace wallClock {
std::time_t now();
} // namespace wallClock

} // namespace eng
