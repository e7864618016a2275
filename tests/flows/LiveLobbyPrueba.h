#pragma once

#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "eng/base/Ref.h"
#include "eng/testing/Harness.h"
#include "live/PartidaLive.h"

namespace eng {
class Label;
class Node;
} // namespace eng
class Alertas;

// A match lobby in the harness, with an account, the real lobbies in the
// screen table and stand-ins for the main screen and the match boards, which
// record what they were asked for.
struct EscenaLobby {
    eng::testing::Harness h;
    std::vector<DestinoPantalla> destinos;
    // The records handed to the stand-ins, held as a board would.
    std::vector<eng::RefPtr<PartidaLive>> registros;

    EscenaLobby();
    // A match record as the "dame_paneles" reply brings it, at `ronda`, with
    // the first entries of the point lists.
    static eng::RefPtr<PartidaLive> registro(int ronda, std::vector<int> mios = {},
                                             std::vector<int> suyos = {}, const std::string& nombre = "Rival",
                                             int idRival = 900);
    // The three panels a "dame_paneles" reply brings for a new match against "Rival" (900).
    static const char* const PANELES_NUEVOS;
    // Runs the lobby the table makes for the record.
    void abrir(Pantalla lobby, PartidaLive* partida);

    Alertas* pantalla() const;
    eng::Node* nodo(const std::string& nombre) const { return h.find(nombre); }
    eng::Label* etiqueta(const std::string& nombre) const;
    bool muestra(const std::string& texto) const { return h.findByText(texto) != nullptr; }
    static std::string texto(const std::string& clave);
    bool hayDialogo() const { return h.find("fondoAlerta") != nullptr; }
    // The stand-in screen now running, if any.
    bool en(Pantalla pantalla) const;
    std::size_t vecesPedida(Pantalla pantalla) const;
    // Taps the button of the open dialog and lets it close.
    void confirmar();
};
