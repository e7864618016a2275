// The lobby of a match against the automatic opponent: its hidden countdown
// to the board, the play button that opens the board at once, and the end of
// the match with its rematch.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "live/PantallaPartidaAuto.h"
#include "tests/flows/LiveLobbyPrueba.h"
#include "tests/flows/PruebaComun.h"

namespace {

// Opens the automatic lobby on a given record, round 1 by default. `partida` keeps that record
// alive and lets a test check that the board gets the same object, not a copy.
struct LobbyAuto : EscenaLobby {
    eng::RefPtr<PartidaLive> partida;
    explicit LobbyAuto(eng::RefPtr<PartidaLive> p = registro(1)) : partida(std::move(p)) {
        abrir(Pantalla::PartidaAuto, partida.get());
    }
    PantallaPartidaAuto* lobby() const { return dynamic_cast<PantallaPartidaAuto*>(pantalla()); }
    // For tests that can't go on without the lobby: it throws where `lobby` would give null, so
    // the test fails with a message and not on a null pointer.
    PantallaPartidaAuto& l() const {
        PantallaPartidaAuto* p = lobby();
        if (!p) throw std::runtime_error("no automatic lobby running");
        return *p;
    }
    bool enTablero() const { return en(Pantalla::TableroAuto); }
};

TEST(LobbyAuto, SinTocarNadaElTableroAbreALosVeintiunSegundos) {
    // Three different rounds, as the wait must not depend on how far the match has gone.
    for (int ronda : {1, 2, 3}) {
        SCOPED_TRACE(ronda);
        LobbyAuto e(EscenaLobby::registro(ronda, {10, 20}, {30, 40}));
        ASSERT_TRUE(e.h.scene()->isPhysicsScene());
        EXPECT_EQ(e.l().getTag(), -5555);
        eng::Label* cuenta = e.etiqueta("cuentaAtras");
        ASSERT_NE(cuenta, nullptr);
        e.h.advance(1.0);
        // The label is kept up to date although it is never shown, so its text is a way to follow
        // the countdown.
        EXPECT_EQ(cuenta->getString(), "19");
        EXPECT_FALSE(cuenta->isVisible());
        // 1.0 + 19.98 = 20.98 seconds, just short of the 21 at which the board opens. The wait of
        // up to 0.1 below then crosses it.
        e.h.advance(19.98);
        EXPECT_FALSE(e.enTablero());
        EXPECT_FALSE(cuenta->isVisible());
        ASSERT_TRUE(e.h.advanceUntil([&] { return e.enTablero(); }, 0.1, "automatic board"));
        EXPECT_NEAR(e.h.elapsedSeconds(), 21.0, 0.025);
        ASSERT_EQ(e.registros.size(), 1u);
        EXPECT_EQ(e.registros[0].get(), e.partida.get());
        EXPECT_EQ(e.h.javaSide().count("trackGoogleAnalytics"), 0u);
    }
}

TEST(LobbyAuto, JugarAbreElTableroEnElActo) {
    LobbyAuto e(EscenaLobby::registro(2, {10}, {30}));
    // Well before the 21 seconds, so it is the button that opens the board and not the countdown.
    e.h.advance(5.0);
    ASSERT_TRUE(e.h.tap("btJugar"));
    EXPECT_TRUE(e.enTablero());
    EXPECT_TRUE(e.h.logs().contains("ronda antes de entrar en tablero 2 y turno 1"));
    EXPECT_FALSE(e.muestra("Esperando al oponente..."));
    // Takes the clock to about 35 seconds, past the moment when a countdown still running would
    // ask for a second board.
    e.h.advance(30.0);
    EXPECT_EQ(e.vecesPedida(Pantalla::TableroAuto), 1u) << "the countdown went with the lobby";
}

TEST(LobbyAuto, UnaPreguntaAbiertaNoDetieneLaCuenta) {
    LobbyAuto e;
    e.h.advance(3.0);
    // Back opens the question about leaving. It is left unanswered at 3 seconds, and the board
    // still opens at 21 from the start: the 20 allowed below covers the 18 that remain.
    e.h.pressBack();
    e.h.frame();
    ASSERT_TRUE(e.muestra(e.texto("salir_partida")));
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.enTablero(); }, 20, "automatic board"));
    EXPECT_NEAR(e.h.elapsedSeconds(), 21.0, 0.025);
}

TEST(LobbyAuto, AbandonarAntesDeTiempoVaALaPrincipalYNoAlTablero) {
    LobbyAuto e;
    ASSERT_TRUE(e.h.tap("btAtras"));
    e.confirmar();
    EXPECT_TRUE(e.en(Pantalla::Principal));
    // Longer than the whole countdown, which must have stopped when the lobby was left.
    e.h.advance(30.0);
    EXPECT_EQ(e.vecesPedida(Pantalla::TableroAuto), 0u);
}

TEST(LobbyAuto, AlFinalNoHayCuentaYLaRevanchaEsOtroLobbyAutomatico) {
    // Round 4 is past the last one, so the lobby opens as the end of the match. The totals are 0
    // against 600, hence the title for a lost match.
    LobbyAuto e(EscenaLobby::registro(4, {0, 0, 0}, {100, 200, 300}));
    PantallaPartidaAuto& p = e.l();
    EXPECT_TRUE(p.partidaTerminada);
    eng::Label* titulo = p.etiquetaTitulo.get();
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->getString(), e.texto("perdida"));
    // The full-screen advert is asked for shortly after opening, not at once. The reply that none
    // was loaded leads to a question, which has to be confirmed before the play button can be
    // used.
    e.h.advance(0.2);
    ASSERT_EQ(e.h.javaSide().count("mostrarPublicidadCompleta"), 1u);
    e.h.javaSide().reply("publicidadNoCargada");
    e.h.frame();
    e.confirmar();
    e.h.advance(60.0);
    EXPECT_EQ(e.destinos.size(), 0u) << "no countdown at the end of the match";

    // Feeds the one draw expected, the length of the wait before the request. The opponent is not
    // drawn: the finished match's id 900 and name are used again.
    e.h.random().push(2);
    const int sorteos = e.h.random().draws();
    ASSERT_TRUE(e.h.tap("btJugar"));
    const std::string marca = prueba::marcaAccion("dame_paneles");
    ASSERT_TRUE(
        e.h.advanceUntil([&] { return !prueba::cuerposCon(e.h, marca).empty(); }, 15, "rematch request"));
    // The automatic starter's request, against the same opponent: nothing drawn but the wait.
    const std::string pedida = prueba::cuerposCon(e.h, marca).front();
    // `rfind` with position 0 can only match at the start, so this compares the opening of the
    // body and leaves its remaining fields open.
    EXPECT_EQ(
        pedida.rfind(R"({"idioma":"es","idUsuario":7,"ronda":1,"miTurno":1,"idJugador2":900,)"
                     R"("nombre":"Rival","accion":"dame_paneles","puntosPartida1":[],"puntosPartida2":[],)",
                     0),
        0u)
        << pedida;
    EXPECT_EQ(e.h.random().draws(), sorteos + 1);
    // The old lobby stays up until the server answers.
    EXPECT_EQ(e.lobby(), &p);
    ASSERT_TRUE(prueba::responderA(e.h, "dame_paneles", EscenaLobby::PANELES_NUEVOS));
    // From here `p` is only an address to compare with; once the new lobby is up, the old one must
    // not be read through it.
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.lobby() && e.lobby() != &p; }, 0.1, "rematch lobby"));
    PantallaPartidaAuto& nuevo = e.l();
    // The rematch starts again at round 1, with the panel from the new reply.
    EXPECT_EQ(nuevo.datosPartidaLive->getRonda(), 1);
    EXPECT_EQ(nuevo.datosPartidaLive->getNombre(), "Rival");
    EXPECT_EQ(nuevo.datosPartidaLive->getPanel1(), "0#luna");
    EXPECT_FALSE(nuevo.partidaTerminada);
    // The lobby goes with its scene; its record goes on to the board.
    const eng::RefPtr<PartidaLive> registroNuevo = nuevo.datosPartidaLive;
    // The countdown is measured from the opening of this lobby, since the harness clock has been
    // running through the whole first match.
    const double abierto = e.h.elapsedSeconds();
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.enTablero(); }, 25, "automatic board"));
    EXPECT_NEAR(e.h.elapsedSeconds() - abierto, 21.0, 0.025);
    ASSERT_EQ(e.registros.size(), 1u);
    EXPECT_EQ(e.registros[0].get(), registroNuevo.get());
}

} // namespace
