#pragma once

#include "eng/scene/Layer.h"

// The banner advertisement, shown by the app's Java side; each operation is
// one bridge message with no parameters and no reply. Static members only.
class PublicidadAdmob : public eng::Layer {
public:
    // A full-screen advertisement comes once the stored counter exceeds this.
    static constexpr int NUM_VECES_PUBLI = 2;

    static void ponerPublicidadBanner();
    static void subirPublicidadBanner();
    static void bajarPublicidadBanner();
    static void quitarPublicidadBanner();
    static void ponerVisibleBanner();
    // Advertisements are always on.
    static bool esAddFree() { return false; }
};
