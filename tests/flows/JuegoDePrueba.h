#pragma once

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "core/TablaPantallas.h"
#include "eng/testing/Harness.h"

namespace eng {
class Node;
}

// The game started in a harness, with stand-in screens in the screen table:
// each makes a plain scene holding one layer named after the screen, and
// records what it was asked for.
struct JuegoDePrueba {
    eng::testing::Harness h;
    AppDelegate app;
    std::vector<DestinoPantalla> pedidas;

    JuegoDePrueba();
    bool lanzar() { return app.applicationDidFinishLaunching(); }

    // The layer of the stand-in screen when it is the running scene's, else null.
    eng::Node* pantallaMostrada(Pantalla pantalla) const;
    bool enTransicion();
    // Stores an account, as a log-in would.
    void conCuenta(int idUsuario = 77);
};
