// Social log-in, sharing a capture of the screen, and invitations, driven
// through taps and the Java side's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/EsperaPuente.h"
#include "tests/flows/DialogosJuegoPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// Builds the map the Java side sends after a log-in. Name and mail are fixed, and the mail arrives
// under "email" but goes on to the server as "mail".
eng::Value datosLogin(const std::string& idFB) {
    return eng::Value(eng::ValueMap{{"idFB", eng::Value(idFB)},
                                    {"nombre", eng::Value("Ana Sol")},
                                    {"email", eng::Value("ana@correo.example")}});
}

// The statistics dialog of the player, as the main menu opens it.
void abrirEstadisticas(EscenaJuego& e) {
    // The ASSERT macros return from this helper alone, so a caller goes on after a failure here.
    // They also need the helper to return void.
    e.pantalla->ocultarAlerta(nullptr, CodigoCierre::Estadisticas);
    ASSERT_TRUE(e.responder("obtener_estadis_totales", correcto(R"("partidasGanadas":1)")));
    ASSERT_NE(e.nodo("btCompartir"), nullptr);
}

// Lowers the static log-in flag when the test ends, also when an ASSERT returns early. Tests
// declare it before the scene; locals are destroyed in reverse order, so the flag falls after the
// scene is gone and its teardown can't leave the flag raised.
struct FinLogin {
    ~FinLogin() { Constantes::LOGANDO_FB = false; }
};

TEST(DialogosFB, CompartirSinCuentaEntraGuardaElIdYComparteSinOtroToque) {
    FinLogin fin;
    EscenaJuego e;
    abrirEstadisticas(e);
    ASSERT_TRUE(e.h.tap("btCompartir"));
    // Without a stored id the tap turns into a log-in, and the share is kept waiting for it to
    // finish.
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    EXPECT_TRUE(Constantes::LOGANDO_FB);
    EXPECT_TRUE(e.pantalla->hayCargando());
    EXPECT_EQ(e.h.javaSide().count("compartirFBcaptura"), 0u);

    e.puente("loginFBCompleto", datosLogin("fb900"));
    // The flag covers just the exchange with the Java side; the save on the server that follows
    // runs with the flag already down.
    EXPECT_FALSE(Constantes::LOGANDO_FB);
    // The indicator covers the whole log-in, up to the server's answer.
    EXPECT_TRUE(e.pantalla->hayCargando());
    EXPECT_EQ(e.pedido("guardar_id_fb")
                  .rfind(R"({"idFB":"fb900","idUsuario":7,"nombre":"Ana Sol","mail":"ana@correo.example",)"
                         R"("accion":"guardar_id_fb")",
                         0),
              0u)
        << e.pedido("guardar_id_fb");
    ASSERT_TRUE(e.responder("guardar_id_fb", correcto(R"("idFB":"fb900")")));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB), "fb900");

    // No second tap here: the share left waiting is resumed by the saved log-in, and the capture
    // takes some frames to be ready.
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0));
    EXPECT_TRUE(std::filesystem::exists(e.h.writablePath() + "zorvel_screenshot.png"));
    const auto* compartir = e.h.javaSide().last("compartirFBcaptura");
    EXPECT_EQ(compartir->value,
              eng::Value(eng::ValueMap{{"texto", eng::Value(e.texto("TXT_COMPARTIR_RESULTADO"))}}));
    EXPECT_TRUE(e.pantalla->hayCargando());

    const std::size_t banners = e.h.javaSide().count("ponerVisibleBanner");
    e.puente("compartidoCorrecto", eng::Value(eng::ValueMap{{"ok", eng::Value("1")}}));
    EXPECT_FALSE(e.pantalla->hayCargando());
    EXPECT_EQ(e.h.javaSide().count("ponerVisibleBanner"), banners + 1);
    ASSERT_NE(e.nodo("avisoCompartido"), nullptr);
    EXPECT_NE(e.h.findByText(e.texto("COMPARTIR_JUEGO_CORRECTO")), nullptr);
    // The notice goes by itself and leaves the dialog under it alone.
    e.h.advance(1.7);
    EXPECT_NE(e.nodo("avisoCompartido"), nullptr);
    // 1.7 s after the answer the notice is still up and at 1.9 s it is gone, which leaves its
    // duration between the two.
    e.h.advance(0.2);
    EXPECT_EQ(e.nodo("avisoCompartido"), nullptr);
    EXPECT_TRUE(e.hayDialogo());
}

TEST(DialogosFB, LaFilaDeAmigosDeLaRedSinCuentaEntraYLuegoLista) {
    FinLogin fin;
    EscenaJuego e;
    e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btAmigosFB"));
    e.h.advance(0.3);
    EXPECT_EQ(e.h.javaSide().count("amigosFB"), 0u);
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    e.puente("loginFBCompleto", datosLogin("fb900"));
    ASSERT_TRUE(e.responder("guardar_id_fb", correcto(R"("idFB":"fb900")")));
    // The mark that asks for the friends after a log-in is used up, so a later log-in does not
    // open them again.
    EXPECT_FALSE(e.pantalla->fb().abrirAmigosFBTrasLogin());
    EXPECT_EQ(e.h.javaSide().count("amigosFB"), 1u);
    e.h.advance(0.5);
    EXPECT_EQ(e.h.javaSide().count("compartirFBcaptura"), 0u);
}

TEST(DialogosFB, UnEnlaceQueElServidorNoDevuelveGuardaElDelLogin) {
    FinLogin fin;
    EscenaJuego e;
    e.pantalla->fb().loginFB();
    e.puente("loginFBCompleto", datosLogin("fb900"));
    // The reply has no idFB, so the id received from the Java side is the one to store.
    ASSERT_TRUE(e.responder("guardar_id_fb", correcto()));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB), "fb900");
}

TEST(DialogosFB, LosFallosDelLoginAvisanYDevuelvenLaPantalla) {
    FinLogin fin;
    {
        SCOPED_TRACE("la red social lo rechaza");
        EscenaJuego e;
        e.pantalla->fb().loginFB();
        e.puente("loginFBError", eng::Value("no"));
        EXPECT_FALSE(Constantes::LOGANDO_FB);
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_NE(e.h.findByText(e.texto("error_fb")), nullptr);
    }
    {
        SCOPED_TRACE("sin datos de la cuenta");
        EscenaJuego e;
        e.pantalla->fb().loginFB();
        // A plain string in place of the map: the flag is lowered and no request is sent.
        e.puente("loginFBCompleto", eng::Value("raro"));
        EXPECT_FALSE(Constantes::LOGANDO_FB);
        EXPECT_EQ(e.h.http().count(), 0u);
        // Not left covered by the indicator with nothing on the way.
        EXPECT_FALSE(e.pantalla->hayCargando());
        ASSERT_TRUE(e.h.tap("fondoPantalla"));
        EXPECT_EQ(e.pantalla->toquesPantalla, 1);
    }
    {
        SCOPED_TRACE("el servidor no guarda el enlace");
        EscenaJuego e;
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "");
        e.pantalla->fb().loginFB();
        e.puente("loginFBCompleto", datosLogin("fb900"));
        ASSERT_TRUE(e.fallar("guardar_id_fb"));
        EXPECT_EQ(e.h.http().count(), 1u);
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_NE(e.h.findByText(e.texto("ERROR_CONEXION")), nullptr);
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB), "");
    }
}

TEST(DialogosFB, CompartirSinSesionEnLaRedEntraYVuelveACompartir) {
    FinLogin fin;
    EscenaJuego e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb900");
    // Sets a leftover mark from the friends row. The share's own log-in has to clear it, or the
    // friends list would open after the log-in as well.
    e.pantalla->fb().marcarAmigosFBTrasLogin(true);
    e.pantalla->fb().capturarParaCompartir();
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0));
    // An answer without a value means that nothing was shared for lack of a session, so the log-in
    // starts although an id is stored.
    e.puente("compartidoCorrecto");
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    EXPECT_FALSE(e.pantalla->fb().abrirAmigosFBTrasLogin());
    // A second answer to the same share, during the login, finds no share waiting.
    e.puente("compartidoCorrecto", eng::Value(eng::ValueMap{{"ok", eng::Value("1")}}));
    e.h.frame();
    EXPECT_FALSE(e.h.logs().contains("COMPARTIDO CORRECTO"));
    EXPECT_EQ(e.h.find("avisoCompartido"), nullptr);
    e.puente("loginFBCompleto", datosLogin("fb900"));
    ASSERT_TRUE(e.responder("guardar_id_fb", correcto(R"("idFB":"fb900")")));
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 2; }, 1.0));
}

TEST(DialogosFB, UnaCapturaFallidaDevuelveElAnuncioYNoMandaNada) {
    EscenaJuego e;
    // Calls the capture's callback directly with a failure. No share goes out, the indicator is
    // not left on, and the banner is shown again here since no answer from the Java side will do
    // it.
    e.pantalla->fb().capturaCompartir(false, "");
    e.h.frame();
    EXPECT_EQ(e.h.javaSide().count("compartirFBcaptura"), 0u);
    EXPECT_EQ(e.h.javaSide().count("ponerVisibleBanner"), 1u);
    EXPECT_TRUE(e.h.logs().contains("Capture screen failed."));
    EXPECT_FALSE(e.pantalla->hayCargando());
}

TEST(DialogosFB, UnLadoJavaQueNoContestaDevuelveLaPantallaConElAviso) {
    // Each case pairs the message sent with the selector that would have answered it and the
    // action that sends it. The four share one time limit and one outcome: the error alert, and a
    // screen that responds again.
    const struct {
        const char* mensaje;
        const char* respuesta; // the selector of the answer that never came
        std::function<void(EscenaJuego&)> pedir;
    } casos[] = {
        {"loginFB", "loginFBCompleto", [](EscenaJuego& e) { e.pantalla->fb().loginFB(); }},
        {"compartirFBcaptura", "compartidoCorrecto",
         [](EscenaJuego& e) {
             e.pantalla->fb().capturarParaCompartir();
             ASSERT_TRUE(
                 e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0));
         }},
        {"amigosFB", "getAmigosFB",
         [](EscenaJuego& e) {
             e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
             e.h.frame();
             ASSERT_TRUE(e.h.tap("btAmigosFB"));
             ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("amigosFB") == 1; }, 1.0));
         }},
        {"invitablesFB", "invitablesFB",
         [](EscenaJuego& e) { e.pantalla->fb().mostrarAlertaInvitarAmigos(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        FinLogin fin;
        EscenaJuego e;
        // The friends row needs the stored id, as without it the tap would send loginFB instead of
        // amigosFB. Building a std::string makes the comparison one of text, not of pointers.
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB,
                                 caso.mensaje == std::string("loginFB") ? "" : "fb900");
        caso.pedir(e);
        ASSERT_EQ(e.h.javaSide().count(caso.mensaje), 1u);
        // The clock starts once the message has gone out, which for a capture is some frames after
        // the request; measured from the start, the wait would seem too long.
        const double enviado = e.h.elapsedSeconds();
        const std::size_t banners = e.h.javaSide().count("ponerVisibleBanner");

        ASSERT_TRUE(e.h.advanceUntil([&] { return !e.pantalla->hayCargando(); }, esperaPuente::MAXIMA + 1));
        EXPECT_NEAR(e.h.elapsedSeconds() - enviado, esperaPuente::MAXIMA, 0.02);
        EXPECT_FALSE(Constantes::LOGANDO_FB);
        EXPECT_NE(e.h.findByText(e.texto("error_fb")), nullptr);
        // The banner a share took away comes back with the screen.
        EXPECT_EQ(e.h.javaSide().count("ponerVisibleBanner"),
                  banners + (caso.respuesta == std::string("compartidoCorrecto") ? 1 : 0));

        // A late answer finds nobody waiting for it.
        e.puente(caso.respuesta, amigosFB({"a1"}));
        // The checks cover the traces the different flows could leave: a request, the indicator,
        // the user list and the share notice.
        EXPECT_EQ(e.h.http().count(), 0u);
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_EQ(e.nodo("listaUsuarios"), nullptr);
        EXPECT_EQ(e.nodo("avisoCompartido"), nullptr);

        // Accepting the alert gives the screen back.
        ASSERT_TRUE(e.h.tap("btVolver"));
        e.h.advance(0.3);
        ASSERT_TRUE(e.h.tap("fondoPantalla"));
        EXPECT_EQ(e.pantalla->toquesPantalla, 1);
    }
}

TEST(DialogosFB, UnaRespuestaATiempoParaLaEspera) {
    FinLogin fin;
    EscenaJuego e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb900");
    e.pantalla->fb().mostrarAlertaInvitarAmigos();
    // The answer comes one second before the limit, and the advance of 2 s after it passes the
    // limit by one second, so a wait still running would raise its alert in that time.
    e.h.advance(esperaPuente::MAXIMA - 1);
    e.puente("invitablesFB", amigosFB({"a1"}));
    ASSERT_NE(e.nodo("listaUsuarios"), nullptr);
    e.h.advance(2);
    // The list stays, with no alert over it.
    EXPECT_NE(e.nodo("listaUsuarios"), nullptr);
    EXPECT_EQ(e.h.findByText(e.texto("error_fb")), nullptr);
}

// The invitation dialog with friends a, b and c.
void abrirInvitacion(EscenaJuego& e, const std::vector<std::string>& ids) {
    // Needs no stored id: the question goes straight to the Java side, and the dialog is built
    // when the answer comes.
    e.pantalla->fb().mostrarAlertaInvitarAmigos();
    e.h.frame();
    ASSERT_TRUE(e.pantalla->hayCargando());
    ASSERT_EQ(e.h.javaSide().count("invitablesFB"), 1u);
    e.puente("invitablesFB", amigosFB(ids));
    ASSERT_FALSE(e.pantalla->hayCargando());
}

TEST(DialogosFB, LaInvitacionLlevaLosAmigosMarcadosEnOrden) {
    EscenaJuego e;
    abrirInvitacion(e, {"a1", "b2", "c3"});
    // Each friend's box is named after the friend's id and starts ticked, so the tap takes b2 out
    // and leaves a1 and c3 in list order.
    auto* marca = dynamic_cast<eng::ui::CheckBox*>(e.nodo("b2"));
    ASSERT_NE(marca, nullptr);
    EXPECT_TRUE(marca->isSelected());
    ASSERT_TRUE(e.h.tap(marca));
    EXPECT_FALSE(marca->isSelected());

    ASSERT_TRUE(e.h.tap("btInvitar"));
    const auto* invitacion = e.h.javaSide().last("sendRequestDialog");
    ASSERT_NE(invitacion, nullptr);
    EXPECT_EQ(
        invitacion->value,
        eng::Value(eng::ValueMap{{"mensaje", eng::Value(e.texto("COMPARTIR_JUEGO"))},
                                 {"data", eng::Value("5")},
                                 {"ids", eng::Value(eng::ValueVector{eng::Value("a1"), eng::Value("c3")})}}));
    // The dialog stays until peticionMandada arrives, and then closes as a cancel.
    EXPECT_TRUE(e.hayDialogo());

    e.puente("peticionMandada", eng::Value(1));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

TEST(DialogosFB, SinAmigosInvitablesSeInvitaConUnaListaVacia) {
    EscenaJuego e;
    abrirInvitacion(e, {});
    EXPECT_NE(e.h.findByText(e.texto("error_buscar_amigos")), nullptr);
    // The button is there with no friends too, and the message still carries the ids key, with an
    // empty vector.
    ASSERT_TRUE(e.h.tap("btInvitar"));
    const auto* invitacion = e.h.javaSide().last("sendRequestDialog");
    ASSERT_NE(invitacion, nullptr);
    EXPECT_TRUE(invitacion->value.asValueMap().at("ids").asValueVector().empty());
}

TEST(DialogosFB, LaRespuestaDeInvitacionNoCierraOtroDialogo) {
    EscenaJuego e;
    abrirInvitacion(e, {"a1"});
    ASSERT_TRUE(e.h.tap("btInvitar"));
    // Closes the invitation before its answer arrives, so peticionMandada finds another alert open
    // and must leave it alone.
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    e.pantalla->mostrarAlerta("otra_cosa", "", "");
    e.h.frame();
    e.puente("peticionMandada", eng::Value(1));
    e.h.advance(0.3);
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_NE(e.h.findByText(e.texto("otra_cosa")), nullptr);
}

TEST(DialogosFB, UnaListaDeInvitablesQueNoEsMapaNoMuestraNada) {
    EscenaJuego e;
    e.pantalla->fb().mostrarAlertaInvitarAmigos();
    e.h.frame();
    // The value isn't a map: the wait ends and the indicator goes, but neither a list nor an alert
    // opens.
    e.puente("invitablesFB", eng::Value("raro"));
    EXPECT_FALSE(e.pantalla->hayCargando());
    EXPECT_FALSE(e.hayDialogo());
}

} // namespace
