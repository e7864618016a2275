#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

// The game's window and its SDL renderer: the largest window of the design's
// shape that fits the screen, accelerated with vsync where the system offers
// it, in software otherwise. SDL's video must be initialised first.
class HostWindow {
public:
    static constexpr int kDesignWidth = 480;
    static constexpr int kDesignHeight = 800;

    // nullptr, with the reason in `error`, when no window can be shown.
    static std::unique_ptr<HostWindow> open(std::string& error);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Point size() const { return m_size; }
    // Presenting waits for the display's refresh.
    bool hasVsync() const { return m_vsync; }
    // The display's refresh rate in Hz (60 when it does not say).
    int refreshRate() const { return m_refreshRate; }

private:
    HostWindow() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Point m_size{kDesignWidth, kDesignHeight};
    bool m_vsync = false;
    int m_refreshRate = 60;
};

} // namespace desktop
