#pragma once

#include "eng/action/Action.h"
#include "eng/base/Ref.h"
#include "eng/media/Animation.h"
#include "eng/media/SpriteFrame.h"

namespace eng {

// Runs an animation on a Sprite: frame i shows from i * delay until the next
// one; the last frame stays when it ends (unless the animation restores the
// original frame). Repeats cleanly inside RepeatForever. A target that is
// not a Sprite is left alone, with a log line.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return m_animation.get(); }
    // The index of the frame shown last (-1 before the first).
    int getCurrentFrameIndex() const { return m_current; }

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_original;
    int m_current = -1;
};

} // namespace eng
