/*
 * Drives the automatic opponent on the shared board: when the record gives it the first turn, it
 * spins two seconds after set-up, with a randomly drawn push. Its later turns come through the
 * same tiradaAuto, or through mandarDatosGanaAutomata when it takes the round. Once the closing
 * alert of a finished round is gone, onCancel hands the record to a new lobby.
 */
#include "live/PantallaTableroAuto.h"

#include "board/CrearTablero.h"
#include "core/TablaPantallas.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

eng::Scene* PantallaTableroAuto::createScene(PartidaLive* record) {
    return CrearTablero::escena<PantallaTableroAuto>(record);
}

PantallaTableroAuto* PantallaTableroAuto::create(PartidaLive* record, eng::physics::PhysicsWorld* world) {
    return CrearTablero::tablero<PantallaTableroAuto>(record, world);
}

bool PantallaTableroAuto::init(PartidaLive* record, eng::physics::PhysicsWorld* world) {
    if (!iniciar(record, world, false, "PantallaTableroAuto")) return false;
    ponerDatosPartida();
    return true;
}

void PantallaTableroAuto::ponerDatosPartida() {
    ponerDatosRonda([this] { despuesEnTurno(2.f, [this] { tiradaAuto(this); }); });
}

void PantallaTableroAuto::ponerLetraNuevaAuto(char letra) { letraDelRival(letra); }

void PantallaTableroAuto::tiradaAuto(eng::Node*) {
    eng::log("tiradaAuto");
    girarRival(velocidadEmpuje(), true);
}

// A non-negative draw gives a speed from -7 down to -16: a draw of 23 leaves 3, and -3 - 7 is -10.
float PantallaTableroAuto::velocidadEmpuje() { return static_cast<float>(-(eng::random::next() % 10) - 7); }

void PantallaTableroAuto::mandarDatosGanaAutomata(eng::Node*) { ganaElRival(); }

void PantallaTableroAuto::mandarDatosTrampas() { eng::log("mandarDatosTrampas auto"); }

void PantallaTableroAuto::onCancel() {
    if (!vuelveAlLobby()) return;
    DestinoPantalla destino{Pantalla::PartidaAuto, {}, nullptr};
    destino.partidaLive = datosPartidaLive.get();
    if (eng::Scene* escena = TablaPantallas::actual().crear(destino))
        eng::Director::getInstance()->replaceScene(escena);
}
