// The entry screen driven like a player would: rows tapped through the real
// hit test, requests and the Java side's log-in answered, the back key.
#include <gtest/gtest.h>

#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Director.h"
#include "screens/PantallaEntrada.h"
#include "screens/base/EsperaPuente.h"
#include "tests/flows/CuentaPrueba.h"

namespace {

using eng::Value;
using eng::ValueMap;

// A guest types nothing, so the body is the same for each send and resend and can be one constant.
constexpr const char* kCuerpoInvitado =
    R"({"accion":"crear_invitado","os":"android","version":"1","deviceID":"dev-1","token":""})";

// LOGANDO_FB is static and outlives the scene. It is cleared before the screen opens and again at
// the end, because a test that stops at a failed ASSERT in the middle of a log-in would otherwise
// hand a true flag to the next one.
struct Entrada : EscenaCuenta {
    Entrada() {
        Constantes::LOGANDO_FB = false;
        abrir(Pantalla::Entrada);
    }
    ~Entrada() { Constantes::LOGANDO_FB = false; }
    bool logandoFB() const { return Constantes::LOGANDO_FB; }
};

TEST(CuentaEntrada, ShowsTheFourRowsAndTellsAnalytics) {
    Entrada e;
    ASSERT_TRUE(e.muestra(Pantalla::Entrada));
    EXPECT_EQ(e.pantalla()->getTag(), PantallaBase::TAG_PANTALLA);
    const auto* analitica = e.h.javaSide().last("trackGoogleAnalytics");
    // last gives a pointer that is read on the next line, so the test must stop here when no such
    // call was made.
    ASSERT_NE(analitica, nullptr);
    EXPECT_EQ(analitica->value.asValueMap().at("myId").asString(), "PantallaEntrada");
    for (const char* clave :
         {"texto_login_fb", "texto_crear", "texto_invitado", "texto_acceder", "utilizar_usu_quen"})
        EXPECT_NE(e.h.findByText(e.texto(clave)), nullptr) << clave;
}

TEST(CuentaEntrada, WritesTheFirstRunValuesOnlyWhenTheyAreMissing) {
    {
        // After a logout the next screen is this one, before any launch.
        EscenaCuenta e;
        // The plain EscenaCuenta is used because Entrada would open the screen before the store is
        // prepared. The 3 is written after the wipe, so it is there when the screen opens, and
        // reading 50 later proves that it was overwritten.
        BDLocal::borrarAlCerrarSesion();
        BDLocal::setIntForKey("PUNTUAR_APP", 3);
        e.abrir(Pantalla::Entrada);
        EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES));
        EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);
        EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), 50);
    }
    {
        EscenaCuenta e;
        // The only difference from the first half is this mark. With it set the same 3 survives,
        // so the mark decides and not the value found.
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
        BDLocal::setIntForKey("PUNTUAR_APP", 3);
        e.abrir(Pantalla::Entrada);
        EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), 3);
    }
}

TEST(CuentaEntrada, RowsOpenTheirScreens) {
    const struct {
        const char* fila;
        Pantalla destino;
    } casos[] = {{"filaAcceder", Pantalla::Login}, {"filaCrear", Pantalla::NuevoUsuario}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        // A new scene per row, since a tap that works leaves the entry screen.
        Entrada e;
        ASSERT_TRUE(e.h.tap(caso.fila));
        e.h.frame();
        EXPECT_TRUE(e.muestra(caso.destino)) << e.h.dumpTree();
        EXPECT_EQ(e.peticiones(), 0u);
    }
}

TEST(CuentaEntrada, AGuestAccountIsStoredAndLeadsToTheMainScreen) {
    Entrada e;
    ASSERT_TRUE(e.h.tap("filaInvitado"));
    EXPECT_TRUE(e.cargando());
    EXPECT_EQ(e.pendiente(), kCuerpoInvitado);

    ASSERT_TRUE(e.responder(R"({"correcto":"true","idUsuario":"7","nombre":"Invitado7","token":"T1"})"));
    e.h.frame();
    // The reply gives the id as the text "7", while the social log-in below gets the number 12.
    // Both forms have to be stored as an integer.
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 7);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "Invitado7");
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T1");
    EXPECT_TRUE(e.muestra(Pantalla::Principal));
    // Exactly one visit: a reply that opened the main screen twice would pass the line above but
    // not this one.
    EXPECT_EQ(e.visitasPrincipal, 1);
}

TEST(CuentaEntrada, AGuestRequestIsResentTwentyTimesThenTheAlertShowsTheServersMessage) {
    Entrada e;
    ASSERT_TRUE(e.h.tap("filaInvitado"));
    // Even turns are refusals and odd ones transport failures, ten of each. They share one count,
    // so the kind of failure does not restart it.
    for (int fallo = 0; fallo < 20; ++fallo) {
        SCOPED_TRACE(fallo);
        // Refusals and transport failures alike are resent quietly.
        if (fallo % 2)
            ASSERT_TRUE(e.fallar());
        else
            ASSERT_TRUE(e.responder(R"({"correcto":"false","mensaje":"error_fb"})"));
        EXPECT_TRUE(e.cargando());
        EXPECT_FALSE(e.hayDialogo());
        EXPECT_EQ(e.pendiente(), kCuerpoInvitado);
    }
    ASSERT_TRUE(e.responder(R"({"correcto":"false","mensaje":"error_fb"})"));
    // The first request and its twenty resends. The 21st answer is a refusal, which is why its own
    // message is the one shown.
    EXPECT_EQ(e.peticiones(), 21u);
    EXPECT_FALSE(e.cargando());
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_NE(e.h.findByText(e.texto("error_fb")), nullptr);
    // 0 is the first-run value written when this screen opens, so no account was stored.
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);

    // A new tap starts a new count of its own.
    ASSERT_TRUE(e.aceptarAlerta());
    ASSERT_TRUE(e.h.tap("filaInvitado"));
    for (int fallo = 0; fallo < 20; ++fallo) ASSERT_TRUE(e.fallar());
    EXPECT_FALSE(e.hayDialogo());
    ASSERT_TRUE(e.fallar());
    // Two full rounds of 21 requests each. This round ended in a transport failure, so the alert
    // now has the connection message and not the server's.
    EXPECT_EQ(e.peticiones(), 42u);
    EXPECT_NE(e.h.findByText(e.texto("ERROR_CONEXION")), nullptr);
}

TEST(CuentaEntrada, AnAcceptedReplyWithoutAUserIdAlertsOnceAndSendsNothingMore) {
    // A missing id and an id of 0 must be treated alike, although both replies say "true".
    for (const char* respuesta : {R"({"correcto":"true","nombre":"X","token":"T"})",
                                  R"({"correcto":"true","idUsuario":0,"nombre":"X","token":"T"})"}) {
        SCOPED_TRACE(respuesta);
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        // Each resend would have the server open one more guest account.
        ASSERT_TRUE(e.responder(respuesta));
        EXPECT_EQ(e.peticiones(), 1u);
        EXPECT_EQ(e.h.http().pendingCount(), 0u);
        EXPECT_FALSE(e.cargando());
        EXPECT_NE(e.h.findByText(e.texto("ERROR_CONEXION")), nullptr);
        EXPECT_EQ(e.visitasPrincipal, 0);
        EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);
        // The token "T" of the reply is dropped together with the unusable id; keeping it would
        // leave a token without a user.
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "");

        // The player may try again.
        ASSERT_TRUE(e.aceptarAlerta());
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        // The request is out again, so the rejected reply left neither the loading state nor the
        // alert blocking the row.
        EXPECT_EQ(e.pendiente(), kCuerpoInvitado);
    }
}

TEST(CuentaEntrada, TheSocialLogInSendsWhatTheJavaSideAnswered) {
    // The rows show how the Java side's map becomes the body. "email" is sent as "mail", and as an
    // empty text when the map has none. "idFBVelandos" behaves differently: without it the key is
    // left out of the body altogether, so the first body has no such key and the second has "v9".
    const struct {
        const char* caso;
        ValueMap mapa;
        const char* cuerpo;
    } casos[] = {
        {"sin id de la otra red",
         {{"idFB", Value("fb1")}, {"nombre", Value("Ana")}, {"email", Value("a@b.c")}},
         R"({"idFB":"fb1","nombre":"Ana","mail":"a@b.c","os":"android","accion":"login_fb",)"
         R"("version":"1","deviceID":"dev-1","token":""})"},
        {"con id de la otra red",
         {{"idFB", Value("fb1")}, {"idFBVelandos", Value("v9")}, {"nombre", Value("Ana")}},
         R"({"idFB":"fb1","nombre":"Ana","mail":"","idFBVelandos":"v9","os":"android","accion":"login_fb",)"
         R"("version":"1","deviceID":"dev-1","token":""})"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaFB"));
        EXPECT_TRUE(e.cargando());
        EXPECT_TRUE(e.logandoFB());
        ASSERT_EQ(e.h.javaSide().count("loginFB"), 1u);
        EXPECT_TRUE(e.h.javaSide().last("loginFB")->value.isNull());
        // The server is not asked until the Java side has answered; until then the tap has only
        // caused the bridge call.
        EXPECT_EQ(e.peticiones(), 0u);

        e.h.javaSide().reply("loginFBCompleto", Value(caso.mapa));
        e.h.frame();
        // Two waits follow each other here. The flag covers the Java side's part and falls with
        // its answer, while the loading indicator stays up for the request to the server.
        EXPECT_FALSE(e.logandoFB());
        EXPECT_TRUE(e.cargando());
        EXPECT_EQ(e.pendiente(), caso.cuerpo);
        // Taking one answer must also withdraw the handler of the other, or a late loginFBError
        // could break into a log-in that has moved on.
        EXPECT_FALSE(e.h.engine().context().get<eng::Bridge>().hasHandler("loginFBError"));
    }
}

TEST(CuentaEntrada, ASocialLogInStoresTheAccount) {
    Entrada e;
    ASSERT_TRUE(e.h.tap("filaFB"));
    e.h.javaSide().reply("loginFBCompleto",
                         Value(ValueMap{{"idFB", Value("fb1")}, {"nombre", Value("Ana")}}));
    e.h.frame();
    ASSERT_TRUE(
        e.responder(R"({"correcto":"true","idUsuario":12,"nombre":"Ana","idFB":"fb1","token":"T5"})"));
    e.h.frame();
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 12);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "Ana");
    // Stored from the server's reply, which repeats the id that the Java side gave.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB), "fb1");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T5");
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX));
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO));
    EXPECT_TRUE(e.muestra(Pantalla::Principal));
}

TEST(CuentaEntrada, AFailedSocialLogInRequestAlertsWithoutResending) {
    // Unlike the guest request, this one gets no resend: the first failure ends the round, with
    // the connection message when the transport fails and the server's own message when it
    // refuses.
    const struct {
        const char* caso;
        bool transporte;
        const char* clave;
    } casos[] = {{"sin red", true, "ERROR_CONEXION"}, {"rechazo", false, "error_campos"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaFB"));
        e.h.javaSide().reply("loginFBCompleto", Value(ValueMap{{"idFB", Value("fb1")}}));
        e.h.frame();
        if (caso.transporte)
            ASSERT_TRUE(e.fallar());
        else
            ASSERT_TRUE(e.responder(R"({"correcto":"false","mensaje":"error_campos"})"));
        // A single request and nothing pending: both are needed, since the count alone tells how
        // many were sent and not whether the last one is over.
        EXPECT_EQ(e.peticiones(), 1u);
        EXPECT_EQ(e.h.http().pendingCount(), 0u);
        EXPECT_FALSE(e.cargando());
        EXPECT_NE(e.h.findByText(e.texto(caso.clave)), nullptr);
        EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);
        EXPECT_TRUE(e.muestra(Pantalla::Entrada));
    }
}

TEST(CuentaEntrada, ASocialLogInThatGivesNoAccountEndsWithTheErrorAlert) {
    // The last four rows arrive through the success selector and still count as errors. The value
    // has to be a map with an idFB that is not empty, so null, a bare text, a map without the id
    // and a map with an empty id all end like loginFBError.
    const struct {
        const char* caso;
        const char* selector;
        Value valor;
    } casos[] = {
        {"error de la otra parte", "loginFBError", Value()},
        {"sin valor", "loginFBCompleto", Value()},
        {"un texto", "loginFBCompleto", Value("fb1")},
        {"sin id", "loginFBCompleto", Value(ValueMap{{"nombre", Value("Ana")}})},
        {"id vacío", "loginFBCompleto", Value(ValueMap{{"idFB", Value("")}, {"nombre", Value("Ana")}})},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaFB"));
        e.h.javaSide().reply(caso.selector, caso.valor);
        e.h.frame();
        EXPECT_FALSE(e.logandoFB());
        EXPECT_FALSE(e.cargando());
        EXPECT_NE(e.h.findByText(e.texto("error_fb")), nullptr);
        // The value is checked before anything is sent, so a bad one costs no request.
        EXPECT_EQ(e.peticiones(), 0u);
        const auto& bridge = e.h.engine().context().get<eng::Bridge>();
        // Both handlers must be gone whichever of them was called; one left behind would still
        // take answers after the alert.
        EXPECT_FALSE(bridge.hasHandler("loginFBCompleto"));
        EXPECT_FALSE(bridge.hasHandler("loginFBError"));
    }
}

TEST(CuentaEntrada, TheRowsIgnoreTapsWhileARequestOrADialogIsUp) {
    {
        SCOPED_TRACE("dos toques en invitado");
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        // tap gives true even though the row does nothing, so the count of requests is what shows
        // that the second touch was ignored.
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        EXPECT_EQ(e.peticiones(), 1u);
    }
    {
        SCOPED_TRACE("acceder con el invitado en camino");
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        ASSERT_TRUE(e.h.tap("filaAcceder"));
        e.h.frame();
        ASSERT_TRUE(e.muestra(Pantalla::Entrada));
        // The account the server made is stored, not lost with the screen.
        ASSERT_TRUE(e.responder(R"({"correcto":"true","idUsuario":"7","nombre":"Invitado7","token":"T1"})"));
        e.h.frame();
        // The tap on the other row did not replace the screen, so the guest reply still found it
        // and was stored.
        EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 7);
        EXPECT_TRUE(e.muestra(Pantalla::Principal));
    }
    {
        SCOPED_TRACE("la red social bajo el aviso de fallo");
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaFB"));
        e.h.javaSide().reply("loginFBError", Value());
        e.h.frame();
        ASSERT_TRUE(e.hayDialogo());
        ASSERT_TRUE(e.h.tap("filaFB"));
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        // Still the one call from the first tap: neither row acted under the alert.
        EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
        EXPECT_FALSE(e.logandoFB());
        EXPECT_EQ(e.peticiones(), 0u);
        // Once the alert is accepted the rows answer again.
        ASSERT_TRUE(e.aceptarAlerta());
        ASSERT_TRUE(e.h.tap("filaFB"));
        // The second call shows that the failed log-in and its alert left no state that keeps the
        // row shut.
        EXPECT_EQ(e.h.javaSide().count("loginFB"), 2u);
    }
}

TEST(CuentaEntrada, AJavaSideThatNeverAnswersTheLogInGivesTheScreenBack) {
    Entrada e;
    ASSERT_TRUE(e.h.tap("filaFB"));
    // Stops 0.1 s short of the longest wait, where the screen must still be waiting. The other 0.1
    // s below reaches the limit exactly.
    e.h.advance(esperaPuente::MAXIMA - 0.1);
    EXPECT_TRUE(e.cargando());
    EXPECT_TRUE(e.logandoFB());
    e.h.advance(0.1);
    EXPECT_FALSE(e.cargando());
    EXPECT_FALSE(e.logandoFB());
    EXPECT_NE(e.h.findByText(e.texto("error_fb")), nullptr);

    // A late answer finds nobody waiting for it.
    e.h.javaSide().reply("loginFBCompleto", Value(ValueMap{{"idFB", Value("fb1")}}));
    e.h.frame();
    // The late answer has a valid idFB, which in time would have sent the request; none goes out
    // because the wait is over.
    EXPECT_EQ(e.peticiones(), 0u);
    ASSERT_TRUE(e.aceptarAlerta());
    ASSERT_TRUE(e.h.tap("filaInvitado"));
    EXPECT_EQ(e.pendiente(), kCuerpoInvitado);
}

TEST(CuentaEntrada, TheBackKeyEndsTheGameWhateverIsShown) {
    {
        Entrada e;
        // Another key comes first, so a screen that ended the game on just any key would fail
        // here.
        e.h.pressKey(eng::KeyCode::Enter);
        EXPECT_FALSE(e.h.director().hasEnded());
        e.h.pressBack();
        EXPECT_TRUE(e.h.director().hasEnded());
    }
    {
        Entrada e;
        ASSERT_TRUE(e.h.tap("filaInvitado"));
        ASSERT_TRUE(e.cargando());
        // Here the key does not wait for the request, unlike on the log-in form, where it does
        // nothing while one is out.
        e.h.pressBack();
        EXPECT_TRUE(e.h.director().hasEnded());
    }
}

TEST(CuentaEntrada, TheGameTableOpensTheAccountScreens) {
    // Asks the default table itself, without a scene. It checks only that each screen has an entry
    // and opens none of them.
    const auto tabla = TablaPantallas::createDefault();
    for (Pantalla p : {Pantalla::Entrada, Pantalla::Login, Pantalla::NuevoUsuario, Pantalla::RecuperarClave})
        EXPECT_TRUE(tabla->tiene(p)) << nombrePantalla(p);
}

} // namespace
