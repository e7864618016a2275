// The solved panel shown before the next round, and the rematch question after the last.
#include <gtest/gtest.h>

#include "core/Constantes.h"
#include "core/Partidas.h"
#include "core/Utilidades.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "screens/PantallaPanelRes.h"
#include "tests/flows/PartidaPrueba.h"

namespace {

// Opens the solved-panel screen on a record parsed from JSON and drives it by taps, replies and
// the back key. The record's round decides the path: before the end, play leads to the board,
// while in round 4 it asks for a rematch, and the answer goes out as partida_revancha or
// partida_fin. The fixture holds the record in datos, so tests can check that the board is handed
// that same object. Replies are given by hand, which lets a test look at the screen while a
// request is still out.
struct PanelRes : EscenaPartida {
    eng::RefPtr<DatosPartida> datos;
    explicit PanelRes(const JuegoJson& j) {
        rapidjson::Document d;
        d.Parse(j.objeto().c_str());
        datos = Partidas::getDatosListas(d);
        abrir(DestinoPantalla{Pantalla::PanelRes, {}, datos.get()});
    }
    // Takes the first child of the running scene and gives null if the scene is missing, empty or
    // shows another screen. It therefore has to be called again after a change of scene.
    PantallaPanelRes* pantalla() const {
        eng::Scene* escena = h.scene();
        return escena && !escena->getChildren().empty()
                   ? dynamic_cast<PantallaPanelRes*>(escena->getChildren().front())
                   : nullptr;
    }
    // Lists the files in the order they were played, so comparing the whole list also catches an
    // extra sound.
    std::vector<std::string> sonidos() {
        std::vector<std::string> s;
        for (const auto& p : h.audio().plays()) s.push_back(p.file);
        return s;
    }
};

// Both score lists default to zeros, which makes a round 4 without scores a draw.
JuegoJson ronda(int r, std::vector<int> mios = {0, 0, 0}, std::vector<int> suyos = {0, 0, 0}) {
    JuegoJson j;
    j.ronda = r;
    j.mios = std::move(mios);
    j.suyos = std::move(suyos);
    return j;
}

// The screen shows the panel of the round just finished, so round 2 shows the first one. In rounds
// 2 and 3 the losing sound plays even with equal totals. In round 4 the totals over the three
// rounds choose: 100 to 50 wins, 10 to 50 loses and 50 to 50 is silent. Round 1 has no finished
// panel and gives no tiles.
TEST(PantallaPanelRes, LaRondaEligePanelCategoriaYSonido) {
    const struct {
        JuegoJson juego;
        const char* categoria;
        size_t casillas;
        const char* sonido; // empty: none
    } casos[] = {{ronda(2), "Cosa", 6, "sonido/panel_perdido.mp3"},
                 {ronda(3), "Lugar", 3, "sonido/panel_perdido.mp3"},
                 {ronda(4, {100, 0, 0}, {0, 50, 0}), "Mar", 3, "sonido/panel_ganado.mp3"},
                 {ronda(4, {0, 0, 10}, {0, 50, 0}), "Mar", 3, "sonido/panel_perdido.mp3"},
                 {ronda(4, {50, 0, 0}, {0, 50, 0}), "Mar", 3, ""},
                 {ronda(1), "Cosa", 0, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + " " + std::to_string(c.juego.ronda));
        PanelRes e(c.juego);
        PantallaPanelRes* p = e.pantalla();
        ASSERT_NE(p, nullptr);
        // The tag -5555 is how the game screen is looked up in its own tests, so this screen must
        // not carry it.
        EXPECT_NE(p->getTag(), -5555);
        EXPECT_TRUE(e.muestra(c.categoria));
        EXPECT_EQ(p->casillas.size(), c.casillas);
        EXPECT_EQ(e.sonidos(), *c.sonido ? std::vector<std::string>{c.sonido} : std::vector<std::string>{});
    }
}

TEST(PantallaPanelRes, ElPanelSeColocaAbiertoEnSuRejilla) {
    JuegoJson j = ronda(2);
    // Capitals lowered, punctuation shown, a byte with no face closed, and
    // slots past the grid at (0, 0).
    j.panel1 = "0#La#9#R&B#20#a1\xc3#38#luna";
    PanelRes e(j);
    PantallaPanelRes* p = e.pantalla();
    ASSERT_NE(p, nullptr);
    const auto casillas = p->casillasDelPanel();
    ASSERT_EQ(casillas.size(), 12u);
    EXPECT_EQ(casillas[0].cara, "letra_grande_l.png");
    EXPECT_EQ(casillas[0].letra, 'l');
    // The grid has ten columns and four rows, slots 0 to 39, with rows 48 apart. Slot 9 ends the
    // first row at x = 451, slot 10 starts the second at y = 638, and slot 38 lies in the fourth
    // at 686 - 3 * 48 = 542.
    EXPECT_EQ(casillas[0].posicion, eng::Vec2(30, 686));
    EXPECT_EQ(casillas[2].posicion, eng::Vec2(451, 686));
    EXPECT_EQ(casillas[3].cara, "letra_grande_amper.png");
    EXPECT_EQ(casillas[3].posicion, eng::Vec2(30, 638));
    EXPECT_EQ(casillas[6].cara, "letra_nisu.png");
    // The digit has no face of its own, so its tile data is closed and uses the blank image.
    EXPECT_FALSE(casillas[6].abierta);
    EXPECT_EQ(casillas[7].cara, "letra_nisu.png");
    EXPECT_EQ(casillas[8].posicion, eng::Vec2(404, 542));
    EXPECT_EQ(casillas[10].posicion, eng::Vec2(0, 0));
    // Every tile that has a frame is on the screen, open.
    EXPECT_EQ(p->casillas.size(), 12u);
    EXPECT_TRUE(p->casillas[0]->abierta);
    EXPECT_EQ(p->damePos(9), eng::Vec2(451, 686));
    EXPECT_EQ(p->damePos(30), eng::Vec2(30, 542));
    EXPECT_EQ(p->damePos(40), eng::Vec2(0, 0));
    // Slots outside the grid, negative ones included, give (0, 0) and not an out-of-range read.
    EXPECT_EQ(p->damePos(-1), eng::Vec2(0, 0));
}

TEST(PantallaPanelRes, JugarAntesDelFinalAbreElTablero) {
    PanelRes e(ronda(2));
    ASSERT_TRUE(e.h.tap("botonJugar"));
    e.h.frame();
    ASSERT_TRUE(e.en(Pantalla::Tablero));
    // The board must receive the same record, not a copy.
    EXPECT_EQ(e.destinos.back().partida, e.datos.get());
}

TEST(PantallaPanelRes, TrasLaUltimaRondaPreguntaSegunElResultado) {
    // The rival has 100 in total, so 300, 0 and 100 for the player cover a win, a loss and a draw.
    const struct {
        std::vector<int> mios;
        const char* clave;
    } casos[] = {{{300, 0, 0}, "ganado_jugar_con"},
                 {{0, 0, 0}, "perdido_jugar_con"},
                 {{100, 0, 0}, "empatado_jugar_con"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        PanelRes e(ronda(4, c.mios, {0, 100, 0}));
        ASSERT_TRUE(e.h.tap("botonJugar"));
        EXPECT_TRUE(e.muestra(Utilidades::obtenerCadenaIdioma(c.clave, "Rival")));
    }
}

TEST(PantallaPanelRes, AceptarLaRevanchaAbreElTableroDeLaNuevaPartida) {
    PanelRes e(ronda(4));
    ASSERT_TRUE(e.h.tap("botonJugar"));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    const std::string cuerpo = e.cuerpo("partida_revancha");
    const auto nombres = miembros(cuerpo);
    // The size is asserted first because the next line copies four names without checking.
    ASSERT_GE(nombres.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(nombres.begin(), nombres.begin() + 4),
              (std::vector<std::string>{"idUsuario", "idJugador2", "idPartida", "accion"}));
    // While the request is out, another tap on play sends nothing more.
    ASSERT_TRUE(e.h.find("capaCargando"));
    // Taps by coordinates, because the point is to hit the place of the play button with the
    // loading layer on top. The count must stay at one request.
    e.h.tapAt({240, 220});
    e.h.advance(0.3);
    EXPECT_EQ(e.enviadas("partida_revancha"), 1u);

    JuegoJson nueva;
    // The new game has an id other than the fixture's 101, so the last check proves that the board
    // opens on the reply's game.
    nueva.idPartida = "202";
    e.responder("partida_revancha", nueva.respuesta());
    e.h.frame();
    ASSERT_TRUE(e.en(Pantalla::Tablero));
    ASSERT_NE(e.destinos.back().partida, nullptr);
    EXPECT_EQ(e.destinos.back().partida->idPartida, "202");
}

TEST(PantallaPanelRes, RechazarTerminaLaPartida) {
    PanelRes e(ronda(4));
    ASSERT_TRUE(e.h.tap("botonJugar"));
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    // Declining ends the game on the server: the request names rival 8 and game 101, and the
    // screen leaves for the main one after the reply.
    EXPECT_EQ(miembro(e.cuerpo("partida_fin"), "idJugador2"), "8");
    EXPECT_EQ(miembro(e.cuerpo("partida_fin"), "idPartida"), "101");
    e.responder("partida_fin", R"({"correcto":"true"})");
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

TEST(PantallaPanelRes, CerrarElAvisoDeUnFalloNoRespondeALaPregunta) {
    PanelRes e(ronda(4));
    ASSERT_TRUE(e.h.tap("botonJugar"));
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    e.responder("partida_revancha", R"({"correcto":"false","mensaje":"error_revancha"})");
    ASSERT_TRUE(e.muestra("error_revancha"));
    // The error alert closes with the same button that declines the rematch. The pending question
    // must be gone by then, or closing the error would send partida_fin and end the game.
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.enviadas("partida_fin"), 0u);
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
}

TEST(PantallaPanelRes, AtrasVuelveALaPartidaAunqueHayaAlgoEnPantalla) {
    PanelRes e(ronda(4));
    ASSERT_TRUE(e.h.tap("botonJugar"));
    ASSERT_TRUE(e.hayDialogo());
    // The back key leaves even with the question open, without answering it, and goes to the game
    // screen, not the main one.
    e.h.pressBack();
    e.h.frame();
    EXPECT_NE(e.h.find("btAmigo"), nullptr); // the game screen
    ASSERT_TRUE(e.h.tap("btAtras"));
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

TEST(PantallaPanelRes, SalirConElLoginDeLaRedEnCursoLoDaPorTerminado) {
    PanelRes e(ronda(2));
    ASSERT_TRUE(e.h.tap("btCompartir"));
    ASSERT_EQ(e.h.javaSide().count("loginFB"), 1u);
    // The flag is global and outlives the screen, so leaving has to clear it; otherwise the login
    // would seem to be in progress for good.
    ASSERT_TRUE(Constantes::LOGANDO_FB);
    // The back key leaves whatever is shown; the answer can reach no one then.
    e.h.pressBack();
    e.h.frame();
    ASSERT_NE(e.h.find("btAmigo"), nullptr); // the game screen
    EXPECT_FALSE(Constantes::LOGANDO_FB);
}

} // namespace
