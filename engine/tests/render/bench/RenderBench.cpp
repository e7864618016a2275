// One software-rendered 480 x 800 frame of a board-like scene through the
// engine's renderer, against the same quads drawn by a bare SDL loop.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "BoardScene.h"
#include "eng/app/Engine.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Texture.h"
#include "eng/render/SdlRenderer.h"

namespace {
using render_bench::BoardScene;

constexpr int kWidth = 480;
constexpr int kHeight = 800;

// Times nothing but renderFrame. The engine is declared first, so it is destroyed last, after the
// renderer and the board; the node and particle counters are read once the timed loop is done.
void BM_EngineFrame(benchmark::State& state) {
    eng::Engine engine;
    BoardScene board;
    auto renderer = eng::SdlRenderer::createOffscreen({kWidth, kHeight});
    if (!renderer) {
        // SkipWithError only marks the run as failed, so the function has to return before it
        // reaches the timed loop.
        state.SkipWithError("no software renderer");
        return;
    }
    renderer->renderFrame(board.scene()); // uploads happen once, as in a running game
    for (auto _ : state) renderer->renderFrame(board.scene());
    state.counters["nodes"] = static_cast<double>(board.nodeCount());
    state.counters["particles"] = static_cast<double>(board.particles()->getParticleCount());
}

// The same pictures with no scene graph: straight SDL copies.
void BM_BareSdlFrame(benchmark::State& state) {
    eng::Engine engine;
    BoardScene board;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // One test covers both failures, since a null surface leaves sdl null too.
    if (!sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::map<const eng::Texture*, SDL_Texture*> uploads;
    auto upload = [&](eng::Texture* t) {
        // operator[] inserts a null entry the first time a texture is seen, and s is a reference
        // into the map, so assigning s below records the upload. A later call for the same texture
        // finds it and creates nothing.
        SDL_Texture*& s = uploads[t];
        if (!s) {
            s = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->getWidth(),
                                  t->getHeight());
            // The last argument is the pitch in bytes: rows are tightly packed at four bytes a
            // pixel.
            SDL_UpdateTexture(s, nullptr, t->getPixels(), t->getWidth() * 4);
            SDL_SetTextureBlendMode(s, SDL_BLENDMODE_BLEND);
        }
        return s;
    };
    // Uploading before the timed loop keeps texture creation out of the measurement, and means the
    // lookup in the loop finds an existing entry for each quad.
    for (const auto& q : board.quads()) upload(q.texture);
    SDL_Texture* star = upload(board.particles()->getTexture());
    const SDL_Rect starSource{0, 0, board.particles()->getTexture()->getWidth(),
                              board.particles()->getTexture()->getHeight()};

    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const auto& q : board.quads()) {
            SDL_Texture* t = uploads[q.texture];
            SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
            SDL_SetTextureAlphaMod(t, q.color.a);
            // dest has y pointing up while SDL counts down from the top, so the quad's upper edge
            // becomes the distance from the top of the frame: a getMaxY() of 790 gives y = 800 -
            // 790 = 10.
            const SDL_FRect dst{q.dest.origin.x, static_cast<float>(kHeight) - q.dest.getMaxY(),
                                q.dest.size.width, q.dest.size.height};
            SDL_RenderCopyF(sdl, t, &q.source, &dst);
        }
        // Particles are drawn additively. The quad loop sets no blend mode of its own, so the mode
        // is put back after the burst; otherwise a quad sharing this texture would be added
        // instead of blended in the next iteration.
        SDL_SetTextureBlendMode(star, SDL_BLENDMODE_ADD);
        for (const eng::Particle& p : board.particles()->getParticles()) {
            const eng::Vec2 c = p.origin + p.pos;
            // Float channels become bytes by truncation: 0.5 * 255 = 127.5 is stored as 127.
            SDL_SetTextureColorMod(star, static_cast<Uint8>(p.color.r * 255.f),
                                   static_cast<Uint8>(p.color.g * 255.f),
                                   static_cast<Uint8>(p.color.b * 255.f));
            SDL_SetTextureAlphaMod(star, static_cast<Uint8>(p.color.a * 255.f));
            // c is the particle's centre, and SDL wants the top left corner. For c = (100, 700)
            // and size 20, x is 100 - 10 = 90 and y is 800 - 700 - 10 = 90.
            const SDL_FRect dst{c.x - p.size / 2, static_cast<float>(kHeight) - c.y - p.size / 2, p.size,
                                p.size};
            SDL_RenderCopyF(sdl, star, &starSource, &dst);
        }
        SDL_SetTextureBlendMode(star, SDL_BLENDMODE_BLEND);
        // SDL may queue draw calls, so the flush makes this frame's pixels get drawn inside the
        // iteration that is being timed.
        SDL_RenderFlush(sdl);
    }
    // Textures go before the renderer that owns them, and the surface goes last because the
    // renderer draws into it.
    for (auto& [t, s] : uploads) SDL_DestroyTexture(s);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Keeps each run's time per frame so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregate rows such as means and runs that stopped with an error are passed over. A
        // later run with the same name replaces the earlier time.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                m_ms[r.benchmark_name()] = r.GetAdjustedRealTime(); // in the run's unit (ms)
        // The base class still has to be called, or the usual result table would not be printed.
        ConsoleReporter::ReportRuns(runs);
    }
    // NAN stands for a benchmark that has no time, for example one left out by a filter. main then
    // drops the ratio line.
    double ms(const std::string& name) const {
        auto it = m_ms.find(name);
        return it == m_ms.end() ? NAN : it->second;
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double engineMs = reporter.ms("BM_EngineFrame"), bareMs = reporter.ms("BM_BareSdlFrame");
    // The ratio needs both times, and a bare time above zero to divide by.
    if (std::isfinite(engineMs) && std::isfinite(bareMs) && bareMs > 0) {
        std::printf("engine frame %.3f ms, bare SDL frame %.3f ms, ratio %.2f (goals: < 8 ms, < 1.5)\n",
                    engineMs, bareMs, engineMs / bareMs);
    }
    benchmark::Shutdown();
    return 0;
}
