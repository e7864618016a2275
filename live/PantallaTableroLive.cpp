/*
 * Plays the other side of a live round from incoming hooks instead of drawing its moves at random.
 * A spin arrives in two parts: tiradaGavorna sets the wheel turning and resultadoGavorna fixes its
 * angle and starts the poll that reads it. gestionarMovimiento then opens the letter, and finTurno
 * either ends the round or gives the turn to the player. The match record is shared with the
 * lobby, which onCancel opens with it.
 */
#include "live/PantallaTableroLive.h"

#include "board/CrearTablero.h"
#include "core/TablaPantallas.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

eng::Scene* PantallaTableroLive::createScene(PartidaLive* record) {
    return CrearTablero::escena<PantallaTableroLive>(record);
}

PantallaTableroLive* PantallaTableroLive::create(PartidaLive* record, eng::physics::PhysicsWorld* world) {
    return CrearTablero::tablero<PantallaTableroLive>(record, world);
}

bool PantallaTableroLive::init(PartidaLive* record, eng::physics::PhysicsWorld* world) {
    if (!iniciar(record, world, true, "PantallaTableroLive")) return false;
    ponerDatosPartida();
    return true;
}

void PantallaTableroLive::ponerDatosPartida() { ponerDatosRonda(); }

// Moves of the other side that arrive once the round is over change nothing.
void PantallaTableroLive::gestionarMovimiento(char letra) {
    if (rondaAcabada) return;
    letraDelRival(letra);
}

void PantallaTableroLive::finTurno(bool acertado) {
    eng::log("finTurno %d", acertado ? 1 : 0);
    if (rondaAcabada) return;
    if (acertado) {
        ganaElRival();
        return;
    }
    // The record changes first because mostrarResultadoGavorna reads it to tell whose spin it is.
    datosPartidaLive->setMiTurno(1);
    esMiTurno(this);
}

void PantallaTableroLive::mandarDatosTrampas() { eng::log("mandarDatosTrampas auto"); }

void PantallaTableroLive::onCancel() {
    if (!vuelveAlLobby()) return;
    DestinoPantalla destino{Pantalla::PartidaLive, {}, nullptr};
    // The lobby scene is built while this board still holds its reference to the record. If none
    // is created, the board stays on screen.
    destino.partidaLive = datosPartidaLive.get();
    if (eng::Scene* escena = TablaPantallas::actual().crear(destino))
        eng::Director::getInstance()->replaceScene(escena);
}

namespace {
// The delayed start of the other side's spin, dropped when its result comes first.
constexpr int TAG_IMPULSO = 9302;
} // namespace

void PantallaTableroLive::tiradaGavorna() {
    eng::log("tiradaGavorna");
    girarRival(0.f, false);
    // Without damping the wheel keeps its speed until resultadoGavorna stops it, however late the
    // result comes.
    cuerpoGavorna->setAngularDamping(0.f);
    eng::Action* impulso = eng::Sequence::create(
        eng::DelayTime::create(0.5f),
        eng::CallFunc::create(this, [this] { cuerpoGavorna->setAngularVelocity(-15.f); }));
    impulso->setTag(TAG_IMPULSO);
    runAction(impulso);
}

// The push is cancelled before the wheel stops; one still pending would set it turning again after
// the angle is fixed.
void PantallaTableroLive::resultadoGavorna(float angulo) {
    eng::log("resultadoGavorna %f", static_cast<double>(angulo));
    stopActionByTag(TAG_IMPULSO);
    cuerpoGavorna->setAngularVelocity(0.f);
    spriteGavorna->setRotation(angulo);
    // Dropping an earlier poll first leaves a single one, started after the wheel has its final
    // angle.
    unschedule(CLAVE_GIRO);
    empezarSondeo();
}
