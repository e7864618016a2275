// The match boards opened by their lobbies: the record they read, the turn
// timer and its time-out, the hand-over of the turn, the round that ends at
// once when the panel has no closed tile, and the way back to the lobby.
#include <gtest/gtest.h>

#include <memory>

#include "app/ReaccionesReanudar.h"
#include "core/BDLocal.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

// Runs the same checks on the automatic and the live board, each opened from a record as its lobby
// would do. CasoTablero carries what differs between them: the destination, the class name, the
// live flag and the lobby to return to. The tests follow a round from reading the record, through
// the 90 s clock and the change of turn, to the end of the round. The board works on the very
// record it was given, so many results are read back from that object. A separate test at the end
// covers the reaction each board has when the app resumes.
struct CasoTablero {
    Pantalla pantalla;
    const char* clase;
    bool live;
    Pantalla lobby;
};

class TableroDePartida : public ::testing::TestWithParam<CasoTablero> {};

TEST_P(TableroDePartida, LeeLaRondaDelRegistroYEmpiezaElTiempoEn90) {
    const CasoTablero caso = GetParam();
    // A new harness and record are made for each round, so nothing carries over between the three
    // openings.
    for (int ronda : {1, 2, 3}) {
        SCOPED_TRACE(ronda);
        TableroLivePrueba p;
        auto partida = TableroLivePrueba::registro(ronda);
        ASSERT_TRUE(p.abrir(caso.pantalla, partida.get()));
        EXPECT_EQ(p.h.scene()->getTag(), PantallaBase::TAG_ESCENA_TABLERO);
        EXPECT_STREQ(p.tablero->getTypeName(), caso.clase);
        EXPECT_EQ(p.tablero->esLive, caso.live);
        // Compares pointers: the board must share the caller's record and not work on a copy,
        // since the lobby gets the same object back.
        EXPECT_EQ(p.tablero->datosPartidaLive.get(), partida.get());
        const char* categorias[] = {"Cosa", "Cine", "Lugar"};
        // Rounds count from 1 and the array from 0, so round 2 must show "Cine".
        EXPECT_EQ(p.tablero->txtCategoria->getString(), categorias[ronda - 1]);
        EXPECT_EQ(p.tablero->textoPanel, "0#sol#4#mar");
        // The numbers between the # signs add no tiles: "sol" and "mar" give 3 + 3 = 6.
        EXPECT_EQ(p.tablero->casillas.size(), 6u);
        EXPECT_EQ(p.tablero->letrasBombasMias, "t");
        // Both sides start the round at 0, whatever the record's lists hold.
        EXPECT_EQ(p.tablero->txtMisPuntos->getString(), "0");
        EXPECT_EQ(p.tablero->txtPuntosRival->getString(), "0");
        EXPECT_NE(p.h.findByText("Rival"), nullptr);
        EXPECT_NE(p.h.find("avatarRival"), nullptr);
        EXPECT_EQ(p.tiempo(), "90");
        EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("tu_turno"));
        p.h.advance(1.0);
        EXPECT_EQ(p.tiempo(), "89");
        const auto* analitica = p.h.javaSide().last("trackGoogleAnalytics");
        ASSERT_NE(analitica, nullptr);
        // The screen reports itself to analytics under its class name, so renaming a class changes
        // what is sent.
        EXPECT_EQ(analitica->value, eng::Value(eng::ValueMap{{"myId", eng::Value(caso.clase)}}));
    }
}

TEST_P(TableroDePartida, UnaRondaFueraDeLasTresDejaElPanelVacio) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    // Round 4 is past the last panel. The board must still open, with an empty category and no
    // tiles.
    partida->setRonda(4);
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    EXPECT_EQ(p.tablero->txtCategoria->getString(), "");
    EXPECT_TRUE(p.tablero->textoPanel.empty());
    EXPECT_TRUE(p.tablero->casillas.empty());
}

TEST_P(TableroDePartida, ElCuadroLatePorDiezSegundosYAlAcabarPasaElTurno) {
    const CasoTablero caso = GetParam();
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(p.abrir(caso.pantalla, partida.get()));
    p.h.advance(80.0);
    EXPECT_EQ(p.tiempo(), "10");
    p.h.advance(0.2);
    // Just below the 10 s mark the clock's box is near the top of its pulse, hence the tolerance.
    EXPECT_NEAR(p.tablero->cuadroTiempo->getScale(), 1.3f, 0.05f);
    // 80 + 0.2 + 9.8 adds up to the full 90 s.
    p.h.advance(9.8);
    EXPECT_EQ(p.tiempo(), "0");
    EXPECT_TRUE(p.h.logs().contains("SE ACABO EL TIEMPO"));
    EXPECT_NE(p.h.find("timeUp"), nullptr);
    // The pulse must be undone at zero, or the box would stay enlarged during the opponent's turn.
    EXPECT_FLOAT_EQ(p.tablero->cuadroTiempo->getScale(), 1.f);
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    // The turn label sits at 100 for the opponent and at 120 for the player, as the next test
    // checks.
    EXPECT_FLOAT_EQ(p.h.find("etiquetaTurno")->getPositionY(), 100.f);
    // The automatic board marks that the player's time ran out.
    EXPECT_EQ(partida->getMiTurno(), caso.live ? 0 : 1);
    // Passing the turn writes the player's mine letters into the record; esMiTurno empties them
    // again.
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "t");
    p.h.advance(1.0);
    EXPECT_EQ(p.tiempo(), "90"); // the opponent's turn has its own 90 s
    p.h.advance(2.0);
    EXPECT_EQ(p.h.find("timeUp"), nullptr);
    EXPECT_EQ(p.tiempo(), "88");
    EXPECT_TRUE(p.destinos.empty());
}

TEST_P(TableroDePartida, ElTurnoVuelveAlJugadorConElTiempoEntero) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    p.tablero->reiniDatosParaJugadaAuto();
    p.h.advance(5.0);
    // After a change of turn the clock still shows 90 at the first second, so 5 s give 90 - 4 =
    // 86. On opening there is no such delay: 1 s gives 89.
    EXPECT_EQ(p.tiempo(), "86");
    p.tablero->esMiTurno(nullptr);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "");
    p.h.advance(1.0);
    EXPECT_EQ(p.tiempo(), "90");
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("tu_turno"));
    EXPECT_FLOAT_EQ(p.h.find("etiquetaTurno")->getPositionY(), 120.f);
}

TEST_P(TableroDePartida, UnPanelSinCasillasCerradasGanaLaRondaYVuelveAlLobby) {
    const CasoTablero caso = GetParam();
    TableroLivePrueba p;
    // Punctuation tiles are open from the start, so this panel has nothing to guess and the round
    // is won while the board is opening.
    auto partida = TableroLivePrueba::registro(2, "0#-.,");
    ASSERT_TRUE(p.abrir(caso.pantalla, partida.get()));
    EXPECT_EQ(partida->getRonda(), 3);
    // The winner of a round does not start the next one: here the player wins and the turn goes to
    // the opponent.
    EXPECT_EQ(partida->getMiTurno(), 0);
    // The finished round leaves four scores in the list, and index 3 is the last of them.
    EXPECT_EQ(partida->countPuntosPartida1(), 4);
    EXPECT_EQ(partida->getPuntosPartida2(3), 0);
    EXPECT_EQ(p.tablero->accionPendiente, "GANAMOS");
    EXPECT_NE(p.h.find("fondoAlerta"), nullptr);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 4.0, "the lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, caso.lobby);
    // The lobby receives the same record, already moved on to round 3.
    EXPECT_EQ(p.destinos[0].partidaLive, partida.get());
}

TEST_P(TableroDePartida, LaTeclaAtrasNuncaSaleDelTablero) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    // With no alert open, the key is only logged and the board stays.
    p.h.pressBack();
    p.h.advance(0.5);
    EXPECT_TRUE(p.h.logs().contains("ATRAS"));
    // An alert that does not end the round closes and the board stays.
    p.tablero->mostrarAlerta("error_info_partida", "", "");
    p.h.pressBack();
    p.h.advance(1.0);
    EXPECT_TRUE(p.h.logs().contains("CANCEL"));
    EXPECT_EQ(p.h.find("fondoAlerta"), nullptr);
    EXPECT_TRUE(p.destinos.empty());
}

TEST_P(TableroDePartida, ElComodinDePremioSeSumaAlRegistro) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    partida->setNumComodin2(1);
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    // Sets the drawn prize by hand, in place of a spin, so that accepting it adds one to the
    // second wildcard: 1 + 1 = 2.
    p.tablero->premioSorteado = 2;
    p.tablero->onAceptarComodin();
    EXPECT_EQ(partida->getNumComodin2(), 2);
    EXPECT_TRUE(p.h.logs().contains("num comodines bomba despues 2"));
    // The prize counts once.
    EXPECT_EQ(p.tablero->premioSorteado, -1);
    // A second accept finds -1 and must leave the count at 2, as a repeated tap would otherwise
    // give the prize again.
    p.tablero->onAceptarComodin();
    EXPECT_EQ(partida->getNumComodin2(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Tableros, TableroDePartida,
    ::testing::Values(CasoTablero{Pantalla::TableroAuto, "PantallaTableroAuto", false, Pantalla::PartidaAuto},
                      CasoTablero{Pantalla::TableroLive, "PantallaTableroLive", true, Pantalla::PartidaLive}),
    [](const ::testing::TestParamInfo<CasoTablero>& caso) {
        // The suffix becomes part of the test name, so it must be unique and hold only letters,
        // digits or underscores.
        return std::string(caso.param.live ? "Live" : "Auto");
    });

} // namespace

namespace {

TEST(LiveTableroReanudar, SoloElTableroAutomaticoReaccionaYSoloLoApunta) {
    // One set of reactions serves both boards; the lookup goes by the board it is given.
    auto reacciones = ReaccionesReanudar::createDefault();
    {
        // The inner block destroys the first harness before the second one is built.
        TableroLivePrueba p;
        auto partida = TableroLivePrueba::registro(1);
        ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
        const ReaccionesReanudar::Reaccion* r = reacciones->tablero(p.tablero);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->lineaLog, "Es tablero auto");
        r->reaccionar(p.tablero, p.h.scene());
        EXPECT_TRUE(p.h.logs().contains("mandarDatosTrampas auto"));
        // The reaction writes its log line and sends nothing: no request may be left waiting.
        EXPECT_EQ(p.h.http().pendingCount(), 0u);
    }
    TableroLivePrueba q;
    auto partida = TableroLivePrueba::registro(1);
    ASSERT_TRUE(q.abrir(Pantalla::TableroLive, partida.get()));
    // Null is the normal answer for a board without a reaction, so callers must check it before
    // use.
    EXPECT_EQ(reacciones->tablero(q.tablero), nullptr);
}

} // namespace
