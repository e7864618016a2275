#pragma once

// The full-screen advertisement as a screen shows it: the ask to the Java
// side, its two answers and the bounded wait for them.
#include <string>

#include "eng/bridge/Bridge.h"

class Alertas;

namespace publicidad {

struct Espera {
    // Bridge group of the two answers' handlers.
    const char* grupo;
    // Action tag of the wait on the screen.
    int tag;
    // Seconds after which a screen with no answer takes taps again.
    float maxima;
};

// Shows the loading layer, registers `alResetear` ("resetearPubliCompleta")
// and `alNoCargar` ("publicidadNoCargada") for the screen and asks for the
// advertisement of `orden`. A Java side that never answers must not leave
// the screen dead: after the wait the loading goes and `puedePulsar` turns
// true. The handlers stay, so that a late answer still resets the counter.
void mostrar(Alertas& pantalla, const Espera& espera, const std::string& orden, bool& puedePulsar,
             eng::Bridge::Handler alResetear, eng::Bridge::Handler alNoCargar);

// The answer `selector` came: the wait stops and the screen's handlers go.
// True when the screen was still waiting (it is to be given back then).
bool terminar(Alertas& pantalla, const Espera& espera, const char* selector);

} // namespace publicidad
