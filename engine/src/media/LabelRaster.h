#pragma once

#include <cstdint>
#include <vector>

#include "eng/base/Types.h"
#include "eng/media/LabelLine.h"

namespace eng {
class FontFace;
}

namespace eng::media {

// An alpha mask (width x height, rows top to bottom) of the lines, drawn in
// a box of `width` x `height` node units whose bottom-left corner is at
// (-pad, -pad) in node space.
std::vector<std::uint8_t> renderMask(const FontFace& face, const std::vector<LabelLine>& lines, int width,
                                     int height, int pad);

// Blurs a mask in place (two box passes of `radius` each way).
void blurMask(std::vector<std::uint8_t>& mask, int width, int height, int radius);

// RGBA pixels of one colour whose alpha is the mask times the colour's alpha.
std::vector<std::uint8_t> colourise(const std::vector<std::uint8_t>& mask, Color4B colour);

} // namespace eng::media
