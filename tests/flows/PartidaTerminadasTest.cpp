// The finished-games list: sections, deletions, the request limit and leaving.
#include <gtest/gtest.h>

#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/ui/ListView.h"
#include "screens/PantallaTerminadas.h"
#include "tests/flows/PartidaPrueba.h"

namespace {

// The scores add up to 60 against 100 whoever wins, so a game with ganador 7 counts as won
// although its total is lower. That shows the sections depend on ganador and not on the points.
JuegoJson terminada(const std::string& id, int ganador, const std::string& nombre) {
    JuegoJson j;
    j.idPartida = id;
    j.estado = 2;
    j.ganador = ganador;
    j.nombre = nombre;
    j.ronda = 4;
    j.mios = {10, 20, 30};
    j.suyos = {100, 0, 0};
    return j;
}

// Wraps the games in the reply to the list request; no games gives an empty array, which is still
// a successful reply.
std::string lista(const std::vector<JuegoJson>& juegos) {
    std::string s = R"({"correcto":"true","listaJugadasTerminadas":[)";
    for (size_t i = 0; i < juegos.size(); ++i) s += (i ? "," : "") + juegos[i].objeto();
    return s + "]}";
}

struct Terminadas : EscenaPartida {
    // The base constructor has already installed the account and the screen table, which opening
    // the screen needs. Each test therefore starts with the first list request pending.
    Terminadas() { abrir(DestinoPantalla{Pantalla::Terminadas, {}, nullptr}); }
    // Null when the list is not in the scene or the node is of another type; items() then returns
    // an empty vector, so a test for emptiness checks vista() first where the difference matters.
    eng::ui::ListView* vista() const { return dynamic_cast<eng::ui::ListView*>(h.find("vistaLista")); }
    // The item names of the list, top to bottom ("" for footers).
    std::vector<std::string> items() const {
        std::vector<std::string> nombres;
        if (eng::ui::ListView* v = vista())
            for (eng::Node* n : v->getItems()) nombres.push_back(n->getName());
        return nombres;
    }
};

// With user 7, winner 7 goes to the won section, 0 to the cancelled one, and both 8 and 9 to the
// lost one, so a winner need not be the listed rival to count as a loss. Rows 1 and 4 keep the
// order of the reply inside their section, and each section closes with an unnamed footer.
TEST(PantallaTerminadas, LasSeccionesSiguenElGanador) {
    Terminadas e;
    EXPECT_EQ(miembros(e.cuerpo("listado_partidas_terminadas_unico"))[0], "nombre");
    e.responder("listado_partidas_terminadas_unico",
                lista({terminada("1", 8, "Ana"), terminada("2", 0, "Bea"), terminada("3", 7, "Carla"),
                       terminada("4", 9, "Dani")}));
    const std::vector<std::string> esperados{"partidas_ganadas", "fila_3", "", "partidas_perdidas",
                                             "fila_1",           "fila_4", "", "canceladas",
                                             "fila_2",           ""};
    EXPECT_EQ(e.items(), esperados);
    eng::Node* papelera = e.nodo("botonPapelera");
    ASSERT_NE(papelera, nullptr);
    EXPECT_TRUE(papelera->isVisible());
    // The score is always green and adds up the three rounds.
    auto* marcador = dynamic_cast<eng::Label*>(e.h.findByText("60 - 100"));
    ASSERT_NE(marcador, nullptr);
    EXPECT_EQ(marcador->getTextColor(), eng::Color4B(94, 180, 0, 255));
    // The games were sent with ronda 4, yet the row shows 3.
    EXPECT_TRUE(e.muestra("R: 3"));
}

// The trash button stays in the scene and is only hidden, so the test needs the node to exist
// before it reads its visibility.
TEST(PantallaTerminadas, SinPartidasNoHaySeccionesNiPapelera) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({}));
    ASSERT_NE(e.vista(), nullptr);
    EXPECT_TRUE(e.items().empty());
    eng::Node* papelera = e.nodo("botonPapelera");
    ASSERT_NE(papelera, nullptr);
    EXPECT_FALSE(papelera->isVisible());
}

// The won header and its footer appear with no rows between them, while the empty cancelled
// section is left out entirely. Compare the empty list, where even the won header is missing.
TEST(PantallaTerminadas, SoloPerdidasMantieneLaCabeceraDeGanadas) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("1", 8, "Ana")}));
    EXPECT_EQ(e.items(),
              (std::vector<std::string>{"partidas_ganadas", "", "partidas_perdidas", "fila_1", ""}));
}

TEST(PantallaTerminadas, BorrarUnaPartidaPideLaListaDeNuevo) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("5", 8, "Ana")}));
    ASSERT_TRUE(e.h.tap("fila_5/eliminar"));
    ASSERT_TRUE(e.muestra(e.texto("desea_eliminar_partida")));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    // Gives the dialog time to close before the request is read.
    e.h.advance(0.3);
    const std::string cuerpo = e.cuerpo("eliminar_partida");
    EXPECT_EQ(miembros(cuerpo)[0], "idUsuario");
    EXPECT_EQ(miembro(cuerpo, "idPartida"), "5");
    // The reply has no "correcto" member, and the list is requested again all the same.
    e.responder("eliminar_partida", "{}");
    // One request from opening the screen plus one after the deletion.
    EXPECT_EQ(e.enviadas("listado_partidas_terminadas_unico"), 2u);
    e.responder("listado_partidas_terminadas_unico", lista({}));
    EXPECT_TRUE(e.items().empty());
    // With nothing left there is nothing to delete all of.
    eng::Node* papelera = e.nodo("botonPapelera");
    ASSERT_NE(papelera, nullptr);
    EXPECT_FALSE(papelera->isVisible());
}

TEST(PantallaTerminadas, BorrarTodasSoloLlevaElUsuario) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("5", 7, "Ana")}));
    ASSERT_TRUE(e.h.tap("botonPapelera"));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    const std::string cuerpo = e.cuerpo("eliminar_partidas_terminadas");
    // Must come before the next check: an empty body would also give "" for idPartida and let it
    // pass without any request sent.
    ASSERT_FALSE(cuerpo.empty());
    EXPECT_EQ(miembro(cuerpo, "idPartida"), "");
}

// Opening the screen sends the first request and each of the first six failures sends another, 1 +
// 6 = 7. The seventh failure shows the dialog and leaves nothing pending, so the retries end
// there.
TEST(PantallaTerminadas, SieteListasPorVisitaComoMucho) {
    Terminadas e;
    for (int i = 0; i < 6; ++i) e.fallar("listado_partidas_terminadas_unico");
    EXPECT_FALSE(e.hayDialogo());
    e.fallar("listado_partidas_terminadas_unico");
    EXPECT_EQ(e.enviadas("listado_partidas_terminadas_unico"), 7u);
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
}

// Follows the whole round trip: the tap opens the game screen and sends one
// quitarNotificacionesPartida message to the Java side, and going back lands on the finished list,
// recognised by its trash button.
TEST(PantallaTerminadas, UnaFilaAbreSuPartidaQueVuelveAqui) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("5", 7, "Ana")}));
    ASSERT_TRUE(e.h.tap("fila_5"));
    e.h.frame();
    EXPECT_EQ(e.h.javaSide().count("quitarNotificacionesPartida"), 1u);
    ASSERT_NE(e.h.find("btAmigo"), nullptr); // the game screen
    // Its back icon returns to the finished games.
    e.h.advance(0.3);
    // The game screen may have opened a dialog of its own; it is closed first so that the back
    // icon can be tapped.
    if (e.hayDialogo()) {
        ASSERT_TRUE(e.h.tap("btVolver"));
        e.h.advance(0.3);
    }
    ASSERT_TRUE(e.h.tap("btAtras"));
    e.h.frame();
    EXPECT_NE(e.h.find("botonPapelera"), nullptr);
}

TEST(PantallaTerminadas, UnaPartidaPendienteSeAceptaYLaListaSeRecarga) {
    Terminadas e;
    JuegoJson pendiente = terminada("6", 0, "Eva");
    // With this value the tap on the row asks whether to play instead of opening the game.
    pendiente.tipoPendiente = 2;
    e.responder("listado_partidas_terminadas_unico", lista({pendiente}));
    ASSERT_TRUE(e.h.tap("fila_6"));
    ASSERT_TRUE(e.muestra(Utilidades::obtenerCadenaIdioma("desea_jugar_con", "Eva")));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    EXPECT_EQ(miembro(e.cuerpo("aceptar_partida"), "idPartida"), "6");
    e.responder("aceptar_partida", "{}");
    // Accepting does not open the game; it fetches the list a second time, even with an empty
    // object as the reply.
    EXPECT_EQ(e.enviadas("listado_partidas_terminadas_unico"), 2u);
}

// Tapping a section header opens the dialog on its own; no request goes out until the player
// chooses something there.
TEST(PantallaTerminadas, UnaCabeceraAbreElDialogoDeNuevaPartida) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("5", 7, "Ana")}));
    ASSERT_TRUE(e.h.tap("partidas_ganadas"));
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
}

TEST(PantallaTerminadas, LaRevanchaPideUnaPartidaAlAntiguoRival) {
    Terminadas e;
    e.responder("listado_partidas_terminadas_unico", lista({terminada("5", 7, "Ana")}));
    ASSERT_TRUE(e.h.tap("fila_5/revancha"));
    // The 8 is the rival id that JuegoJson gives by default, not the winner, which is 7 here.
    EXPECT_EQ(miembro(e.cuerpo("partida_usuario"), "idJugador2"), "8");
    e.responder("partida_usuario", R"({"correcto":"true"})");
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

// The first list request is still unanswered, so the loading layer is up, and the back key leaves
// anyway. The main screen behaves differently: there the key does not end the app while loading.
TEST(PantallaTerminadas, AtrasVaALaPrincipalAunqueHayaAlgoEnPantalla) {
    Terminadas e;
    ASSERT_TRUE(e.h.find("capaCargando"));
    e.h.pressBack();
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

} // namespace
