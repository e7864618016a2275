#pragma once

#include <cstdint>

#include "eng/base/Ref.h"
#include "eng/base/Time.h"
#include "eng/base/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class TransitionFade;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// Runs one scene at a time. A replacement asked for during a frame takes effect
// at the end of that frame; the last one asked for wins.
class Director {
public:
    // The director of the current engine.
    static Director* getInstance();

    Director(Scheduler& scheduler, ActionManager& actions, EventDispatcher& events);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running.get(); }
    bool isInTransition() const;
    bool hasPendingScene() const { return static_cast<bool>(m_next); }

    // Design space and window.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    void setFrameSize(Size size) { m_frameSize = size; }
    Size getFrameSize() const { return m_frameSize; }
    void setContentScaleFactor(float scale) { m_contentScale = scale; }
    float getContentScaleFactor() const { return m_contentScale; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return m_designSize; }
    // Window pixel -> design point (origin bottom-left), under the policy.
    Vec2 convertFrameToDesign(Vec2 framePixelTopLeft) const;

    // Pausing stops timers, actions and physics; input, replies and drawing go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // Stopping the animation stops the whole frame loop until it starts again.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Asks the host to end the application after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actions; }
    EventDispatcher& getEventDispatcher() { return m_events; }

    Micros getTotalTime() const { return m_totalTime; }
    std::uint64_t getTotalFrames() const { return m_totalFrames; }

    // Frame-loop hooks (called by the engine).
    void advanceClock(Micros dt);
    void applyPendingScene();
    void shutdown();

private:
    friend class TransitionFade;
    void finishTransition(TransitionFade* transition, Scene* incoming);
    void setRunning(Scene* scene);

    Scheduler& m_scheduler;
    ActionManager& m_actions;
    EventDispatcher& m_events;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    // Set when a finished transition hands over to its incoming scene.
    TransitionFade* m_finishing = nullptr;
    Size m_designSize{480.f, 800.f};
    Size m_frameSize{480.f, 800.f};
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    float m_contentScale = 1.f;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
    Micros m_totalTime = 0;
    std::uint64_t m_totalFrames = 0;
};

} // namespace eng
