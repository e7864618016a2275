/*
 * Translates SDL events into touches, keys and text queued on the engine, and into pause and
 * resume calls on the application. handle is the entry point and runs once per event. The pressed
 * flag makes the left button act as a single finger: moves and releases count only after a press.
 * The background and minimised flags together turn overlapping window events into one pause and
 * one resume.
 */
#include "SdlEventMapper.h"

namespace desktop {

// A key without a mapping gives nullopt and handle drops it. Letters are therefore never queued as
// keys; they arrive as SDL_TEXTINPUT.
std::optional<eng::KeyCode> SdlEventMapper::keyFor(SDL_Keycode key) {
    using eng::KeyCode;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Back; // Backspace stays an editing key
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    default:
        return std::nullopt;
    }
}

// The position is kept so that enterBackground can cancel the touch at its last known place,
// having no pointer event of its own then.
void SdlEventMapper::touch(eng::InputEvent::Kind kind, int x, int y) {
    m_lastX = x;
    m_lastY = y;
    eng::InputEvent e;
    e.kind = kind;
    e.touchId = 0;
    e.location = m_engine.director().convertFrameToDesign({static_cast<float>(x), static_cast<float>(y)});
    m_engine.queueInput(std::move(e));
}

void SdlEventMapper::enterBackground() {
    // Minimising can bring both a focus loss and a minimise event; the second finds the flag set
    // and does not pause the application again.
    if (m_background) return;
    m_background = true;
    if (m_pressed) { // the release will never come
        m_pressed = false;
        touch(eng::InputEvent::Kind::TouchCancelled, m_lastX, m_lastY);
    }
    m_app.applicationDidEnterBackground();
}

void SdlEventMapper::enterForeground() {
    // A focus gain while the window is still minimised or hidden must not resume; the restore
    // event clears m_minimised first and then comes here.
    if (!m_background || m_minimised) return;
    m_background = false;
    m_app.applicationWillEnterForeground();
}

bool SdlEventMapper::handle(const SDL_Event& ev) {
    using Kind = eng::InputEvent::Kind;
    switch (ev.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // A second press while the button counts as down is ignored, so each TouchBegan is
        // followed by one end or cancel before the next.
        if (ev.button.button == SDL_BUTTON_LEFT && !m_pressed) {
            m_pressed = true;
            touch(Kind::TouchBegan, ev.button.x, ev.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Without a press this is only hovering, which a touch screen does not have.
        if (m_pressed) touch(Kind::TouchMoved, ev.motion.x, ev.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && m_pressed) {
            m_pressed = false;
            touch(Kind::TouchEnded, ev.button.x, ev.button.y);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (auto code = keyFor(ev.key.keysym.sym)) {
            // A held back key must not leave screen after screen.
            if (ev.key.repeat && *code == eng::KeyCode::Back) break;
            eng::InputEvent e;
            e.kind = ev.type == SDL_KEYDOWN ? Kind::KeyPressed : Kind::KeyReleased;
            e.key = *code;
            m_engine.queueInput(std::move(e));
        }
        break;
    case SDL_TEXTINPUT: {
        eng::InputEvent e;
        e.kind = Kind::Text;
        e.text = ev.text.text;
        m_engine.queueInput(std::move(e));
        break;
    }
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Set before the call and even when already in the background: after a focus loss
            // enterBackground returns early, yet the flag must still hold back a later focus gain.
            m_minimised = true;
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            m_minimised = false;
            enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_engine.director().setFrameSize(
                {static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)});
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace desktop
