#pragma once

#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/testing/Harness.h"
#include "tests/flows/PruebaComun.h"

// The recording screen whose menu, settings, chat and friends dialogs are the
// real ones; the dialogs of other groups record that they were asked for.
class PantallaDialogos : public PantallaGrabadora {
public:
    static PantallaDialogos* create();

    void onEscogidoCatPanel(const char*, const char*) override { llamadas.push_back("onEscogidoCatPanel"); }
    void abrirDialogo(CodigoCierre codigo) override {
        if (codigo == CodigoCierre::AmigosNuevaPartida)
            grabarDialogo(codigo);
        else
            Alertas::abrirDialogo(codigo);
    }
};

// A harness running a PantallaDialogos for a stored account.
struct EscenaDialogos {
    static constexpr int kIdUsuario = 77;

    eng::testing::Harness h;
    PantallaDialogos* pantalla = nullptr;
    std::vector<DestinoPantalla> destinos;

    EscenaDialogos();
    std::string texto(const std::string& clave) const;
    eng::Node* nodo(const std::string& nombre) const { return h.find(nombre); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }

    // The oldest pending request of that action, or null.
    const eng::FakeHttpTransport::Exchange* pendiente(const std::string& accion);
    // Every request of that action ever sent, oldest first.
    std::vector<std::string> cuerpos(const std::string& accion);
    // Answers the oldest pending request of that action (and runs a frame);
    // false when there is none.
    bool responder(const std::string& accion, const std::string& cuerpo);
    bool fallar(const std::string& accion);
    // Taps the node of that name, then lets 0.3 s pass.
    ::testing::AssertionResult tocarYEsperar(const std::string& nombre);
};

// The text of the first label below `nodo`, or "".
std::string textoDe(const eng::Node* nodo);
