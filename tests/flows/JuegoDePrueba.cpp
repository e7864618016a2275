#include "tests/flows/JuegoDePrueba.h"

#include <memory>

#include "core/BDLocal.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"

JuegoDePrueba::JuegoDePrueba() {
    auto tabla = std::make_unique<TablaPantallas>();
    for (Pantalla p : {Pantalla::Entrada, Pantalla::Principal, Pantalla::Partida}) {
        // Captures this object, so it must stay at the same address while the table is in use.
        tabla->registrar(p, [this](const DestinoPantalla& destino) {
            pedidas.push_back(destino);
            eng::Scene* escena = eng::Scene::create();
            eng::Layer* capa = eng::Layer::create();
            capa->setName(nombrePantalla(destino.pantalla));
            escena->addChild(capa);
            return escena;
        });
    }
    h.engine().context().install<TablaPantallas>(std::move(tabla));
}

eng::Node* JuegoDePrueba::pantallaMostrada(Pantalla pantalla) const {
    eng::Scene* escena = h.scene();
    return escena ? escena->getChildByName(nombrePantalla(pantalla)) : nullptr;
}

bool JuegoDePrueba::enTransicion() { return h.director().isInTransition(); }

void JuegoDePrueba::conCuenta(int idUsuario) {
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, idUsuario);
}
