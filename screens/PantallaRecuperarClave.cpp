/*
 * Shows a form with a user name and a mail address and sends both to the server when the accept
 * button is tapped. pulsar routes the taps: btAtras leads to the login screen, btAceptar calls
 * pedir. pedir checks the fields and names recibirLogin as the callback for the reply, which ends
 * in one of two alerts.
 */
#include "screens/PantallaRecuperarClave.h"

#include <string>

#include "core/Constantes.h"
#include "core/HacerPeticion.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/ui/EditBox.h"
#include "screens/ComunCuenta.h"
#include "screens/base/Piezas.h"

eng::Scene* PantallaRecuperarClave::createScene() {
    return PantallaBase::crearEscena<PantallaRecuperarClave>();
}

PantallaRecuperarClave* PantallaRecuperarClave::create() {
    return eng::createAutoreleased<PantallaRecuperarClave>();
}

// The layer is left untagged on purpose: a resume while it is shown checks
// for no notification.
bool PantallaRecuperarClave::init() {
    medirTamanoVisible();
    Utilidades::trackGoogleAnalytics("PantallaRecuperarClave");
    ponerTeclaAtras(Pantalla::Entrada);

    ponerMarco("t_recuperar_pass", {240, 765});
    ponerEtiqueta("login_sin_correo", {240, 610});
    campoUsuario = ponerCampo("campoUsuario", "usuario", {240, 560}, 13, 0);
    ponerEtiqueta("correo_desc_mail_rec", {240, 480});
    campoMail = ponerCampo("campoMail", "correo_desc_mail_rec", {240, 430}, 50, 2);
    btAceptar = ponerBoton("btAceptar", "bt_verde.png", "aceptar", 36, {240, 320});

    ponerToques({btAtras, btAceptar});
    return true;
}

void PantallaRecuperarClave::pulsar(eng::Node* boton) {
    if (boton == btAtras) {
        piezas::irA(Pantalla::Login);
    } else if (boton == btAceptar) {
        pedir();
    }
}

void PantallaRecuperarClave::pedir() {
    std::string nombre = campoUsuario ? campoUsuario->getText() : std::string();
    std::string mail = campoMail ? campoMail->getText() : std::string();
    // Trimmed before the check, so a field holding only blanks is refused like an empty one. A
    // field that no longer exists also arrives here as an empty string.
    Utilidades::trim(nombre);
    Utilidades::trim(mail);
    if (nombre.empty() || mail.empty()) {
        avisar("error_campos");
        return;
    }
    // Comes after the check because the early return sends no request, so no reply would call
    // recibirLogin to hide it again.
    mostrarCargando();
    auto registro = eng::RefPtr<Usuario>::adopt(new Usuario());
    registro->setNombre(nombre.c_str());
    registro->setMail(mail.c_str());
    registro->setAccion(Constantes::ACCION_RECUPERAR_CONTRASENA_CORREO);
    HacerPeticion::peticion(registro->serialize(), this, &PantallaRecuperarClave::recibirLogin);
}

void PantallaRecuperarClave::recibirLogin(eng::HttpClient*, const eng::HttpResponse* response) {
    ocultarCargando();
    // Created outside the try because the handler takes the alert's text from it and not from the
    // thrown string.
    auto respuesta = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        Utilidades::recibirDatos(response, respuesta.get(), true);
    } catch (const char*) {
        avisar(respuesta->getMensaje());
        return;
    }
    avisar("texto_recuperar_pass");
}
