#include "HostLoop.h"

#include <algorithm>

#include "eng/scene/Director.h"

namespace desktop {
namespace {
constexpr eng::Micros kMaxFrame = 100'000; // a stall (debugger, drag) is not game time
}

HostLoop::HostLoop(eng::Engine& engine, eng::SdlRenderer& renderer, SdlEventMapper& events, int refreshRate,
                   bool vsync)
    : m_engine(engine), m_renderer(renderer), m_events(events), m_vsync(vsync),
      m_frequency(SDL_GetPerformanceFrequency()),
      m_period(m_frequency / static_cast<Uint64>(std::max(refreshRate, 1))),
      m_last(SDL_GetPerformanceCounter()), m_due(m_last) {}

void HostLoop::watch(const SDL_Event& ev) {
    if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
        m_renderer.invalidate();
    } else if (ev.type == SDL_WINDOWEVENT) {
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_renderer.invalidate();
            break;
        default:
            break;
        }
    }
}

void HostLoop::waitFor(Uint64 ticks) {
    // Rounded up: waking a little late costs nothing, waking early spins.
    const Uint64 ms = (ticks * 1000 + m_frequency - 1) / m_frequency;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<Uint64>(ms, 1000)));
}

HostLoop::Stop HostLoop::run(const std::function<bool()>& done) {
    for (;;) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            watch(ev);
            if (!m_events.handle(ev)) return Stop::Quit;
        }
        if (m_engine.director().hasEnded()) return Stop::Ended;
        if (done && done()) return Stop::Done;

        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < m_due) {
            waitFor(m_due - now);
            continue;
        }
        Uint64 ticks = now - m_last + m_carry;
        if (ticks > m_frequency) ticks = m_frequency; // clamped below anyway; keeps the sums in range
        m_last = now;
        const Uint64 micros = ticks * 1'000'000 / m_frequency;
        m_carry = ticks - micros * m_frequency / 1'000'000;
        const auto dt = std::min<eng::Micros>(static_cast<eng::Micros>(micros), kMaxFrame);

        const std::uint64_t ran = m_engine.frameCount(), shown = m_renderer.presentedFrames();
        m_engine.frame(dt);
        const bool presented = m_renderer.presentedFrames() != shown;
        if (m_engine.frameCount() != ran) { // a stopped (background) app runs no frame
            ++m_stats.frames;
            if (presented) ++m_stats.presented;
            if (ticks * 2 > m_period * 3) ++m_stats.late;
            m_stats.longest = std::max(m_stats.longest, dt);
        }
        // A presented frame was held back to the display by vsync already.
        // Otherwise frames keep to a steady beat, so a late wake-up is made up
        // by the next wait rather than added to every frame.
        if (presented && m_vsync)
            m_due = now;
        else
            m_due = m_due + m_period > now ? m_due + m_period : now + m_period;
    }
}

} // namespace desktop
