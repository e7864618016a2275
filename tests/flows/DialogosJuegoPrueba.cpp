#include "tests/flows/DialogosJuegoPrueba.h"

#include "core/BDLocal.h"
#include "core/Partidas.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Director.h"
#include "eng/storage/FileUtils.h"

PantallaJuego* PantallaJuego::create() { return eng::createAutoreleased<PantallaJuego>(); }

bool PantallaJuego::init() {
    if (!PantallaBase::init()) return false;
    auto* fondo = eng::Sprite::create("fondo.jpg");
    fondo->setName("fondoPantalla");
    fondo->setPosition(240, 400);
    addChild(fondo);
    auto& eventos = eng::Director::getInstance()->getEventDispatcher();
    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->onTouchBegan = [this, fondo](eng::Touch* t, eng::Event*) {
        if (hayPopup || hayCargando || !fondo->hitTest(t->getLocation())) return false;
        ++toquesPantalla;
        return true;
    };
    eventos.addEventListenerWithSceneGraphPriority(toque, fondo);
    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) reglaAtras(true);
    };
    eventos.addEventListenerWithSceneGraphPriority(teclas, this);
    return true;
}

void PantallaJuego::onNuevaPartida(Partidas* partidas) {
    llamadas.push_back("onNuevaPartida " + std::to_string(partidas ? partidas->countListaJugadasMias() : -1));
}

EscenaJuego::EscenaJuego() {
    h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 7);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "ana");
    eng::Scene* escena = eng::Scene::create();
    pantalla = PantallaJuego::create();
    escena->addChild(pantalla);
    h.runScene(escena);
    h.frame();
}

std::string EscenaJuego::texto(const std::string& clave) { return Utilidades::obtenerCadenaIdioma(clave); }

std::string EscenaJuego::pedido(std::string_view fragmento) {
    const auto* e = h.http().findByBody(fragmento);
    return e ? e->bodyText() : std::string();
}

bool EscenaJuego::responder(std::string_view fragmento, std::string cuerpo, long estado) {
    const auto* e = h.http().findByBody(fragmento);
    if (!e || !h.http().answer(e->id, estado, std::move(cuerpo))) return false;
    h.frame();
    return true;
}

bool EscenaJuego::fallar(std::string_view fragmento) {
    const auto* e = h.http().findByBody(fragmento);
    if (!e || !h.http().fail(e->id, "sin red")) return false;
    h.frame();
    return true;
}

void EscenaJuego::puente(const std::string& selector) {
    h.javaSide().reply(selector);
    h.frame();
}

void EscenaJuego::puente(const std::string& selector, eng::Value valor) {
    h.javaSide().reply(selector, std::move(valor));
    h.frame();
}

void EscenaJuego::cerrarCon(int codigo) {
    pantalla->cerrarAlerta(codigo);
    h.advance(0.3);
}

std::string correcto(const std::string& miembros) {
    return miembros.empty() ? R"({"correcto":"true"})" : R"({"correcto":"true",)" + miembros + "}";
}

eng::Value amigosFB(const std::vector<std::string>& ids) {
    eng::ValueVector amigos;
    for (const std::string& id : ids)
        amigos.emplace_back(eng::ValueMap{{"id", eng::Value(id)},
                                          {"name", eng::Value("nombre " + id)},
                                          {"picture", eng::Value("https://fotos.example/p/" + id + ".jpg")}});
    return eng::Value(eng::ValueMap{{"amigos", eng::Value(std::move(amigos))}});
}
