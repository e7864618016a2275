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
// running scene with one the screen table makes. The table sits below the
// screens so that any of them can open another without knowing how it is
// built; app/ fills it, the one place that knows every screen.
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

// The factories of the screens, per engine. The default table is the game's,
// filled by registrarPantallasDelJuego() in app/ (createDefault() is defined
// there); a screen not built yet has no entry, and asking for it logs and
// returns nullptr. Tests replace entries to see what was asked for.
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
