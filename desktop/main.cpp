// The desktop host: a 480 x 800 window (or no window at all) running the game.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HostApplication.h"
#include "HostLoop.h"
#include "HostOptions.h"
#include "HostServices.h"
#include "HostWindow.h"
#include "ResourceLocator.h"
#include "SdlEventMapper.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/render/ScreenCapture.h"
#include "eng/render/SdlRenderer.h"
#include "eng/scene/Director.h"

namespace {
// One design size serves the layout resolution in both modes, the headless frame size and the
// render target, so a headless screenshot and a windowed one share the same coordinates.
constexpr int kDesignWidth = desktop::HostWindow::kDesignWidth;
constexpr int kDesignHeight = desktop::HostWindow::kDesignHeight;

// Frame k of a 60 Hz run ends at round(k * 1e6 / 60) us, so whole-microsecond
// frames add up to exactly the asked time.
eng::Micros frameEnd(long long k) {
    // Each end time is rounded from k itself, so rounding errors do not pile up. Ends for k = 1,
    // 2, 3 are 16667, 33333 and 50000 us, which makes the steps 16667, 16666 and 16667.
    return static_cast<eng::Micros>(std::llround(static_cast<double>(k) * 1e6 / 60.0));
}

// Falls back to the path as given when the current folder cannot be resolved; the error_code
// overload reports that instead of throwing.
std::string absolute(const std::string& path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec);
    return ec ? path : p.string();
}

std::string executableDir() {
    std::string dir;
    // SDL hands over a string that the caller must release with SDL_free, so it is copied first. A
    // null result leaves the folder name empty.
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

// The services go in even when no resource folder was found; the empty root is passed on and only
// the log line is left out.
void setUpServices(eng::Engine& engine) {
    const std::string root = desktop::ResourceLocator::find(executableDir());
    desktop::installHostServices(engine, root);
    if (!root.empty()) eng::log("zorvel: resources in %s", root.c_str());
}

// Draws the scene that is running at the time of the call, so both run modes call it after their
// last frame and before they detach the renderer. The message shows the path as typed, while the
// file is written to its absolute form.
bool writeScreenshot(eng::Engine& engine, const std::string& path) {
    const bool ok = engine.context().get<eng::ScreenCapture>().writeScenePng(
        engine.director().getRunningScene(), absolute(path));
    std::fprintf(ok ? stdout : stderr, ok ? "screenshot: %s\n" : "screenshot failed: %s\n", path.c_str());
    return ok;
}

// Runs on computed frame lengths instead of the wall clock, so the same options give the same
// sequence of time steps on a slow or a fast machine. Returns 1 when the renderer, the launch or
// the screenshot fails.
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

    // With 2.5 seconds this is 150 frames; without a value it is 60.
    const auto frames = static_cast<long long>(std::llround(options.seconds.value_or(1.0) * 60.0));
    // The end of the game is checked before each frame, so a game that ends itself stops the run
    // early and the screenshot is still taken.
    for (long long k = 0; k < frames && !engine.director().hasEnded(); ++k)
        engine.frame(frameEnd(k + 1) - frameEnd(k));
    int rc = 0;
    if (!options.screenshot.empty() && !writeScreenshot(engine, options.screenshot)) rc = 1;
    // The engine was declared first and is destroyed last, after the renderer. Clearing the raw
    // pointer here keeps it from outliving its target.
    engine.setRenderer(nullptr);
    return rc;
}

int runWindow(const desktop::HostOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "zorvel: no video: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 0;
    std::string error;
    // The engine, renderer, application and event mapper live inside this branch, so they and the
    // window are gone before SDL's video subsystem is shut down below.
    if (auto window = desktop::HostWindow::open(error)) {
        eng::Engine engine;
        setUpServices(engine);
        engine.director().setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                  eng::ResolutionPolicy::ExactFit);
        const SDL_Point size = window->size();
        engine.director().setFrameSize({static_cast<float>(size.x), static_cast<float>(size.y)});
        auto renderer =
            eng::SdlRenderer::createForRenderer(window->renderer(), {kDesignWidth, kDesignHeight});
        engine.setRenderer(renderer.get());
        auto app = desktop::createHostApplication();
        desktop::SdlEventMapper events(engine, *app);
        SDL_StartTextInput();

        if (app->applicationDidFinishLaunching()) {
            // A negative limit stands for no limit. Zero seconds gives a limit of 0, which the
            // stop condition meets the first time it is asked.
            const eng::Micros limit = options.seconds ? eng::secondsToMicros(*options.seconds) : -1;
            desktop::HostLoop loop(engine, *renderer, events, window->refreshRate(), window->hasVsync());
            loop.run([&] { return limit >= 0 && engine.director().getTotalTime() >= limit; });
        }
        SDL_StopTextInput();
        if (!options.screenshot.empty() && !writeScreenshot(engine, options.screenshot)) rc = 1;
        engine.setRenderer(nullptr);
    } else {
        std::fprintf(stderr, "zorvel: no window: %s\n", error.c_str());
        rc = 1;
    }
    // SDL counts subsystem starts, so the flags must match those of the init call above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return rc;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zorvel: %s\n%s", error.c_str(), desktop::HostOptions::usage());
        // A bad command line exits with 2, which a script can tell from the 1 of a run that
        // failed.
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::HostOptions::usage(), stdout);
        return 0;
    }
    if (options->headless) {
        // Nothing may open a window or a sound device in a headless run.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The last argument 0 means no overwriting: a driver already named in the environment
        // stays in force. SDL reads these variables when a subsystem starts, so they are set
        // before the run.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        return runHeadless(*options);
    }
    const int rc = runWindow(*options);
    SDL_Quit(); // also lets go of the system services SDL reached (session bus)
    return rc;
}
