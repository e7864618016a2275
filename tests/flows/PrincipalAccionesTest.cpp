// The main screen's buttons: the questions the row buttons ask, the requests
// a confirmed answer sends, the rematch, the chat button, the back key and
// leaving the account.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "eng/bridge/Bridge.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Sprite.h"
#include "eng/media/Texture.h"
#include "eng/net/FakeHttpTransport.h"
#include "screens/PantallaPrincipal.h"
#include "tests/flows/PrincipalPrueba.h"

namespace {

using Nombres = std::vector<std::string>;

// Answers the first list request during construction, so tests begin with the rows shown, nothing
// loading and one datos_principal request already counted.
struct ConLista : EscenaPrincipal {
    explicit ConLista(const ListaJson& lista) {
        abrir();
        responderLista(lista);
    }
};

bool contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
}

// Runs each button through the same path: question, confirmation, request, failed reply, reload.
// The cancel button sends a different action depending on the list and tipoPendiente: in Mias, -1
// ends the game and 0 deletes a random one, while in Pendientes 1 rejects it. Ending and rejecting
// share the same question, so only the request tells them apart.
TEST(PrincipalAcciones, LosBotonesDeLasFilasPreguntanYLuegoRefrescanLaLista) {
    enum Lista { Mias, Pendientes, Terminadas };
    const struct {
        Lista lista;
        int tipoPendiente;
        const char* boton;
        const char* pregunta;
        const char* accion;
        bool conPartida;
    } casos[] = {
        {Mias, -1, "fila_x/cancelar", "desea_terminar_la_partida", "terminar_partida", true},
        {Pendientes, 1, "fila_x/cancelar", "desea_terminar_la_partida", "rechazar_partida", true},
        {Mias, 0, "fila_x/cancelar", "desea_eliminar_la_partida", "eliminar_partida_aleatoria", true},
        {Terminadas, -1, "fila_x/cancelar", "desea_eliminar_la_partida", "eliminar_partida", true},
        {Terminadas, -1, "botonEliminarTodas", "desea_eliminar_todas_partidas_terminadas",
         "eliminar_partidas_terminadas", false},
    };
    for (const auto& caso : casos) {
        // Adds the action to failure messages, since all the cases share the same lines.
        SCOPED_TRACE(caso.accion);
        ListaJson l;
        FilaJson f;
        f.id = "x";
        f.tipoPendiente = caso.tipoPendiente;
        (caso.lista == Mias ? l.mias : caso.lista == Pendientes ? l.pendientes : l.terminadas).push_back(f);
        // A new scene for each case keeps request counts and dialogs from carrying over to the
        // next.
        ConLista e(l);
        ASSERT_TRUE(e.h.tap(caso.boton));
        ASSERT_TRUE(e.hayDialogo());
        EXPECT_TRUE(e.muestra(e.texto(caso.pregunta)));
        ASSERT_TRUE(e.h.tap("btConfirmar"));
        e.h.advance(0.3);

        const std::string cuerpo = e.cuerpo(caso.accion);
        ASSERT_FALSE(cuerpo.empty());
        // Member order is part of the check: accion comes right after the ids. Deleting all the
        // finished games names no game, so idPartida is not expected there.
        const Nombres delante =
            caso.conPartida ? Nombres{"idUsuario", "idPartida", "accion"} : Nombres{"idUsuario", "accion"};
        const Nombres todos = miembros(cuerpo);
        EXPECT_EQ(Nombres(todos.begin(), todos.begin() + static_cast<long>(delante.size())), delante);
        EXPECT_TRUE(contiene(cuerpo, "\"idUsuario\":7")) << cuerpo;
        // Comparing with conPartida checks both ways: the id must be present for a single game and
        // absent when all are deleted.
        EXPECT_EQ(contiene(cuerpo, "\"idPartida\":\"x\""), caso.conPartida) << cuerpo;
        EXPECT_TRUE(e.pantalla().hayCargando());
        // Whatever the answer, the list is fetched again and shows the result.
        e.h.http().fail(e.pedida(caso.accion), "sin red");
        e.h.frame();
        // One request from opening and one after the failed action. The new list is empty, so the
        // row disappears and no error dialog is left over.
        EXPECT_EQ(e.enviadas("datos_principal"), 2u);
        e.responderLista(ListaJson{});
        EXPECT_TRUE(e.filas().empty());
        EXPECT_FALSE(e.hayDialogo());
    }
}

// The tap on the row button stores the action and the game id before the player has answered.
// Cancelling has to clear the action and send nothing.
TEST(PrincipalAcciones, CancelarLaPreguntaNoEnviaNada) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    ASSERT_TRUE(e.h.tap("fila_m0/cancelar"));
    EXPECT_EQ(e.pantalla().accion, "TERMINAR_PARTIDA");
    EXPECT_EQ(e.pantalla().partidaSeleccionada, "m0");
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla().accion.empty());
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    EXPECT_EQ(e.enviadas("terminar_partida"), 0u);
}

TEST(PrincipalAcciones, LosBotonesNoRespondenMientrasCarga) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    // This tap starts a second datos_principal request, which is left unanswered so that the
    // loading indicator stays up for the rest of the test.
    ASSERT_TRUE(e.h.tap(e.pantalla().botonRefrescar.get()));
    ASSERT_TRUE(e.pantalla().hayCargando());
    // Under the loading indicator: the harness reaches the buttons by point only.
    e.h.tapAt(e.h.centreOf(e.pantalla().botonRefrescar.get()));
    e.h.tapAt(e.h.centreOf(e.h.find("fila_m0/cancelar")));
    // Still two: the opening request and the first refresh. A third would mean that the tap had
    // passed through the indicator.
    EXPECT_EQ(e.enviadas("datos_principal"), 2u);
    EXPECT_FALSE(e.hayDialogo());
}

TEST(PrincipalAcciones, LaRevanchaDeUnaTerminadaTraeLaListaNueva) {
    ListaJson l;
    l.terminadas = partidas(1, "t");
    // An id other than the default rival shows that the request takes it from the row.
    l.terminadas[0].idContrincante = 31;
    ConLista e(l);
    ASSERT_TRUE(e.h.tap("fila_t0/revancha"));
    const std::string cuerpo = e.cuerpo("partida_usuario");
    const Nombres todos = miembros(cuerpo);
    // Guards the next line, which reads the first four names.
    ASSERT_GE(todos.size(), 4u);
    EXPECT_EQ(Nombres(todos.begin(), todos.begin() + 4),
              (Nombres{"idUsuario", "nombre", "idJugador2", "accion"}));
    EXPECT_TRUE(contiene(cuerpo, "\"idUsuario\":7,\"nombre\":\"Yo\",\"idJugador2\":31")) << cuerpo;
    EXPECT_TRUE(e.pantalla().hayCargando());

    ListaJson nueva;
    nueva.mias = partidas(1, "nueva");
    e.responder("partida_usuario", nueva.json());
    EXPECT_FALSE(e.pantalla().hayCargando());
    EXPECT_EQ(e.filas(), (Nombres{"nueva0"}));
    // The rematch reply already carries the new list, so the count stays at the single opening
    // request. Compare the deletions above, which do fetch it again.
    EXPECT_EQ(e.enviadas("datos_principal"), 1u);
}

// A reply with "correcto" set to "false" shows its mensaje in a dialog. The request is not
// repeated and the old row stays, unlike a successful rematch, whose reply replaces the list.
TEST(PrincipalAcciones, UnaRevanchaRechazadaAvisaUnaVezYDejaLaPagina) {
    ListaJson l;
    l.terminadas = partidas(1, "t");
    ConLista e(l);
    ASSERT_TRUE(e.h.tap("fila_t0/revancha"));
    e.responder("partida_usuario", R"({"correcto":"false","mensaje":"usuario_ocupado"})");
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.muestra("usuario_ocupado"));
    EXPECT_EQ(e.enviadas("partida_usuario"), 1u);
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    EXPECT_EQ(e.filas(), (Nombres{"t0"}));
}

TEST(PrincipalAcciones, ElChatDeUnaFilaSeApagaAlAbrirlo) {
    ListaJson l;
    l.mias = partidas(1, "m");
    l.mias[0].chat = 1;
    ConLista e(l);
    // The pointer is taken before the tap and read after it, so the check is that this same sprite
    // changes its picture.
    auto* chat = dynamic_cast<eng::Sprite*>(e.h.find("fila_m0/chat"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(e.h.tap(chat));
    const eng::Texture* textura = chat->getTexture();
    ASSERT_NE(textura, nullptr);
    const std::string ruta = textura->getPath();
    // Only the file name is looked for, because the texture path may include folders.
    EXPECT_NE(ruta.find("bt_chat_off.png"), std::string::npos) << ruta;
}

TEST(PrincipalAcciones, UnaPartidaNuevaDelDialogoMuestraSuListaDesdeLaPrimeraPagina) {
    ListaJson l;
    // Enough games to need a second page, so the right arrow can be used. Pages count from 0,
    // which makes the second one 1.
    l.mias = partidas(31, "m");
    ConLista e(l);
    ASSERT_TRUE(e.h.tap(e.pantalla().flechaDerecha.get()));
    ASSERT_EQ(e.pantalla().paginaActual, 1);
    ASSERT_TRUE(e.h.tap(e.pantalla().botonNuevaPartida.get()));
    ASSERT_TRUE(e.hayDialogo());
    ASSERT_TRUE(e.h.tap("btAleatorio"));
    e.h.advance(0.3);
    ListaJson nueva;
    nueva.mias = partidas(2, "nueva");
    e.responder("partida_aleatoria", nueva.json());
    EXPECT_EQ(e.filas(), (Nombres{"nueva0", "nueva1"}));
    // The new list has only two games, so staying on page 1 would leave nothing to show; the page
    // goes back to 0 and the right arrow is hidden.
    EXPECT_EQ(e.pantalla().paginaActual, 0);
    EXPECT_FALSE(e.visible(e.pantalla().flechaDerecha));
}

// --- the back key

TEST(PrincipalAcciones, AtrasSinNadaDelanteTerminaLaApp) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    e.h.pressBack();
    EXPECT_TRUE(e.h.device().isEndRequested());
}

// Opens the screen without answering the list request, which is why it does not use ConLista. The
// wait after the key also covers an end request made a little later.
TEST(PrincipalAcciones, AtrasNoTerminaMientrasCarga) {
    EscenaPrincipal e;
    e.abrir();
    ASSERT_TRUE(e.pantalla().hayCargando());
    e.h.pressBack();
    e.h.advance(0.3);
    EXPECT_FALSE(e.h.device().isEndRequested());
}

TEST(PrincipalAcciones, AtrasConUnaPreguntaLaCierraComoCancelar) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    ASSERT_TRUE(e.h.tap("fila_m0/cancelar"));
    // Counted before the key is pressed, so messages sent earlier by the screen or the dialog do
    // not affect the result.
    const std::size_t banners = e.mensajes("ponerVisibleBanner");
    e.h.pressBack();
    // The banner message goes out at once, before the dialog has finished closing.
    EXPECT_EQ(e.mensajes("ponerVisibleBanner"), banners + 1);
    e.h.advance(0.1);
    // The dialog closes over time: it is still there after 0.1 seconds and gone after 0.25. That
    // is why other tests advance 0.3 after pressing a dialog button.
    EXPECT_TRUE(e.hayDialogo());
    e.h.advance(0.15);
    EXPECT_FALSE(e.hayDialogo());
    // Same result as the cancel button: the stored action is cleared, and the key press is used up
    // by the dialog instead of ending the app.
    EXPECT_TRUE(e.pantalla().accion.empty());
    EXPECT_FALSE(e.h.device().isEndRequested());
}

// --- leaving the account

TEST(PrincipalAcciones, SalirDeLaCuentaLlevaALaEntrada) {
    ListaJson l;
    l.mias = partidas(1, "m");
    ConLista e(l);
    // Checked first so that its absence at the end proves the handler was removed, and not that it
    // was never registered.
    ASSERT_TRUE(e.h.engine().context().get<eng::Bridge>().hasHandler(PantallaPrincipal::GRUPO_REFRESCAR));
    ASSERT_TRUE(e.h.tap(e.pantalla().botonOpciones.get()));
    ASSERT_TRUE(e.h.tap("btAjustes"));
    // Each step waits for the previous dialog to finish its change before the next button is
    // tapped.
    e.h.advance(0.3);
    ASSERT_TRUE(e.h.tap("btCerrarSesion"));
    e.h.advance(0.3);
    EXPECT_TRUE(e.en(Pantalla::Entrada));
    // The bridge belongs to the engine's context and outlives the screen, so the handler has to be
    // gone once the entry screen is running; otherwise a refresh message could still reach a
    // screen that has been left.
    EXPECT_FALSE(e.h.engine().context().get<eng::Bridge>().hasHandler(PantallaPrincipal::GRUPO_REFRESCAR));
}

} // namespace
