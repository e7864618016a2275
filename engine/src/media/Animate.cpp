/*
 * Plays an Animation on a Sprite by swapping its sprite frame as time passes. startWithTarget()
 * saves the frame the sprite had, update() picks a frame from the elapsed time, and stop() may put
 * the saved one back. A target that is not a Sprite is logged and then ignored by the later calls.
 */
#include "eng/media/Animate.h"

#include <algorithm>

#include "eng/base/Log.h"
#include "eng/media/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    m_animation = animation;
    m_duration = animation->getDuration();
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the update(0.f) below cannot take its "same frame" exit.
    m_current = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        log("Animate: the target is not a sprite");
        return;
    }
    m_original = sprite->getSpriteFrame();
    // The first frame shows as soon as the action starts.
    update(0.f);
}

void Animate::stop() {
    // m_target is read before the base stop() runs at the end.
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_animation->getRestoreOriginalFrame() && m_original)
        sprite->setSpriteFrame(m_original.get());
    m_original.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const Micros delay = m_animation->getDelayMicros();
    const int last = static_cast<int>(frames.size()) - 1;
    // Whole microseconds, so a frame changes exactly on its frame time.
    int index = last;
    // With a delay of 100000 and 250000 microseconds elapsed the index is 2. The clamp to last
    // covers elapsed times past the final frame, and t at 1 or a zero delay goes straight to the
    // last frame.
    if (t < 1.f && delay > 0) index = static_cast<int>(std::min<Micros>(getElapsed() / delay, last));
    if (index == m_current) return;
    m_current = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

} // namespace eng
