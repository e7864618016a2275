#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eng/storage/Value.h"
#include "eng/testing/Harness.h"
#include "tests/flows/PruebaComun.h"

// The recording screen with the real dialogs of new games, the social
// network, statistics and categories. The dialogs of other groups that close
// codes lead to are recorded too, not opened.
class PantallaJuego : public PantallaGrabadora {
public:
    static PantallaJuego* create();

    void onNuevaPartida(Partidas* partidas) override;
    void onEscogidoCatPanel(const char* categoria, const char* panel) override {
        llamadas.push_back(std::string("categoria ") + categoria + " | " + panel);
    }
    void abrirDialogo(CodigoCierre codigo) override {
        if (codigo == CodigoCierre::BuscarAmigosEnemigos || codigo == CodigoCierre::Chat)
            grabarDialogo(codigo);
        else
            Alertas::abrirDialogo(codigo);
    }
};

// A harness running a PantallaJuego with a signed-in player (id 7, "ana").
struct EscenaJuego {
    eng::testing::Harness h;
    PantallaJuego* pantalla = nullptr;

    EscenaJuego();
    static std::string texto(const std::string& clave);
    eng::Node* nodo(std::string_view nombre) const { return h.find(nombre); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }

    // The body of the oldest pending request that contains `fragmento`; empty when none.
    std::string pedido(std::string_view fragmento);
    // Answers that request; false when there is none.
    bool responder(std::string_view fragmento, std::string cuerpo, long estado = 200);
    bool fallar(std::string_view fragmento);
    // The bridge answers `selector`, then a frame runs.
    void puente(const std::string& selector);
    void puente(const std::string& selector, eng::Value valor);
    // Closes the current dialog with a code, as its buttons do.
    void cerrarCon(CodigoCierre codigo);
};

// {"correcto":"true"} plus the given members (a JSON text without braces).
std::string correcto(const std::string& miembros = "");
// A value map of social friends: {"amigos": [{"id", "name", "picture"}...]}.
eng::Value amigosFB(const std::vector<std::string>& ids);
