// The account settings: the guest form, the name and e-mail form and the
// password form, their local checks and the server's answers.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "eng/ui/EditBox.h"
#include "tests/flows/DialogosMenuPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;
// The guest form and the name form send this same action; the other fields of the body tell them
// apart.
constexpr const char* kCambioNombre = "modificar_nombreusuario_con_clave";
constexpr const char* kCambioClave = "modificar_clave_con_clave";
constexpr const char* kAceptado = R"({"correcto":"true","mensaje":""})";

struct EscenaCuenta : EscenaDialogos {
    // The base constructor has already stored the initial values, so these writes come after it,
    // and before abrir, because the form shown depends on them.
    explicit EscenaCuenta(bool invitado) {
        if (invitado)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, invitado ? "invitado_1" : "ana");
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, "ana@correo.es");
        abrir();
    }
    // Kept apart from the constructor so that a test can open the dialog again after the stored
    // account has changed.
    void abrir() {
        pantalla->cuenta().mostrarAlertaMenuPrincipalAjustesUsuario();
        h.frame();
    }
    eng::ui::EditBox* caja(const char* nombre) const { return dynamic_cast<eng::ui::EditBox*>(nodo(nombre)); }
    // Sets the texts directly, without taps or keys. A name with no box in the current form fails
    // and leaves the remaining boxes unfilled, so name only boxes that the form has.
    void rellenar(std::initializer_list<std::pair<const char*, const char*>> campos) {
        for (const auto& [nombre, texto] : campos) {
            ASSERT_NE(caja(nombre), nullptr) << nombre;
            caja(nombre)->setText(texto);
        }
    }
    // The settings-error popup shows the text of `clave`.
    bool avisa(const std::string& clave) const {
        // `clave` is a text key, looked up before the search. Both checks are needed: the layer
        // shows that the popup is open, and the text shows which message it carries.
        return nodo("capaAjustesError") && h.findByText(texto(clave)) != nullptr;
    }
    void aceptarAviso() {
        ASSERT_TRUE(h.tap("btAceptarAjustesError"));
        h.frame();
    }
};

// The two kinds of account get different boxes: a guest has no e-mail and no earlier password to
// give, only a name and a new password typed twice.
TEST(DialogosMenuCuenta, CadaCuentaVeSuFormulario) {
    EscenaCuenta invitado(true);
    EXPECT_EQ(invitado.caja("campoNombreUsuario")->getText(), "invitado_1");
    EXPECT_EQ(invitado.caja("campoNombreUsuario")->getMaxLength(), 13);
    EXPECT_EQ(invitado.caja("campoClaveNueva")->getInputFlag(), eng::ui::EditBox::InputFlag::Password);
    EXPECT_NE(invitado.nodo("btInvitadoUsuario"), nullptr);
    for (const char* ausente : {"campoCorreo", "campoClave", "campoClaveAnterior", "btCambiarUsuario"})
        EXPECT_EQ(invitado.nodo(ausente), nullptr) << ausente;

    // The guest is checked in full before this scene is built, since it writes other values under
    // the same BDLocal keys.
    EscenaCuenta registrado(false);
    EXPECT_EQ(registrado.caja("campoNombreUsuario")->getText(), "ana");
    EXPECT_EQ(registrado.caja("campoCorreo")->getText(), "ana@correo.es");
    EXPECT_EQ(registrado.caja("campoCorreo")->getInputMode(), eng::ui::EditBox::InputMode::EmailAddress);
    for (const char* presente : {"campoClave", "campoClaveAnterior", "campoClaveNueva", "campoRepetirClave",
                                 "btCambiarUsuario", "btCambiarClave"})
        EXPECT_NE(registrado.nodo(presente), nullptr) << presente;
    EXPECT_EQ(registrado.nodo("btInvitadoUsuario"), nullptr);
}

TEST(DialogosMenuCuenta, ElFormularioDeInvitadoCompruebaAntesDeEnviar) {
    // Values are trimmed before the checks: two blanks count as an empty name, and " uno" equals
    // "uno ". The name "ab" is sent from here, although the name form refuses it as too short.
    const struct {
        const char* nombre;
        const char* clave;
        const char* repetida;
        const char* aviso; // empty: sent
    } casos[] = {
        {"", "x", "x", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"  ", "x", "x", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"ana", "", "x", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"ana", "x", "", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"ana", "uno", "dos", "ERROR_LOCAL_CLAVES_DISTINTAS"},
        {"ana", " uno", "uno ", ""},
        {"ab", "uno", "uno", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + "/" + caso.clave + "/" + caso.repetida);
        EscenaCuenta e(true);
        e.rellenar({{"campoNombreUsuario", caso.nombre},
                    {"campoClaveNueva", caso.clave},
                    {"campoRepetirClave", caso.repetida}});
        ASSERT_TRUE(e.h.tap("btInvitadoUsuario"));
        // Tests the first character, so an empty aviso takes the branch where the request must
        // have been sent.
        if (*caso.aviso) {
            EXPECT_TRUE(e.avisa(caso.aviso));
            EXPECT_TRUE(e.cuerpos(kCambioNombre).empty());
            // A local refusal must not leave the loading sign up, as no answer would come to
            // remove it.
            EXPECT_FALSE(e.pantalla->hayCargando());
        } else {
            EXPECT_EQ(e.cuerpos(kCambioNombre).size(), 1u);
            EXPECT_TRUE(e.pantalla->hayCargando());
        }
    }
}

TEST(DialogosMenuCuenta, UnInvitadoRegistradoGuardaLoEnviadoYVeElOtroFormulario) {
    EscenaCuenta e(true);
    // The stray blanks are there to show that the trimmed values are both sent and stored.
    e.rellenar(
        {{"campoNombreUsuario", "ana "}, {"campoClaveNueva", " secreta"}, {"campoRepetirClave", "secreta"}});
    ASSERT_TRUE(e.h.tap("btInvitadoUsuario"));
    ASSERT_EQ(e.cuerpos(kCambioNombre).size(), 1u);
    // nombre is the name stored so far and nombreNuevo the one typed. A guest sends passNuevo and
    // the invitado mark, but no current password and no e-mail before the version.
    EXPECT_EQ(e.cuerpos(kCambioNombre)[0].rfind(
                  R"({"accion":"modificar_nombreusuario_con_clave","idUsuario":77,)"
                  R"("nombre":"invitado_1","nombreNuevo":"ana","passNuevo":"secreta",)"
                  R"("invitado":1,"version":"1")",
                  0),
              0u);
    // The password travels in the body, so this keeps it from being written to the log along the
    // way.
    EXPECT_FALSE(e.h.logs().contains("secreta"));

    ASSERT_TRUE(e.responder(kCambioNombre, kAceptado));
    EXPECT_FALSE(e.pantalla->hayCargando());
    // Stored as sent, so it matches the server's record of the account.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "ana");
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO));
    // The dialog is still there right after the answer and is gone 0.3 s later, when onCancel is
    // recorded.
    EXPECT_TRUE(e.hayDialogo());
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});

    // Opening again shows that the form follows the stored guest mark, which the accepted answer
    // has just cleared.
    e.abrir();
    EXPECT_NE(e.nodo("btCambiarUsuario"), nullptr);
    EXPECT_EQ(e.caja("campoNombreUsuario")->getText(), "ana");
}

TEST(DialogosMenuCuenta, ElFormularioDeNombreCompruebaEnOrden) {
    // Several rows break two rules at once to fix the order: empty fields first, then the length
    // of the name, then the e-mail. "ab" with no password gives error_campos, while "ab" with a
    // bad e-mail gives the length error. " ab " is measured after trimming, so it has 2 letters
    // and fails, and "abc" passes with 3.
    const struct {
        const char* nombre;
        const char* correo;
        const char* clave;
        const char* aviso; // empty: sent
    } casos[] = {
        {"ab", "ana@correo.es", "", "error_campos"},
        {"", "ana@correo.es", "x", "error_campos"},
        {"ana", " ", "x", "error_campos"},
        {"ab", "no es un correo", "x", "error_usuario_corto_largo"},
        {" ab ", "ana@correo.es", "x", "error_usuario_corto_largo"},
        {"ana", "no es un correo", "x", "ERROR_LOCAL_MAIL"},
        {"abc", "ana@correo.es", "x", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + "/" + caso.correo + "/" + caso.clave);
        EscenaCuenta e(false);
        e.rellenar(
            {{"campoNombreUsuario", caso.nombre}, {"campoCorreo", caso.correo}, {"campoClave", caso.clave}});
        ASSERT_TRUE(e.h.tap("btCambiarUsuario"));
        if (*caso.aviso) {
            EXPECT_TRUE(e.avisa(caso.aviso));
            EXPECT_TRUE(e.cuerpos(kCambioNombre).empty());
        } else {
            EXPECT_EQ(e.cuerpos(kCambioNombre).size(), 1u);
        }
    }
}

TEST(DialogosMenuCuenta, CambiarNombreYCorreoGuardaLoEnviadoYAvisa) {
    EscenaCuenta e(false);
    e.rellenar(
        {{"campoNombreUsuario", "anita "}, {"campoCorreo", " anita@correo.es"}, {"campoClave", "clave1"}});
    ASSERT_TRUE(e.h.tap("btCambiarUsuario"));
    ASSERT_EQ(e.cuerpos(kCambioNombre).size(), 1u);
    // Unlike the guest's request, this one carries the current password in pass and the e-mail,
    // with neither passNuevo nor invitado before the version.
    EXPECT_EQ(
        e.cuerpos(kCambioNombre)[0].rfind(R"({"accion":"modificar_nombreusuario_con_clave","idUsuario":77,)"
                                          R"("nombre":"ana","nombreNuevo":"anita","pass":"clave1",)"
                                          R"("mail":"anita@correo.es","version":"1")",
                                          0),
        0u);
    ASSERT_TRUE(e.responder(kCambioNombre, kAceptado));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "anita");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO), "anita@correo.es");
    // Good news uses the same popup as the errors, so avisa serves for both.
    EXPECT_TRUE(e.avisa("MAIL_CAMBIADO"));
    // The popup sits over the dialog, which stays open; its boxes hide meanwhile.
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->hayPopup());
    EXPECT_FALSE(e.caja("campoCorreo")->isVisible());
    // This box belongs to the password form, which took no part in the change: the popup hides the
    // boxes of both forms.
    EXPECT_FALSE(e.caja("campoClaveAnterior")->isVisible());
    e.aceptarAviso();
    EXPECT_EQ(e.nodo("capaAjustesError"), nullptr);
    EXPECT_TRUE(e.caja("campoCorreo")->isVisible());
    EXPECT_TRUE(e.hayDialogo());
    // No onCancel here, because a registered account stays in its settings after a change, while
    // the guest's dialog closes.
    EXPECT_TRUE(e.pantalla->llamadas.empty());
}

TEST(DialogosMenuCuenta, LosBotonesEsperanMientrasHayAviso) {
    EscenaCuenta e(false);
    // The name and e-mail come filled from storage but campoClave starts empty, so tapping without
    // typing is enough to raise the popup.
    ASSERT_TRUE(e.h.tap("btCambiarUsuario"));
    ASSERT_TRUE(e.avisa("error_campos"));
    // The password form is made valid while the popup is up, so only the popup can hold the
    // request back.
    e.rellenar({{"campoClaveAnterior", "a"}, {"campoClaveNueva", "b"}, {"campoRepetirClave", "b"}});
    // Touches the point where the button lies instead of asking for the button by name, and the
    // result of the touch is not checked, only that nothing is sent.
    e.h.tapAt(e.h.centreOf(e.nodo("btCambiarClave")));
    EXPECT_TRUE(e.cuerpos(kCambioClave).empty());
    e.aceptarAviso();
    // The same values now go through, which proves that the earlier tap was stopped by the popup
    // and not by a check.
    ASSERT_TRUE(e.h.tap("btCambiarClave"));
    EXPECT_EQ(e.cuerpos(kCambioClave).size(), 1u);
}

TEST(DialogosMenuCuenta, ElFormularioDeClaveCompruebaYEnviaConElNombreDeLaCuenta) {
    // As in the guest form, a blank counts as empty and the two new passwords are compared after
    // trimming, so " b" and "b " match and "b" is sent.
    const struct {
        const char* anterior;
        const char* nueva;
        const char* repetida;
        const char* aviso;
    } casos[] = {
        {"", "b", "b", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"a", " ", "b", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"a", "b", "", "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {"a", "b", "c", "ERROR_LOCAL_CLAVES_DISTINTAS"},
        {"a", " b", "b ", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.anterior) + "/" + caso.nueva + "/" + caso.repetida);
        EscenaCuenta e(false);
        // An edit of the name not saved yet does not go with the password.
        e.rellenar({{"campoNombreUsuario", "otro nombre"},
                    {"campoClaveAnterior", caso.anterior},
                    {"campoClaveNueva", caso.nueva},
                    {"campoRepetirClave", caso.repetida}});
        ASSERT_TRUE(e.h.tap("btCambiarClave"));
        if (*caso.aviso) {
            EXPECT_TRUE(e.avisa(caso.aviso));
            EXPECT_TRUE(e.cuerpos(kCambioClave).empty());
            // A refused form has sent nothing, so there is no request to inspect or answer.
            continue;
        }
        ASSERT_EQ(e.cuerpos(kCambioClave).size(), 1u);
        // nombre comes from the stored account, "ana", and not from the box, which holds "otro
        // nombre" at this point.
        EXPECT_EQ(
            e.cuerpos(kCambioClave)[0].rfind(R"({"accion":"modificar_clave_con_clave","idUsuario":77,)"
                                             R"("nombre":"ana","pass":"a","passNuevo":"b","version":"1")",
                                             0),
            0u);
        ASSERT_TRUE(e.responder(kCambioClave, kAceptado));
        EXPECT_TRUE(e.avisa("CLAVE_CAMBIADA"));
        // Changing the password must not save the unsent name along with it.
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "ana");
    }
}

TEST(DialogosMenuCuenta, UnFalloSeAvisaSinReenviarYSinPerderLoEscrito) {
    // Each form fails once or twice, by a refusal, by no reply or by an empty one. A refusal shows
    // the text of the server's mensaje; the other two both show ERROR_CONEXION.
    const struct {
        const char* caso;
        bool invitado;
        const char* boton;
        const char* accion;
        const char* respuesta; // null: no reply at all
        const char* aviso;
    } casos[] = {
        {"invitado rechazado", true, "btInvitadoUsuario", kCambioNombre,
         R"({"correcto":"false","mensaje":"usuario_existe"})", "usuario_existe"},
        {"nombre sin red", false, "btCambiarUsuario", kCambioNombre, nullptr, "ERROR_CONEXION"},
        {"clave rechazada", false, "btCambiarClave", kCambioClave,
         R"({"correcto":"false","mensaje":"clave_mal"})", "clave_mal"},
        {"clave vacia", false, "btCambiarClave", kCambioClave, "", "ERROR_CONEXION"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EscenaCuenta e(caso.invitado);
        e.rellenar({{"campoNombreUsuario", "nuevo"}, {"campoClaveNueva", "b"}, {"campoRepetirClave", "b"}});
        // The guest form lacks these boxes, and rellenar would fail on the first of them.
        if (!caso.invitado)
            e.rellenar({{"campoCorreo", "n@correo.es"}, {"campoClave", "c"}, {"campoClaveAnterior", "a"}});
        ASSERT_TRUE(e.h.tap(caso.boton));
        // This tests the pointer, not the text: "" is a reply with an empty body, and only null
        // makes the request fail.
        if (caso.respuesta)
            ASSERT_TRUE(e.responder(caso.accion, caso.respuesta));
        else
            ASSERT_TRUE(e.fallar(caso.accion));
        // A dialog that was closing would be gone by now, so finding it open afterwards means
        // something.
        e.h.advance(0.3);
        EXPECT_TRUE(e.avisa(caso.aviso));
        EXPECT_FALSE(e.pantalla->hayCargando());
        // Still one request: unlike a chat comment, a failed change of account is not sent again.
        EXPECT_EQ(e.cuerpos(caso.accion).size(), 1u);
        EXPECT_TRUE(e.hayDialogo());
        EXPECT_EQ(e.caja("campoNombreUsuario")->getText(), "nuevo");
        // The local account changes only when the server accepts, so the old name and guest mark
        // must remain.
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO),
                  caso.invitado ? "invitado_1" : "ana");
        EXPECT_EQ(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO), caso.invitado);
    }
}

} // namespace
