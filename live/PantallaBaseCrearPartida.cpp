// The starters of a live or automatic-opponent match, members of every screen.
#include <cstddef>
#include <string>

#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/base/Ref.h"
#include "eng/base/Seams.h"
#include "live/OponentesAuto.h"
#include "live/PartidaLive.h"
#include "screens/base/PantallaBase.h"
#include "screens/base/Piezas.h"

namespace {

using Recepcion = void (PantallaBase::*)(eng::HttpClient*, const eng::HttpResponse*);

// Resends come in steps of two on the screen's counter: sends at 0, 2 ... 18,
// and the failure seen at 20 ends the attempt.
constexpr int kUltimoReenvio = 19;

eng::RefPtr<PartidaLive> nuevaPeticion() {
    auto peticion = eng::RefPtr<PartidaLive>::adopt(new PartidaLive());
    peticion->setIdioma("es");
    return peticion;
}

// The match the reply brings, or null when it failed; a failure resends the
// kept body through the same reply method while resends are left.
eng::RefPtr<PartidaLive> recibirPartida(PantallaBase* pantalla, const eng::HttpResponse* response,
                                        std::string& peticion, Recepcion metodo) {
    auto partida = eng::RefPtr<PartidaLive>::adopt(new PartidaLive());
    try {
        if (Utilidades::recibirDatos(response, partida.get(), true)) {
            eng::log("Soy master");
            partida->setMiTurno(1);
            partida->setRonda(1);
            peticion.clear();
            return partida;
        }
    } catch (const char*) {
        // The player is not told: the request goes out again below.
    }

    const int c = pantalla->reintentos;
    if (c > kUltimoReenvio) {
        pantalla->reintentos = c + 1;
        return nullptr;
    }
    pantalla->reintentos = c + 2;
    // Nothing to resend once an earlier reply of the same starter was accepted.
    if (!peticion.empty()) HacerPeticion::peticion(peticion, pantalla, metodo);
    return nullptr;
}

// The lobby takes its own reference on the record.
void abrirLobby(Pantalla lobby, PartidaLive* partida) {
    DestinoPantalla destino{lobby, {}, nullptr};
    destino.partidaLive = partida;
    piezas::irA(destino);
}

} // namespace

void PantallaBase::crearPartida(int idUsuario, const char* nombre, const char* idFB) {
    reintentos = 0;
    Utilidades::trackGoogleAnalytics("PARTIDA AUTO");
    eng::log("empezamos partida auto");

    auto peticion = nuevaPeticion();
    peticion->setIdUsuario(idUsuario);
    peticion->setRonda(1);
    peticion->setMiTurno(1);
    peticion->setIdJugador2(piezas::idUsuarioGuardado());
    peticion->setNombre(nombre);
    peticion->setIdFb(idFB);
    peticion->setAccion(Constantes::ACCION_DAME_PANELES);

    // Kept by the screen rather than in the stored settings, where a board's
    // pending turn may be waiting for its own resend.
    peticionPartidaLive = peticion->serialize();
    HacerPeticion::peticion(peticionPartidaLive, this, &PantallaBase::recibirPaneles);
}

void PantallaBase::crearPartidaAuto(eng::Node*) {
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    const auto sorteo = static_cast<unsigned>(eng::random::next());
    const OponenteAuto& rival = OPONENTES_AUTO[sorteo % OPONENTES_AUTO.size()];
    crearPartidaAutoContra(rival.idUsuario, std::string(rival.nombre).c_str());
}

void PantallaBase::crearPartidaAutoContra(int idJugador2, const char* nombre) {
    reintentos = 0;
    Utilidades::trackGoogleAnalytics("PARTIDA AUTO");
    eng::log("empezamos partida auto");

    auto peticion = nuevaPeticion();
    peticion->setIdUsuario(piezas::idUsuarioGuardado());
    peticion->setRonda(1);
    peticion->setMiTurno(1);
    peticion->setIdJugador2(idJugador2);
    peticion->setNombre(nombre ? nombre : "");
    peticion->setAccion(Constantes::ACCION_DAME_PANELES);

    peticionPartidaAuto = peticion->serialize();
    HacerPeticion::peticion(peticionPartidaAuto, this, &PantallaBase::recibirPanelesAuto);
}

void PantallaBase::recibirPaneles(eng::HttpClient*, const eng::HttpResponse* response) {
    if (auto partida = recibirPartida(this, response, peticionPartidaLive, &PantallaBase::recibirPaneles))
        abrirLobby(Pantalla::PartidaLive, partida.get());
}

void PantallaBase::recibirPanelesAuto(eng::HttpClient*, const eng::HttpResponse* response) {
    if (auto partida = recibirPartida(this, response, peticionPartidaAuto, &PantallaBase::recibirPanelesAuto))
        abrirLobby(Pantalla::PartidaAuto, partida.get());
}
