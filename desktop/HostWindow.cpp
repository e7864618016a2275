/*
 * Opens the game window at a size that fits the screen and gives it a renderer, accelerated if
 * possible and software otherwise. The object owns both SDL handles, so a failed open also cleans
 * up through the destructor.
 */
#include "HostWindow.h"

#include <algorithm>

namespace desktop {
namespace {

// The largest exact-fit window of the design's shape that fits the screen.
SDL_Point fittingSize() {
    constexpr int w = HostWindow::kDesignWidth, h = HostWindow::kDesignHeight;
    SDL_Rect usable{0, 0, w, h};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {w, h};
    // Never enlarges. With 1280 x 640 usable, the height gives (640 - 40) / 800 = 0.75, so a 360 x
    // 600 window.
    const double scale = std::min({1.0, usable.w / double(w), (usable.h - 40) / double(h)});
    if (scale <= 0.1) return {w, h};
    return {static_cast<int>(w * scale), static_cast<int>(h * scale)};
}

int displayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    // SDL reports 0 for an unspecified rate, so 60 stands in for it.
    return 60;
}

} // namespace

std::unique_ptr<HostWindow> HostWindow::open(std::string& error) {
    // The design is drawn scaled to the window: filter, or small text loses rows.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<HostWindow> w(new HostWindow());
    w->m_size = fittingSize();
    w->m_window = SDL_CreateWindow("Zorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->m_size.x,
                                   w->m_size.y, SDL_WINDOW_SHOWN);
    if (w->m_window) {
        w->m_renderer =
            SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also catches a failed window, which leaves no renderer. The message is copied before the
    // destructor makes further SDL calls.
    if (!w->m_renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->m_renderer, &info);
    // Read back from the renderer, since the software fallback does not request vsync.
    w->m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->m_refreshRate = displayRefreshRate(w->m_window);
    return w;
}

HostWindow::~HostWindow() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

} // namespace desktop
