// Whole matches played by the player through the screens as a person would:
// the starter's request and its panels, the lobby, three boards with spins,
// letters, a vowel, a joker, a wrong and a right solution, the other side's
// turns, and the lobby's totals at the end. Against the automatic opponent
// the random numbers that decide what it says are scripted and its wheel is
// held where the test wants it to stop; on a live match the other side's
// moves come in through the board's hooks.
#include <gtest/gtest.h>

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "core/ContextoRegistros.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "live/PantallaPartidaAuto.h"
#include "live/PantallaPartidaLive.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"
#include "tests/flows/PruebaComun.h"

namespace {

constexpr const char* kPaneles =
    R"({"correcto":"true","panel1":"0#sol#4#mar","panel2":"0#luna","panel3":"0#pez#4#gato",)"
    R"("categoria1":"Cosa","categoria2":"Cielo","categoria3":"Animal","nombre":"Lola","idUsuario":900,)"
    R"("numComodin0":1})";

using segmento::k1000;
using segmento::k2500Ronda2;
using segmento::k2500Ronda3;
using segmento::k300;
using segmento::kBancarrota;
using segmento::kPierdeTurno;

struct PartidaEntera : ::testing::Test {
    TableroLivePrueba p;
    eng::RefPtr<PantallaBase> inicio;

    PartidaEntera() {
        prueba::iniciarSesion(7);
        // Only the main screen is a stand-in: the lobby and the boards are the game's.
        auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
        registrarPantallasDelJuego(tabla);
        prueba::registrarSustitutos(tabla, {Pantalla::Principal}, [](const DestinoPantalla&) {});
        inicio = eng::RefPtr<PantallaBase>(eng::createAutoreleased<PantallaBase>());
        eng::Scene* escena = eng::Scene::create();
        escena->addChild(inicio.get());
        p.h.runScene(escena);
        p.h.frame();
    }
    ~PartidaEntera() override { ContextoRegistros::restablecer(); }

    PantallaPartidaAuto* lobby() const { return p.pantallaActual<PantallaPartidaAuto>(); }
    PantallaPartidaLive* lobbyLive() const { return p.pantallaActual<PantallaPartidaLive>(); }
    PantallaTableroLive* tableroLive() const { return p.pantallaActual<PantallaTableroLive>(); }
    // From the live lobby to its board: play, then the 31 s wait.
    ::testing::AssertionResult jugarLive() {
        auto r = p.h.tap("btJugar");
        if (r) r = p.h.advanceUntil([this] { return tableroLive() != nullptr; }, 32.0, "the live board");
        if (r) p.tablero = tableroLive();
        return r;
    }
    // The other side's spin, stopping at `codigo`, up to its result.
    ::testing::AssertionResult girarElOtro(int codigo) {
        PantallaTableroLive* t = tableroLive();
        if (!t) return ::testing::AssertionFailure() << "no live board";
        t->tiradaGavorna();
        p.h.advance(0.6);
        t->resultadoGavorna(TableroLivePrueba::anguloDe(codigo));
        // Two polls find it resting, then the result shows 1 s after the snap.
        p.h.advance(1.7);
        return ::testing::AssertionSuccess();
    }
    // The other side's spin and letter, up to the end of its try.
    ::testing::AssertionResult elOtroDice(int codigo, char letra) {
        auto r = girarElOtro(codigo);
        if (!r) return r;
        PantallaTableroLive* t = tableroLive();
        if (!t) return ::testing::AssertionFailure() << "no live board";
        t->gestionarMovimiento(letra);
        p.h.advance(6.0);
        return r;
    }
    // The other side ends its turn, solved or not.
    ::testing::AssertionResult acabaElOtro(bool acertado) {
        PantallaTableroLive* t = tableroLive();
        if (!t) return ::testing::AssertionFailure() << "no live board";
        t->finTurno(acertado);
        return ::testing::AssertionSuccess();
    }
    // From the lobby to its board with the play button.
    ::testing::AssertionResult jugar() { return p.jugar<PantallaTableroAuto>(); }
    ::testing::AssertionResult volverAlLobby(double espera) {
        return p.volverAlLobby<PantallaPartidaAuto>(espera);
    }
    // The opponent's next spin held at `codigo`; then, for a value, it says
    // a letter: a sure hit (`acierto`) or a guess, candidate `indice`.
    ::testing::AssertionResult rivalDice(int codigo, bool acierto, int indice) {
        auto r = p.sujetarRuedaRival(TableroLivePrueba::anguloDe(codigo), 12.0);
        if (!r) return r;
        const std::size_t dichas = p.tablero->letrasDichas.size();
        p.h.random().push(acierto ? 2 : 0);
        p.h.random().push(indice);
        return p.h.advanceUntil([&] { return p.tablero->letrasDichas.size() > dichas; }, 4.0,
                                "the opponent's letter");
    }
};

TEST_F(PartidaEntera, TresRondasContraElAutomataHastaLosTotalesDelLobby) {
    // The starter asks for the panels; its reply opens the lobby.
    p.h.random().push(0);
    inicio->crearPartidaAuto(nullptr);
    ASSERT_TRUE(prueba::responderA(p.h, "dame_paneles", kPaneles));
    PantallaPartidaAuto* primero = lobby();
    ASSERT_NE(primero, nullptr);
    eng::RefPtr<PartidaLive> partida = primero->datosPartidaLive;

    // --- Round 1: the player starts.
    ASSERT_TRUE(jugar());
    PantallaTableroBase* t = p.tablero;
    EXPECT_EQ(t->txtCategoria->getString(), "Cosa");
    EXPECT_NE(p.h.findByText("Lola"), nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
    EXPECT_EQ(p.misPuntos(), "1000");
    ASSERT_TRUE(p.h.tap("btVocales"));
    ASSERT_TRUE(p.tocarLetra('a'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the vowel's try"));
    EXPECT_EQ(p.misPuntos(), "700");
    ASSERT_TRUE(p.usarComodin(0));
    ASSERT_TRUE(p.tocarLetra('o'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the free vowel"));
    EXPECT_EQ(partida->getNumComodin0(), 0);
    EXPECT_EQ(p.misPuntos(), "700");
    // A wrong solution gives the turn to the opponent.
    ASSERT_TRUE(p.teclear("xyz"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", "sox yaz")), nullptr);
    // Three sure hits open the rest of the panel, and the opponent solves.
    ASSERT_TRUE(rivalDice(k1000, true, 0));
    EXPECT_EQ(t->letrasDichas.back(), 'l');
    ASSERT_TRUE(rivalDice(k300, true, 0));
    EXPECT_EQ(t->letrasDichas.back(), 'm');
    ASSERT_TRUE(rivalDice(k1000, true, 0));
    EXPECT_EQ(t->letrasDichas.back(), 'r');
    p.h.advance(2.0);
    EXPECT_EQ(p.susPuntos(), "2300");
    EXPECT_EQ(p.misPuntos(), "700");
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.logs().contains("texto panel ganado automata: \"sol mar\""); }, 8.0,
                         "the opponent's solution"));
    ASSERT_TRUE(volverAlLobby(8.0));
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getMiTurno(), 1);

    // --- Round 2: the player, who lost round 1, starts and solves.
    ASSERT_TRUE(jugar());
    t = p.tablero;
    EXPECT_EQ(t->txtCategoria->getString(), "Cielo");
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("tu_turno"));
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k2500Ronda2), 'l'));
    EXPECT_EQ(p.misPuntos(), "2500");
    ASSERT_TRUE(p.teclear("una"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "luna")), nullptr);
    ASSERT_TRUE(volverAlLobby(4.0));
    EXPECT_EQ(partida->getRonda(), 3);
    EXPECT_EQ(partida->getMiTurno(), 0);

    // --- Round 3: the opponent starts, loses its turn and its points, and
    // hands the turn back after its third try.
    ASSERT_TRUE(jugar());
    t = p.tablero;
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Lola"));
    ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(kPierdeTurno), 3.0));
    EXPECT_EQ(TableroLivePrueba::cara(t->marcasTirada[0]), "cross.png");
    ASSERT_TRUE(rivalDice(k2500Ronda3, false, 0));
    EXPECT_EQ(t->letrasDichas, "r");
    ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(kBancarrota), 12.0));
    EXPECT_EQ(p.susPuntos(), "0");
    p.h.random().push(0); // it does not solve
    ASSERT_TRUE(p.h.advanceUntil([&] { return partida->getMiTurno() == 1; }, 8.0, "the player's turn"));
    EXPECT_TRUE(t->btGirar->isVisible());
    EXPECT_EQ(t->teclasConsonantes['r']->getOpacity(), 100);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k2500Ronda3), 'g'));
    EXPECT_EQ(p.misPuntos(), "2500");
    ASSERT_TRUE(p.teclear("pezato"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    ASSERT_TRUE(volverAlLobby(4.0));

    // --- The match is over: the lobby adds the rounds up.
    PantallaPartidaAuto* fin = lobby();
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(fin->partidaTerminada);
    EXPECT_EQ(partida->getRonda(), 4);
    ASSERT_NE(fin->totalMio.get(), nullptr);
    EXPECT_EQ(fin->totalMio->getString(), "5000");
    EXPECT_EQ(fin->totalSuyo->getString(), "2300");
    EXPECT_EQ(fin->etiquetaTitulo->getString(), Utilidades::obtenerCadenaIdioma("ganada"));
    EXPECT_TRUE(p.h.logs().contains("total1 5000 total2 2300"));
    // Nothing of the match went to the game server but the panels.
    EXPECT_EQ(prueba::cuerposCon(p.h, "toma_").size(), 0u);
    EXPECT_EQ(p.h.http().requests().size(), 1u);
}

TEST_F(PartidaEntera, TresRondasEnVivoHastaLosTotalesDelLobby) {
    inicio->crearPartida(900, "Lola", "");
    ASSERT_TRUE(prueba::responderA(p.h, "dame_paneles", kPaneles));
    PantallaPartidaLive* primero = lobbyLive();
    ASSERT_NE(primero, nullptr);
    eng::RefPtr<PartidaLive> partida = primero->datosPartidaLive;

    // --- Round 1: the player starts, then fails a solution.
    ASSERT_TRUE(jugarLive());
    PantallaTableroBase* t = p.tablero;
    EXPECT_EQ(t->txtCategoria->getString(), "Cosa");
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
    ASSERT_TRUE(p.h.tap("btVocales"));
    ASSERT_TRUE(p.tocarLetra('a'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the vowel's try"));
    ASSERT_TRUE(p.usarComodin(0));
    ASSERT_TRUE(p.tocarLetra('o'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the free vowel"));
    EXPECT_EQ(p.misPuntos(), "700");
    ASSERT_TRUE(p.teclear("xyz"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_EQ(partida->getMiTurno(), 0);
    // The other side opens the rest of the panel and solves.
    p.h.advance(3.5);
    ASSERT_TRUE(elOtroDice(k1000, 'l'));
    ASSERT_TRUE(elOtroDice(k300, 'm'));
    ASSERT_TRUE(elOtroDice(k1000, 'r'));
    EXPECT_EQ(p.susPuntos(), "2300");
    EXPECT_EQ(p.misPuntos(), "700");
    ASSERT_TRUE(acabaElOtro(true));
    ASSERT_TRUE(p.h.advanceUntil([&] { return lobbyLive() != nullptr; }, 8.0, "the lobby"));
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getMiTurno(), 1);

    // --- Round 2: the player starts and solves.
    ASSERT_TRUE(jugarLive());
    t = p.tablero;
    EXPECT_EQ(t->txtCategoria->getString(), "Cielo");
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k2500Ronda2), 'l'));
    ASSERT_TRUE(p.teclear("una"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    ASSERT_TRUE(p.h.advanceUntil([&] { return lobbyLive() != nullptr; }, 4.0, "the lobby"));
    EXPECT_EQ(partida->getRonda(), 3);
    EXPECT_EQ(partida->getMiTurno(), 0);

    // --- Round 3: the other side starts, loses a try, misses a letter and
    // ends its turn; the player solves.
    ASSERT_TRUE(jugarLive());
    t = p.tablero;
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Lola"));
    EXPECT_FALSE(t->btGirar->isVisible());
    ASSERT_TRUE(girarElOtro(kPierdeTurno));
    EXPECT_EQ(TableroLivePrueba::cara(t->marcasTirada[0]), "cross.png");
    p.h.advance(1.5);
    ASSERT_TRUE(elOtroDice(k2500Ronda3, 'r'));
    EXPECT_EQ(p.susPuntos(), "0");
    ASSERT_TRUE(acabaElOtro(false));
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_TRUE(t->btGirar->isVisible());
    EXPECT_EQ(t->teclasConsonantes['r']->getOpacity(), 100);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k2500Ronda3), 'g'));
    ASSERT_TRUE(p.teclear("pezato"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    ASSERT_TRUE(p.h.advanceUntil([&] { return lobbyLive() != nullptr; }, 4.0, "the lobby"));

    PantallaPartidaLive* fin = lobbyLive();
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(fin->partidaTerminada);
    EXPECT_EQ(partida->getRonda(), 4);
    ASSERT_NE(fin->totalMio.get(), nullptr);
    EXPECT_EQ(fin->totalMio->getString(), "5000");
    EXPECT_EQ(fin->totalSuyo->getString(), "2300");
    EXPECT_EQ(fin->etiquetaTitulo->getString(), Utilidades::obtenerCadenaIdioma("ganada"));
    EXPECT_EQ(prueba::cuerposCon(p.h, "toma_").size(), 0u);
    EXPECT_EQ(p.h.http().requests().size(), 1u);
}

} // namespace
