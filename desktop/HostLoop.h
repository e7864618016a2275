#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "SdlEventMapper.h"
#include "eng/app/Engine.h"
#include "eng/base/Time.h"
#include "eng/render/SdlRenderer.h"

namespace desktop {

// The window's frame loop: one engine frame per display refresh, each lasting
// the wall-clock time since the one before, so game time follows the clock.
// A frame whose picture did not change is neither drawn nor presented (see
// SdlRenderer); then nothing holds the loop to the display, so it sleeps until
// the next frame is due, woken at once by any window event or signal.
class HostLoop {
public:
    enum class Stop {
        Quit,  // the window was closed, or the process was asked to end (SIGTERM, SIGINT)
        Ended, // the game ended the application
        Done,  // the caller's condition held
    };

    struct Stats {
        std::uint64_t frames = 0;    // engine frames run
        std::uint64_t presented = 0; // of which drawn and presented
        std::uint64_t late = 0;      // frames that came more than half a refresh late
        eng::Micros longest = 0;     // the longest frame
    };

    HostLoop(eng::Engine& engine, eng::SdlRenderer& renderer, SdlEventMapper& events, int refreshRate,
             bool vsync);

    // Runs frames until one of the stops; `done` is asked before each frame.
    // A later call goes on where the last one stopped: the time between them
    // is game time too (up to a frame's limit).
    Stop run(const std::function<bool()>& done = {});

    const Stats& stats() const { return m_stats; }
    void resetStats() { m_stats = {}; }

private:
    // Window events after which the window no longer shows the last picture.
    void watch(const SDL_Event& event);
    void waitFor(Uint64 ticks);

    eng::Engine& m_engine;
    eng::SdlRenderer& m_renderer;
    SdlEventMapper& m_events;
    bool m_vsync;
    Uint64 m_frequency;
    Uint64 m_period;    // one refresh, in counter ticks
    Uint64 m_last;      // when the last frame started
    Uint64 m_due;       // when the next frame may start
    Uint64 m_carry = 0; // counter ticks not yet turned into whole microseconds
    Stats m_stats;
};

} // namespace desktop
