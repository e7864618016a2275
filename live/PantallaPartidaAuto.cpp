#include "live/PantallaPartidaAuto.h"

#include <new>

#include "core/PublicidadAdmob.h"
#include "eng/base/Log.h"
#include "eng/scene/Scene.h"

eng::Scene* PantallaPartidaAuto::createScene(PartidaLive* record) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    if (PantallaPartidaAuto* lobby = create(record)) escena->addChild(lobby);
    return escena;
}

PantallaPartidaAuto* PantallaPartidaAuto::create(PartidaLive* record) {
    auto* lobby = new (std::nothrow) PantallaPartidaAuto();
    if (!lobby) return nullptr;
    PublicidadAdmob::quitarPublicidadBanner();
    if (!lobby->init(record)) {
        delete lobby;
        return nullptr;
    }
    lobby->autorelease();
    return lobby;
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
