// Account settings: a guest becomes a registered user; a registered user
// changes the name and e-mail, or the password.
#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Sonidos.h"
#include "core/Usuario.h"
#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/ui/EditBox.h"
#include "screens/base/Alertas.h"
#include "screens/base/Encaje.h"
#include "screens/base/Piezas.h"

using piezas::idioma;
using piezas::imagen;

namespace {

// A null box reads as empty text, which the forms treat as a field not filled in. Blanks around
// the text go, in passwords as well.
std::string recortado(const eng::ui::EditBox* caja) {
    std::string t = caja ? caja->getText() : std::string();
    return Utilidades::trim(t);
}

// Creates a named input box on the panel, or returns nullptr when it cannot be made. The initial
// text is set only when there is one.
eng::ui::EditBox* caja(eng::Node* panel, const char* nombre, const std::string& placeholder, eng::Vec2 donde,
                       eng::Size tamano, int maximo, int tipo, const std::string& inicial = "") {
    eng::ui::EditBox* c = Utilidades::campoInput(placeholder, donde, tamano, maximo, tipo);
    if (!c) return nullptr;
    c->setName(nombre);
    if (!inicial.empty()) c->setText(inicial);
    panel->addChild(c);
    return c;
}

// A form label, shrunk when its text needs more than `ancho` (its box width when 0).
void etiqueta(eng::Node* panel, const char* clave, eng::Vec2 donde, eng::Size caja, float tamano = 28,
              float ancho = 0) {
    piezas::encajar(piezas::texto(panel, idioma(clave), tamano, donde, piezas::izquierdaNegro(caja)), ancho);
}

// The labels of the first registered form start at x 25 and its boxes at x 150.
constexpr float kAnteCaja = 120;

// The green button of a form, its caption a child at (half its width, altura).
eng::Sprite* botonAceptar(eng::Node* panel, const char* nombre, eng::Vec2 donde, float altura) {
    // A missing picture gives nullptr and no caption, since the caption's position is taken from
    // the picture's width.
    eng::Sprite* boton = imagen(panel, "bt_verde.png", donde, nombre);
    if (boton) piezas::texto(boton, idioma("aceptar"), 36, {boton->getContentSize().width / 2.f, altura});
    return boton;
}

// A new password typed twice in full, with a third box (`otro`) filled too;
// otherwise the settings' alert says what is wrong.
bool clavesCompletas(Alertas& a, const std::string& otro, const std::string& clave,
                     const std::string& repetida) {
    // Emptiness is tested before equality: two empty passwords are equal and would pass the second
    // test. `otro` is the new name in the guest's form and the previous password in the password
    // form.
    if (otro.empty() || clave.empty() || repetida.empty()) {
        a.avisos().mostrarAlertaAjustesError("ERROR_LOCAL_CAMBIAR_AJUSTES_USU");
        return false;
    }
    if (clave != repetida) {
        a.avisos().mostrarAlertaAjustesError("ERROR_LOCAL_CLAVES_DISTINTAS");
        return false;
    }
    return true;
}

// A request of `accion` for the stored account, under its own stored name.
eng::RefPtr<Usuario> peticionCuenta(const char* accion) {
    // The stored name says whose account it is. A changed name is added by the caller as
    // `nombreNuevo`, so the two are never mixed up.
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    usuario->setAccion(accion);
    usuario->setIdUsuario(piezas::idUsuarioGuardado());
    usuario->setNombre(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO).c_str());
    return usuario;
}

// Whether the server took a form's change; otherwise the settings' alert shows
// its message (logged with `registrar`).
bool aceptada(Alertas& a, const eng::HttpResponse* response, bool registrar) {
    // Hides the loading notice before anything else, then reads the reply. A refusal and a thrown
    // `const char*` end the same way, with the alert and false, so a caller only has to return.
    // `registrar` affects the log alone.
    a.ocultarCargando();
    auto usuario = eng::RefPtr<Usuario>::adopt(new Usuario());
    try {
        if (Utilidades::recibirDatos(response, usuario.get(), true)) return true;
        if (registrar) eng::log("ERROR controlado %s", usuario->getMensaje());
    } catch (const char*) {
        if (registrar) eng::log("ERROR no controlado");
    }
    a.avisos().mostrarAlertaAjustesError(usuario->getMensaje());
    return false;
}

} // namespace

// Builds one of two layouts, chosen by the stored guest flag: one form for a guest, two for a
// registered user. The handles of the name, new password and repeat boxes serve both layouts, so a
// form's code must read only boxes that its own layout creates.
void AlertasCuenta::mostrarAlertaMenuPrincipalAjustesUsuario() {
    if (pantalla.hayPopup()) return;
    pantalla.listenerTocarMenuPrincipal();
    pantalla.marcarPopup(true);
    eng::Layer* panel = piezas::marco(pantalla, idioma("usuario"), 40, {240, 765});
    // Remembered so that a late reply can tell whether this dialog is still the one on screen.
    panelCuenta = panel;
    auto* fondo = eng::LayerColor::create(eng::Color4B(240, 240, 225, 255), 458, 580);
    fondo->setPosition(11, 115);
    panel->addChild(fondo);
    imagen(panel, "pie.png", {240, 110});

    const std::string nombre = BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO);
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO)) {
        etiqueta(panel, "texto_cambiar_usuario", {240, 660}, {430, 50}, 24);
        etiqueta(panel, "usuario", {100, 600}, {150, 50});
        etiqueta(panel, "clave_nueva", {125, 540}, {200, 50});
        etiqueta(panel, "repetir_pass", {125, 480}, {200, 50});
        // Starts with the stored name, of which at most 13 characters can be typed. The password
        // boxes start empty.
        campoNombreUsuario =
            caja(panel, "campoNombreUsuario", idioma("usuario"), {340, 605}, {220, 50}, 13, 0, nombre);
        campoClaveNueva = caja(panel, "campoClaveNueva", idioma("clave_nueva"), {340, 545}, {220, 50}, 50, 1);
        campoRepetirClave =
            caja(panel, "campoRepetirClave", idioma("repetir_pass"), {340, 485}, {220, 50}, 50, 1);
        btInvitadoUsuario = botonAceptar(panel, "btInvitadoUsuario", {340, 400}, 50);
        pantalla.ponerListener(btInvitadoUsuario, listenerMenus());
    } else {
        // A label centred at x 100 and 150 wide starts at 25, and a box centred at 300 and 300
        // wide starts at 150. That leaves 125 points, and the limit of 120 keeps 5 of them free,
        // where the label's own width would run into the box.
        etiqueta(panel, "usuario", {100, 660}, {150, 50}, 28, kAnteCaja);
        etiqueta(panel, "correo", {100, 600}, {150, 50}, 28, kAnteCaja);
        etiqueta(panel, "clave", {100, 540}, {150, 50}, 28, kAnteCaja);
        campoNombreUsuario =
            caja(panel, "campoNombreUsuario", idioma("usuario"), {300, 665}, {300, 50}, 13, 0, nombre);
        // A sample address short enough for the box, read alike in both languages.
        campoCorreo = caja(panel, "campoCorreo", "ana@mail.com", {300, 605}, {300, 50}, 50, 2,
                           BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO));
        campoClave = caja(panel, "campoClave", idioma("clave"), {300, 545}, {300, 50}, 50, 1);
        btCambiarUsuario = botonAceptar(panel, "btCambiarUsuario", {340, 465}, 45);
        etiqueta(panel, "cambiar_pass", {240, 400}, {430, 50}, 24);
        etiqueta(panel, "clave_anterior", {125, 340}, {200, 50});
        etiqueta(panel, "clave_nueva", {125, 280}, {200, 50});
        etiqueta(panel, "repetir_pass", {125, 220}, {200, 50});
        campoClaveAnterior =
            caja(panel, "campoClaveAnterior", idioma("clave_anterior"), {340, 345}, {220, 50}, 50, 1);
        campoClaveNueva = caja(panel, "campoClaveNueva", idioma("clave_nueva"), {340, 285}, {220, 50}, 50, 1);
        campoRepetirClave =
            caja(panel, "campoRepetirClave", idioma("repetir_pass"), {340, 225}, {220, 50}, 50, 1);
        btCambiarClave = botonAceptar(panel, "btCambiarClave", {340, 145}, 45);
        pantalla.ponerListener(btCambiarUsuario, listenerMenus());
        pantalla.ponerListener(btCambiarClave, listenerMenus());
    }
    // The back button belongs to the frame, not to either layout, so it is connected once for
    // both.
    pantalla.ponerListener(pantalla.btVolver(), listenerMenus());
    pantalla.ponerFondoAlerta();
}

// --- the three forms

void AlertasCuenta::mandarCambioInvitadoPorUsuarioServidor() {
    // Turns a guest into a registered user. The checks come before the loading notice, so a form
    // with an error sends nothing and leaves no notice up.
    const std::string nombre = recortado(campoNombreUsuario);
    const std::string clave = recortado(campoClaveNueva);
    const std::string repetida = recortado(campoRepetirClave);
    if (!clavesCompletas(pantalla, nombre, clave, repetida)) return;
    pantalla.mostrarCargando();
    // Kept for the reply, because by then the box may have been edited or be gone.
    nombreEnviado = nombre;
    auto usuario = peticionCuenta(Constantes::ACCION_MODIFICAR_NOMBREUSUARIO);
    usuario->agregarTexto("nombreNuevo", nombre.c_str());
    usuario->agregarTexto("passNuevo", clave.c_str());
    // Tells this request apart from a registered user's change of name, which uses the same action
    // without this field.
    usuario->agregarEntero("invitado", 1);
    pedir(usuario->serialize(), &AlertasCuenta::repuestaCambioInvitadoPorUsuarioServidor);
}

// Changes the name and e-mail, confirmed with the password. The checks stop at the first failure,
// so one alert shows at a time.
void AlertasCuenta::mandarUsuarioServidor() {
    const std::string nombre = recortado(campoNombreUsuario);
    const std::string correo = recortado(campoCorreo);
    const std::string clave = recortado(campoClave);
    if (nombre.empty() || correo.empty() || clave.empty()) {
        pantalla.avisos().mostrarAlertaAjustesError("error_campos");
        return;
    }
    // Two bytes or fewer are refused: "Al" fails and "Ana" passes. Only the lower limit is tested
    // here, the upper one being the 13 characters of the box.
    if (nombre.size() <= 2) {
        pantalla.avisos().mostrarAlertaAjustesError("error_usuario_corto_largo");
        return;
    }
    if (!Utilidades::isValidEmailAddress(correo)) {
        pantalla.avisos().mostrarAlertaAjustesError("ERROR_LOCAL_MAIL");
        return;
    }
    pantalla.mostrarCargando();
    // Both values wait here until the server accepts them; only then do they replace the stored
    // ones.
    nombreEnviado = nombre;
    correoEnviado = correo;
    auto usuario = peticionCuenta(Constantes::ACCION_MODIFICAR_NOMBREUSUARIO);
    usuario->agregarTexto("nombreNuevo", nombre.c_str());
    usuario->setPass(clave.c_str());
    usuario->setMail(correo.c_str());
    pedir(usuario->serialize(), &AlertasCuenta::repuestaUsuarioServidor);
}

// Changes the password alone. The previous one goes through `setPass` and the new one as
// `passNuevo`; swapping them would present the new password as the current one.
void AlertasCuenta::mandarCambioClaveServidor() {
    const std::string anterior = recortado(campoClaveAnterior);
    const std::string nueva = recortado(campoClaveNueva);
    const std::string repetida = recortado(campoRepetirClave);
    if (!clavesCompletas(pantalla, anterior, nueva, repetida)) return;
    pantalla.mostrarCargando();
    // The account's own name: the name box may hold an edit not saved yet.
    auto usuario = peticionCuenta(Constantes::ACCION_MODIFICAR_CLAVE);
    usuario->setPass(anterior.c_str());
    usuario->agregarTexto("passNuevo", nueva.c_str());
    pedir(usuario->serialize(), &AlertasCuenta::repuestaCambioClaveServidor);
}

// --- replies

void AlertasCuenta::repuestaCambioInvitadoPorUsuarioServidor(eng::HttpClient*,
                                                             const eng::HttpResponse* response) {
    // On a refusal `aceptada` has already shown the alert, and the stored name and guest flag stay
    // as they were.
    if (!aceptada(pantalla, response, true)) return;
    // Stored as the server now has it.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombreEnviado);
    // With the flag down, the next opening of the settings builds the registered user's layout.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    // The user may have closed the settings or opened another dialog before the reply came;
    // closing blindly would take that one down. The first test keeps two null panels from counting
    // as a match.
    if (panelCuenta.get() && panelCuenta.get() == pantalla.panelAlerta())
        pantalla.cerrarAlerta(CodigoCierre::Cancelar);
}

// Stores the name and e-mail the server accepted. The form stays open, and the good news is shown
// through the same popup as the errors.
void AlertasCuenta::repuestaUsuarioServidor(eng::HttpClient*, const eng::HttpResponse* response) {
    if (!aceptada(pantalla, response, false)) return;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombreEnviado);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, correoEnviado);
    pantalla.avisos().mostrarAlertaAjustesError("MAIL_CAMBIADO");
}

// Nothing is stored here: the confirmation is the only effect on this side.
void AlertasCuenta::repuestaCambioClaveServidor(eng::HttpClient*, const eng::HttpResponse* response) {
    if (!aceptada(pantalla, response, true)) return;
    pantalla.avisos().mostrarAlertaAjustesError("CLAVE_CAMBIADA");
}

// Shows or hides the input boxes of both layouts. Input boxes draw above every layer, so a popup
// over the settings needs them hidden. Handles of boxes that the current layout did not create are
// empty and are skipped.
void AlertasCuenta::mostrarCamposAjustes(bool visibles) {
    eng::WeakNode<eng::ui::EditBox>* campos[] = {&campoNombreUsuario, &campoClaveNueva, &campoRepetirClave,
                                                 &campoCorreo,        &campoClave,      &campoClaveAnterior};
    for (eng::WeakNodeBase* campo : campos)
        if (eng::Node* n = campo->node()) n->setVisible(visibles);
}

// --- the buttons on the frame's menu listener

bool AlertasCuenta::tocarMenu(eng::Node* nodo) {
    // The button first picks the form's method and nothing runs yet, so the popup test, sound and
    // animation below are written once for all three. A node that is none of these buttons leaves
    // it null.
    void (AlertasCuenta::*mandar)() = nullptr;
    if (nodo == btCambiarClave)
        mandar = &AlertasCuenta::mandarCambioClaveServidor;
    else if (nodo == btCambiarUsuario)
        mandar = &AlertasCuenta::mandarUsuarioServidor;
    else if (nodo == btInvitadoUsuario)
        mandar = &AlertasCuenta::mandarCambioInvitadoPorUsuarioServidor;
    // While the error popup is up a tap on these buttons counts as not handled, so no form is sent
    // from behind it.
    if (!mandar || pantalla.avisos().hayPopupAjustesError()) return false;
    Sonidos::sonarPulsarBoton();
    Utilidades::animacionBoton(nodo);
    (this->*mandar)();
    return true;
}

// Lists the buttons and boxes of both layouts, whichever was shown. `panelCuenta` stays out of the
// list; the guest's reply compares it with the frame's current panel. A new box or button belongs
// here too, and a new box also in `mostrarCamposAjustes`.
void AlertasCuenta::nodosDeDialogo(std::vector<eng::WeakNodeBase*>& nodos) {
    nodos.insert(nodos.end(),
                 {&btCambiarClave, &btCambiarUsuario, &btInvitadoUsuario, &campoNombreUsuario,
                  &campoClaveNueva, &campoRepetirClave, &campoCorreo, &campoClave, &campoClaveAnterior});
}
