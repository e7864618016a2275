// The log-in and password-recovery forms driven like a player would: typing
// into the boxes, tapping the buttons, answering the requests, the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/EditBox.h"
#include "screens/base/Alertas.h"
#include "tests/flows/CuentaPrueba.h"

namespace {

// Expected body as exact text: the order of the keys counts, and the arguments are not escaped, so
// they must hold no quotes or backslashes. Callers pass the trimmed values.
std::string cuerpoLogin(const std::string& nombre, const std::string& pass) {
    return R"({"nombre":")" + nombre + R"(","pass":")" + pass +
           R"(","os":"android","accion":"login","version":"1","deviceID":"dev-1","token":""})";
}

// Serves both forms, so the screen comes in as an argument and the names of the boxes are passed
// to each visibility check.
struct Formulario : EscenaCuenta {
    explicit Formulario(Pantalla p) { abrir(p); }
    // Whether every box of the form is shown (true) or hidden (false).
    bool camposVisibles(const std::vector<const char*>& nombres, bool visibles) const {
        for (const char* nombre : nombres) {
            const auto* caja = campo(nombre);
            // A box that does not exist fails the check for shown and for hidden alike, so a
            // misspelt name cannot pass as a hidden box.
            if (!caja || caja->isVisible() != visibles) return false;
        }
        return true;
    }
};

const std::vector<const char*> kCamposLogin = {"campoUsuario", "campoPass"};
const std::vector<const char*> kCamposRecuperar = {"campoUsuario", "campoMail"};

// --- log-in

TEST(CuentaLogin, TheFormHasItsBoxesAndTellsAnalytics) {
    Formulario f(Pantalla::Login);
    ASSERT_TRUE(f.muestra(Pantalla::Login));
    EXPECT_EQ(f.pantalla()->getTag(), PantallaBase::TAG_PANTALLA);
    EXPECT_EQ(f.h.javaSide().last("trackGoogleAnalytics")->value.asValueMap().at("myId").asString(),
              "PantallaLogin");
    auto* usuario = f.campo("campoUsuario");
    auto* pass = f.campo("campoPass");
    // Both pointers are read right below, so a missing box has to stop the test here.
    ASSERT_TRUE(usuario && pass);
    EXPECT_EQ(usuario->getPlaceholder(), f.texto("usuario"));
    EXPECT_EQ(pass->getPlaceholder(), f.texto("clave"));
    EXPECT_EQ(pass->getInputFlag(), eng::ui::EditBox::InputFlag::Password);

    ASSERT_TRUE(f.escribir("campoUsuario", "abcdefghijklmnopq"));
    // Seventeen letters were typed and thirteen stay, "a" to "m": the rest is cut off, and the
    // text is not refused as a whole.
    EXPECT_EQ(usuario->getText(), "abcdefghijklm");
    ASSERT_TRUE(f.escribir("campoPass", "secreto"));
    // npos means that the typed password is nowhere in what the box shows, whichever sign it is
    // masked with.
    EXPECT_EQ(pass->getShownText().find("secreto"), std::string::npos);
}

TEST(CuentaLogin, AnEmptyFieldHidesTheBoxesUntilTheAlertIsAccepted) {
    // Each box is tried both empty and with spaces only, while the other is filled. Spaces count
    // as empty because the check works on trimmed text.
    const struct {
        const char* nombre;
        const char* pass;
    } casos[] = {{"", "clave1"}, {"   ", "clave1"}, {"ana", ""}, {"ana", "   "}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string("[") + caso.nombre + "] [" + caso.pass + "]");
        Formulario f(Pantalla::Login);
        // An empty entry means that the box is never touched, as when a player skips it.
        if (*caso.nombre) { ASSERT_TRUE(f.escribir("campoUsuario", caso.nombre)); }
        if (*caso.pass) { ASSERT_TRUE(f.escribir("campoPass", caso.pass)); }
        ASSERT_TRUE(f.h.tap("btJugar"));
        EXPECT_EQ(f.peticiones(), 0u);
        ASSERT_TRUE(f.hayDialogo());
        EXPECT_NE(f.h.findByText(f.texto("error_campos")), nullptr);
        EXPECT_TRUE(f.camposVisibles(kCamposLogin, false));
        ASSERT_TRUE(f.aceptarAlerta());
        EXPECT_TRUE(f.camposVisibles(kCamposLogin, true));
    }
}

TEST(CuentaLogin, ALogInIsStoredAndLeadsToTheMainScreen) {
    Formulario f(Pantalla::Login);
    ASSERT_TRUE(f.escribir("campoUsuario", "  ana  "));
    ASSERT_TRUE(f.escribir("campoPass", " secreto "));
    ASSERT_TRUE(f.h.tap("btJugar"));
    EXPECT_TRUE(f.cargando());
    // Both values are trimmed for the request, the password too: " secreto " goes out as
    // "secreto".
    EXPECT_EQ(f.pendiente(), cuerpoLogin("ana", "secreto"));

    ASSERT_TRUE(
        f.responder(R"({"correcto":"true","idUsuario":9,"nombre":"ana","mail":"a@b.c","token":"T9"})"));
    f.h.frame();
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 9);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "ana");
    // The form has no box for the e-mail, so this value can only come from the reply.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO), "a@b.c");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T9");
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX));
    EXPECT_TRUE(f.muestra(Pantalla::Principal));
}

TEST(CuentaLogin, AFailedLogInIsResentAsSentThenAlertsWithTheServersMessage) {
    Formulario f(Pantalla::Login);
    ASSERT_TRUE(f.escribir("campoUsuario", " ana"));
    ASSERT_TRUE(f.escribir("campoPass", "mala"));
    ASSERT_TRUE(f.h.tap("btJugar"));
    // Edits made while the request is out do not change what is resent.
    ASSERT_TRUE(f.h.tap("campoUsuario"));
    f.h.typeText("zz");
    // Refusals are resent like transport failures, twenty times in all. The 21st request is then
    // failed in the transport to show whose message the alert takes.
    for (int fallo = 0; fallo < 20; ++fallo) {
        SCOPED_TRACE(fallo);
        ASSERT_TRUE(f.responder(R"({"correcto":"false","mensaje":"pass_distintas"})"));
        EXPECT_TRUE(f.cargando());
        EXPECT_FALSE(f.hayDialogo());
        EXPECT_TRUE(f.camposVisibles(kCamposLogin, true));
        // Neither the leading space of " ana" nor the later "zz" is in the body: the resends
        // repeat the values taken at the tap and do not read the boxes again.
        EXPECT_EQ(f.pendiente(), cuerpoLogin("ana", "mala"));
    }
    ASSERT_TRUE(f.fallar());
    EXPECT_EQ(f.peticiones(), 21u);
    EXPECT_FALSE(f.cargando());
    ASSERT_TRUE(f.hayDialogo());
    // The last failure's message: a transport failure.
    EXPECT_NE(f.h.findByText(f.texto("ERROR_CONEXION")), nullptr);
    EXPECT_TRUE(f.camposVisibles(kCamposLogin, false));
    EXPECT_TRUE(f.muestra(Pantalla::Login));

    // The back key closes the alert after 0.2 s, and the boxes come back.
    f.h.pressBack();
    // Counted before any time has passed: the banner is asked for at the press itself, while the
    // alert is still up.
    EXPECT_EQ(f.h.javaSide().count("ponerVisibleBanner"), 1u);
    // 0.1 s is short of the 0.2 s and the alert still stands. The next 0.15 s makes 0.25 s, which
    // is past it.
    f.h.advance(0.1);
    EXPECT_TRUE(f.hayDialogo());
    f.h.advance(0.15);
    EXPECT_FALSE(f.hayDialogo());
    EXPECT_TRUE(f.camposVisibles(kCamposLogin, true));
    EXPECT_TRUE(f.muestra(Pantalla::Login));
}

TEST(CuentaLogin, ButtonsAndTheBackKeyWaitWhileARequestIsOut) {
    Formulario f(Pantalla::Login);
    ASSERT_TRUE(f.escribir("campoUsuario", "ana"));
    ASSERT_TRUE(f.escribir("campoPass", "clave"));
    ASSERT_TRUE(f.h.tap("btJugar"));
    ASSERT_TRUE(f.cargando());
    // The taps reach their buttons and give true, so only the checks below tell that nothing came
    // of them.
    for (const char* boton : {"btJugar", "btRecupera", "icoVolver"}) ASSERT_TRUE(f.h.tap(boton)) << boton;
    f.h.pressBack();
    // Longer than the 0.2 s that the back key takes to close an alert, so an effect that came late
    // would show by now.
    f.h.advance(0.3);
    EXPECT_EQ(f.peticiones(), 1u);
    EXPECT_TRUE(f.muestra(Pantalla::Login));
    EXPECT_TRUE(f.cargando());
}

TEST(CuentaLogin, TheButtonsAndTheBackKeyLeadToTheirScreens) {
    const struct {
        const char* boton; // empty: the back key
        Pantalla destino;
    } casos[] = {
        {"icoVolver", Pantalla::Entrada}, {"btRecupera", Pantalla::RecuperarClave}, {"", Pantalla::Entrada}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        Formulario f(Pantalla::Login);
        if (*caso.boton)
            ASSERT_TRUE(f.h.tap(caso.boton));
        else
            f.h.pressBack();
        // The new screen is looked for only after another frame has run.
        f.h.frame();
        EXPECT_TRUE(f.muestra(caso.destino)) << f.h.dumpTree();
    }
}

TEST(CuentaLogin, ButtonsIgnoreTapsWhileAnAlertIsShown) {
    Formulario f(Pantalla::Login);
    // Tapped with both boxes empty, which brings up the alert without any request.
    ASSERT_TRUE(f.h.tap("btJugar"));
    ASSERT_TRUE(f.hayDialogo());
    ASSERT_TRUE(f.h.tap("btRecupera"));
    ASSERT_TRUE(f.h.tap("icoVolver"));
    f.h.frame();
    // Neither tap led away: one of them would have opened the recovery screen and the other the
    // entry screen.
    EXPECT_TRUE(f.muestra(Pantalla::Login));
    EXPECT_TRUE(f.hayDialogo());
}

// --- password recovery

TEST(CuentaRecuperar, TheScreenIsUntaggedAndTellsAnalytics) {
    Formulario f(Pantalla::RecuperarClave);
    ASSERT_TRUE(f.muestra(Pantalla::RecuperarClave));
    // The log-in and new-account forms carry this tag and this one must not. Finding the current
    // screen by its tag therefore gives null here, as the next line checks on the scene.
    EXPECT_NE(f.pantalla()->getTag(), PantallaBase::TAG_PANTALLA);
    EXPECT_EQ(f.h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA), nullptr);
    EXPECT_EQ(f.h.javaSide().last("trackGoogleAnalytics")->value.asValueMap().at("myId").asString(),
              "PantallaRecuperarClave");
    EXPECT_EQ(f.campo("campoMail")->getInputMode(), eng::ui::EditBox::InputMode::EmailAddress);
}

TEST(CuentaRecuperar, AnEmptyFieldAlertsWithoutARequest) {
    // The e-mail is filled in both times, so the alert can only come from the name, once untouched
    // and once with spaces only.
    for (const char* nombre : {"", "  "}) {
        Formulario f(Pantalla::RecuperarClave);
        if (*nombre) { ASSERT_TRUE(f.escribir("campoUsuario", nombre)); }
        ASSERT_TRUE(f.escribir("campoMail", "a@b.c"));
        ASSERT_TRUE(f.h.tap("btAceptar"));
        EXPECT_EQ(f.peticiones(), 0u);
        EXPECT_NE(f.h.findByText(f.texto("error_campos")), nullptr);
        EXPECT_TRUE(f.camposVisibles(kCamposRecuperar, false));
    }
}

TEST(CuentaRecuperar, ASentRequestAlertsAndTheFormStaysFilled) {
    Formulario f(Pantalla::RecuperarClave);
    ASSERT_TRUE(f.escribir("campoUsuario", " ana "));
    ASSERT_TRUE(f.escribir("campoMail", " a@b.c "));
    ASSERT_TRUE(f.h.tap("btAceptar"));
    EXPECT_TRUE(f.cargando());
    // Both values are sent trimmed, and unlike the log-in body this one has no "os" key.
    EXPECT_EQ(f.pendiente(), R"({"nombre":"ana","mail":"a@b.c","accion":"recuperar_contrasena_con_correo",)"
                             R"("version":"1","deviceID":"dev-1","token":""})");
    ASSERT_TRUE(f.responder(R"({"correcto":"true"})"));
    EXPECT_FALSE(f.cargando());
    EXPECT_NE(f.h.findByText(f.texto("texto_recuperar_pass")), nullptr);
    EXPECT_TRUE(f.camposVisibles(kCamposRecuperar, false));
    // The recovery logs nobody in: the accepted reply leaves the stored id as it was.
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);

    ASSERT_TRUE(f.aceptarAlerta());
    EXPECT_TRUE(f.camposVisibles(kCamposRecuperar, true));
    // The trimming worked on copies; the box keeps the spaces as typed.
    EXPECT_EQ(f.campo("campoUsuario")->getText(), " ana ");
    ASSERT_TRUE(f.h.tap("btAceptar"));
    // The first request was already answered, so the one pending is new and the form can be sent
    // again.
    EXPECT_EQ(f.h.http().pendingCount(), 1u);
    EXPECT_TRUE(f.muestra(Pantalla::RecuperarClave));
}

TEST(CuentaRecuperar, AFailureAlertsOnceWithoutResending) {
    // One failure of either kind is enough for the alert, with no resends, where the log-in form
    // would go on for twenty more.
    const struct {
        bool transporte;
        const char* clave;
    } casos[] = {{true, "ERROR_CONEXION"}, {false, "error_campos"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clave);
        Formulario f(Pantalla::RecuperarClave);
        ASSERT_TRUE(f.escribir("campoUsuario", "ana"));
        ASSERT_TRUE(f.escribir("campoMail", "a@b.c"));
        ASSERT_TRUE(f.h.tap("btAceptar"));
        if (caso.transporte)
            ASSERT_TRUE(f.fallar());
        else
            ASSERT_TRUE(f.responder(R"({"correcto":"false","mensaje":"error_campos"})"));
        EXPECT_EQ(f.peticiones(), 1u);
        EXPECT_EQ(f.h.http().pendingCount(), 0u);
        EXPECT_FALSE(f.cargando());
        EXPECT_NE(f.h.findByText(f.texto(caso.clave)), nullptr);
        EXPECT_TRUE(f.camposVisibles(kCamposRecuperar, false));
    }
}

TEST(CuentaRecuperar, TheBackIconAndTheBackKeyLeadToDifferentScreens) {
    {
        Formulario f(Pantalla::RecuperarClave);
        ASSERT_TRUE(f.h.tap("icoVolver"));
        f.h.frame();
        // The icon goes one step back, to the log-in form that has the button for this screen.
        EXPECT_TRUE(f.muestra(Pantalla::Login));
    }
    {
        Formulario f(Pantalla::RecuperarClave);
        f.h.pressBack();
        f.h.frame();
        // The key goes past the log-in form to the entry screen. Icon and key must not be joined
        // into one action here, although on the log-in form both lead to the same place.
        EXPECT_TRUE(f.muestra(Pantalla::Entrada));
    }
}

} // namespace
