#pragma once

#include <new>

#include "core/PublicidadAdmob.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"

// How every board screen is made: `create` takes the banner away, builds the
// board of type `Tablero` for its record on the scene's physics world and
// hands it over autoreleased (null when its init fails); `createScene` is a
// physics scene tagged as a board, holding that board.
namespace CrearTablero {

template <class Tablero, class Registro>
Tablero* tablero(Registro* record, eng::physics::PhysicsWorld* world) {
    PublicidadAdmob::quitarPublicidadBanner();
    auto* nuevo = new (std::nothrow) Tablero();
    if (!nuevo) return nullptr;
    if (!nuevo->init(record, world)) {
        delete nuevo;
        return nullptr;
    }
    nuevo->autorelease();
    return nuevo;
}

template <class Tablero, class Registro> eng::Scene* escena(Registro* record) {
    eng::Scene* escena = eng::Scene::createWithPhysics();
    if (!escena) return nullptr;
    escena->setTag(Tablero::TAG_ESCENA_TABLERO);
    if (Tablero* capa = Tablero::create(record, eng::physics::PhysicsWorld::of(escena)))
        escena->addChild(capa);
    return escena;
}

} // namespace CrearTablero
