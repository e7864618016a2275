#pragma once

#include <string>
#include <vector>

#include "core/DatosPartida.h"
#include "core/TablaPantallas.h"
#include "eng/base/Ref.h"
#include "eng/testing/Harness.h"

namespace eng {
class Node;
class Scene;
struct HttpResponse;
} // namespace eng

// A game object as the server sends it, with the fields the game screens read.
struct JuegoJson {
    std::string idPartida = "101";
    int estado = 1;
    int ganador = -1; // -1 leaves the member out
    int tuturno = 1;
    int ronda = 1;
    int mostrarPanelRes = 0;
    std::vector<int> mios{0, 0, 0};
    std::vector<int> suyos{0, 0, 0};
    int idContrincante = 8;
    std::string nombre = "Rival";
    int tipoPendiente = -1;
    int hayRoboPuntos = 0;
    int chat = 0;
    std::string panel1 = "0#la#3#casa", panel2 = "10#sol", panel3 = "20#mar";
    std::string categoria1 = "Cosa", categoria2 = "Lugar", categoria3 = "Mar";

    std::string objeto() const;
    // A successful reply whose top level is this game.
    std::string respuesta() const;
};

// The harness with an account, the real game screens in the screen table and
// stand-ins for the main screen and the board, which record what they were
// asked for.
struct EscenaPartida {
    eng::testing::Harness h;
    std::vector<DestinoPantalla> destinos;
    // The records handed to the stand-ins, held as a real screen would.
    std::vector<eng::RefPtr<DatosPartida>> registros;

    EscenaPartida();
    // Runs the scene the table makes for `destino`.
    void abrir(const DestinoPantalla& destino);
    eng::Node* nodo(const std::string& nombre) const { return h.find(nombre); }
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
    bool muestra(const std::string& texto) const;
    std::string texto(const std::string& clave) const;
    // The stand-in screen now running, if any.
    bool en(Pantalla pantalla) const;

    // The oldest pending request of that action; fails the test when none.
    std::uint64_t pedida(const std::string& accion);
    std::size_t enviadas(const std::string& accion);
    void responder(const std::string& accion, const std::string& cuerpo);
    void fallar(const std::string& accion);
    // The body of the latest request of that action.
    std::string cuerpo(const std::string& accion);
};

// The member names of a JSON object text, in order.
std::vector<std::string> miembros(const std::string& json);
// A member of a JSON object text as text ("" when absent; numbers as decimals).
std::string miembro(const std::string& json, const std::string& nombre);
