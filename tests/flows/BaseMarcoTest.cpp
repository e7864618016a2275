// The dialog frame driven like a player would: taps through the real hit
// test, the back key, time on the manual clock, answered replies.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/input/EventDispatcher.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Director.h"
#include "tests/flows/BasePantallaPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

TEST(BaseMarco, LaPantallaLlevaLaEtiquetaQueBuscaLaReanudacion) {
    EscenaBase e;
    EXPECT_EQ(e.pantalla->getTag(), PantallaBase::TAG_PANTALLA);
    // The number is spelled out on purpose: changing the constant's value fails here even if every
    // use of the constant follows it.
    EXPECT_EQ(e.h.scene()->getChildByTag(-5555), e.pantalla);
    EXPECT_TRUE(e.pantalla->isScheduled("tick"));
}

TEST(BaseMarco, UnaAlertaIgnoraLaPantallaYSeCierraTrasDosDecimas) {
    EscenaBase e;
    // A first tap proves that the screen does receive taps, so a count that stays at 1 under the
    // dialog means the tap was blocked and not merely missed.
    ASSERT_TRUE(e.h.tap(e.pantalla->fondo));
    EXPECT_EQ(e.pantalla->toquesPantalla, 1);

    e.pantalla->mostrarAlerta("sin_clave_conocida", "", "");
    e.h.frame();
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->hayPopup());
    eng::Node* fondo = e.h.find("fondoAlerta");
    EXPECT_EQ(fondo->getOpacity(), 230);
    EXPECT_EQ(fondo->getLocalZOrder(), Alertas::Z_ALERTA);
    EXPECT_EQ(fondo->getContentSize(), eng::Size(480, 800));
    // Outside every button: nothing happens, the screen below ignores it.
    e.h.tapAt({40, 40});
    EXPECT_EQ(e.pantalla->toquesPantalla, 1);
    EXPECT_TRUE(e.hayDialogo());

    ASSERT_TRUE(e.h.tap("btVolver"));
    // The close waits 0.2 s after the tap. At 0.1 s the dialog must still be up with no callback
    // made; the next 0.15 s bring the total to 0.25 s, past the wait.
    e.h.advance(0.1);
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    EXPECT_TRUE(e.hayDialogo());
    e.h.advance(0.15);
    // Callback, removal of the dialog and clearing of the popup flag all have to be done by the
    // end of the wait.
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_FALSE(e.pantalla->hayPopup());

    // Once the dialog is gone the screen takes taps again, which shows that the shield went with
    // it.
    ASSERT_TRUE(e.h.tap(e.pantalla->fondo));
    EXPECT_EQ(e.pantalla->toquesPantalla, 2);
}

TEST(BaseMarco, LosBotonesDeLaConfirmacionLlamanASuCallback) {
    const struct {
        const char* boton;
        // The text the recording screen adds to llamadas when that callback runs.
        const char* callback;
    } casos[] = {{"btConfirmar", "onConfirmar"}, {"btVolver", "onCancel"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        EscenaBase e;
        e.pantalla->mostrarAlertaConfirmacion("pregunta", "", "");
        e.h.frame();
        ASSERT_TRUE(e.h.tap(caso.boton));
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{caso.callback});
        EXPECT_FALSE(e.hayDialogo());
    }
}

TEST(BaseMarco, DosToquesRapidosCierranUnaVez) {
    EscenaBase e;
    e.pantalla->mostrarAlertaConfirmacion("pregunta", "", "");
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.05);
    // The button is still there during the wait, so the tap does hit it. It must not start a
    // second close.
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    // A tap on the other button during the wait changes nothing either.
    ASSERT_TRUE(e.h.tap("btVolver"));
    // Far longer than one wait, so that a second callback, if there were one, would have time to
    // appear.
    e.h.advance(0.5);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onConfirmar"});
    EXPECT_FALSE(e.hayDialogo());
}

// The first dialog wins. The calls made while it is up leave no node behind, which is checked
// through texts and buttons that only the later dialogs would bring.
TEST(BaseMarco, SoloSeMuestraUnDialogoALaVez) {
    EscenaBase e;
    e.pantalla->mostrarAlerta("primera", "", "");
    e.pantalla->mostrarAlertaConfirmacion("segunda", "", "");
    e.pantalla->avisos().mostrarAlertaPuntuar();
    e.h.frame();
    EXPECT_EQ(e.h.findAllByText(e.texto("primera")).size(), 1u);
    EXPECT_EQ(e.h.findByText("segunda"), nullptr);
    EXPECT_EQ(e.nodo("btConfirmar"), nullptr);
    EXPECT_EQ(e.nodo("btMasTarde"), nullptr);
}

TEST(BaseMarco, ElIndicadorDeCargaTapaPantallaYDialogo) {
    EscenaBase e;
    e.pantalla->mostrarAlerta("mensaje", "", "");
    e.pantalla->mostrarCargando();
    // Asking twice must give one indicator, hence the single text found below.
    e.pantalla->mostrarCargando();
    e.h.frame();
    EXPECT_EQ(e.h.findAllByText(e.texto("cargando")).size(), 1u);
    EXPECT_TRUE(e.pantalla->hayPopup());
    eng::Node* capa = e.h.find("capaCargando");
    ASSERT_NE(capa, nullptr);
    EXPECT_EQ(capa->getOpacity(), 220);
    // Same z as the dialog, added later: drawn above it.
    const auto& hijos = e.pantalla->getChildren();
    EXPECT_EQ(hijos.back(), capa);

    // Drawn above the dialog, so the harness reaches the button only by point.
    e.h.tapAt(e.h.centreOf(e.nodo("btVolver")));
    e.h.pressBack();
    e.h.advance(0.5);
    // With the indicator up, neither the tap on the button's position nor the back key gets
    // through: no callback, no exit, and the dialog stays.
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    EXPECT_EQ(e.pantalla->salidas, 0);
    EXPECT_TRUE(e.hayDialogo());

    // One hide undoes both shows above, so the calls are not counted in pairs. The dialog
    // underneath then works as before.
    e.pantalla->ocultarCargando();
    e.h.frame();
    EXPECT_EQ(e.nodo("capaCargando"), nullptr);
    EXPECT_FALSE(e.pantalla->hayCargando());
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});

    // Without a dialog the indicator alone keeps the screen from taps.
    e.pantalla->mostrarCargando();
    e.h.frame();
    e.h.tapAt({240, 100});
    EXPECT_EQ(e.pantalla->toquesPantalla, 0);
    e.pantalla->ocultarCargando();
    // Hiding with no indicator up has to be harmless.
    e.pantalla->ocultarCargando();
    EXPECT_FALSE(e.pantalla->hayCargando());
}

TEST(BaseMarco, LaTeclaAtrasCierraElDialogoOSaleDeLaPantalla) {
    EscenaBase e;
    e.pantalla->mostrarAlertaConfirmacion("pregunta", "", "");
    e.h.frame();
    e.h.pressBack();
    e.h.advance(0.3);
    // The back key counts as a cancel and goes through the same wait as a tap, so the callback is
    // onCancel and the screen is not left.
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    EXPECT_EQ(e.pantalla->salidas, 0);
    EXPECT_FALSE(e.hayDialogo());
    // Exactly one banner message has gone to Java by the time the dialog is closed.
    EXPECT_EQ(e.h.javaSide().count("ponerVisibleBanner"), 1u);

    // With no dialog up the same key leaves the screen, and no callback is added to the one
    // already recorded.
    e.h.pressBack();
    e.h.frame();
    EXPECT_EQ(e.pantalla->salidas, 1);
    EXPECT_EQ(e.pantalla->llamadas.size(), 1u);
}

TEST(BaseMarco, LaTeclaAtrasNoCierraLoQueNoEsUnDialogo) {
    EscenaBase e;
    // The boards raise the flag during their animations, with no dialog.
    e.pantalla->marcarPopup(true);
    e.h.pressBack();
    e.h.advance(0.3);
    // The flag alone is enough to swallow the key: the screen is not left, and no close runs. The
    // flag also stays raised, since whoever raised it has to lower it.
    EXPECT_EQ(e.pantalla->salidas, 0);
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    EXPECT_TRUE(e.pantalla->hayPopup());
}

// Calls the close directly with every code that stays on the device. Codes 5, 17 and 23 are left
// out because they ask the server, and the next test covers them. Values with no action, such as
// 24 or -3, must still close the dialog.
TEST(BaseMarco, CadaCodigoDeCierreHaceLoSuyo) {
    const struct {
        int codigo;
        const char* llamada; // empty: closes only
    } casos[] = {{0, ""},
                 {1, "onCancel"},
                 {2, "ajustes"},
                 {3, "ajustesUsuario"},
                 {4, "ajustesJuego"},
                 {6, "onConfirmar"},
                 {7, "onSalir"},
                 {8, "amigos"},
                 {9, "enemigos"},
                 {10, "buscarAmigosEnemigos"},
                 {11, "amigosEnemigos"},
                 {12, ""},
                 {13, ""},
                 {14, ""},
                 {15, "chat 42"},
                 {16, "rankings"},
                 {18, "amigosNueva"},
                 {19, "amigosFBNueva"},
                 {20, "buscarNueva"},
                 {21, "velandosNueva"},
                 {22, "onAceptarComodin"},
                 {24, ""},
                 {-3, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EscenaBase e;
        // The chosen user must reach the chat callback, which is why code 15 expects "chat 42".
        e.pantalla->elegirUsuario(42);
        e.pantalla->mostrarAlerta("mensaje", "", "");
        e.h.frame();
        e.pantalla->ocultarAlerta(e.pantalla->panelAlerta(), static_cast<CodigoCierre>(caso.codigo));
        // Checked with no frame or time in between: a direct call closes at once, and the 0.2 s
        // wait belongs to the button taps.
        EXPECT_FALSE(e.pantalla->hayPopup());
        EXPECT_FALSE(e.hayDialogo());
        // The pointer to the button has to be cleared with the dialog, or it would point at a
        // removed node.
        EXPECT_EQ(e.pantalla->btVolver(), nullptr);
        // Looks at the first character: an empty text starts with the terminating zero and gives
        // an empty list, any other gives a list with that one call.
        const Llamadas esperadas = *caso.llamada ? Llamadas{caso.llamada} : Llamadas{};
        EXPECT_EQ(e.pantalla->llamadas, esperadas);
        EXPECT_EQ(e.h.http().count(), 0u);
    }
}

TEST(BaseMarco, LosCodigosDeEstadisticasYRankingPidenAlServidor) {
    const struct {
        int codigo;
        // Matters for code 17 alone, where it picks the action: 1 won games, 2 points, 3 panels, 4
        // percentage. The other rows pass 0.
        int tipoRanking;
        const char* accion;
        // Code 5 and the rankings ask for the player's own id, 77; code 23 asks for the chosen
        // user, 42. The two ids differ so that the request body shows which was used.
        int idUsuario;
    } casos[] = {{5, 0, "obtener_estadis_totales", 77},      {23, 0, "obtener_estadis_totales", 42},
                 {17, 1, "obtener_estadis_top_ganadas", 77}, {17, 2, "obtener_estadis_top_puntos", 77},
                 {17, 3, "obtener_estadis_top_paneles", 77}, {17, 4, "obtener_estadis_top_porcentaje", 77}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.accion);
        EscenaBase e;
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 77);
        e.pantalla->elegirUsuario(42);
        e.pantalla->estadis().elegirRanking(caso.tipoRanking);
        e.pantalla->mostrarAlerta("mensaje", "", "");
        e.h.frame();
        e.pantalla->ocultarAlerta(e.pantalla->panelAlerta(), static_cast<CodigoCierre>(caso.codigo));
        e.h.frame();
        // The request raises the loading indicator, which stays up as long as no answer comes.
        EXPECT_TRUE(e.pantalla->hayCargando());
        ASSERT_EQ(e.h.http().count(), 1u);
        const std::string cuerpo = e.h.http().requests().front().bodyText();
        // Expected start of the body: the id first, unquoted, then the action. For code 23 that is
        // idUsuario 42 followed by obtener_estadis_totales.
        const std::string inicio =
            "{\"idUsuario\":" + std::to_string(caso.idUsuario) + ",\"accion\":\"" + caso.accion + "\"";
        // rfind with position 0 can match only at the very beginning, so 0 means that the body
        // starts with this text. Whatever follows the action is left open.
        EXPECT_EQ(cuerpo.rfind(inicio, 0), 0u) << cuerpo;
    }
}

TEST(BaseMarco, LaRespuestaDeEstadisticasAbreSuDialogo) {
    EscenaBase e;
    e.pantalla->mostrarAlerta("mensaje", "", "");
    e.h.frame();
    e.pantalla->ocultarAlerta(e.pantalla->panelAlerta(), CodigoCierre::Estadisticas);
    e.h.frame();
    ASSERT_EQ(e.h.http().pendingCount(), 1u);
    // Even an answer with no figures in it has to open the statistics dialog.
    e.h.http().answer(e.h.http().requests().front().id, 200, R"({"correcto":"true"})");
    e.h.frame();
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    EXPECT_FALSE(e.pantalla->hayCargando());
    // The flag was lowered when the alert closed; the new dialog has raised it again.
    EXPECT_TRUE(e.pantalla->hayPopup());
    EXPECT_NE(e.h.findByText(e.texto("estadisticas")), nullptr);
}

// A prompt whose buttons drop the flag at once, and a reply that opens an
// alert during the wait: the close must take the prompt, not the alert.
TEST(BaseMarco, UnDialogoAbiertoDuranteLaEsperaNoSeCierraEnLugarDelOtro) {
    EscenaBase e;
    e.pantalla->avisos().mostrarAlertaPuntuar();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btMasTarde"));
    // This is what makes the overlap possible: the flag is already down while the prompt is still
    // waiting to close, so the alert below is not turned away as a second dialog.
    EXPECT_FALSE(e.pantalla->hayPopup());
    e.h.advance(0.05);
    e.pantalla->mostrarAlerta("ERROR_CONEXION", "", "");
    e.h.frame();
    // Kept to compare identity later: the node found after the wait has to be this very one, not a
    // new alert of the same kind.
    eng::Node* alerta = e.pantalla->fondoAlerta();
    ASSERT_NE(alerta, nullptr);

    // The prompt's wait started 0.05 s before the alert opened and ends in here. Only the prompt
    // may go, with its one onCancel.
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
    EXPECT_EQ(e.nodo("btMasTarde"), nullptr);
    EXPECT_EQ(e.h.findByText(e.texto("puntuar_juego")), nullptr);
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_EQ(e.h.find("fondoAlerta"), alerta);
    // Closing the prompt must not lower the flag that now belongs to the alert.
    EXPECT_TRUE(e.pantalla->hayPopup());
    // The screen stays shielded by the alert that is still up.
    e.h.tapAt({40, 40});
    EXPECT_EQ(e.pantalla->toquesPantalla, 0);

    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    // One onCancel from the prompt and one from the alert, each from its own close.
    EXPECT_EQ(e.pantalla->llamadas, (Llamadas{"onCancel", "onCancel"}));
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_FALSE(e.pantalla->hayPopup());
}

TEST(BaseMarco, ElManejadorCompartidoCallaMientrasSeDenuncia) {
    EscenaBase e;
    e.pantalla->mostrarAlerta("mensaje", "", "");
    // The question opens on top of an alert that is still up, so two dialogs share one button
    // handler here. The handler must ignore the alert's buttons until the question is gone.
    e.pantalla->chat().mostrarAlertaMeMolesta();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_TRUE(e.pantalla->llamadas.empty());
    // The tap reached the alert's button, not the question's.
    EXPECT_TRUE(e.pantalla->chat().hayPopupMeMolesta());
    ASSERT_TRUE(e.h.tap("btCancelarMeMolesta"));
    // No frame in between: the question's state has to clear during the tap itself. The same alert
    // button then works, which shows that the earlier tap was ignored and did not use the button
    // up.
    ASSERT_FALSE(e.pantalla->chat().hayPopupMeMolesta());
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

// --- the menu handler, on the menus' own dialogs, opened past the recording
// screen's stand-ins

TEST(BaseMarco, ElMenuLlevaCadaFilaASuCodigo) {
    const struct {
        const char* fila;
        // A pointer to member, called below with .* on the screen's own menus, so that each row
        // opens the menu which holds its button.
        void (AlertasMenu::*abrir)();
        const char* llamada;
    } casos[] = {{"btVolver", &AlertasMenu::mostrarAlertaMenuPrincipal, "onCancel"},
                 {"btAjustes", &AlertasMenu::mostrarAlertaMenuPrincipal, "ajustes"},
                 {"btAmigosEnemigos", &AlertasMenu::mostrarAlertaMenuPrincipal, "amigosEnemigos"},
                 {"btRanking", &AlertasMenu::mostrarAlertaMenuPrincipal, "rankings"},
                 {"btUsuario", &AlertasMenu::mostrarAlertaMenuPrincipalAjustes, "ajustesUsuario"},
                 {"btJuego", &AlertasMenu::mostrarAlertaMenuPrincipalAjustes, "ajustesJuego"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        // A fresh screen for each row: one row's calls or open dialog cannot leak into the next.
        EscenaBase e;
        (e.pantalla->menus().*caso.abrir)();
        e.h.frame();
        ASSERT_TRUE(e.h.tap(caso.fila));
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{caso.llamada});
        EXPECT_FALSE(e.hayDialogo());
    }
}

TEST(BaseMarco, ElMenuAbreEnlacesSinCerrarseYLleveATerminadas) {
    EscenaBase e;
    e.pantalla->menus().mostrarAlertaMenuPrincipal();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btFacebook"));
    e.h.advance(0.3);
    ASSERT_EQ(e.h.device().urlRequests().size(), 1u);
    EXPECT_EQ(e.h.device().urlRequests()[0].url, Constantes::URL_FACEBOOK);
    // Opening a link is not a close: the menu stays up even after the time a close would take.
    EXPECT_TRUE(e.hayDialogo());

    ASSERT_TRUE(e.h.tap("btTerminadas"));
    // One frame is enough here: changing screen from the menu does not go through the 0.2 s close.
    e.h.frame();
    ASSERT_EQ(e.destinos.size(), 1u);
    EXPECT_EQ(e.destinos[0].pantalla, Pantalla::Terminadas);
    EXPECT_NE(e.h.find("PantallaTerminadas"), nullptr);
}

TEST(BaseMarco, LasFilasDelRankingEligenElTipo) {
    EscenaBase e;
    e.pantalla->estadis().mostrarPantallaRankings();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btRankingPaneles"));
    e.h.advance(0.3);
    // The row has to store its type before the request is built. Type 3 gives
    // obtener_estadis_top_paneles, the same pair as in the table of codes above.
    EXPECT_EQ(e.pantalla->estadis().tipoRanking(), 3);
    ASSERT_EQ(e.h.http().count(), 1u);
    EXPECT_NE(e.h.http().requests()[0].bodyText().find("obtener_estadis_top_paneles"), std::string::npos);
}

TEST(BaseMarco, LosBotonesDeCuentaCallanConElErrorDeAjustesDelante) {
    EscenaBase e;
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    e.pantalla->cuenta().mostrarAlertaMenuPrincipalAjustesUsuario();
    e.h.frame();
    eng::Node* cambiar = e.nodo("btCambiarClave");
    ASSERT_NE(cambiar, nullptr);
    // The error popup opens over the account dialog, and from then on the account buttons must
    // stay silent.
    e.pantalla->avisos().mostrarAlertaAjustesError("error_campos");
    ASSERT_TRUE(e.h.tap("btCambiarClave"));
    e.h.advance(0.2);
    EXPECT_FLOAT_EQ(cambiar->getScale(), 1.f);
    // The tap reached the account button, not the popup's.
    EXPECT_TRUE(e.pantalla->avisos().hayPopupAjustesError());
    ASSERT_TRUE(e.h.tap("btAceptarAjustesError"));
    ASSERT_FALSE(e.pantalla->avisos().hayPopupAjustesError());
    ASSERT_TRUE(e.h.tap("btCambiarClave"));
    // A very short step, to catch the button while it is still enlarged.
    e.h.advance(0.02);
    // The pulse shows the tap was taken.
    EXPECT_GT(cambiar->getScale(), 1.f);
}

// --- the pending notification

TEST(BaseMarco, UnaNotificacionAbreLaPartidaPorLaTablaDePantallas) {
    const struct {
        const char* caso;
        eng::Value respuesta;
        bool navega;
        Pantalla pantalla;
        const char* idPartida;
    } casos[] = {
        {"con partida", eng::ValueMap{{"ID_PARTIDA", "123"}, {"ID_JUGADOR", "9"}}, true, Pantalla::Partida,
         "123"},
        {"id numerico", eng::ValueMap{{"ID_PARTIDA", 456}}, true, Pantalla::Partida, "456"},
        {"sin partida", eng::ValueMap{{"ID_JUGADOR", "9"}}, true, Pantalla::Principal, ""},
        {"id que no es un id", eng::ValueMap{{"ID_PARTIDA", "../ajustes"}}, true, Pantalla::Principal, ""},
        {"sin valor", eng::Value(), false, Pantalla::Principal, ""},
        {"otro valor", eng::Value("123"), false, Pantalla::Principal, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EscenaBase e;
        e.pantalla->mirarNotificacion(e.h.scene());
        ASSERT_EQ(e.h.javaSide().count("mirarNotificacion"), 1u);
        e.h.javaSide().reply("recibirNotificacion", caso.respuesta);
        // Two frames leave room for the reply to be handled and then for the new scene to take
        // over.
        e.h.advanceFrames(2);
        if (!caso.navega) {
            EXPECT_TRUE(e.destinos.empty());
            // With no move there is no destination to look at, so the remaining checks do not
            // apply.
            continue;
        }
        ASSERT_EQ(e.destinos.size(), 1u);
        EXPECT_EQ(e.destinos[0].pantalla, caso.pantalla);
        EXPECT_EQ(e.destinos[0].idPartida, caso.idPartida);
        EXPECT_NE(e.h.find(nombrePantalla(caso.pantalla)), nullptr);
        // One answer, one move: the handler went with its group.
        EXPECT_FALSE(eng::Context::current().get<eng::Bridge>().hasHandler("recibirNotificacion"));
    }
}

TEST(BaseMarco, UnaRespuestaTrasIrseLaPantallaNoHaceNada) {
    EscenaBase e;
    // Two answers are left open on purpose, one from Java and one from the server, before the
    // screen goes away.
    e.pantalla->mirarNotificacion(e.h.scene());
    e.pantalla->mostrarAlerta("mensaje", "", "");
    e.pantalla->ocultarAlerta(e.pantalla->panelAlerta(), CodigoCierre::Estadisticas);
    // The screen belongs to the replaced scene, so e.pantalla must not be used from here on.
    e.h.director().replaceScene(eng::Scene::create());
    e.h.advanceFrames(2);
    // The request outlives the screen, so the answer below is really delivered and not dropped for
    // lack of a request.
    ASSERT_EQ(e.h.http().pendingCount(), 1u);

    e.h.javaSide().reply("recibirNotificacion", eng::ValueMap{{"ID_PARTIDA", "123"}});
    e.h.http().answer(e.h.http().requests().front().id, 200, R"({"correcto":"true"})");
    e.h.advanceFrames(2);
    // Both late answers must pass without touching the screen that is gone and without moving the
    // player, even though the notification carries a valid game id.
    EXPECT_TRUE(e.destinos.empty());
}

} // namespace
