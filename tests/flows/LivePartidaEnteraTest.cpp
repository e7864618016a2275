// A whole match against the automatic opponent, played by the player through
// the screens as a person would: the starter's request and its panels, the
// lobby, three boards with spins, letters, a vowel, a joker, a wrong and a
// right solution, the opponent's turns, and the lobby's totals at the end.
// The random numbers that decide what the opponent says are scripted; its
// wheel is held where the test wants it to stop.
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
#include "live/PantallaTableroAuto.h"
#include "tests/flows/LiveTableroPrueba.h"
#include "tests/flows/PruebaComun.h"

namespace {

constexpr const char* kPaneles =
    R"({"correcto":"true","panel1":"0#sol#4#mar","panel2":"0#luna","panel3":"0#pez#4#gato",)"
    R"("categoria1":"Cosa","categoria2":"Cielo","categoria3":"Animal","nombre":"Lola","idUsuario":900,)"
    R"("numComodin0":1})";

// Segments and what they are worth: in round 1, 1000 and 300; in round 2,
// 2500; in round 3, 2500, lose turn and bankrupt.
constexpr int k1000 = 11;
constexpr int k300 = 14;
constexpr int k2500Ronda2 = 11;
constexpr int k2500Ronda3 = 4;
constexpr int kPierdeTurno = 10;
constexpr int kBancarrota = 12;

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

    PantallaPartidaAuto* lobby() const {
        return dynamic_cast<PantallaPartidaAuto*>(p.h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA));
    }
    PantallaTableroAuto* tablero() const {
        return dynamic_cast<PantallaTableroAuto*>(p.h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA));
    }
    // From the lobby to its board with the play button.
    ::testing::AssertionResult jugar() {
        auto r = p.h.tap("btJugar");
        if (!r) return r;
        p.tablero = tablero();
        if (!p.tablero) return ::testing::AssertionFailure() << "no board after play";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult volverAlLobby(double espera) {
        return p.h.advanceUntil([this] { return lobby() != nullptr; }, espera, "the lobby");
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

} // namespace
