#pragma once

#include "eng/fx/ParticleSystem.h"

// The game's particle effects: the flower burst the boards show on letter hits
// and won panels, and two bursts kept for later use.
class Particulas : public eng::ParticleSystem {
public:
    // A new endless flower burst in the centre of the window (autoreleased),
    // or nullptr when it cannot be made.
    static Particulas* createFlower();
    // A one-shot red burst and a fountain of stars.
    static Particulas* createExplosion();
    static Particulas* createFireworks();

    bool initFlower();
    bool initExplosion();
    bool initFireworks();

    const char* getTypeName() const override { return "Particulas"; }
};
