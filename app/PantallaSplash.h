#pragma once

#include "eng/scene/Layer.h"

namespace eng {
class Ref;
class Scene;
class Value;
} // namespace eng

// The first screen: "splash.jpg" for 0.5 s, then the entry screen when no
// account is stored, or the notified game (else the main screen) when one is.
// A plain layer: it carries no screen tag, so a resume on it checks nothing.
class PantallaSplash : public eng::Layer {
public:
    static constexpr const char* GRUPO = "PantallaSplashSelectors";

    // A new plain scene holding a new splash; the scene is empty when the
    // splash cannot be made.
    static eng::Scene* scene();
    static PantallaSplash* create();
    bool init() override;
    ~PantallaSplash() override;

    // Chooses the next screen.
    void salir();
    // Reply "getUID": stores the device locale and id. It touches nothing of
    // the splash, which is normally gone by the time the reply comes.
    static void getUID(eng::Ref* node, const eng::Value& value);
    // Reply "recibirNotificacion": opens the notified game or the main screen.
    void recibirNotificacion(eng::Ref* node, const eng::Value& value);

    const char* getTypeName() const override { return "PantallaSplash"; }
};
