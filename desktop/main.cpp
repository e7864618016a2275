// The desktop host: a 480 x 800 window (or no window at all) running the game.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HostApplication.h"
#include "HostOptions.h"
#include "HostServices.h"
#include "ResourceLocator.h"
#include "SdlEventMapper.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/render/ScreenCapture.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Director.h"

namespace {
constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;
constexpr eng::Micros kMaxFrame = 100'000; // a stall (debugger, drag) is not game time

// Frame k of a 60 Hz run ends at round(k * 1e6 / 60) us, so whole-microsecond
// frames add up to exactly the asked time.
eng::Micros frameEnd(long long k) {
    return static_cast<eng::Micros>(std::llround(static_cast<double>(k) * 1e6 / 60.0));
}

std::string absolute(const std::string& path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec);
    return ec ? path : p.string();
}

std::string executableDir() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

void setUpServices(eng::Engine& engine) {
    const std::string root = desktop::ResourceLocator::find(executableDir());
    desktop::installHostServices(engine, root);
    if (!root.empty()) eng::log("zorvel: resources in %s", root.c_str());
}

bool writeScreenshot(eng::Engine& engine, const std::string& path) {
    const bool ok = engine.context().get<eng::ScreenCapture>().writeScenePng(
        engine.director().getRunningScene(), absolute(path));
    std::fprintf(ok ? stdout : stderr, ok ? "screenshot: %s\n" : "screenshot failed: %s\n", path.c_str());
    return ok;
}

int runHeadless(const desktop::HostOptions& options) {
    eng::Engine engine;
    setUpServices(engine);
    engine.director().setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ExactFit);
    engine.director().setFrameSize({kDesignWidth, kDesignHeight});
    auto renderer = eng::SdlRenderer::createOffscreen({kDesignWidth, kDesignHeight});
    if (!renderer) return 1;
    engine.setRenderer(renderer.get());
    auto app = desktop::createHostApplication();
    if (!app->applicationDidFinishLaunching()) return 1;

    const auto frames = static_cast<long long>(std::llround(options.seconds.value_or(1.0) * 60.0));
    for (long long k = 0; k < frames && !engine.director().hasEnded(); ++k)
        engine.frame(frameEnd(k + 1) - frameEnd(k));
    int rc = 0;
    if (!options.screenshot.empty() && !writeScreenshot(engine, options.screenshot)) rc = 1;
    engine.setRenderer(nullptr);
    return rc;
}

// The largest exact-fit window of the design's shape that fits the screen.
SDL_Point windowSize() {
    SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kDesignWidth, kDesignHeight};
    const double scale =
        std::min({1.0, usable.w / double(kDesignWidth), (usable.h - 40) / double(kDesignHeight)});
    if (scale <= 0.1) return {kDesignWidth, kDesignHeight};
    return {static_cast<int>(kDesignWidth * scale), static_cast<int>(kDesignHeight * scale)};
}

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

int runWindow(const desktop::HostOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "zorvel: no video: %s\n", SDL_GetError());
        return 1;
    }
    // The design is drawn scaled to the window: filter, or small text loses rows.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SDL_Point size = windowSize();
    SDL_Window* window = SDL_CreateWindow("Zorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_SHOWN);
    SDL_Renderer* sdl =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::fprintf(stderr, "zorvel: no window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(refreshRate(window));

    int rc = 0;
    {
        eng::Engine engine;
        setUpServices(engine);
        engine.director().setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                  eng::ResolutionPolicy::ExactFit);
        engine.director().setFrameSize({static_cast<float>(size.x), static_cast<float>(size.y)});
        auto renderer = eng::SdlRenderer::createForRenderer(sdl, {kDesignWidth, kDesignHeight});
        engine.setRenderer(renderer.get());
        auto app = desktop::createHostApplication();
        desktop::SdlEventMapper events(engine, *app);
        SDL_StartTextInput();

        const eng::Micros limit = options.seconds ? eng::secondsToMicros(*options.seconds) : -1;
        bool running = app->applicationDidFinishLaunching();
        Uint64 last = SDL_GetPerformanceCounter();
        Uint64 carry = 0; // counter ticks not yet turned into whole microseconds
        while (running && !engine.director().hasEnded()) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev))
                if (!events.handle(ev)) running = false;
            const Uint64 now = SDL_GetPerformanceCounter();
            Uint64 ticks = now - last + carry;
            if (ticks > freq) ticks = freq; // clamped below anyway; keeps the sums in range
            last = now;
            const Uint64 micros = ticks * 1'000'000 / freq;
            carry = ticks - micros * freq / 1'000'000;
            const std::uint64_t drawn = engine.frameCount();
            engine.frame(std::min<eng::Micros>(static_cast<eng::Micros>(micros), kMaxFrame));
            if (limit >= 0 && engine.director().getTotalTime() >= limit) break;
            if (engine.frameCount() == drawn) {
                // Stopped in the background: nothing is presented, so vsync
                // would not hold the loop back; sleep until something happens.
                SDL_WaitEventTimeout(nullptr, static_cast<int>(period * 1000 / freq) + 1);
            } else if (!vsync) { // keep to the display's rate without vsync
                const Uint64 spent = SDL_GetPerformanceCounter() - now;
                if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000 / freq));
            }
        }
        SDL_StopTextInput();
        if (!options.screenshot.empty() && !writeScreenshot(engine, options.screenshot)) rc = 1;
        engine.setRenderer(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return rc;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zorvel: %s\n%s", error.c_str(), desktop::HostOptions::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::HostOptions::usage(), stdout);
        return 0;
    }
    if (options->headless) {
        // Nothing may open a window or a sound device in a headless run.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        return runHeadless(*options);
    }
    const int rc = runWindow(*options);
    SDL_Quit(); // also lets go of the system services SDL reached (session bus)
    return rc;
}
