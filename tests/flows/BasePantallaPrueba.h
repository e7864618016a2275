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

    void mostrarAlertaMenuPrincipalAjustes() override { llamadas.push_back("ajustes"); }
    void mostrarAlertaMenuPrincipalAjustesUsuario() override { llamadas.push_back("ajustesUsuario"); }
    void mostrarAlertaMenuPrincipalAjustesJuego() override { llamadas.push_back("ajustesJuego"); }
    void mostrarAlertaAmigos() override { llamadas.push_back("amigos"); }
    void mostrarAlertaEnemigos() override { llamadas.push_back("enemigos"); }
    void mostrarAlertaBuscarUsuariosAmigosEnemigos() override { llamadas.push_back("buscarAmigosEnemigos"); }
    void mostrarAlertaAmigosEnemigos() override { llamadas.push_back("amigosEnemigos"); }
    void mostrarChat(int idAmigo) override { llamadas.push_back("chat " + std::to_string(idAmigo)); }
    void mostrarPantallaRankings() override { llamadas.push_back("rankings"); }
    void mostrarAlertaAmigosNuevaPartida() override { llamadas.push_back("amigosNueva"); }
    void mostrarAlertaAmigosFBNuevaPartida() override { llamadas.push_back("amigosFBNueva"); }
    void mostrarAlertaBuscarUsuariosNuevaPartida() override { llamadas.push_back("buscarNueva"); }
    void mostrarAlertaAmigosVelandosNuevaPartida() override { llamadas.push_back("velandosNueva"); }
    void mostrarAlertaMenuPrincipalEstadis(eng::HttpClient* c, const eng::HttpResponse* r) override {
        Alertas::mostrarAlertaMenuPrincipalEstadis(c, r);
        llamadas.push_back("respuestaEstadis");
    }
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
