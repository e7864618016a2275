// The rematch of a match against the automatic opponent, played through the
// screens: the end of the match, the rematch's request for new panels and its
// answer, and the three rounds of the new match on the game's own lobby and
// boards, up to the new totals.
#include <gtest/gtest.h>

#include <string>

#include "app/RegistroPantallas.h"
#include "core/BDLocal.h"
#include "core/ContextoRegistros.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "eng/scene/WeakNode.h"
#include "live/PantallaPartidaAuto.h"
#include "live/PantallaTableroAuto.h"
#include "tests/flows/LiveTableroPrueba.h"
#include "tests/flows/PruebaComun.h"

namespace {

std::string textoDe(const eng::WeakNode<eng::Label>& l) { return l.get() ? l->getString() : "?"; }

// The first match, over: the opponent won it.
constexpr const char* kPrimeraPartida =
    R"({"correcto":"true","panel1":"0#sol","panel2":"0#mar","panel3":"0#pez","categoria1":"Cosa",)"
    R"("categoria2":"Agua","categoria3":"Animal","nombre":"Lola","idUsuario":900})";
// What the server sends for the rematch.
constexpr const char* kPanelesRevancha =
    R"({"correcto":"true","panel1":"0#rosa","panel2":"0#pan","panel3":"0#luz","categoria1":"Agua",)"
    R"("categoria2":"Comida","categoria3":"Cosa","nombre":"Lola","idUsuario":900})";

using segmento::k1000;
using segmento::k2500Ronda2;
using segmento::k2500Ronda3;
using segmento::kPierdeTurno;

struct Revancha : ::testing::Test {
    TableroLivePrueba p;

    Revancha() {
        prueba::iniciarSesion(7);
        // Only the main screen is a stand-in: the lobbies and the boards are the game's.
        auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
        registrarPantallasDelJuego(tabla);
        prueba::registrarSustitutos(tabla, {Pantalla::Principal}, [](const DestinoPantalla&) {});
    }
    ~Revancha() override { ContextoRegistros::restablecer(); }

    PantallaPartidaAuto* lobby() const { return p.pantallaActual<PantallaPartidaAuto>(); }
    // The lobby at the end of the first match, its advertisement answered and
    // its result closed.
    ::testing::AssertionResult abrirFinDePartida() {
        auto partida = eng::RefPtr<PartidaLive>::adopt(new PartidaLive());
        partida->deserialize(kPrimeraPartida);
        partida->setRonda(4);
        partida->setMiTurno(1);
        for (int puntos : {0, 300, 0}) partida->addPuntosPartida1(puntos);
        for (int puntos : {800, 0, 500}) partida->addPuntosPartida2(puntos);
        DestinoPantalla destino{Pantalla::PartidaAuto, {}, nullptr};
        destino.partidaLive = partida.get();
        p.h.runScene(TablaPantallas::actual().crear(destino));
        p.h.frame();
        PantallaPartidaAuto* fin = lobby();
        if (!fin || !fin->partidaTerminada) return ::testing::AssertionFailure() << "no match-over lobby";
        p.h.advance(0.2);
        p.h.javaSide().reply("publicidadNoCargada");
        p.h.frame();
        auto r = p.h.tap("btConfirmar");
        if (r) p.h.advance(0.3);
        return r;
    }
    ::testing::AssertionResult jugar() { return p.jugar<PantallaTableroAuto>(); }
    ::testing::AssertionResult volverAlLobby(double espera) {
        return p.volverAlLobby<PantallaPartidaAuto>(espera);
    }
    // The opponent's turn: three lost tries, and it does not solve.
    ::testing::AssertionResult rivalPierdeElTurno(PartidaLive& partida) {
        for (int i = 0; i < 3; ++i) {
            auto r = p.sujetarRuedaRival(TableroLivePrueba::anguloDe(kPierdeTurno), 12.0);
            if (!r) return r << " (try " << i + 1 << ")";
        }
        p.h.random().push(0);
        return p.h.advanceUntil([&] { return partida.getMiTurno() == 1; }, 8.0, "the player's turn");
    }
    // The player's turn: a spin to `codigo`, the consonant `letra`, and the rest typed as the solution.
    ::testing::AssertionResult jugadorResuelve(int codigo, char letra, const std::string& resto) {
        auto r = p.tirada(TableroLivePrueba::anguloDe(codigo), letra);
        if (r) r = p.teclear(resto);
        if (r) r = p.h.tap("btAceptarResolver");
        return r;
    }
};

TEST_F(Revancha, LaRevanchaTraeSusPanelesYSeJuegaDeVerdad) {
    ASSERT_TRUE(abrirFinDePartida());
    PantallaPartidaAuto* viejo = lobby();
    ASSERT_NE(viejo, nullptr);
    EXPECT_EQ(textoDe(viejo->etiquetaTitulo), Utilidades::obtenerCadenaIdioma("perdida"));

    // The rematch: the wait, then the same opponent's panels asked for.
    p.h.random().push(0);
    ASSERT_TRUE(p.h.tap("btJugar"));
    const std::string marca = prueba::marcaAccion("dame_paneles");
    ASSERT_TRUE(p.h.advanceUntil([&] { return !prueba::cuerposCon(p.h, marca).empty(); }, 6.0,
                                 "the rematch request"));
    const std::string pedida = prueba::cuerposCon(p.h, marca).front();
    EXPECT_NE(pedida.find(R"("idUsuario":7,"ronda":1,"miTurno":1,"idJugador2":900,"nombre":"Lola")"),
              std::string::npos)
        << pedida;
    ASSERT_TRUE(prueba::responderA(p.h, "dame_paneles", kPanelesRevancha));
    ASSERT_TRUE(p.h.advanceUntil([&] { return lobby() && lobby() != viejo; }, 0.1, "the rematch lobby"));
    PantallaPartidaAuto* nuevo = lobby();
    ASSERT_NE(nuevo, nullptr);
    eng::RefPtr<PartidaLive> partida = nuevo->datosPartidaLive;
    ASSERT_NE(partida.get(), nullptr);
    EXPECT_EQ(partida->getRonda(), 1);
    EXPECT_EQ(textoDe(nuevo->totalMio), "0");
    EXPECT_EQ(textoDe(nuevo->totalSuyo), "0");

    // --- Round 1 on the rematch's first panel: the player spins, says a letter and solves.
    ASSERT_TRUE(jugar());
    EXPECT_EQ(p.tablero->txtCategoria->getString(), "Agua");
    EXPECT_EQ(p.tablero->textoPanel, "0#rosa");
    EXPECT_EQ(p.tablero->casillas.size(), 4u);
    EXPECT_NE(p.h.findByText("Lola"), nullptr);
    p.h.advance(1.0);
    EXPECT_EQ(partida->getRonda(), 1) << "a panel with tiles is not won before it is played";
    ASSERT_TRUE(jugadorResuelve(k1000, 'r', "osa"));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "rosa")), nullptr);
    ASSERT_TRUE(volverAlLobby(4.0));
    EXPECT_EQ(partida->getRonda(), 2);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(textoDe(lobby()->puntosMios[0]), "1000");
    EXPECT_EQ(textoDe(lobby()->puntosSuyos[0]), "0");

    // --- Round 2: the opponent, who lost, starts; then the player solves.
    ASSERT_TRUE(jugar());
    EXPECT_EQ(p.tablero->txtCategoria->getString(), "Comida");
    EXPECT_EQ(p.tablero->textoPanel, "0#pan");
    ASSERT_TRUE(rivalPierdeElTurno(*partida));
    ASSERT_TRUE(jugadorResuelve(k2500Ronda2, 'p', "an"));
    ASSERT_TRUE(volverAlLobby(4.0));
    EXPECT_EQ(partida->getRonda(), 3);

    // --- Round 3, the same way.
    ASSERT_TRUE(jugar());
    EXPECT_EQ(p.tablero->txtCategoria->getString(), "Cosa");
    EXPECT_EQ(p.tablero->textoPanel, "0#luz");
    ASSERT_TRUE(rivalPierdeElTurno(*partida));
    ASSERT_TRUE(jugadorResuelve(k2500Ronda3, 'l', "uz"));
    ASSERT_TRUE(volverAlLobby(4.0));

    // --- The rematch is over, won on its own rounds.
    PantallaPartidaAuto* fin = lobby();
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(fin->partidaTerminada);
    EXPECT_EQ(partida->getRonda(), 4);
    EXPECT_EQ(textoDe(fin->totalMio), "6000");
    EXPECT_EQ(textoDe(fin->totalSuyo), "0");
    EXPECT_EQ(textoDe(fin->etiquetaTitulo), Utilidades::obtenerCadenaIdioma("ganada"));
    EXPECT_TRUE(p.h.logs().contains("total1 6000 total2 0"));
    EXPECT_EQ(p.h.http().requests().size(), 1u) << "only the rematch's panels were asked for";
}

} // namespace
