/*
 * Supplies the automatic-opponent variant of the shared lobby, leaving creation and set-up to the
 * template's helpers. Play goes straight to abrirTablero with no wait, and it reads
 * datosPartidaLive for its log, so a record must be in place.
 */
#include "live/PantallaPartidaAuto.h"

#include "eng/base/Log.h"

eng::Scene* PantallaPartidaAuto::createScene(PartidaLive* record) {
    return crearEscenaLobby<PantallaPartidaAuto>(record);
}

PantallaPartidaAuto* PantallaPartidaAuto::create(PartidaLive* record) {
    return crearLobby<PantallaPartidaAuto>(record);
}

PantallaPartidaAuto::~PantallaPartidaAuto() = default;

bool PantallaPartidaAuto::init(PartidaLive* record) { return iniciarLobby(record); }

void PantallaPartidaAuto::jugarEnCurso() {
    eng::log("ronda antes de entrar en tablero %d y turno %d", datosPartidaLive->getRonda(),
             datosPartidaLive->getMiTurno());
    abrirTablero();
}

void PantallaPartidaAuto::gestionarMovimiento(const char*, int, bool) {
    eng::log("PantallaPartidaAuto::gestionarMovimiento");
}
