#include "tests/flows/DialogosMenuPrueba.h"

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/storage/FileUtils.h"

namespace {

std::string marcaAccion(const std::string& accion) { return "\"accion\":\"" + accion + "\""; }

} // namespace

PantallaDialogos* PantallaDialogos::create() { return eng::createAutoreleased<PantallaDialogos>(); }

bool PantallaDialogos::init() {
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
        if (tecla == eng::KeyCode::Back) reglaAtras(true);
    };
    eventos.addEventListenerWithSceneGraphPriority(teclas, this);
    return true;
}

EscenaDialogos::EscenaDialogos() {
    h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
    auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
    for (Pantalla p : {Pantalla::Entrada, Pantalla::Principal, Pantalla::Terminadas}) {
        tabla.registrar(p, [this](const DestinoPantalla& d) {
            destinos.push_back(d);
            auto* escena = eng::Scene::create();
            auto* capa = eng::Layer::create();
            capa->setName(nombrePantalla(d.pantalla));
            escena->addChild(capa);
            return escena;
        });
    }
    BDLocal::guardarValoresIniciales();
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, kIdUsuario);
    eng::Scene* escena = eng::Scene::create();
    pantalla = PantallaDialogos::create();
    escena->addChild(pantalla);
    h.runScene(escena);
    h.frame();
}

std::string EscenaDialogos::texto(const std::string& clave) const {
    return Utilidades::obtenerCadenaIdioma(clave);
}

const eng::FakeHttpTransport::Exchange* EscenaDialogos::pendiente(const std::string& accion) {
    return h.http().findByBody(marcaAccion(accion));
}

std::vector<std::string> EscenaDialogos::cuerpos(const std::string& accion) {
    std::vector<std::string> todos;
    for (const auto& e : h.http().requests())
        if (e.bodyText().find(marcaAccion(accion)) != std::string::npos) todos.push_back(e.bodyText());
    return todos;
}

bool EscenaDialogos::responder(const std::string& accion, const std::string& cuerpo) {
    const auto* e = pendiente(accion);
    if (!e) return false;
    h.http().answer(e->id, 200, cuerpo);
    h.frame();
    return true;
}

bool EscenaDialogos::fallar(const std::string& accion) {
    const auto* e = pendiente(accion);
    if (!e) return false;
    h.http().fail(e->id, "sin red");
    h.frame();
    return true;
}

::testing::AssertionResult EscenaDialogos::tocarYEsperar(const std::string& nombre) {
    auto r = h.tap(nombre);
    h.advance(0.3);
    return r;
}

std::string textoDe(const eng::Node* nodo) {
    if (!nodo) return "";
    if (auto t = nodo->getDisplayedText()) return *t;
    for (const eng::Node* hijo : nodo->getChildren()) {
        std::string t = textoDe(hijo);
        if (!t.empty()) return t;
    }
    return "";
}
