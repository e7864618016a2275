#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/action/ActionManager.h"
#include "eng/action/Scheduler.h"
#include "eng/base/Context.h"
#include "eng/base/Time.h"
#include "eng/base/Types.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/KeyCode.h"
#include "eng/scene/Director.h"

namespace eng {

class Scene;

// Draws the running scene. The render module provides one; without it the
// engine runs headless and draws nothing.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void renderFrame(Scene* scene) = 0;
};

// Input waiting for the next frame, in design coordinates.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased, Text };
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    Vec2 location;
    KeyCode key = KeyCode::None;
    std::string text;

    static InputEvent touch(Kind kind, int id, Vec2 location) {
        InputEvent e;
        e.kind = kind;
        e.touchId = id;
        e.location = location;
        return e;
    }
    static InputEvent keyEvent(Kind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent textEvent(std::string utf8) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(utf8);
        return e;
    }
};

// One engine instance: its context (services, main-thread queue), director,
// scheduler, actions and input. One frame runs, in this order: input, the
// main-thread queue, timers, actions, physics, drawing, then after-frame work
// (captures), the scene replacement asked for during the frame, and the
// autorelease pool.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* tryCurrent();

    Context& context() { return m_context; }
    Director& director() { return m_director; }
    Scheduler& scheduler() { return m_scheduler; }
    ActionManager& actionManager() { return m_actions; }
    EventDispatcher& eventDispatcher() { return m_events; }

    void queueInput(InputEvent event);
    std::size_t pendingInput() const { return m_input.size(); }

    void setRenderer(FrameRenderer* renderer) { m_renderer = renderer; }
    FrameRenderer* getRenderer() const { return m_renderer; }
    // Runs once after the next frame has been drawn (screen captures).
    void runAfterNextDraw(std::function<void()> work);

    // Runs one frame of `dt`. Does nothing while the animation is stopped.
    void frame(Micros dt);
    std::uint64_t frameCount() const { return m_frames; }

private:
    void processInput();

    Context m_context;
    Scheduler m_scheduler;
    ActionManager m_actions;
    EventDispatcher m_events;
    Director m_director;
    std::vector<InputEvent> m_input;
    std::vector<std::function<void()>> m_afterDraw;
    FrameRenderer* m_renderer = nullptr;
    std::uint64_t m_frames = 0;
    Engine* m_previous = nullptr;
};

} // namespace eng
