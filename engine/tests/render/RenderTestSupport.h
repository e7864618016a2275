#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "eng/base/Types.h"

namespace eng {
class Texture;
}

namespace render_test {

// Colours compared with a small tolerance (blending rounds differently in
// places); printed as r,g,b,a.
::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance = 3);

// A texture of four quadrants, `half` pixels each way: top-left, top-right,
// bottom-left, bottom-right.
eng::Texture* quadrants(int half, eng::Color4B tl, eng::Color4B tr, eng::Color4B bl, eng::Color4B br);
eng::Texture* solid(int w, int h, eng::Color4B c);

inline constexpr eng::Color4B kRed{255, 0, 0, 255};
inline constexpr eng::Color4B kGreen{0, 255, 0, 255};
inline constexpr eng::Color4B kBlue{0, 0, 255, 255};
inline constexpr eng::Color4B kWhite{255, 255, 255, 255};
inline constexpr eng::Color4B kBlack{0, 0, 0, 255};

} // namespace render_test
