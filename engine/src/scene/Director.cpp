/*
 * Switches between scenes and maps window coordinates to design coordinates. replaceScene and
 * finishTransition only record the next scene; applyPendingScene makes the switch, so a scene can
 * ask for its own replacement without being torn down in the middle of its code. Only
 * runWithScene, when nothing is running, starts a scene at once.
 */
#include "eng/scene/Director.h"

#include <algorithm>

#include "eng/action/ActionManager.h"
#include "eng/action/Scheduler.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/input/EventDispatcher.h"
#include "eng/scene/Scene.h"
#include "eng/scene/TransitionFade.h"

namespace eng {

Director* Director::getInstance() {
    Engine* e = Engine::tryCurrent();
    return e ? &e->director() : nullptr;
}

Director::Director(Scheduler& scheduler, ActionManager& actions, EventDispatcher& events)
    : m_scheduler(scheduler), m_actions(actions), m_events(events) {}

Director::~Director() { shutdown(); }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        replaceScene(scene);
        return;
    }
    setRunning(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // The last request wins. Clearing m_finishing keeps this scene from being taken for the end of
    // a transition.
    m_next = scene;
    m_finishing = nullptr;
}

bool Director::isInTransition() const { return dynamic_cast<TransitionFade*>(m_running.get()) != nullptr; }

void Director::finishTransition(TransitionFade* transition, Scene* incoming) {
    if (m_running.get() != transition || m_next) return; // another scene was asked for meanwhile
    m_next = incoming;
    m_finishing = transition;
}

void Director::setRunning(Scene* scene) {
    m_running = scene;
    if (!scene->isRunning()) scene->onEnter();
}

void Director::applyPendingScene() {
    if (!m_next) return;
    // Taken out of m_next before any callback runs, so a replaceScene made from onEnter or onExit
    // survives until the next call. The local references keep both scenes alive through the
    // switch.
    RefPtr<Scene> next = std::move(m_next);
    m_next.reset();
    RefPtr<Scene> old = m_running;
    m_events.cancelAllTouches();

    if (m_finishing && old.get() == m_finishing) {
        // The incoming scene is already running inside the transition: lift it
        // out without exiting it, then end the transition.
        m_finishing = nullptr;
        if (next->getParent() == old.get()) {
            auto& siblings = old->m_children;
            // The parent check guarantees that find succeeds. The release pays back the reference
            // the parent held, while `next` still holds its own.
            siblings.erase(std::find(siblings.begin(), siblings.end(), next.get()));
            next->m_parent = nullptr;
            next->release();
        }
        m_running = next;
        if (!next->isRunning()) next->onEnter();
        // The incoming scene is no longer a child here, so neither this exit nor the cleanup
        // reaches it.
        old->onExit();
        old->cleanup();
        return;
    }

    m_finishing = nullptr;
    if (auto* fade = dynamic_cast<TransitionFade*>(next.get()); fade && old && old.get() != fade) {
        // The old scene goes under the curtain; it is cleaned up at the midpoint.
        fade->setOutgoing(old.get());
        m_running = next;
        next->onEnter();
        return;
    }
    if (old) {
        // A plain switch finishes the old scene completely before the new one enters.
        old->onExit();
        old->cleanup();
    }
    m_running = next;
    if (!next->isRunning()) next->onEnter();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_designSize = {width, height};
    m_policy = policy;
}

namespace {
struct Fit {
    float sx, sy, offX, offY;
};
// For a 480x800 design in a 1080x1920 frame the scales are 2.25 and 2.4. ShowAll takes 2.25 and
// leaves bars of 60 above and below; NoBorder takes 2.4 and has an x offset of -36, cutting off
// both sides. Other policies keep both scales, so their offsets are 0.
Fit fitFor(Size frame, Size design, ResolutionPolicy policy) {
    float sx = design.width > 0 ? frame.width / design.width : 1.f;
    float sy = design.height > 0 ? frame.height / design.height : 1.f;
    if (policy == ResolutionPolicy::ShowAll) sx = sy = std::min(sx, sy);
    if (policy == ResolutionPolicy::NoBorder) sx = sy = std::max(sx, sy);
    return {sx, sy, (frame.width - design.width * sx) / 2.f, (frame.height - design.height * sy) / 2.f};
}
} // namespace

Size Director::getVisibleSize() const {
    if (m_policy != ResolutionPolicy::NoBorder) return m_designSize;
    const Fit f = fitFor(m_frameSize, m_designSize, m_policy);
    // In the 1080x1920 example this is 450x800, and getVisibleOrigin gives (15, 0).
    return {m_frameSize.width / f.sx, m_frameSize.height / f.sy};
}

Vec2 Director::getVisibleOrigin() const {
    if (m_policy != ResolutionPolicy::NoBorder) return {0.f, 0.f};
    const Size v = getVisibleSize();
    return {(m_designSize.width - v.width) / 2.f, (m_designSize.height - v.height) / 2.f};
}

Vec2 Director::convertFrameToDesign(Vec2 px) const {
    const Fit f = fitFor(m_frameSize, m_designSize, m_policy);
    // Frame y grows downwards and design y upwards, hence the subtraction. With ShowAll in that
    // example, frame point (0, 60) becomes design (0, 800).
    return {(px.x - f.offX) / f.sx, m_designSize.height - (px.y - f.offY) / f.sy};
}

void Director::advanceClock(Micros dt) {
    m_totalTime += dt;
    ++m_totalFrames;
}

void Director::shutdown() {
    m_next.reset();
    m_finishing = nullptr;
    // m_running is emptied before the callbacks run. A second call finds nothing to do, so the
    // destructor may follow an explicit shutdown.
    if (RefPtr<Scene> old = std::move(m_running)) {
        m_running.reset();
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
}

} // namespace eng
