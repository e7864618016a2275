/*
 * Ties the managers, the director and the services together and drives them one frame at a time.
 * frame() goes from input and queued work through timers, actions and physics to drawing, and
 * leaves the scene change and the release of autoreleased objects to the end. The newest engine is
 * the current one, and its destructor brings back the one before.
 */
#include "eng/app/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "eng/base/Ref.h"
#include "eng/scene/Scene.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() : m_director(m_scheduler, m_actions, m_events), m_previous(g_engine) {
    // The destructor puts m_previous back without a check, so nested engines must be destroyed in
    // reverse order of creation.
    g_engine = this;
    m_events.setDirector(&m_director);
}

Engine::~Engine() {
    // Scenes first (their nodes reach the managers while they go), then the
    // services, which may own engine objects too.
    m_director.shutdown();
    // Drained here while the managers still exist for objects let go by the director, and again
    // below for those autoreleased while the services shut down.
    AutoreleasePool::instance().drain();
    m_actions.removeAll();
    m_scheduler.removeAll();
    m_events.removeAllEventListeners();
    m_afterDraw.clear();
    m_context.shutdownServices();
    AutoreleasePool::instance().drain();
    m_context.mainQueue().clear();
    g_engine = m_previous;
}

Engine& Engine::current() {
    if (!g_engine) {
        std::fprintf(stderr, "eng: no engine is running\n");
        std::abort();
    }
    return *g_engine;
}

Engine* Engine::tryCurrent() { return g_engine; }

void Engine::queueInput(InputEvent event) { m_input.push_back(std::move(event)); }

void Engine::runAfterNextDraw(std::function<void()> work) { m_afterDraw.push_back(std::move(work)); }

void Engine::processInput() {
    std::vector<InputEvent> batch;
    // The swap leaves m_input free for handlers that queue more input; those events wait for the
    // next frame.
    batch.swap(m_input);
    for (const InputEvent& e : batch) {
        switch (e.kind) {
        case InputEvent::Kind::TouchBegan:
            m_events.touchBegan(e.touchId, e.location);
            break;
        case InputEvent::Kind::TouchMoved:
            m_events.touchMoved(e.touchId, e.location);
            break;
        case InputEvent::Kind::TouchEnded:
            m_events.touchEnded(e.touchId, e.location);
            break;
        case InputEvent::Kind::TouchCancelled:
            m_events.touchCancelled(e.touchId, e.location);
            break;
        case InputEvent::Kind::KeyPressed:
            m_events.keyPressed(e.key);
            break;
        case InputEvent::Kind::KeyReleased:
            m_events.keyReleased(e.key);
            break;
        case InputEvent::Kind::Text:
            m_events.textInput(e.text);
            break;
        }
    }
}

void Engine::frame(Micros dt) {
    if (!m_director.isAnimating()) {
        m_input.clear(); // a stopped app hears nothing
        return;
    }
    ++m_frames;
    // Both managers begin the frame before input and queued work run, so timers and actions added
    // there belong to this frame and are first stepped in the next.
    m_scheduler.beginFrame();
    m_actions.beginFrame();
    processInput();
    m_context.mainQueue().drain();
    // A pause holds timers, actions and physics only; input, queued work, the clock and drawing go
    // on.
    if (!m_director.isPaused()) {
        m_scheduler.update(dt);
        m_actions.update(dt);
        if (RefPtr<Scene> scene = m_director.getRunningScene()) scene->stepPhysics(dt);
    }
    m_director.advanceClock(dt);
    if (m_renderer) m_renderer->renderFrame(m_director.getRunningScene());
    if (!m_afterDraw.empty()) {
        std::vector<std::function<void()>> work;
        // Work that calls runAfterNextDraw() again lands in the emptied list and runs after the
        // next draw, not in this loop.
        work.swap(m_afterDraw);
        for (auto& w : work) w();
    }
    m_director.applyPendingScene();
    AutoreleasePool::instance().drain();
}

} // namespace eng
