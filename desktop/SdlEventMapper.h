#pragma once

#include <SDL.h>

#include <optional>

#include "eng/app/Application.h"
#include "eng/app/Engine.h"

namespace desktop {

// Turns window events into engine input: the left mouse button is touch 0 in
// design coordinates, Escape is the back key, typed text goes to the focused
// edit box, and losing or hiding the window pauses the application.
class SdlEventMapper {
public:
    SdlEventMapper(eng::Engine& engine, eng::Application& app) : m_engine(engine), m_app(app) {}

    // False when the event asks the host to quit.
    bool handle(const SDL_Event& event);
    bool isInBackground() const { return m_background; }

    static std::optional<eng::KeyCode> keyFor(SDL_Keycode key);

private:
    void touch(eng::InputEvent::Kind kind, int x, int y);
    void enterBackground();
    void enterForeground();

    eng::Engine& m_engine;
    eng::Application& m_app;
    bool m_pressed = false;
    bool m_background = false;
    bool m_minimised = false;
    int m_lastX = 0; // where the pointer last was, in window pixels
    int m_lastY = 0;
};

} // namespace desktop
