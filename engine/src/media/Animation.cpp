/*
 * Holds the ordered sprite frames and the per-frame delay that Animate plays. Frames come in as
 * pointers or by name from SpriteFrameCache, and both ways end in addSpriteFrame().
 */
#include "eng/media/Animation.h"

#include "eng/base/Log.h"
#include "eng/media/SpriteFrameCache.h"

namespace eng {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    return createAutoreleased<Animation>(frames, delayPerUnit);
}

bool Animation::init() { return true; }

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped, so the stored list can be shorter than the one passed in and later
    // frames move down an index.
    if (frame) m_frames.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Animation: no loaded sheet has the frame %s", name.c_str());
        return false;
    }
    addSpriteFrame(frame);
    return true;
}

// Zero and negative delays are both stored as 0, so the stored delay is not negative.
void Animation::setDelayPerUnit(float seconds) { m_delay = seconds > 0 ? secondsToMicros(seconds) : 0; }

} // namespace eng
