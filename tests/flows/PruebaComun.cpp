#include "tests/flows/PruebaComun.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

bool PantallaGrabadora::init() {
    if (!PantallaBase::init()) return false;
    fondo = eng::Sprite::create("fondo.jpg");
    fondo->setName("fondoPantalla");
    fondo->setPosition(240, 400);
    addChild(fondo);

    auto& eventos = eng::Director::getInstance()->getEventDispatcher();
    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
        // Counted when the touch begins, not on release. Returning false leaves the touch
        // unclaimed, so one made while a popup or the loading sign is up never reaches the
        // counter.
        if (hayPopup() || hayCargando() || !fondo->hitTest(t->getLocation())) return false;
        ++toquesPantalla;
        return true;
    };
    eventos.addEventListenerWithSceneGraphPriority(toque, fondo);

    auto* teclas = eng::EventListenerKeyboard::create();
    teclas->onKeyReleased = [this](eng::KeyCode tecla, eng::Event*) {
        // `reglaAtras` is only asked for the back key, thanks to the short circuit, so other keys
        // can't trigger whatever the rule does.
        if (tecla == eng::KeyCode::Back && reglaAtras(true)) ++salidas;
    };
    eventos.addEventListenerWithSceneGraphPriority(teclas, this);
    return true;
}

void PantallaGrabadora::grabarDialogo(CodigoCierre codigo) {
    using C = CodigoCierre;
    static const std::map<C, const char*> nombres{{C::Ajustes, "ajustes"},
                                                  {C::AjustesUsuario, "ajustesUsuario"},
                                                  {C::AjustesJuego, "ajustesJuego"},
                                                  {C::Amigos, "amigos"},
                                                  {C::Enemigos, "enemigos"},
                                                  {C::BuscarAmigosEnemigos, "buscarAmigosEnemigos"},
                                                  {C::AmigosEnemigos, "amigosEnemigos"},
                                                  {C::Rankings, "rankings"},
                                                  {C::AmigosNuevaPartida, "amigosNueva"},
                                                  {C::AmigosFBNuevaPartida, "amigosFBNueva"},
                                                  {C::BuscarUsuariosNuevaPartida, "buscarNueva"},
                                                  {C::AmigosVelandosNuevaPartida, "velandosNueva"}};
    // Chat is handled apart from the map because its entry carries the chosen user's id, which a
    // fixed name can't hold.
    if (codigo == C::Chat) {
        llamadas.push_back("chat " + std::to_string(idUsuarioElegido()));
        return;
    }
    // A code that leads to no dialog opens none here either.
    if (const auto nombre = nombres.find(codigo); nombre != nombres.end()) llamadas.push_back(nombre->second);
}

namespace prueba {

void ponerCarpetas(eng::testing::Harness& h) {
    h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
}

void registrarSustitutos(TablaPantallas& tabla, std::initializer_list<Pantalla> pantallas,
                         std::function<void(const DestinoPantalla&)> alVisitar) {
    for (Pantalla p : pantallas) {
        // The callback is captured by value since the table keeps this factory after the function
        // has returned. Whatever the callback itself refers to must still live when a screen is
        // opened.
        tabla.registrar(p, [alVisitar](const DestinoPantalla& d) {
            // An empty callback is allowed; calling it unchecked would throw
            // std::bad_function_call.
            if (alVisitar) alVisitar(d);
            auto* escena = eng::Scene::create();
            auto* capa = eng::Layer::create();
            capa->setName(nombrePantalla(d.pantalla));
            escena->addChild(capa);
            return escena;
        });
    }
}

bool en(const eng::testing::Harness& h, Pantalla pantalla) {
    eng::Scene* escena = h.scene();
    return escena && escena->getChildByName(nombrePantalla(pantalla)) != nullptr;
}

void iniciarSesion(int idUsuario) {
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, idUsuario);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Yo");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T1");
}

void correr(eng::testing::Harness& h, eng::Node* capa) {
    eng::Scene* escena = eng::Scene::create();
    escena->addChild(capa);
    h.runScene(escena);
    h.frame();
}

std::string texto(const std::string& clave) { return Utilidades::obtenerCadenaIdioma(clave); }

// The closing quote makes the match exact: "datos" does not find a request whose action is
// "datos_principal". The text must match the body byte for byte, so a space after the colon would
// hide the request.
std::string marcaAccion(const std::string& accion) { return "\"accion\":\"" + accion + "\""; }

std::vector<std::string> cuerposCon(eng::testing::Harness& h, std::string_view fragmento) {
    std::vector<std::string> todos;
    for (const auto& e : h.http().requests())
        if (e.bodyText().find(fragmento) != std::string::npos) todos.push_back(e.bodyText());
    return todos;
}

bool responderA(eng::testing::Harness& h, std::string_view fragmento, std::string cuerpo, long estado) {
    const auto* e = h.http().findByBody(fragmento);
    // No frame runs when nothing matched or the transport refused the answer, so a false result
    // leaves the game where it was.
    if (!e || !h.http().answer(e->id, estado, std::move(cuerpo))) return false;
    h.frame();
    return true;
}

bool fallarA(eng::testing::Harness& h, std::string_view fragmento) {
    const auto* e = h.http().findByBody(fragmento);
    if (!e || !h.http().fail(e->id, "sin red")) return false;
    h.frame();
    return true;
}

} // namespace prueba
