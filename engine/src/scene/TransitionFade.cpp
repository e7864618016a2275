/*
 * Swaps one scene for another behind a coloured curtain that fades in and then out. Entering the
 * transition starts a four-step action sequence: curtain to opaque, scene swap, curtain to clear,
 * hand-over to the Director. The outgoing scene, if there is one, is a child only until the
 * midpoint and the incoming one only after it, and physics follows the same split.
 */
#include "eng/scene/TransitionFade.h"

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B color) {
    return createAutoreleasedWith<TransitionFade>(
        [&](TransitionFade& t) { return t.initWithDuration(duration, incoming, color); });
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, Color3B color) {
    if (!incoming || !Scene::init()) return false;
    m_incoming = incoming;
    m_duration = secondsToMicros(duration);
    // Starts at alpha 0, so nothing is hidden at first; 1000 is far above the 0 given to the
    // incoming scene, which therefore appears beneath it.
    m_curtain = LayerColor::create(Color4B(color, 0));
    addChild(m_curtain, 1000);
    return true;
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::setOutgoing(Scene* outgoing) {
    // The outgoing scene keeps running under the curtain until the midpoint.
    m_outgoing = outgoing;
    if (outgoing) insertChild(outgoing, 0);
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // A duration of 1 second gives 0.5 s to each fade.
    const float half = static_cast<float>(microsToSeconds(m_duration)) / 2.f;
    m_curtain->runAction(Sequence::create(FadeTo::create(half, 255),
                                          CallFunc::create([this] { switchScenes(); }),
                                          FadeTo::create(half, 0), CallFunc::create([this] { finish(); })));
}

void TransitionFade::switchScenes() {
    if (m_outgoing) {
        removeChild(m_outgoing.get(), true);
        m_outgoing.reset();
    }
    addChild(m_incoming.get(), 0);
}

void TransitionFade::finish() {
    if (Director* d = Director::getInstance()) d->finishTransition(this, m_incoming.get());
}

void TransitionFade::stepPhysics(Micros dt) {
    if (m_outgoing) m_outgoing->stepPhysics(dt);
    // The incoming scene is held from the start but must not move before switchScenes has made it
    // a child.
    if (m_incoming && m_incoming->getParent() == this) m_incoming->stepPhysics(dt);
}

} // namespace eng
