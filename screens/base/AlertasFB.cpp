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

void Alertas::esperarRespuestaFB(int tag, const char* que, const char* grupo, std::function<void()> ademas) {
    esperaPuente::empezar(*this, tag, que, [this, grupo, ademas = std::move(ademas)] {
        // A late answer finds nobody waiting for it.
        piezas::puente().removeGroup(grupo, this);
        if (ademas) ademas();
        ocultarCargando();
        mostrarAlerta("error_fb", "", "");
    });
}

// --- log-in

void Alertas::terminarLoginFB(const char* grupo) {
    esperaPuente::terminar(*this, TAG_ESPERA_LOGIN_FB);
    piezas::puente().removeGroup(grupo, this);
    Constantes::LOGANDO_FB = false;
    esperandoFB = false;
}

void Alertas::loginFB() {
    mostrarCargando();
    Constantes::LOGANDO_FB = true;
    esperandoFB = true;
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBCompleto", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBCompleto(nodo, valor); });
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBError", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBError(nodo, valor); });
    esperarRespuestaFB(TAG_ESPERA_LOGIN_FB, "loginFB", kGrupoLogin, [this] { terminarLoginFB(kGrupoLogin); });
    piezas::puente().send("loginFB");
}

void Alertas::loginFBCompleto(eng::Ref*, const eng::Value& valor) {
    eng::log("Alertas::loginFBCompleto");
    terminarLoginFB(kGrupoLogin);
    if (valor.getType() != eng::Value::Type::Map) {
        // Nothing to link: give the screen back rather than leave it covered.
        ocultarCargando();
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
    HacerPeticion::peticion(usuario->serialize(), this, &Alertas::recivirLoginFBCompleto);
}

void Alertas::loginFBError(eng::Ref*, const eng::Value&) {
    ocultarCargando();
    mostrarAlerta("error_fb", "", "");
    terminarLoginFB(kGrupoLogin);
}

void Alertas::recivirLoginFBCompleto(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    eng::log("Alertas::recivirLoginFBCompleto");
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (!Utilidades::recibirDatos(response, usuario.get(), true)) return;
    } catch (const char* mensaje) {
        eng::log("ERROR no controlado");
        mostrarAlerta(mensaje, "", "");
        return;
    }
    // A reply without the id keeps the one the social log-in gave.
    std::string idFB = piezas::textoDe(*usuario, "idFB");
    if (idFB.empty()) idFB = idFBLogin;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, idFB);
    eng::log("fbAmigos %d", abrirAmigosFBTrasLogin ? 1 : 0);
    if (abrirAmigosFBTrasLogin) {
        abrirAmigosFBTrasLogin = false;
        mostrarAlertaAmigosFBNuevaPartida();
    } else {
        capturarParaCompartir();
    }
}

void Alertas::loginFBComprobarSesion() {
    mostrarCargando();
    piezas::puente().addHandler(
        kGrupoLogin, "loginFBComprobarSesionOKCompartir", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { loginFBComprobarSesionOKCompartir(nodo, valor); });
    piezas::puente().send("loginFBComprobarSesion");
}

void Alertas::loginFBComprobarSesionOKCompartir(eng::Ref*, const eng::Value&) {
    eng::log("Alertas::loginFBComprobarSesionOK");
    piezas::puente().removeGroup(kGrupoLogin, this);
    ocultarCargando();
    capturarParaCompartir();
}

// --- sharing

void Alertas::capturarParaCompartir() {
    eng::ScreenCapture::captureScreen(
        [this](bool ok, const std::string& ruta) { capturaCompartir(ok, ruta); }, FICHERO_CAPTURA, this);
}

void Alertas::capturaCompartir(bool ok, const std::string&) {
    if (!ok) {
        PublicidadAdmob::ponerVisibleBanner();
        eng::log("Capture screen failed.");
        return;
    }
    // Only the text travels: the Java side finds the picture by its file name.
    eng::ValueMap mensaje;
    mensaje["texto"] = Utilidades::obtenerCadenaIdioma("TXT_COMPARTIR_RESULTADO");
    mostrarCargando();
    piezas::puente().addHandler(
        kGrupoCompartir, "compartidoCorrecto", this,
        [this](eng::Ref* nodo, const eng::Value& valor) { compartidoCorrecto(nodo, valor); });
    esperarRespuestaFB(TAG_ESPERA_COMPARTIR, "compartirFBcaptura", kGrupoCompartir,
                       [] { PublicidadAdmob::ponerVisibleBanner(); });
    piezas::puente().send("compartirFBcaptura", eng::Value(std::move(mensaje)));
    Utilidades::trackGoogleAnalytics("COMPARTIR FB");
}

void Alertas::compartidoCorrecto(eng::Ref*, const eng::Value& valor) {
    esperaPuente::terminar(*this, TAG_ESPERA_COMPARTIR);
    if (valor.isNull()) {
        // No social session: log in, and the share goes on after it.
        abrirAmigosFBTrasLogin = false;
        loginFB();
        return;
    }
    eng::log("COMPARTIDO CORRECTO");
    PublicidadAdmob::ponerVisibleBanner();
    piezas::puente().removeGroup(kGrupoCompartir, this);
    ocultarCargando();
    mostrarAlertaCompartirCorrecto(this);
}

void Alertas::mostrarAlertaCompartirCorrecto(eng::Node* capa) {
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
    capa->addChild(fondo, Z_ALERTA);
    interior->runAction(esperarYQuitar(1.8f));
    fondo->runAction(esperarYQuitar(1.8f));
}
