/*
 * Builds the sign-up form, checks what was typed, asks the server for the new account and stores
 * it on the device when that succeeds. crear reads the boxes once, and its checks run from missing
 * fields to a short name to differing passwords, the first failure ending the attempt with its own
 * alert. Text that passes is copied into the Enviado fields, from which peticionNuevoUsuario
 * builds the request. recibirNuevoUsuario reuses those fields, both for a resend and for the name
 * and mail it stores.
 */
#include "screens/PantallaNuevoUsuario.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/PublicidadAdmob.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/ui/EditBox.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Piezas.h"

namespace {

// Names of this many bytes or fewer are refused before asking the server.
constexpr std::size_t kNombreCorto = 2;

// Gives empty text for a box that no longer exists, so crear can read the four boxes without
// testing them one by one.
std::string textoDe(const eng::ui::EditBox* caja) { return caja ? caja->getText() : std::string(); }

} // namespace

eng::Scene* PantallaNuevoUsuario::createScene() { return PantallaBase::crearEscena<PantallaNuevoUsuario>(); }

PantallaNuevoUsuario* PantallaNuevoUsuario::create() {
    return eng::createAutoreleased<PantallaNuevoUsuario>();
}

bool PantallaNuevoUsuario::init() {
    PantallaBase::init();
    PublicidadAdmob::quitarPublicidadBanner();
    Utilidades::trackGoogleAnalytics("PantallaNuevoUsuario");
    ponerTeclaAtras(Pantalla::Entrada);
    medirTamanoVisible();

    ponerMarco("texto_crear", {260, 765});
    ponerEtiqueta("usuario", {240, 670});
    campoUsuario = ponerCampo("campoUsuario", "usuario", {240, 620}, 13, 0);
    ponerEtiqueta("clave", {240, 550});
    campoPass = ponerCampo("campoPass", "clave", {240, 500}, 50, 1);
    ponerEtiqueta("clave_repetir", {240, 430});
    campoRepetirPass = ponerCampo("campoRepetirPass", "clave_repetir", {240, 380}, 50, 1);
    ponerEtiqueta("correo", {240, 310});
    campoMail = ponerCampo("campoMail", "correo_desc_mail", {240, 260}, 50, 2);
    btJugar = ponerBoton("btJugar", "bt_verde.png", "jugar", 36, {240, 160});

    ponerToques({btAtras, btJugar});
    return true;
}

void PantallaNuevoUsuario::pulsar(eng::Node* boton) {
    if (boton == btAtras) {
        piezas::irA(Pantalla::Entrada);
    } else if (boton == btJugar) {
        crear();
    }
}

std::string PantallaNuevoUsuario::peticionNuevoUsuario() const {
    return cuenta::peticionCuenta(nombreEnviado, passEnviado, &mailEnviado,
                                  Constantes::ACCION_ALTA_USUARIO_SIN_CORREO);
}

void PantallaNuevoUsuario::crear() {
    std::string nombre = textoDe(campoUsuario);
    std::string pass = textoDe(campoPass);
    std::string repetida = textoDe(campoRepetirPass);
    // The mail takes no part in the checks below, so an empty one does not stop the sign-up.
    const std::string mail = textoDe(campoMail);
    reintentos = 0;
    Utilidades::trim(nombre);
    Utilidades::trim(pass);
    Utilidades::trim(repetida);
    if (nombre.empty() || pass.empty() || repetida.empty()) {
        avisar("error_campos");
        return;
    }
    // size() counts bytes, not letters: "ab" has 2 and is refused, "abc" has 3 and passes, and a
    // letter that takes two bytes in UTF-8 counts twice.
    if (nombre.size() <= kNombreCorto) {
        avisar("error_usuario_corto_largo");
        return;
    }
    // Both passwords are trimmed by now, so a stray space at the end of one is no mismatch.
    if (pass != repetida) {
        avisar("pass_distintas");
        return;
    }
    mostrarCargando();
    // Must precede peticionNuevoUsuario() below, which reads these fields and not the local
    // variables.
    nombreEnviado = nombre;
    passEnviado = pass;
    mailEnviado = mail;
    HacerPeticion::peticion(peticionNuevoUsuario(), this, &PantallaNuevoUsuario::recibirNuevoUsuario);
}

void PantallaNuevoUsuario::recibirNuevoUsuario(eng::HttpClient*, const eng::HttpResponse* response) {
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    const char* aviso = nullptr;
    const cuenta::Lectura lectura = cuenta::leerCuenta(response, *respuesta, aviso);
    // Without an account in the reply nothing is stored; the request passed on is rebuilt from the
    // same fields as the first one.
    if (lectura != cuenta::Lectura::Cuenta) {
        reenviarCuenta(lectura, peticionNuevoUsuario(), this, &PantallaNuevoUsuario::recibirNuevoUsuario,
                       aviso);
        return;
    }
    ocultarCargando();
    // The account as it was sent, which is what the server registered: the
    // boxes may have been edited while the request was on its way.
    std::string mail = mailEnviado;
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, respuesta->getIdUsuario());
    // Unlike the log-in, which stores the name from the reply, this keeps the name that was sent.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombreEnviado);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, Utilidades::trim(mail));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, respuesta->getToken());
    piezas::irA(Pantalla::Principal);
}
