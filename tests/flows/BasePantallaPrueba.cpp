#include "tests/flows/BasePantallaPrueba.h"

#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/storage/FileUtils.h"

PantallaPrueba* PantallaPrueba::create() { return eng::createAutoreleased<PantallaPrueba>(); }

bool PantallaPrueba::init() {
    if (!PantallaBase::init()) return false;
    fondo = eng::Sprite::create("fondo.jpg");
    fondo->setName("fondoPantalla");
    fondo->setPosition(240, 400);
    addChild(fondo);

    auto& eventos = eng::Director::getInstance()->getEventDispatcher();
    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
        if (hayPopup || hayCargando || !fondo->hitTest(t->getLocation())) return false;
        ++toquesPantalla;
        return true;
    };
    eventos.addEventListenerWithSceneGraphPriority(toque, fondo);

    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back && reglaAtras(true)) ++salidas;
    };
    eventos.addEventListenerWithSceneGraphPriority(teclas, this);
    return true;
}

EscenaBase::EscenaBase() {
    // The asset folders launch sets up.
    h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    for (Pantalla p : {Pantalla::Principal, Pantalla::Partida, Pantalla::Terminadas}) {
        tabla.registrar(p, [this](const DestinoPantalla& d) {
            destinos.push_back(d);
            auto* escena = eng::Scene::create();
            auto* capa = eng::Layer::create();
            capa->setName(nombrePantalla(d.pantalla));
            escena->addChild(capa);
            return escena;
        });
    }
    eng::Scene* escena = eng::Scene::create();
    pantalla = PantallaPrueba::create();
    escena->addChild(pantalla);
    h.runScene(escena);
    h.frame();
}

std::string EscenaBase::texto(const std::string& clave) const {
    return Utilidades::obtenerCadenaIdioma(clave);
}
