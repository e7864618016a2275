// Linking the account to the social network through the Java side, and
// sharing a capture of the screen there.
#include <utility>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/PublicidadAdmob.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/render/ScreenCapture.h"
#include "eng/scene/Director.h"
#include "screens/base/Alertas.h"
#include "screens/base/EsperaPuente.h"
#include "screens/base/Piezas.h"

namespace {

constexpr const char* kGrupoLogin = "AlertasFBSelectors";
constexpr const char* kGrupoCompartir = "PantallaCompartir";

eng::Sequence* esperarYQuitar(float segundos) {
    return eng::Sequence::create(eng::DelayTime::create(segundos), eng::RemoveSelf::create());
}

} // namespace

AlertasFB::~AlertasFB() {
    if (m_esperandoFB) Constantes::LOGANDO_FB = false;
}

void AlertasFB::esperarRespuestaFB(int tag, const char* que, const char* grupo,
                                   std::function<void()> ademas) {
    esperaPuente::empezar(pantalla, tag, que, [this, grupo, ademas = std::move(ademas)] {
        // A late answer finds nobody waiting for it.
        piezas::puente().removeGroup(grupo, &pantalla);
        if (ademas) ademas();
        pantalla.ocultarCargando();
        pantalla.mostrarAlerta("error_fb", "", "");
    });
}

// --- log-in

void AlertasFB::terminarLoginFB(const char* grupo) {
    esperaPuente::terminar(pantalla, TAG_ESPERA_LOGIN_FB);
    piezas::puente().removeGroup(grupo, &pantalla);
    Constantes::LOGANDO_FB = false;
    m_esperandoFB = false;
}

void AlertasFB::loginFB() {
    pantalla.mostrarCargando();
    Constantes::LOGANDO_FB = true;
    m_esperandoFB = true;
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBCompleto", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBCompleto(nodo, valor); });
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBError", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBError(nodo, valor); });
    esperarRespuestaFB(TAG_ESPERA_LOGIN_FB, "loginFB", kGrupoLogin, [this] { terminarLoginFB(kGrupoLogin); });
    piezas::puente().send("loginFB");
}

void AlertasFB::loginFBCompleto(eng::Ref*, const eng::Value& valor) {
    eng::log("Alertas::loginFBCompleto");
    terminarLoginFB(kGrupoLogin);
    if (valor.getType() != eng::Value::Type::Map) {
        // Nothing to link: give the screen back rather than leave it covered.
        pantalla.ocultarCargando();
        return;
    }
    const eng::ValueMap& mapa = valor.asValueMap();
    idFBLogin = piezas::textoDe(mapa, "idFB");
    eng::log("idFB %s", idFBLogin.c_str());

    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setIdFb(idFBLogin.c_str());
    usuario->setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    usuario->setNombre(piezas::textoDe(mapa, "nombre").c_str());
    usuario->setMail(piezas::textoDe(mapa, "email").c_str());
    usuario->setAccion(Constantes::ACCION_GUARDAR_ID_FB);
    pedir(usuario->serialize(), &AlertasFB::recivirLoginFBCompleto);
}

void AlertasFB::loginFBError(eng::Ref*, const eng::Value&) {
    pantalla.ocultarCargando();
    pantalla.mostrarAlerta("error_fb", "", "");
    terminarLoginFB(kGrupoLogin);
}

void AlertasFB::recivirLoginFBCompleto(eng::HttpClient*, const eng::HttpResponse* response) {
    pantalla.ocultarCargando();
    eng::log("Alertas::recivirLoginFBCompleto");
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (!Utilidades::recibirDatos(response, usuario.get(), true)) return;
    } catch (const char* mensaje) {
        eng::log("ERROR no controlado");
        pantalla.mostrarAlerta(mensaje, "", "");
        return;
    }
    // A reply without the id keeps the one the social log-in gave.
    std::string idFB = piezas::textoDe(*usuario, "idFB");
    if (idFB.empty()) idFB = idFBLogin;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, idFB);
    eng::log("fbAmigos %d", m_abrirAmigosFBTrasLogin ? 1 : 0);
    if (m_abrirAmigosFBTrasLogin) {
        m_abrirAmigosFBTrasLogin = false;
        pantalla.nuevaPartida().mostrarAlertaAmigosFBNuevaPartida();
    } else {
        capturarParaCompartir();
    }
}

void AlertasFB::loginFBComprobarSesion() {
    pantalla.mostrarCargando();
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBComprobarSesionOKCompartir", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBComprobarSesionOKCompartir(nodo, valor); });
    piezas::puente().send("loginFBComprobarSesion");
}

void AlertasFB::loginFBComprobarSesionOKCompartir(eng::Ref*, const eng::Value&) {
    eng::log("Alertas::loginFBComprobarSesionOK");
    piezas::puente().removeGroup(kGrupoLogin, &pantalla);
    pantalla.ocultarCargando();
    capturarParaCompartir();
}

// --- sharing

void AlertasFB::capturarParaCompartir() {
    eng::ScreenCapture::captureScreen(
        [this](bool ok, const std::string& ruta) { capturaCompartir(ok, ruta); }, FICHERO_CAPTURA, &pantalla);
}

void AlertasFB::capturaCompartir(bool ok, const std::string&) {
    if (!ok) {
        PublicidadAdmob::ponerVisibleBanner();
        eng::log("Capture screen failed.");
        return;
    }
    // Only the text travels: the Java side finds the picture by its file name.
    eng::ValueMap mensaje;
    mensaje["texto"] = Utilidades::obtenerCadenaIdioma("TXT_COMPARTIR_RESULTADO");
    pantalla.mostrarCargando();
    piezas::puente().addHandler(
        kGrupoCompartir, "compartidoCorrecto", &pantalla,
        [this](eng::Ref* nodo, const eng::Value& valor) { compartidoCorrecto(nodo, valor); });
    esperarRespuestaFB(TAG_ESPERA_COMPARTIR, "compartirFBcaptura", kGrupoCompartir,
                       [] { PublicidadAdmob::ponerVisibleBanner(); });
    piezas::puente().send("compartirFBcaptura", eng::Value(std::move(mensaje)));
    Utilidades::trackGoogleAnalytics("COMPARTIR FB");
}

void AlertasFB::compartidoCorrecto(eng::Ref*, const eng::Value& valor) {
    esperaPuente::terminar(pantalla, TAG_ESPERA_COMPARTIR);
    // This share's answer has come: a later one belongs to another share.
    piezas::puente().removeGroup(kGrupoCompartir, &pantalla);
    if (valor.isNull()) {
        // No social session: log in, and the share goes on after it.
        m_abrirAmigosFBTrasLogin = false;
        loginFB();
        return;
    }
    eng::log("COMPARTIDO CORRECTO");
    PublicidadAdmob::ponerVisibleBanner();
    pantalla.ocultarCargando();
    mostrarAlertaCompartirCorrecto(&pantalla);
}

void AlertasFB::mostrarAlertaCompartirCorrecto(eng::Node* capa) {
    if (!capa) return;
    const eng::Size tam = eng::Director::getInstance()->getVisibleSize();
    auto* fondo = eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), tam.width, tam.height);
    fondo->setName("avisoCompartido");
    auto* interior = eng::Layer::create();
    fondo->addChild(interior);
    piezas::imagen(interior, "alerta_nueva_partida.png", {tam.width / 2, 520});
    piezas::texto(
        interior, Utilidades::obtenerCadenaIdioma("COMPARTIR_JUEGO_CORRECTO"), 26, {240, 140},
        piezas::Estilo{{420, 300}, eng::TextHAlignment::Center, eng::TextVAlignment::Top, piezas::BLANCO});
    capa->addChild(fondo, Alertas::Z_ALERTA);
    interior->runAction(esperarYQuitar(1.8f));
    fondo->runAction(esperarYQuitar(1.8f));
}
