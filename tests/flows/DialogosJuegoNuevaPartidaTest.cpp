// The new-game menu and its dialogs, driven through taps, replies and time.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/ListView.h"
#include "tests/flows/DialogosJuegoPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// Rows of the list dialog shown; -1 without one.
long filas(const EscenaJuego& e) {
    // A dynamic_cast of a null node is null too, so a missing list and a node of another type both
    // give -1. An open list with no rows gives 0, which keeps the two states apart.
    auto* lista = dynamic_cast<eng::ui::ListView*>(e.nodo("listaUsuarios"));
    return lista ? lista->getItemCount() : -1;
}

// The friends dialog, reached from the menu row as a player would.
void abrirAmigos(EscenaJuego& e, const std::string& lista) {
    // Leaves the friends dialog open with one answered request behind it, which is why later
    // request counts start at 1. A failed ASSERT here only returns from this helper; the calling
    // test goes on.
    e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btAmigos"));
    e.h.advance(0.3);
    // `lista` is the text of a JSON array, spliced in after the key. With "[]" the whole reply is
    // {"correcto":"true","listaAmigosEncontrados":[]}.
    ASSERT_TRUE(e.responder("listar_amigos", correcto(R"("listaAmigosEncontrados":)" + lista)));
}

TEST(DialogosNuevaPartida, ElMenuColocaSusFilasSegunLosAmigosDelJuegoHermano) {
    // Rows stand 100 apart from 650 down. The optional row takes the place at 450 and pushes the
    // two below it: the search row moves from 450 to 350, and the random row from 350 to 250.
    const struct {
        bool conVelandos;
        float yBuscar;
    } casos[] = {{false, 450}, {true, 350}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conVelandos);
        EscenaJuego e;
        // Both branches write the key, so neither case rests on a value stored before it.
        if (caso.conVelandos)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
        else
            BDLocal::setFalseForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
        e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
        e.h.frame();
        EXPECT_EQ(e.nodo("btAmigos")->getPositionY(), 650);
        EXPECT_EQ(e.nodo("btAmigosFB")->getPositionY(), 550);
        EXPECT_EQ(e.nodo("btAmigosVelandos") != nullptr, caso.conVelandos);
        EXPECT_EQ(e.nodo("btBuscarOponente")->getPositionY(), caso.yBuscar);
        EXPECT_EQ(e.nodo("btAleatorio")->getPositionY(), caso.yBuscar - 100);
        EXPECT_NE(e.h.findByText(e.texto("nueva_partida")), nullptr);
        // Opening it again while it is shown changes nothing.
        e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
        // The second call must not stack another menu: a duplicate would put the title on the
        // screen twice.
        e.h.frame();
        EXPECT_EQ(e.h.findAllByText(e.texto("nueva_partida")).size(), 1u);
    }
}

TEST(DialogosNuevaPartida, CadaFilaDelMenuLlevaASuCamino) {
    // Each row fills one of the two last columns and leaves the other as an empty text. The checks
    // below test the first character, which is the terminating zero for "", and so skip the column
    // that does not apply.
    const struct {
        const char* fila;
        const char* peticion; // a request body fragment, or empty
        const char* mensaje;  // a bridge message, or empty
    } casos[] = {{"btAmigos", R"({"idUsuario":7,"accion":"listar_amigos")", ""},
                 {"btAmigosVelandos", R"({"idUsuario":7,"accion":"listar_amigos_quenbrix")", ""},
                 {"btAmigosFB", "", "amigosFB"},
                 {"btAleatorio", R"({"idUsuario":7,"nombre":"ana","accion":"partida_aleatoria")", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        EscenaJuego e;
        // The btAmigosVelandos row is only built when this key is true, so without it the tap of
        // that case would find nothing.
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb7");
        e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
        e.h.frame();
        ASSERT_TRUE(e.h.tap(caso.fila));
        // Lets the menu finish closing. What must remain afterwards is the loading indicator,
        // since the reply or the bridge answer is still awaited.
        e.h.advance(0.3);
        EXPECT_FALSE(e.hayDialogo());
        EXPECT_TRUE(e.pantalla->hayCargando());
        if (*caso.peticion) {
            ASSERT_EQ(e.h.http().count(), 1u);
            // rfind with position 0 can match only at the very start, so a result of 0 means
            // "begins with". The fragment has no closing brace, which leaves the body free to
            // carry more members after the action.
            EXPECT_EQ(e.h.http().requests()[0].bodyText().rfind(caso.peticion, 0), 0u)
                << e.h.http().requests()[0].bodyText();
        }
        if (*caso.mensaje) { EXPECT_EQ(e.h.javaSide().count(caso.mensaje), 1u); }
    }
}

// Follows a choice through its whole course: the tap sends the request at once, the dialog closes
// and records onCancel, and only the server's reply leads to onNuevaPartida.
TEST(DialogosNuevaPartida, ElegirUnAmigoPidePartidaYCierraElDialogo) {
    EscenaJuego e;
    abrirAmigos(e, R"([{"idUsuario":"31","nombre":"bea"},{"idUsuario":"32","nombre":"carla"}])");
    ASSERT_TRUE(e.hayDialogo());
    ASSERT_NE(e.h.findByText("bea"), nullptr);
    ASSERT_NE(e.h.findByText("carla"), nullptr);
    // There is one chat button for each friend, in list order, and its tag is the user id as a
    // number. Index 1 is therefore carla, whose "32" arrived as text.
    ASSERT_EQ(e.pantalla->nuevaPartida().botonesChat().size(), 2u);
    EXPECT_EQ(e.pantalla->nuevaPartida().botonesChat()[1]->getTag(), 32);

    ASSERT_TRUE(e.h.tapText("carla"));
    EXPECT_TRUE(e.pantalla->hayCargando());
    // Read before any time passes, so the request has to go out on the tap itself and not when the
    // dialog has closed.
    const std::string cuerpo = e.pedido("partida_usuario");
    EXPECT_EQ(cuerpo.rfind(R"({"idUsuario":7,"nombre":"ana","idJugador2":32,"accion":"partida_usuario")", 0),
              0u)
        << cuerpo;
    // A second tap while the game is being asked for asks for nothing more.
    e.h.tapAt(e.h.centreOf(e.h.findByText("bea")));
    // Two requests are expected in all, the friends list and carla's game. A third would mean that
    // the tap on bea, made while the dialog was still closing, had been taken.
    e.h.advance(0.3);
    EXPECT_EQ(e.h.http().count(), 2u);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});

    // The two empty objects stand for two entries in the list, and the screen records their count,
    // hence "onNuevaPartida 2". The comparison is of the whole vector, so the order after onCancel
    // matters as well.
    ASSERT_TRUE(e.responder("partida_usuario", correcto(R"("listaJugadasMias":[{},{}])")));
    EXPECT_EQ(e.pantalla->llamadas, (Llamadas{"onCancel", "onNuevaPartida 2"}));
    EXPECT_FALSE(e.pantalla->hayCargando());
}

TEST(DialogosNuevaPartida, UnaPartidaRechazadaMuestraElMensajeDelServidor) {
    EscenaJuego e;
    abrirAmigos(e, R"([{"idUsuario":"31","nombre":"bea"}])");
    ASSERT_TRUE(e.h.tapText("bea"));
    e.h.advance(0.3);
    // `correcto` is the text "false", not a JSON boolean. `mensaje` is a key that is looked up for
    // the text shown, so the check goes through texto() too.
    ASSERT_TRUE(e.responder("partida_usuario", R"({"correcto":"false","mensaje":"ya_jugais"})"));
    EXPECT_NE(e.h.findByText(e.texto("ya_jugais")), nullptr);
    // The dialog had already closed with onCancel when the refusal came. No onNuevaPartida may
    // follow it.
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

// Covers the overlap of two popups: the reply comes while the menu is still closing, and the end
// of that closing must not take the new alert away with it.
TEST(DialogosNuevaPartida, UnaPartidaAleatoriaQueFallaEnseguidaAvisa) {
    EscenaJuego e;
    e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("btAleatorio"));
    // Refused before the menu has finished closing.
    ASSERT_TRUE(e.responder("partida_aleatoria", R"({"correcto":"false","mensaje":"sin_rivales"})"));
    e.h.advance(0.3);
    EXPECT_NE(e.h.findByText(e.texto("sin_rivales")), nullptr);
    // The menu's own row is gone while a popup is still up, so what remains is the alert. The
    // single onCancel belongs to the menu.
    EXPECT_EQ(e.nodo("btAleatorio"), nullptr);
    EXPECT_TRUE(e.pantalla->hayPopup());
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

// An empty friends list is filled with a row that carries a message. It looks like a friend but
// has no user behind it, so a tap on it must neither ask for a game nor close the dialog.
TEST(DialogosNuevaPartida, SinAmigosUnaFilaAvisaYNoEmpiezaNada) {
    EscenaJuego e;
    abrirAmigos(e, "[]");
    ASSERT_NE(e.h.findByText(e.texto("error_buscar_amigos")), nullptr);
    ASSERT_TRUE(e.h.tapText(e.texto("error_buscar_amigos")));
    e.h.advance(0.3);
    EXPECT_EQ(e.h.http().count(), 1u);
    EXPECT_TRUE(e.hayDialogo());
}

TEST(DialogosNuevaPartida, ElChatYLaFilaDeAniadirNoEmpiezanPartida) {
    {
        EscenaJuego e;
        abrirAmigos(e, R"([{"idUsuario":"31","nombre":"bea"}])");
        // The button lies inside the friend's row, so the tap must not count as choosing the
        // friend as well. The request count stays at 1, the listing, and no onCancel is recorded.
        ASSERT_TRUE(e.h.tap(e.pantalla->nuevaPartida().botonesChat()[0].get()));
        e.h.advance(0.3);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"chat 31"});
        EXPECT_EQ(e.h.http().count(), 1u);
        EXPECT_FALSE(e.hayDialogo());
    }
    {
        EscenaJuego e;
        abrirAmigos(e, "[]");
        ASSERT_TRUE(e.h.tap("filaAniadirAmigo"));
        e.h.advance(0.3);
        // Mode 2 ties the search to a new game: going back from it leads to the new-game friends
        // list, not to the friends or enemies list of modes 0 and 1. It has to be set by the time
        // the search opens.
        EXPECT_EQ(e.pantalla->amigos().modoLista(), 2);
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"buscarAmigosEnemigos"});
    }
}

TEST(DialogosNuevaPartida, LasListasDeAmigosReintentanVeintiunaVecesYLuegoAvisan) {
    // The closing quote in the fragments matters: without it "listar_amigos" would also match a
    // body asking for "listar_amigos_quenbrix".
    const struct {
        const char* fila;
        const char* accion;
    } casos[] = {{"btAmigos", R"("accion":"listar_amigos")"},
                 {"btAmigosVelandos", R"("accion":"listar_amigos_quenbrix")"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        EscenaJuego e;
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_MOSTRAR_AMIGOS_QUENBRIX);
        e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
        e.h.frame();
        ASSERT_TRUE(e.h.tap(caso.fila));
        e.h.advance(0.3);
        // Each round fails the pending request and needs a new one to be there for the next round.
        // Rounds 0 to 20 use up the 21 resends.
        for (int i = 0; i < 21; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(e.fallar(caso.accion));
            // Resent behind the loading indicator, telling the player nothing yet.
            EXPECT_FALSE(e.hayDialogo());
            EXPECT_TRUE(e.pantalla->hayCargando());
        }
        ASSERT_TRUE(e.fallar(caso.accion));
        // One first request and 21 resends make 22. The failure of the last one sends nothing
        // more, takes the loading indicator away and shows the connection error.
        EXPECT_EQ(e.h.http().count(), 22u);
        EXPECT_EQ(e.h.http().pendingCount(), 0u);
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_NE(e.h.findByText(e.texto("ERROR_CONEXION")), nullptr);
    }
}

TEST(DialogosNuevaPartida, LaBusquedaMandaElNombreRecortadoDeMasDeDosBytes) {
    // The length is taken after trimming and in bytes: "  ab  " is 6 bytes but leaves 2, so
    // nothing is sent, while an accented letter of 2 UTF-8 bytes plus "b" makes 3 and is sent. The
    // literal is split because "b" is a hex digit and would otherwise be read as part of the \xA1
    // escape.
    const struct {
        const char* escrito;
        const char* enviado; // empty: nothing is sent
    } casos[] = {{"ab", ""},
                 {"  ab  ", ""},
                 {" abc ", "abc"},
                 {"\xC3\xA1"
                  "b",
                  "\xC3\xA1"
                  "b"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escrito);
        EscenaJuego e;
        e.pantalla->nuevaPartida().mostrarAlertaNuevaPartida();
        e.h.frame();
        ASSERT_TRUE(e.h.tap("btBuscarOponente"));
        e.h.advance(0.3);
        ASSERT_TRUE(e.h.tap("campoBuscar"));
        e.h.typeText(caso.escrito);
        ASSERT_TRUE(e.h.tap("btBuscar"));
        // Nothing was sent in this case, so there is no body to look at and the loop goes on to
        // the next one.
        if (!*caso.enviado) {
            EXPECT_EQ(e.h.http().count(), 0u);
            continue;
        }
        ASSERT_EQ(e.h.http().count(), 1u);
        EXPECT_EQ(e.pedido("buscar_posibles_amigos")
                      .rfind(std::string(R"({"nombre":")") + caso.enviado +
                                 R"(","idUsuario":7,"accion":"buscar_posibles_amigos")",
                             0),
                  0u);
    }
}

TEST(DialogosNuevaPartida, LosResultadosDeLaBusquedaSeEligenYSeReemplazan) {
    EscenaJuego e;
    e.pantalla->nuevaPartida().mostrarAlertaBuscarUsuariosNuevaPartida();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("campoBuscar"));
    e.h.typeText("dani");
    ASSERT_TRUE(e.h.tap("btBuscar"));
    ASSERT_TRUE(e.responder("buscar_posibles_amigos", R"({"correcto":"false","mensaje":"nada"})"));
    // The dialog puts its own text in the list and not the server's "nada", and it stays open for
    // another try.
    EXPECT_NE(e.h.findByText(e.texto("error_buscar_usuario")), nullptr);
    EXPECT_TRUE(e.hayDialogo());

    // A new search takes the old results away before its reply comes.
    ASSERT_TRUE(e.h.tap("btBuscar"));
    // The field still holds "dani", so the second tap searches again. The list must be gone
    // already here, before the reply, so that an old row cannot be chosen in the meantime.
    EXPECT_EQ(e.nodo("listaUsuarios"), nullptr);
    ASSERT_TRUE(
        e.responder("buscar_posibles_amigos",
                    correcto(R"("listaUsuariosEncontrados":[{"idUsuario":"51","nombre":"daniel"}])")));
    EXPECT_EQ(e.h.findByText(e.texto("error_buscar_usuario")), nullptr);
    // Exactly one row: the message row of the failed search must not stay beside the new result.
    ASSERT_EQ(filas(e), 1);

    ASSERT_TRUE(e.h.tapText("daniel"));
    e.h.advance(0.3);
    EXPECT_NE(e.pedido("partida_usuario").find(R"("idJugador2":51)"), std::string::npos);
    EXPECT_FALSE(e.hayDialogo());
}

TEST(DialogosNuevaPartida, ResultadosQueLleganSinElDialogoNoSeMuestran) {
    EscenaJuego e;
    e.pantalla->nuevaPartida().mostrarAlertaBuscarUsuariosNuevaPartida();
    e.h.frame();
    ASSERT_TRUE(e.h.tap("campoBuscar"));
    e.h.typeText("dani");
    ASSERT_TRUE(e.h.tap("btBuscar"));
    // The request stays pending. Only the loading indicator is taken away, so that the dialog can
    // be left before the reply arrives.
    e.pantalla->ocultarCargando();
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    ASSERT_TRUE(
        e.responder("buscar_posibles_amigos",
                    correcto(R"("listaUsuariosEncontrados":[{"idUsuario":"51","nombre":"daniel"}])")));
    EXPECT_EQ(e.h.findByText("daniel"), nullptr);
    EXPECT_FALSE(e.pantalla->hayPopup());
    // A tap that reaches the screen's background shows that the late reply left nothing behind
    // that still takes the touches.
    ASSERT_TRUE(e.h.tap("fondoPantalla"));
    EXPECT_EQ(e.pantalla->toquesPantalla, 1);
}

TEST(DialogosNuevaPartida, AvisarAUnAmigoDelJuegoHermanoSiempreConfirma) {
    for (bool llega : {true, false}) {
        SCOPED_TRACE(llega);
        EscenaJuego e;
        e.pantalla->nuevaPartida().mostrarAlertaAmigosVelandosNuevaPartida();
        ASSERT_TRUE(e.responder("listar_amigos_quenbrix",
                                correcto(R"("listaAmigosEncontrados":[{"idUsuario":"61","nombre":"eva"}])")));
        ASSERT_TRUE(e.h.tapText("eva"));
        e.h.frame();
        // Closed at once, with no loading indicator.
        EXPECT_FALSE(e.hayDialogo());
        EXPECT_FALSE(e.pantalla->hayCargando());
        EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
        const auto* aviso = e.h.http().findByUrl("aviso_tuvalos.php");
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->bodyText().rfind(
                      R"({"idUsuario":7,"idJugador2":61,"accion":"avisar_quenbrix_zorvela")", 0),
                  0u);
        // Neither answer is a reply the game could read as a success: one is status 200 with a
        // text that is not JSON, the other a network failure. The confirmation must therefore not
        // depend on what comes back.
        if (llega)
            e.h.http().answer(aviso->id, 200, "no es json");
        else
            e.h.http().fail(aviso->id, "sin red");
        e.h.frame();
        EXPECT_NE(e.h.findByText(e.texto("avisado_amigo")), nullptr);
    }
}

TEST(DialogosNuevaPartida, LosAmigosDeLaRedSocialSeRetanPorSuId) {
    EscenaJuego e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb7");
    e.pantalla->nuevaPartida().mostrarAlertaAmigosFBNuevaPartida();
    e.h.frame();
    EXPECT_TRUE(e.pantalla->hayCargando());
    EXPECT_EQ(e.h.javaSide().count("amigosFB"), 1u);
    // The map holds two friends, named "nombre 100" and "nombre 200", which gives the two rows
    // counted below and the text that is tapped.
    e.puente("getAmigosFB", amigosFB({"100", "200"}));
    EXPECT_FALSE(e.pantalla->hayCargando());
    ASSERT_EQ(filas(e), 2);
    // The profile pictures are asked of the social network by id.
    EXPECT_NE(e.h.http().findByUrl("/200/picture?type=square&width=85&height=85"), nullptr);

    ASSERT_TRUE(e.h.tapText("nombre 200"));
    e.h.advance(0.3);
    // The social id travels as quoted text, "200", whereas the game's own ids are sent as bare
    // numbers, such as "idJugador2":32.
    EXPECT_EQ(e.pedido("partida_con_usuario_fb")
                  .rfind(R"({"idUsuario":7,"idFB":"200","accion":"partida_con_usuario_fb")", 0),
              0u);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->hayCargando());
}

TEST(DialogosNuevaPartida, LaRedSocialSinSesionPideEntrarPrimero) {
    EscenaJuego e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "fb7");
    e.pantalla->nuevaPartida().mostrarAlertaAmigosFBNuevaPartida();
    e.h.frame();
    // An answer without a value leads to the login. The flag on fb() keeps the wish to open the
    // friends list until the login is done.
    e.puente("getAmigosFB");
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    EXPECT_TRUE(e.pantalla->fb().abrirAmigosFBTrasLogin());
    EXPECT_TRUE(Constantes::LOGANDO_FB);
    EXPECT_FALSE(e.hayDialogo());

    // Any other kind of answer shows nothing.
    e.pantalla->ocultarCargando();
    // A text where a map of friends is expected must be ignored and must not open an empty dialog.
    e.puente("getAmigosFB", eng::Value("raro"));
    EXPECT_FALSE(e.hayDialogo());
    // This flag is static and outlives the scene, so it is put back for the tests that run later
    // in the same process.
    Constantes::LOGANDO_FB = false;
}

} // namespace
