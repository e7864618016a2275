#pragma once

#include <string>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Time.h"
#include "eng/media/SpriteFrame.h"

namespace eng {

// A list of sprite frames shown one after the other, each for
// `delayPerUnit` seconds.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    bool init();
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    // Adds the named frame of a loaded sheet; false, with a log line, when
    // there is none.
    bool addSpriteFrameWithName(const std::string& name);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return static_cast<float>(microsToSeconds(m_delay)); }
    Micros getDelayMicros() const { return m_delay; }
    Micros getDuration() const { return m_delay * static_cast<Micros>(m_frames.size()); }
    // Whether the sprite gets back the frame it had when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginal = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginal; }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    Micros m_delay = 0;
    bool m_restoreOriginal = false;
};

} // namespace eng
