// The new-account form driven like a player would.
#include <gtest/gtest.h>

#include <string>

#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/EditBox.h"
#include "screens/base/Alertas.h"
#include "tests/flows/CuentaPrueba.h"

namespace {

// Opens the form on construction, so every test, and every case of a loop, starts with untouched
// boxes and its own request count.
struct Alta : EscenaCuenta {
    Alta() { abrir(Pantalla::NuevoUsuario); }
    ::testing::AssertionResult rellenar(const std::string& nombre, const std::string& pass,
                                        const std::string& repetida, const std::string& mail) {
        const std::pair<const char*, const std::string*> campos[] = {{"campoUsuario", &nombre},
                                                                     {"campoPass", &pass},
                                                                     {"campoRepetirPass", &repetida},
                                                                     {"campoMail", &mail}};
        // An empty text leaves its box untouched. The first box that cannot be typed into ends the
        // call, and its result goes back to the test.
        for (const auto& [caja, texto] : campos)
            if (!texto->empty())
                if (auto r = escribir(caja, *texto); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // A missing box gives false whichever state is asked for, so a check that the boxes are hidden
    // cannot pass because they are gone. Boxes in mixed states give false too.
    bool camposVisibles(bool visibles) const {
        for (const char* nombre : {"campoUsuario", "campoPass", "campoRepetirPass", "campoMail"}) {
            const auto* caja = campo(nombre);
            if (!caja || caja->isVisible() != visibles) return false;
        }
        return true;
    }
};

// The body is compared as text, so the order of the keys matters as much as the values. The
// arguments go in without escaping: a quote or a backslash in one would make the expected JSON
// wrong.
std::string cuerpoAlta(const std::string& nombre, const std::string& pass, const std::string& mail) {
    return R"({"nombre":")" + nombre + R"(","pass":")" + pass + R"(","mail":")" + mail +
           R"(","os":"android","accion":"crear_usuario_sin_correo","version":"1","deviceID":"dev-1","token":""})";
}

TEST(CuentaAlta, TheFormTakesTheBannerAwayAndTellsAnalytics) {
    Alta a;
    ASSERT_TRUE(a.muestra(Pantalla::NuevoUsuario));
    EXPECT_EQ(a.pantalla()->getTag(), PantallaBase::TAG_PANTALLA);
    EXPECT_EQ(a.h.javaSide().count("quitarPublicidad"), 1u);
    EXPECT_EQ(a.h.javaSide().last("trackGoogleAnalytics")->value.asValueMap().at("myId").asString(),
              "PantallaNuevoUsuario");
    EXPECT_EQ(a.campo("campoRepetirPass")->getInputFlag(), eng::ui::EditBox::InputFlag::Password);
    EXPECT_EQ(a.campo("campoMail")->getInputMode(), eng::ui::EditBox::InputMode::EmailAddress);
    EXPECT_EQ(a.campo("campoMail")->getPlaceholder(), a.texto("correo_desc_mail"));
}

TEST(CuentaAlta, TheChecksComeInOrderAndEachHidesTheBoxes) {
    // The rows pin the order of the checks: blank fields, then the length of the name, then equal
    // passwords. {"ab", "x", "y"} breaks the last two rules and must report the length. "  ab  "
    // has six characters as typed but two once trimmed, so it is too short as well.
    const struct {
        const char *nombre, *pass, *repetida;
        const char* clave; // empty: the request goes out
    } casos[] = {
        {"", "", "", "error_campos"},
        {"ab", "", "x", "error_campos"},
        {"ana", "x", "  ", "error_campos"},
        {"ab", "x", "y", "error_usuario_corto_largo"},
        {"  ab  ", "x", "x", "error_usuario_corto_largo"},
        {"ana", "x1", "x2", "pass_distintas"},
        {"ana", "x1 ", "x1", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string("[") + caso.nombre + "] [" + caso.pass + "] [" + caso.repetida + "]");
        Alta a;
        ASSERT_TRUE(a.rellenar(caso.nombre, caso.pass, caso.repetida, ""));
        ASSERT_TRUE(a.h.tap("btJugar"));
        if (!*caso.clave) {
            EXPECT_FALSE(a.hayDialogo());
            // Only the last row comes here: "x1 " and "x1" are equal once trimmed, the body
            // carries the trimmed "x1", and an empty e-mail is accepted.
            EXPECT_EQ(a.pendiente(), cuerpoAlta(caso.nombre, "x1", ""));
            continue;
        }
        EXPECT_EQ(a.peticiones(), 0u);
        EXPECT_NE(a.h.findByText(a.texto(caso.clave)), nullptr);
        EXPECT_TRUE(a.camposVisibles(false));
        ASSERT_TRUE(a.aceptarAlerta());
        EXPECT_TRUE(a.camposVisibles(true));
    }
}

TEST(CuentaAlta, TheAccountIsStoredAsItWasRegistered) {
    Alta a;
    ASSERT_TRUE(a.rellenar("  ana  ", "clave", "clave", " a@b.c "));
    ASSERT_TRUE(a.h.tap("btJugar"));
    EXPECT_TRUE(a.cargando());
    // The e-mail goes as typed.
    EXPECT_EQ(a.pendiente(), cuerpoAlta("ana", "clave", " a@b.c "));
    // Typing on while the request is out changes nothing of the account.
    ASSERT_TRUE(a.h.tap("campoUsuario"));
    a.h.typeText("xyz");

    ASSERT_TRUE(a.responder(R"({"correcto":"true","idUsuario":31,"token":"T31"})"));
    a.h.frame();
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 31);
    // Not the text with "xyz" typed in: the reply carries no name, so the one stored must be the
    // one that was sent.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "ana");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO), "a@b.c");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "T31");
    EXPECT_TRUE(a.muestra(Pantalla::Principal));
}

TEST(CuentaAlta, AFailureIsResentTwentyTimesThenAlerts) {
    Alta a;
    ASSERT_TRUE(a.rellenar("ana", "clave", "clave", ""));
    ASSERT_TRUE(a.h.tap("btJugar"));
    // Twenty failures cause twenty resends, which makes 21 requests with the first. The answer to
    // the 21st is the one that alerts.
    for (int fallo = 0; fallo < 20; ++fallo) {
        SCOPED_TRACE(fallo);
        ASSERT_TRUE(a.fallar());
        EXPECT_TRUE(a.cargando());
        EXPECT_FALSE(a.hayDialogo());
        EXPECT_EQ(a.pendiente(), cuerpoAlta("ana", "clave", ""));
    }
    ASSERT_TRUE(a.responder(R"({"correcto":"false","mensaje":"error_usuario_corto_largo"})"));
    EXPECT_EQ(a.peticiones(), 21u);
    EXPECT_FALSE(a.cargando());
    // The alert takes the message of the last answer, a refusal, and not that of the transport
    // failures before it.
    EXPECT_NE(a.h.findByText(a.texto("error_usuario_corto_largo")), nullptr);
    EXPECT_TRUE(a.camposVisibles(false));
    // The id reads -1 on this form while no account is stored. The entry screen's tests expect 0
    // instead, because opening that screen writes first-run values.
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);

    // A new tap starts a new count.
    ASSERT_TRUE(a.aceptarAlerta());
    ASSERT_TRUE(a.h.tap("btJugar"));
    // A count carried over from the first round would already be used up and would alert within
    // these twenty failures.
    for (int fallo = 0; fallo < 20; ++fallo) ASSERT_TRUE(a.fallar());
    EXPECT_FALSE(a.hayDialogo());
}

TEST(CuentaAlta, AnAcceptedReplyWithoutAUserIdAlertsOnceAndSendsNothingMore) {
    Alta a;
    ASSERT_TRUE(a.rellenar("ana", "clave", "clave", ""));
    ASSERT_TRUE(a.h.tap("btJugar"));
    // Sending it again would register the account once more.
    ASSERT_TRUE(a.responder(R"({"correcto":"true","idUsuario":0,"token":"T31"})"));
    // The reply says "true", so it must not enter the resend rule although its user id of 0 is
    // unusable.
    EXPECT_EQ(a.peticiones(), 1u);
    EXPECT_EQ(a.h.http().pendingCount(), 0u);
    EXPECT_FALSE(a.cargando());
    EXPECT_NE(a.h.findByText(a.texto("ERROR_CONEXION")), nullptr);
    EXPECT_TRUE(a.camposVisibles(false));
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);
    // "T31" was in the reply, yet neither it nor the id is stored, so no half account is left
    // behind.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "");
    ASSERT_TRUE(a.aceptarAlerta());
    EXPECT_TRUE(a.camposVisibles(true));
    EXPECT_TRUE(a.muestra(Pantalla::NuevoUsuario));
}

TEST(CuentaAlta, TheBackIconAndKeyLeadToTheEntryScreen) {
    // Icon and key each need a form of their own, since either one leaves the screen.
    for (bool conTecla : {false, true}) {
        SCOPED_TRACE(conTecla);
        Alta a;
        if (conTecla)
            a.h.pressBack();
        else
            ASSERT_TRUE(a.h.tap("icoVolver"));
        a.h.frame();
        EXPECT_TRUE(a.muestra(Pantalla::Entrada));
    }
}

} // namespace
