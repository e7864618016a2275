#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/testing/Harness.h"
#include "tests/flows/PruebaComun.h"

// The recording screen whose dialogs of every group are recorded too, not
// opened: what the frame asked of them.
class PantallaPrueba : public PantallaGrabadora {
public:
    static PantallaPrueba* create();

    void onCancelPartidaTR() override { llamadas.push_back("onCancelPartidaTR"); }
    void onEscogidoCatPanel(const char*, const char*) override { llamadas.push_back("onEscogidoCatPanel"); }

    // Every dialog a close code leads to is recorded, not opened.
    void abrirDialogo(CodigoCierre codigo) override { grabarDialogo(codigo); }
};

// A harness running a PantallaPrueba, with a screen table of stand-ins that
// record where the game was sent.
struct EscenaBase {
    eng::testing::Harness h;
    PantallaPrueba* pantalla = nullptr;
    std::vector<DestinoPantalla> destinos;

    EscenaBase();
    std::string texto(const std::string& clave) const;
    // The screen's node of that name (dialog buttons are named after their member).
    eng::Node* nodo(const std::string& nombre) const { return h.find(nombre); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
};
