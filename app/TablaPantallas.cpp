/*
 * Keeps a map from Pantalla values to factories and turns a destination into a new scene.
 * registrar() fills the map; crear() looks the screen up and calls its factory with the whole
 * destination, and a screen with no usable factory gives a log line and nullptr. Callers reach the
 * table through actual(), which takes it from the current Context. The game's own entries are
 * lambdas, several of which test for the record they need before building the screen.
 */
#include "app/TablaPantallas.h"

#include "board/PantallaTablero.h"
#include "eng/base/Log.h"
#include "live/PantallaPartidaAuto.h"
#include "live/PantallaPartidaLive.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "screens/PantallaEntrada.h"
#include "screens/PantallaLogin.h"
#include "screens/PantallaNuevoUsuario.h"
#include "screens/PantallaPanelRes.h"
#include "screens/PantallaPartida.h"
#include "screens/PantallaPrincipal.h"
#include "screens/PantallaRecuperarClave.h"
#include "screens/PantallaTerminadas.h"

// Supplies the name for the log line in crear(). The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a new screen without a name.
const char* nombrePantalla(Pantalla pantalla) {
    switch (pantalla) {
    case Pantalla::Entrada:
        return "PantallaEntrada";
    case Pantalla::Login:
        return "PantallaLogin";
    case Pantalla::NuevoUsuario:
        return "PantallaNuevoUsuario";
    case Pantalla::RecuperarClave:
        return "PantallaRecuperarClave";
    case Pantalla::Principal:
        return "PantallaPrincipal";
    case Pantalla::Partida:
        return "PantallaPartida";
    case Pantalla::Terminadas:
        return "PantallaTerminadas";
    case Pantalla::PanelRes:
        return "PantallaPanelRes";
    case Pantalla::Tablero:
        return "PantallaTablero";
    case Pantalla::PartidaLive:
        return "PantallaPartidaLive";
    case Pantalla::PartidaAuto:
        return "PantallaPartidaAuto";
    case Pantalla::TableroLive:
        return "PantallaTableroLive";
    case Pantalla::TableroAuto:
        return "PantallaTableroAuto";
    }
    // Reached only by a value outside the enumerators, such as one cast from an unlisted integer.
    return "?";
}

std::unique_ptr<TablaPantallas> TablaPantallas::createDefault() {
    auto tabla = std::make_unique<TablaPantallas>();
    registrarPantallasDelJuego(*tabla);
    return tabla;
}

// Looked up on each call rather than cached, so the answer follows whichever Context is current.
TablaPantallas& TablaPantallas::actual() { return eng::Context::current().get<TablaPantallas>(); }

// Registering a screen again overwrites its entry, so the last factory given is the one used.
void TablaPantallas::registrar(Pantalla pantalla, Fabrica fabrica) {
    m_fabricas[pantalla] = std::move(fabrica);
}

bool TablaPantallas::tiene(Pantalla pantalla) const { return m_fabricas.count(pantalla) != 0; }

eng::Scene* TablaPantallas::crear(const DestinoPantalla& destino) const {
    auto it = m_fabricas.find(destino.pantalla);
    // Two cases stop here: a screen that was not registered, and an entry whose function is empty,
    // since calling an empty std::function throws std::bad_function_call.
    if (it == m_fabricas.end() || !it->second) {
        eng::log("pantalla %s no disponible", nombrePantalla(destino.pantalla));
        return nullptr;
    }
    // The factory's result is returned as it comes, null included: Tablero with no partida ends
    // here with nullptr.
    return it->second(destino);
}

// The screens register here as they are built.
void registrarPantallasDelJuego(TablaPantallas& tabla) {
    tabla.registrar(Pantalla::Entrada, [](const DestinoPantalla&) { return PantallaEntrada::createScene(); });
    tabla.registrar(Pantalla::Login, [](const DestinoPantalla&) { return PantallaLogin::createScene(); });
    tabla.registrar(Pantalla::NuevoUsuario,
                    [](const DestinoPantalla&) { return PantallaNuevoUsuario::createScene(); });
    tabla.registrar(Pantalla::RecuperarClave,
                    [](const DestinoPantalla&) { return PantallaRecuperarClave::createScene(); });
    tabla.registrar(Pantalla::Tablero, [](const DestinoPantalla& d) {
        return d.partida ? PantallaTablero::createScene(d.partida) : nullptr;
    });
    // Works from either form of the game: with a null partida the id goes to the other createScene
    // overload, and the screen is still built.
    tabla.registrar(Pantalla::Partida, [](const DestinoPantalla& d) {
        return d.partida ? PantallaPartida::createScene(d.partida)
                         : PantallaPartida::createScene(d.idPartida);
    });
    tabla.registrar(Pantalla::PanelRes, [](const DestinoPantalla& d) {
        return d.partida ? PantallaPanelRes::createScene(d.partida) : nullptr;
    });
    tabla.registrar(Pantalla::Principal,
                    [](const DestinoPantalla&) { return PantallaPrincipal::createScene(); });
    tabla.registrar(Pantalla::Terminadas,
                    [](const DestinoPantalla&) { return PantallaTerminadas::createScene(false); });
    // This lobby and the three entries after it depend on partidaLive in the same way: no match
    // record, no scene.
    tabla.registrar(Pantalla::PartidaLive, [](const DestinoPantalla& d) {
        return d.partidaLive ? PantallaPartidaLive::createScene(d.partidaLive) : nullptr;
    });
    tabla.registrar(Pantalla::PartidaAuto, [](const DestinoPantalla& d) {
        return d.partidaLive ? PantallaPartidaAuto::createScene(d.partidaLive) : nullptr;
    });
    tabla.registrar(Pantalla::TableroLive, [](const DestinoPantalla& d) {
        return d.partidaLive ? PantallaTableroLive::createScene(d.partidaLive) : nullptr;
    });
    tabla.registrar(Pantalla::TableroAuto, [](const DestinoPantalla& d) {
        return d.partidaLive ? PantallaTableroAuto::createScene(d.partidaLive) : nullptr;
    });
}
