/*
 * Builds the log-in form, sends the typed account to the server and, once the reply holds an
 * account, stores it on the device and opens the main screen. A press reaches pulsar, which
 * changes screen or calls entrar; entrar checks the boxes and copies their text into nombreEnviado
 * and passEnviado. peticionLogin builds the request from those copies, so they must be set before
 * it runs. recibirLogin takes the reply and either stores the account or passes the same request
 * on to reenviarCuenta.
 */
#include "screens/PantallaLogin.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/ui/EditBox.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Piezas.h"

eng::Scene* PantallaLogin::createScene() { return PantallaBase::crearEscena<PantallaLogin>(); }

PantallaLogin* PantallaLogin::create() { return eng::createAutoreleased<PantallaLogin>(); }

bool PantallaLogin::init() {
    PantallaBase::init();
    Utilidades::trackGoogleAnalytics("PantallaLogin");
    ponerTeclaAtras(Pantalla::Entrada);
    medirTamanoVisible();

    ponerMarco("acceder_zorvel", {240, 765});
    cuenta::etiqueta(this, "utilizar_usu_quen", 22, {240, 665}, {400, 100}, eng::TextHAlignment::Left,
                     eng::TextVAlignment::Center, eng::Color4B(eng::Color3B::RED));
    ponerEtiqueta("login_sin_correo", {240, 610});
    campoUsuario = ponerCampo("campoUsuario", "usuario", {240, 560}, 13, 0);
    ponerEtiqueta("clave", {240, 480});
    campoPass = ponerCampo("campoPass", "clave", {240, 430}, 50, 1);
    btJugar = ponerBoton("btJugar", "bt_verde.png", "jugar", 36, {240, 350});
    ponerEtiqueta("t_recuperar_pass", {240, 240});
    btRecupera = ponerBoton("btRecupera", "bt_rojo.png", "recupera", 30, {360, 160});

    // Comes after the buttons are made; pulsar later tells them apart by comparing with these same
    // members.
    ponerToques({btAtras, btJugar, btRecupera});
    return true;
}

void PantallaLogin::pulsar(eng::Node* boton) {
    if (boton == btAtras) {
        piezas::irA(Pantalla::Entrada);
    } else if (boton == btRecupera) {
        piezas::irA(Pantalla::RecuperarClave);
    } else if (boton == btJugar) {
        entrar();
    }
}

// The null pointer takes the place where the sign-up request passes its mail: a log-in has none.
std::string PantallaLogin::peticionLogin() const {
    return cuenta::peticionCuenta(nombreEnviado, passEnviado, nullptr, Constantes::ACCION_LOGIN);
}

void PantallaLogin::entrar() {
    // A box that is gone reads as empty text and so ends in the "error_campos" alert.
    std::string nombre = campoUsuario ? campoUsuario->getText() : std::string();
    std::string pass = campoPass ? campoPass->getText() : std::string();
    // Trimmed before the empty test, so a name of nothing but spaces counts as missing.
    Utilidades::trim(nombre);
    Utilidades::trim(pass);
    if (nombre.empty() || pass.empty()) {
        avisar("error_campos");
        return;
    }
    mostrarCargando();
    nombreEnviado = nombre;
    passEnviado = pass;
    reintentos = 0;
    HacerPeticion::peticion(peticionLogin(), this, &PantallaLogin::recibirLogin);
}

void PantallaLogin::recibirLogin(eng::HttpClient*, const eng::HttpResponse* response) {
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    const char* aviso = nullptr;
    const cuenta::Lectura lectura = cuenta::leerCuenta(response, *respuesta, aviso);
    // Nothing is stored on this path, and the loading overlay is not taken away here.
    if (lectura != cuenta::Lectura::Cuenta) {
        reenviarCuenta(lectura, peticionLogin(), this, &PantallaLogin::recibirLogin, aviso);
        return;
    }
    ocultarCargando();
    // Name and mail come from the reply, not from the box, so what is stored is the server's form
    // of them.
    const std::string nombre = piezas::textoDe(*respuesta, "nombre");
    const std::string mail = piezas::textoDe(*respuesta, "mail");
    eng::log("id FB = %s", BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB).c_str());
    eng::log("idUsuario %d nombre %s mail %s", respuesta->getIdUsuario(), nombre.c_str(), mail.c_str());
    // Stored before the change of screen, because later screens read the id and the name back from
    // BDLocal.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, respuesta->getIdUsuario());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, mail);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, respuesta->getToken());
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
    piezas::irA(Pantalla::Principal);
}
