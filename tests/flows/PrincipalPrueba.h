#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DatosPartida.h"
#include "core/TablaPantallas.h"
#include "eng/base/Ref.h"
#include "eng/scene/WeakNode.h"
#include "eng/testing/Harness.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng
class PantallaPrincipal;

// One game of a list reply, as the server sends it.
struct FilaJson {
    std::string id = "101";
    int estado = 1;
    int ganador = -1; // -1 leaves the member out
    int ronda = 1;
    std::vector<int> mios{0, 0, 0};
    std::vector<int> suyos{0, 0, 0};
    int idContrincante = 8;
    std::string nombre = "Rival";
    std::string fb;
    int dias = 0, horas = 1, minutos = 5;
    int tipoPendiente = -1;
    int chat = 0;

    std::string json() const;
};

// A list reply: the four lists and any further top-level members.
struct ListaJson {
    std::vector<FilaJson> mias, pendientes, otros, terminadas;
    std::string extra; // e.g. "\"dorvik\":1"

    std::string json() const;
};

// `n` games of ids prefix0, prefix1...
std::vector<FilaJson> partidas(int n, const std::string& prefijo);

// The harness with an account (user 7, "Yo"), the main screen made by the real
// table, and stand-ins for the screens it opens that record what they were
// asked for.
struct EscenaPrincipal {
    eng::testing::Harness h;
    std::vector<DestinoPantalla> destinos;
    std::vector<eng::RefPtr<DatosPartida>> registros;

    explicit EscenaPrincipal(int idUsuario = 7);
    void abrir();
    // The running main screen; throws (failing the test) when there is none.
    PantallaPrincipal& pantalla() const;
    // Whether that sprite of the screen exists and is shown.
    static bool visible(const eng::WeakNode<eng::Sprite>& sprite);
    eng::Size tamanoLista() const;

    // The oldest pending request of that action; 0 (and a failure) when none.
    std::uint64_t pedida(const std::string& accion);
    std::size_t enviadas(const std::string& accion);
    // The body of the last request of that action.
    std::string cuerpo(const std::string& accion);
    void responder(const std::string& accion, const std::string& cuerpoRespuesta);
    void responderLista(const ListaJson& lista) { responder("datos_principal", lista.json()); }
    void fallar(const std::string& accion);

    // The list view's items and the game ids of its rows, top down.
    std::vector<eng::Node*> items() const;
    std::vector<std::string> filas() const;
    eng::Node* fila(const std::string& id) const { return h.find("fila_" + id); }
    // Shows the row at the top of the list (by dragging) and taps it.
    ::testing::AssertionResult tocarFila(const std::string& id);

    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
    bool muestra(const std::string& texto) const { return h.findByText(texto) != nullptr; }
    std::string texto(const std::string& clave) const;
    std::size_t mensajes(const std::string& nombre);
    bool en(Pantalla pantalla) const;
};

// The member names of a JSON object text, in order.
std::vector<std::string> miembros(const std::string& json);
