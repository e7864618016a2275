#pragma once

#include "eng/base/Time.h"
#include "eng/scene/Scene.h"

namespace eng {

class LayerColor;

// Fades the running scene out to a colour and the new scene in from it.
// Touches are ignored while it runs. The outgoing scene is cleaned up at the
// midpoint; at the end the incoming scene becomes the running scene.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* incoming, Color3B color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* incoming, Color3B color);
    ~TransitionFade() override;
    const char* getTypeName() const override { return "TransitionFade"; }

    Scene* getIncomingScene() const { return m_incoming.get(); }
    void onEnter() override;
    void stepPhysics(Micros dt) override;

private:
    friend class Director;
    void setOutgoing(Scene* outgoing);
    void switchScenes();
    void finish();

    RefPtr<Scene> m_incoming;
    RefPtr<Scene> m_outgoing;
    LayerColor* m_curtain = nullptr;
    Micros m_duration = 0;
};

} // namespace eng
