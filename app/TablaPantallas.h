#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "eng/base/Context.h"

namespace eng {
class Scene;
}
class DatosPartida;
class PartidaLive;

// Every screen another screen can open. The game moves on by replacing the
// running scene with a new one made here, so this table is the one place that
// knows how each screen is built.
enum class Pantalla {
    Entrada,
    Login,
    NuevoUsuario,
    RecuperarClave,
    Principal,
    Partida,
    Terminadas,
    PanelRes,
    Tablero,
    // The lobbies and boards of live and automatic-opponent matches.
    PartidaLive,
    PartidaAuto,
    TableroLive,
    TableroAuto,
};

const char* nombrePantalla(Pantalla pantalla);

// Where to go, with what the screen needs: a game record, or a game id that
// the screen fetches itself.
struct DestinoPantalla {
    Pantalla pantalla = Pantalla::Principal;
    std::string idPartida;
    DatosPartida* partida = nullptr;
    // The match record of a lobby or a match board.
    PartidaLive* partidaLive = nullptr;
};

// The factories of the screens, per engine. The game's table is filled by
// registrarPantallasDelJuego(); a screen not built yet has no entry, and asking
// for it logs and returns nullptr. Tests replace entries to see what was asked
// for.
class TablaPantallas : public eng::Service {
public:
    using Fabrica = std::function<eng::Scene*(const DestinoPantalla&)>;

    static std::unique_ptr<TablaPantallas> createDefault();
    static TablaPantallas& actual();

    void registrar(Pantalla pantalla, Fabrica fabrica);
    bool tiene(Pantalla pantalla) const;
    // The new screen's scene (autoreleased), or nullptr with a log line.
    eng::Scene* crear(const DestinoPantalla& destino) const;
    eng::Scene* crear(Pantalla pantalla) const { return crear(DestinoPantalla{pantalla, {}, nullptr}); }

private:
    std::map<Pantalla, Fabrica> m_fabricas;
};

// Fills the table with the screens the game has.
void registrarPantallasDelJuego(TablaPantallas& tabla);
