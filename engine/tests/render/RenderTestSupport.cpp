/*
 * Gives the render tests a colour comparison, small generated textures and a process that needs no
 * display. A global registers a test environment during static initialisation, so SDL's driver
 * variables are set before the first test runs. The texture builders fill RGBA bytes row by row,
 * top row first, and move the buffer into the texture.
 */
#include "RenderTestSupport.h"

#include <cstdlib>
#include <sstream>

#include "eng/media/Texture.h"

namespace render_test {
namespace {
// No test may need a display: SDL runs on its dummy drivers.
class HeadlessSdl : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessSdl);

// The casts make the channels print as numbers, not as characters.
std::string text(eng::Color4B c) {
    std::ostringstream s;
    s << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
    return s.str();
}
} // namespace

::testing::AssertionResult near(eng::Color4B a, eng::Color4B e, int tol) {
    auto close = [tol](int x, int y) { return std::abs(x - y) <= tol; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << text(a) << ", expected " << text(e);
}

eng::Texture* quadrants(int half, eng::Color4B tl, eng::Color4B tr, eng::Color4B bl, eng::Color4B br) {
    const int w = half * 2;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * w * 4));
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            // With half = 2 the image is 4 by 4: rows 0 and 1 take the top colours, and columns 0
            // and 1 the left ones.
            const eng::Color4B c = y < half ? (x < half ? tl : tr) : (x < half ? bl : br);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return eng::Texture::createWithPixels(w, w, std::move(px));
}

eng::Texture* solid(int w, int h, eng::Color4B c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return eng::Texture::createWithPixels(w, h, std::move(px));
}

} // namespace render_test
