/*
 * Builds the game's screen table by pairing each Pantalla value with a small factory that calls
 * the matching screen's createScene. createDefault() makes an empty table and has
 * registrarPantallasDelJuego() fill it before handing over ownership. The factories run later,
 * when TablaPantallas::crear() looks one up and passes it the destination, from which they take
 * the record or id they need.
 */
#include "app/RegistroPantallas.h"

#include "board/PantallaTablero.h"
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

// The default table of every engine is the game's.
std::unique_ptr<TablaPantallas> TablaPantallas::createDefault() {
    auto tabla = std::make_unique<TablaPantallas>();
    registrarPantallasDelJuego(*tabla);
    return tabla;
}

// The screens register here as they are built.
void registrarPantallasDelJuego(TablaPantallas& tabla) {
    // No screen is built at this point: the lambda runs when the screen is asked for, and it
    // ignores the destination because this screen takes no data.
    tabla.registrar(Pantalla::Entrada, [](const DestinoPantalla&) { return PantallaEntrada::createScene(); });
    tabla.registrar(Pantalla::Login, [](const DestinoPantalla&) { return PantallaLogin::createScene(); });
    tabla.registrar(Pantalla::NuevoUsuario,
                    [](const DestinoPantalla&) { return PantallaNuevoUsuario::createScene(); });
    tabla.registrar(Pantalla::RecuperarClave,
                    [](const DestinoPantalla&) { return PantallaRecuperarClave::createScene(); });
    // An id alone isn't enough for this board: with partida null the factory gives nullptr even if
    // idPartida is set, and crear() hands that null to its caller.
    tabla.registrar(Pantalla::Tablero, [](const DestinoPantalla& d) {
        return d.partida ? PantallaTablero::createScene(d.partida) : nullptr;
    });
    // The record wins over the id: with both set, idPartida is not used.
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
    // The live and automatic screens read partidaLive, so a destination carrying only partida
    // gives nullptr.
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
