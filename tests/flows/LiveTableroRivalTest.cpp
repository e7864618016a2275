// The other side's play on the match boards: its letters and what they score
// or cost, the step after its try, the hand-back of the turn and its solution.
#include <gtest/gtest.h>

#include "core/Utilidades.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

// Plays out the opponent's half of a match on the live and automatic boards, with the clock
// advanced by hand and random draws queued in advance. Most tests build a record, open a board on
// it and call reiniDatosParaJugadaAuto to start the opponent's turn, then set fields or call a
// single step such as gestionarMovimiento, ocultarPanelesAuto or finTurno. Results are read from
// the labels, the record, the log and the list of destinations. Live tests open through abrirLive,
// which gives null when the board does not open or has another class, so callers assert on it
// first.
PantallaTableroLive* abrirLive(TableroLivePrueba& p, PartidaLive* partida) {
    return p.abrir(Pantalla::TableroLive, partida) ? dynamic_cast<PantallaTableroLive*>(p.tablero) : nullptr;
}

TEST(LiveTableroRival, ElLiveAbiertoEnSuTurnoEsperaYSoloSeAcabaElTiempoUnaVez) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    // The turn is set before opening because the board takes its first turn label from the record.
    partida->setMiTurno(0);
    PantallaTableroLive* t = abrirLive(p, partida.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    EXPECT_EQ(p.tiempo(), "90");
    p.h.advance(90.0);
    EXPECT_EQ(p.tiempo(), "0");
    EXPECT_NE(p.h.find("timeUp"), nullptr);
    EXPECT_EQ(partida->getMiTurno(), 0);
    // Ten more seconds after zero must change nothing: the live board neither restarts the clock
    // nor takes the turn by itself.
    p.h.advance(10.0);
    EXPECT_EQ(p.tiempo(), "0");
    EXPECT_TRUE(p.destinos.empty());
}

// One letter said by the opponent: the wheel result in force (valor, doblar or dividir), the score
// before and after, and whether the miss mark must appear.
struct CasoLetra {
    const char* nombre;
    char letra;
    int valor;
    bool doblar, dividir;
    int puntosAntes;
    int puntosDespues;
    bool fallo;
};

class LetraDelRival : public ::testing::TestWithParam<CasoLetra> {};

// Panel "sol mar": one s, no t (t is the player's mine), one r.
TEST_P(LetraDelRival, PuntuaCuestaOFallaEnLaEtiquetaDelRival) {
    const CasoLetra c = GetParam();
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    PantallaTableroLive* t = abrirLive(p, partida.get());
    ASSERT_NE(t, nullptr);
    // The label has to be written before reiniDatosParaJugadaAuto, which takes puntosRonda from
    // it; the assert below checks that the starting score really arrived.
    t->txtPuntosRival->setString(std::to_string(c.puntosAntes));
    t->reiniDatosParaJugadaAuto();
    ASSERT_EQ(t->puntosRonda, c.puntosAntes);
    t->valorTirada = c.valor;
    t->esDoblar = c.doblar;
    t->esDividir = c.dividir;
    // Queues the next random draw so that the step following the letter does not vary between
    // runs.
    p.h.random().push(0);
    t->gestionarMovimiento(c.letra);
    // A letter that is not on the panel shows its mark 0.8 s later.
    p.h.advance(0.9);
    EXPECT_EQ(p.h.find("errorLetra") != nullptr, c.fallo);
    // With the 0.9 s above this makes 2.5 s, enough for the score to settle and for the try to
    // close and move numTirada from 1 to 2.
    p.h.advance(1.6);
    EXPECT_EQ(t->txtPuntosRival->getString(), std::to_string(c.puntosDespues));
    EXPECT_EQ(t->txtMisPuntos->getString(), "0");
    EXPECT_EQ(t->letrasDichas, std::string(1, c.letra));
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(p.h.logs().contains("ocultarPanelesAuto numTirada: 2"), true);
    // The first try's mark shows the letter said.
    EXPECT_TRUE(p.h.find("marcaTirada1")->isVisible());
    EXPECT_EQ(static_cast<eng::Sprite*>(p.h.find("marcaTirada1"))->getImageName(),
              std::string("letra_grande_") + c.letra + ".png");
    // Tiles holding the letter must all be open. For the miss no tile matches, so the loop checks
    // nothing there.
    for (const auto& casilla : t->casillas) {
        if (casilla->letra == c.letra) { EXPECT_TRUE(casilla->abierta); }
    }
}

// A hit adds its value for the one matching tile, 50 + 100 = 150. The mine takes 500 whatever the
// wheel value, 800 - 500 = 300, but stops at zero when only 200 are held. Doubling gives 120 * 2 =
// 240, and halving drops the remainder, 121 / 2 = 60.
INSTANTIATE_TEST_SUITE_P(
    Casos, LetraDelRival,
    ::testing::Values(CasoLetra{"Acierto", 's', 100, false, false, 50, 150, false},
                      CasoLetra{"Fallo", 'b', 100, false, false, 50, 50, true},
                      CasoLetra{"MinaCuestaHasta500", 't', 100, false, false, 800, 300, false},
                      CasoLetra{"MinaCuestaTodoSiHayMenos", 't', 100, false, false, 200, 0, false},
                      CasoLetra{"Doblar", 'r', 0, true, false, 120, 240, false},
                      CasoLetra{"Dividir", 'r', 0, false, true, 121, 60, false}),
    [](const ::testing::TestParamInfo<CasoLetra>& caso) { return std::string(caso.param.nombre); });

TEST(LiveTableroRival, ElTurnoDevueltoTraeNoventaSegundosYElTurnoDelJugador) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    PantallaTableroLive* t = abrirLive(p, partida.get());
    ASSERT_NE(t, nullptr);
    t->reiniDatosParaJugadaAuto();
    p.h.advance(3.0);
    t->finTurno(false);
    // The record changes hands at once, while the clock and the turn label are checked a second
    // later.
    EXPECT_EQ(partida->getMiTurno(), 1);
    p.h.advance(1.0);
    EXPECT_EQ(p.tiempo(), "90");
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("tu_turno"));
    EXPECT_TRUE(p.h.logs().contains("finTurno 0"));
}

TEST(LiveTableroRival, SuSolucionLeDaLaRondaYTrasSieteSegundosVuelveAlLobby) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(2);
    PantallaTableroLive* t = abrirLive(p, partida.get());
    ASSERT_NE(t, nullptr);
    t->reiniDatosParaJugadaAuto();
    t->txtPuntosRival->setString("340");
    t->finTurno(true);
    // A solved round moves the record on immediately, before the alert is dismissed. The turn goes
    // to the player, who lost the round, and the opponent's 340 is stored at index 3 with 0 for
    // the player.
    EXPECT_EQ(partida->getRonda(), 3);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_EQ(partida->getPuntosPartida1(3), 0);
    EXPECT_EQ(partida->getPuntosPartida2(3), 340);
    EXPECT_TRUE(p.h.logs().contains("texto panel ganado automata: \"sol mar\""));
    EXPECT_NE(p.h.find("fondoAlerta"), nullptr);
    // Nothing may be left before 6.5 s; the lobby must then arrive within the next 2 s.
    p.h.advance(6.5);
    EXPECT_TRUE(p.destinos.empty());
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 2.0, "the live lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, Pantalla::PartidaLive);
}

TEST(LiveTableroRival, TrasTresIntentosElAutomaticoDevuelveElTurnoYElLiveNo) {
    // The same steps run on both classes. Only the automatic board acts after the third try; the
    // live one leaves the turn at 0.
    for (bool live : {false, true}) {
        SCOPED_TRACE(live);
        TableroLivePrueba p;
        auto partida = TableroLivePrueba::registro(1);
        ASSERT_TRUE(p.abrir(live ? Pantalla::TableroLive : Pantalla::TableroAuto, partida.get()));
        PantallaTableroBase* t = p.tablero;
        t->reiniDatosParaJugadaAuto();
        // Three tries are used up once the counter reads 4, so the next step has to decide between
        // solving and giving the turn back.
        t->numTirada = 4;
        // b % 3 == 0: the opponent does not solve; then 0 s more than 3.
        p.h.random().push(0);
        p.h.random().push(0);
        t->ocultarPanelesAuto(t);
        p.h.advance(3.1);
        EXPECT_EQ(partida->getMiTurno(), live ? 0 : 1);
        EXPECT_TRUE(p.h.logs().contains("quedan consonantes: SI"));
    }
}

TEST(LiveTableroRival, ElAutomaticoResuelveCuandoNoQuedanConsonantes) {
    TableroLivePrueba p;
    // This panel has vowels only, so no consonant is left to say and the opponent solves. One draw
    // is queued here, against two in the test above.
    auto partida = TableroLivePrueba::registro(1, "0#oia");
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    PantallaTableroBase* t = p.tablero;
    t->reiniDatosParaJugadaAuto();
    p.h.random().push(0);
    t->ocultarPanelesAuto(t);
    p.h.advance(3.1);
    // The pending action is the same one the board sets when the player wins, so it marks the end
    // of the round and not who won it.
    EXPECT_EQ(t->accionPendiente, "GANAMOS");
    EXPECT_EQ(partida->getRonda(), 2);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 8.0, "the lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, Pantalla::PartidaAuto);
}

} // namespace

namespace {

// Panel "sol mar": sure hits are its closed consonants s, l, m, r.
TEST(LiveTableroAuto, ElAutomaticoAdivinaOAciertaSegunElAzar) {
    // Each case fixes the first draw (a), which picks between guessing and a sure hit, and the
    // second (indice), which picks from the candidates left. In these cases 0 and 1 guess and 2
    // hits. With a = 2, indice = 0 and s already said, the candidates are l, m, r, so l comes out.
    struct Caso {
        int a, indice;
        std::string dichas;
        char esperada;
    } casos[] = {
        {0, 0, "", 'r'},         // a guess from the common consonants, in order
        {1, 2, "r", 'l'},        // r is said: s, m, l, ...
        {2, 3, "", 'r'},         // a sure hit: the fourth closed consonant tile
        {2, 0, "s", 'l'},        // said letters are not candidates
        {0, 1, "rsmlntdc", 'f'}, // the rare consonants once the common are said
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada);
        TableroLivePrueba p;
        auto partida = TableroLivePrueba::registro(1);
        ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
        PantallaTableroBase* t = p.tablero;
        t->reiniDatosParaJugadaAuto();
        t->letrasDichas = c.dichas;
        t->valorTirada = 50;
        // The order of the queue matters: the kind of choice is drawn first, then the index, and
        // the last value serves a later draw.
        p.h.random().push(c.a);
        p.h.random().push(c.indice);
        p.h.random().push(0);
        t->elegirConsonante(t);
        // The chosen letter is appended to those already said, so the order of letrasDichas is the
        // order of play.
        EXPECT_EQ(t->letrasDichas, c.dichas + c.esperada);
    }
}

TEST(LiveTableroAuto, SinConsonantesQueDecirElIntentoAcabaSinElegir) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    PantallaTableroBase* t = p.tablero;
    t->reiniDatosParaJugadaAuto();
    // All 21 consonants, y included, count as said, so both the common and the rare candidates are
    // used up.
    t->letrasDichas = "rsmlntdcbfghjkpqvwxyz";
    p.h.random().push(0);
    t->elegirConsonante(t);
    EXPECT_TRUE(p.h.logs().contains("sin consonante que elegir"));
    // A try with nothing to choose still counts as used; otherwise the opponent could stay on the
    // same try.
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_TRUE(p.h.logs().contains("ocultarPanelesAuto numTirada: 2"));
}

TEST(LiveTableroAuto, AbiertoEnSuTurnoElAutomaticoEmpiezaYAlAgotarseElTiempoDelJugadorJuega) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    // The player's time runs out: the turn goes to the automatic opponent,
    // whose time-out step clears the mark 2 s later.
    p.h.advance(90.0);
    // The 1 here is a mark for the time-out, not the player's turn: it becomes 0 once the 2 s step
    // has run.
    EXPECT_EQ(partida->getMiTurno(), 1);
    p.h.advance(2.0);
    EXPECT_EQ(partida->getMiTurno(), 0);
    // Its own time runs out too: the turn comes back to the player.
    p.h.random().push(0);
    // The sum covers the opponent's 90 s, the 2 s of the time-out mark and 3 s for the step that
    // gives the turn back.
    p.h.advance(90.0 + 2.0 + 3.0);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_TRUE(p.h.logs().contains("ES MI TURNO"));
}

} // namespace

namespace {

TEST(LiveTableroRival, LaRondaGanadaDuranteLaExplosionEsperaAQueAcabe) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    PantallaTableroLive* t = abrirLive(p, partida.get());
    ASSERT_NE(t, nullptr);
    t->reiniDatosParaJugadaAuto();
    // The explosion is started first, so finTurno finds it running and has to put off the round's
    // alert.
    t->mostrarAnimacionBomba(t);
    t->finTurno(true);
    p.h.advance(1.0);
    // One second in, the explosion is still playing and the alert must not cover it. It has to
    // follow within 3 s, and the way to the lobby starts from there.
    EXPECT_EQ(p.h.find("fondoAlerta"), nullptr);
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.find("fondoAlerta") != nullptr; }, 3.0, "the round's alert"));
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 8.0, "the live lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, Pantalla::PartidaLive);
}

} // namespace
