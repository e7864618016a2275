/*
 * Turns laid-out lines into pixels in three steps. renderMask() draws the glyphs into a one-byte
 * coverage mask, blurMask() softens it for shadows, and colourise() makes RGBA pixels from it.
 * Masks are width x height bytes with the top row first, and the same dimensions must be passed
 * from step to step.
 */
#include "LabelRaster.h"

#include <algorithm>
#include <cmath>

#include "FontFace.h"

namespace eng::media {
namespace {
std::size_t at(int x, int y, int width) {
    // Widened before multiplying, so the product is not limited to the range of int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Averages along rows or columns with a sliding window, so the cost per pixel does not grow with
// the radius. `in` and `out` must be different buffers, because samples already passed are read
// again when they leave the window.
void boxPass(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, int width, int height,
             int radius, bool horizontal) {
    const int span = 2 * radius + 1;
    const int length = horizontal ? width : height;
    const int lanes = horizontal ? height : width;
    for (int lane = 0; lane < lanes; ++lane) {
        auto sample = [&](int i) -> int {
            // Pixels beyond the edge count as 0 but the divisor stays the same, so coverage fades
            // towards the borders.
            if (i < 0 || i >= length) return 0;
            return in[horizontal ? at(i, lane, width) : at(lane, i, width)];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += sample(i);
        for (int i = 0; i < length; ++i) {
            // With radius 1, the values 0 0 90 0 0 become 0 30 30 30 0.
            out[horizontal ? at(i, lane, width) : at(lane, i, width)] = static_cast<std::uint8_t>(sum / span);
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
}
} // namespace

std::vector<std::uint8_t> renderMask(const FontFace& face, const std::vector<LabelLine>& lines, int width,
                                     int height, int pad) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (const LabelLine& line : lines) {
        int lineWidth = 0;
        const std::vector<std::uint8_t> glyphs = face.renderCoverage(line.text, lineWidth);
        if (glyphs.empty()) continue;
        // Node space is y up; the mask's rows run top down.
        const int left = static_cast<int>(std::lround(line.x)) + pad;
        // For a height of 108, pad 4 and a line whose upper edge is at 84, the first row is 108 -
        // 4 - 84 = 20.
        const int top = height - pad - static_cast<int>(std::lround(line.y + line.height));
        for (int y = 0; y < face.height(); ++y) {
            const int my = top + y;
            if (my < 0 || my >= height) continue;
            for (int x = 0; x < lineWidth; ++x) {
                const int mx = left + x;
                if (mx < 0 || mx >= width) continue;
                std::uint8_t& dst = mask[at(mx, my, width)];
                // Where lines overlap the stronger coverage wins, which cannot overflow a byte as
                // adding could.
                dst = std::max(dst, glyphs[at(x, y, lineWidth)]);
            }
        }
    }
    return mask;
}

void blurMask(std::vector<std::uint8_t>& mask, int width, int height, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> tmp(mask.size());
    // Each round blurs rows into tmp and columns back into mask, so the result ends up in `mask`.
    // The second round smooths the hard edges of a single box blur; radius 8 uses a box radius of
    // 5, a window of 11 pixels.
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(mask, tmp, width, height, radius / 2 + 1, true);
        boxPass(tmp, mask, width, height, radius / 2 + 1, false);
    }
}

std::vector<std::uint8_t> colourise(const std::vector<std::uint8_t>& mask, Color4B colour) {
    std::vector<std::uint8_t> rgba(mask.size() * 4);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        rgba[i * 4] = colour.r;
        rgba[i * 4 + 1] = colour.g;
        rgba[i * 4 + 2] = colour.b;
        // Adding 127 rounds to nearest, and full coverage keeps the colour's alpha exactly: (255 *
        // 200 + 127) / 255 is 200. The colour channels are not multiplied by alpha.
        rgba[i * 4 + 3] = static_cast<std::uint8_t>((mask[i] * colour.a + 127) / 255);
    }
    return rgba;
}

} // namespace eng::media
