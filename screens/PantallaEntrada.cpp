#include "screens/PantallaEntrada.h"

#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Piezas.h"

namespace {

std::string textoDeMapa(const eng::ValueMap& mapa, const char* clave) {
    auto it = mapa.find(clave);
    return it == mapa.end() ? std::string() : it->second.asString();
}

std::string peticionInvitado() {
    auto registro = eng::RefPtr<Usuario>::adopt(new Usuario());
    registro->setAccion(Constantes::ACCION_ALTA_INVITADO);
    registro->setOs("android");
    return registro->serialize();
}

} // namespace

eng::Scene* PantallaEntrada::createScene() { return PantallaBase::crearEscena<PantallaEntrada>(); }

PantallaEntrada* PantallaEntrada::create() { return eng::createAutoreleased<PantallaEntrada>(); }

bool PantallaEntrada::init() {
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics("PantallaEntrada");
    if (!eng::Layer::init()) return false;

    auto& eventos = eng::Director::getInstance()->getEventDispatcher();
    auto* teclas = eng::EventListenerKeyboard::create();
    // The back key leaves the game from here, whatever is shown.
    teclas->onKeyReleased = [](eng::KeyCode tecla, eng::Event*) {
        if (tecla == eng::KeyCode::Back) eng::Director::getInstance()->end();
    };
    eventos.addEventListenerWithSceneGraphPriority(teclas, this);

    medirTamanoVisible();
    ponerPantalla();

    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->setSwallowTouches(true);
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarFila(t, e); };
    for (const char* fila : {"filaAcceder", "filaCrear", "filaInvitado", "filaFB"})
        if (eng::Node* nodo = getChildByName(fila))
            eventos.addEventListenerWithSceneGraphPriority(toque->clone(), nodo);

    if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES)) BDLocal::guardarValoresIniciales();
    eng::log("retorna 1");
    return true;
}

void PantallaEntrada::ponerPantalla() {
    piezas::imagen(this, "fondo.jpg", {240, 400});
    piezas::imagen(this, "cabecera.jpg", {240, 762});
    piezas::imagen(this, "cabecera_texto.png", {240, 762});
    if (eng::Sprite* pie = piezas::imagen(this, "pie.png", {240, 710})) pie->setRotation(180);
    ponerFila("filaFB", 650, "ico_fb.png", "texto_login_fb", 655);
    ponerFila("filaCrear", 550, "bt_ajuste_usuario.png", "texto_crear", 555);
    ponerFila("filaInvitado", 450, "ico_invitado.png", "texto_invitado", 455);
    ponerFila("filaAcceder", 350, "ico_login.png", "texto_acceder", 365);
    cuenta::etiqueta(this, "utilizar_usu_quen", 20, {270, 330}, {320, 100}, eng::TextHAlignment::Left,
                     eng::TextVAlignment::Center, eng::Color4B(eng::Color3B::RED));
    piezas::imagen(this, "pie.png", {240, 295});
}

void PantallaEntrada::ponerFila(const char* nombre, float y, const char* icono, const char* clave,
                                float yTexto) {
    if (eng::Sprite* fila = piezas::imagen(this, "sec.png", {240, y})) fila->setName(nombre);
    piezas::imagen(this, icono, {55, y + 5});
    cuenta::etiqueta(this, clave, 28, {270, yTexto}, {320, 50}, eng::TextHAlignment::Left,
                     eng::TextVAlignment::Top, eng::Color4B::BLACK);
}

bool PantallaEntrada::tocarFila(eng::Touch* toque, eng::Event* evento) {
    // While a request or the social log-in is out, or a dialog shows, a row
    // would send a second request or drop the answer of the first.
    if (hayPopup() || hayCargando()) return false;
    eng::Node* fila = evento->getCurrentTarget();
    if (!fila || !fila->hitTest(toque->getLocation())) return false;
    Sonidos::sonarPulsarBoton();
    const std::string& nombre = fila->getName();
    if (nombre == "filaAcceder") {
        piezas::irA(Pantalla::Login);
    } else if (nombre == "filaCrear") {
        piezas::irA(Pantalla::NuevoUsuario);
    } else if (nombre == "filaInvitado") {
        pedirInvitado();
    } else if (nombre == "filaFB") {
        eng::log("hace login FB");
        loginFB();
    }
    return true;
}

// --- guest account

void PantallaEntrada::pedirInvitado() {
    mostrarCargando();
    const std::string texto = peticionInvitado();
    reintentos = 0;
    HacerPeticion::peticion(texto, this, &PantallaEntrada::recibirLoginInvitado);
}

void PantallaEntrada::recibirLoginInvitado(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    const char* aviso = nullptr;
    const cuenta::Lectura lectura = cuenta::leerCuenta(response, *respuesta, aviso);
    if (lectura == cuenta::Lectura::SinCuenta) {
        mostrarAlerta(aviso, "", "");
        return;
    }
    if (lectura == cuenta::Lectura::Fallo) {
        reenviarOAvisar(cuenta::MAX_REENVIOS, peticionInvitado(), this,
                        &PantallaEntrada::recibirLoginInvitado, aviso);
        return;
    }
    const std::string nombre = piezas::textoDe(*respuesta, "nombre");
    eng::log("idUsuario %d nombre %s ", respuesta->getIdUsuario(), nombre.c_str());
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, respuesta->getIdUsuario());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, respuesta->getToken());
    piezas::irA(Pantalla::Principal);
}

// --- social log-in

void PantallaEntrada::loginFB() {
    mostrarCargando();
    Constantes::LOGANDO_FB = true;
    fb().marcarEsperandoFB(true);
    piezas::puente().addHandler(
        GRUPO_FB, "loginFBCompleto", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBCompleto(nodo, valor); });
    piezas::puente().addHandler(
        GRUPO_FB, "loginFBError", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBError(nodo, valor); });
    fb().esperarRespuestaFB(AlertasFB::TAG_ESPERA_LOGIN_FB, "loginFB", GRUPO_FB,
                            [this] { fb().terminarLoginFB(GRUPO_FB); });
    piezas::puente().send("loginFB");
}

void PantallaEntrada::loginFBCompleto(eng::Ref* nodo, const eng::Value& valor) {
    eng::log("PantallaEntrada::loginFBCompleto");
    fb().terminarLoginFB(GRUPO_FB);
    const std::string idFB =
        valor.getType() == eng::Value::Type::Map ? textoDeMapa(valor.asValueMap(), "idFB") : std::string();
    // Without the social id there is no account to ask the server for (and
    // an empty id must never reach it): the attempt failed.
    if (idFB.empty()) {
        loginFBError(nodo, valor);
        return;
    }
    const eng::ValueMap& mapa = valor.asValueMap();
    eng::log("idFB %s", idFB.c_str());

    auto registro = eng::RefPtr<Usuario>::adopt(new Usuario());
    registro->setIdFb(idFB.c_str());
    registro->setNombre(textoDeMapa(mapa, "nombre").c_str());
    registro->setMail(textoDeMapa(mapa, "email").c_str());
    auto velandos = mapa.find("idFBVelandos");
    if (velandos != mapa.end() && velandos->second.getType() != eng::Value::Type::Null) {
        const std::string idVelandos = velandos->second.asString();
        eng::log("idFBVelandos %s", idVelandos.c_str());
        registro->agregarTexto("idFBVelandos", idVelandos.c_str());
    }
    registro->setOs("android");
    registro->setAccion(Constantes::ACCION_LOGINFB);
    HacerPeticion::peticion(registro->serialize(), this, &PantallaEntrada::recivirLoginFBCompleto);
}

void PantallaEntrada::loginFBError(eng::Ref*, const eng::Value&) {
    ocultarCargando();
    mostrarAlerta(Utilidades::obtenerCadenaIdioma("error_fb").c_str(), "", "");
    fb().terminarLoginFB(GRUPO_FB);
}

void PantallaEntrada::recivirLoginFBCompleto(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    eng::log("PantallaEntrada::recivirLoginFBCompleto");
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        Utilidades::recibirDatos(response, respuesta.get(), true);
        if (!cuenta::tieneCuenta(*respuesta)) throw "ERROR_CONEXION";
    } catch (const char* mensaje) {
        eng::log("ERROR no controlado");
        mostrarAlerta(Utilidades::obtenerCadenaIdioma(mensaje).c_str(), "", "");
        return;
    }
    const std::string nombre = piezas::textoDe(*respuesta, "nombre");
    eng::log("idUsuario %d nombre %s ", respuesta->getIdUsuario(), nombre.c_str());
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, respuesta->getIdUsuario());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, piezas::textoDe(*respuesta, "idFB"));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, respuesta->getToken());
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
    eng::log("va a la principal");
    piezas::irA(Pantalla::Principal);
}
