// Solving the panel: typing the closed tiles in order, taking letters back,
// the wrong-panel check box, and the solution sent with its verdict.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "tests/flows/TableroJugadaPrueba.h"
#include "tests/flows/TableroPrueba.h"

namespace {

// With only "s" open, tiles 1 and 2 stay closed, so typing "ol" completes the panel. The single
// joker of type 1 is there for the test that uses it after cancelling.
eng::RefPtr<DatosPartida> sol(const char* abiertas = "s") {
    auto d = TableroPrueba::partida(1, "0#sol", abiertas);
    d->numComodin1 = 1;
    return d;
}

// The board keeps ownership of the tile, and an index past the last tile throws instead of
// returning null.
Casilla* casilla(const PantallaTablero* t, std::size_t i) { return t->casillas.at(i).get(); }

::testing::AssertionResult teclear(TableroPrueba& p, const std::string& letras) {
    // Letters tapped before a failing key stay typed, so a failed result can leave the panel half
    // filled.
    for (char c : letras) {
        auto r = p.h.tap(std::string("resolver_") + c);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// Every text shown is filled in: no format's placeholder is left.
::testing::AssertionResult sinMarcadores(const TableroPrueba& p) {
    for (const std::string& t : p.h.texts())
        if (t.find("%s") != std::string::npos || t.find("%d") != std::string::npos)
            return ::testing::AssertionFailure() << "shown with a placeholder: \"" << t << "\"";
    return ::testing::AssertionSuccess();
}

TEST(TableroResolver, TeclearRellenaEnOrdenYBorrarVuelveAtras) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(sol().get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.h.tap("btResolver"));
    EXPECT_TRUE(t->panelResolver->isVisible());
    EXPECT_FALSE(t->btAceptarResolver->isVisible());
    EXPECT_EQ(t->casillaActual, casilla(t, 1));
    // The current tile is animated, and a short advance gives it time to turn visibly. Typing on
    // it must stop that and bring the rotation back to exactly 0, as checked below.
    p.h.advance(0.1);
    EXPECT_GT(casilla(t, 1)->getRotation(), 1.f);

    ASSERT_TRUE(teclear(p, "o"));
    EXPECT_TRUE(casilla(t, 1)->escrita);
    EXPECT_EQ(casilla(t, 1)->getRotation(), 0.f);
    EXPECT_EQ(TableroPrueba::cara(casilla(t, 1)), "letra_grande_o.png");
    EXPECT_EQ(t->casillaActual, casilla(t, 2));
    EXPECT_FALSE(t->btAceptarResolver->isVisible());
    ASSERT_TRUE(teclear(p, "s")); // an opened letter types nothing
    EXPECT_FALSE(casilla(t, 2)->escrita);
    ASSERT_TRUE(teclear(p, "l"));
    // Tiles 1 and 2 are both written now, so the accept button shows and cancel moves aside from x
    // = 240 to 350. Erasing one letter has to undo all of this.
    EXPECT_FALSE(t->quedanPorEscribir);
    EXPECT_TRUE(t->btAceptarResolver->isVisible());
    EXPECT_EQ(t->btAceptarResolver->getPositionY(), 140);
    EXPECT_EQ(t->btCancelarResolver->getPositionX(), 350);

    ASSERT_TRUE(p.h.tap("teclaBorrar"));
    EXPECT_FALSE(casilla(t, 2)->escrita);
    EXPECT_EQ(TableroPrueba::cara(casilla(t, 2)), "letra_nisu.png");
    EXPECT_EQ(t->casillaActual, casilla(t, 2));
    EXPECT_FALSE(t->btAceptarResolver->isVisible());
    EXPECT_EQ(t->btCancelarResolver->getPositionX(), 240);
    EXPECT_TRUE(t->quedanPorEscribir);
    // Only the "o" on tile 1 is left in the list, since erasing removes the last tile typed and
    // makes it the current one again.
    EXPECT_EQ(t->casillasEscritas.size(), 1u);
}

TEST(TableroResolver, BorrarSinNadaTecleadoNoHaceNadaYCancelarLimpia) {
    TableroPrueba p;
    auto d = sol();
    d->numComodin3 = 1;
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.h.tap("btResolver"));
    // Nothing has been typed yet, so the list of written tiles is empty and erasing must neither
    // read from it nor move the current tile back to the opened "s".
    ASSERT_TRUE(p.h.tap("teclaBorrar"));
    EXPECT_TRUE(t->casillasEscritas.empty());
    EXPECT_EQ(t->casillaActual, casilla(t, 1));
    ASSERT_TRUE(teclear(p, "o"));
    ASSERT_TRUE(p.h.tap("btCancelarResolver"));
    EXPECT_FALSE(t->panelResolver->isVisible());
    EXPECT_EQ(t->panelResolver->getPositionY(), -300);
    EXPECT_FALSE(casilla(t, 1)->escrita);
    EXPECT_EQ(TableroPrueba::cara(casilla(t, 1)), "letra_nisu.png");
    EXPECT_EQ(t->casillaActual, nullptr);
    EXPECT_TRUE(t->iconosComodin[3]->isVisible());
    // Opening the panel a second time shows that cancelling left no typed tile behind: erasing
    // finds nothing and the current tile is again the first closed one.
    ASSERT_TRUE(p.h.tap("btResolver"));
    ASSERT_TRUE(p.h.tap("teclaBorrar"));
    EXPECT_TRUE(t->casillasEscritas.empty());
    EXPECT_EQ(t->casillaActual, casilla(t, 1));
}

TEST(TableroResolver, SolucionAcertadaSeMandaYFelicita) {
    TableroPrueba p;
    jugada::PartidasAbiertas partidas;
    ASSERT_TRUE(p.abrir(sol().get()));
    ASSERT_TRUE(p.h.tap("btResolver"));
    ASSERT_TRUE(teclear(p, "ol"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    const auto turnos = jugada::turnos(p.h);
    ASSERT_EQ(turnos.size(), 1u);
    const auto d = jugada::leer(turnos[0]->bodyText());
    // The names are compared as an ordered list, so a field that is added, dropped or moved makes
    // this fail.
    EXPECT_EQ(
        jugada::nombres(d),
        (std::vector<std::string>{"idPartida", "idUsuario", "ronda", "panelMal", "resuelto", "numComodin0",
                                  "numComodin1", "numComodin2", "numComodin3", "accion", "listaLetras",
                                  "listaTiradas", "listaBombasMias", "version", "deviceID", "token"}));
    EXPECT_EQ(jugada::entero(d, "resuelto"), 1);
    EXPECT_EQ(jugada::entero(d, "panelMal"), 0);
    // The solution is read from the whole panel, the opened "s" followed by the typed "o" and "l",
    // and not from the typed letters alone.
    EXPECT_TRUE(p.h.logs().contains("texto: \"sol\""));

    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(2)));
    EXPECT_EQ(p.sonidos("panel_ganado"), 1u);
    // The alert names the solution.
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "sol")), nullptr);
    EXPECT_NE(p.h.findByText(p.texto("enhorabuena")), nullptr);
    EXPECT_TRUE(sinMarcadores(p));
    EXPECT_FALSE(p.tablero->panelResolver->isVisible());
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), "");
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    ASSERT_EQ(partidas.registros.size(), 1u);
    // The game was sent in round 1, so a 2 here shows that the board was opened again with the
    // record from the reply and not with the old one.
    EXPECT_EQ(partidas.registros[0]->ronda, 2);
}

TEST(TableroResolver, SolucionErradaConElPanelMarcadoComoMal) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(sol().get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.h.tap("btResolver"));
    ASSERT_TRUE(p.h.tap("checkPanelMal"));
    EXPECT_TRUE(t->panelMal);
    EXPECT_EQ(TableroPrueba::cara(t->checkPanelMal), "bt_check_on.png");
    // The opened "s" plus "xl" reads "sxl", which differs from "sol", so resuelto goes out as 0.
    // The check box mark travels in the same request as panelMal and does not alter that verdict.
    ASSERT_TRUE(teclear(p, "xl"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    const auto d = jugada::leer(jugada::turnos(p.h).at(0)->bodyText());
    EXPECT_EQ(jugada::entero(d, "resuelto"), 0);
    EXPECT_EQ(jugada::entero(d, "panelMal"), 1);
    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(2)));
    EXPECT_EQ(p.sonidos("panel_fallado"), 1u);
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", "sxl")), nullptr);
    EXPECT_NE(p.h.findByText(p.texto("OUCH!")), nullptr);
    EXPECT_TRUE(sinMarcadores(p));
    EXPECT_TRUE(t->salirAlCerrar);
}

TEST(TableroResolver, ElCheckVaYViene) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(sol().get()));
    ASSERT_TRUE(p.h.tap("btResolver"));
    ASSERT_TRUE(p.h.tap("checkPanelMal"));
    ASSERT_TRUE(p.h.tap("checkPanelMal"));
    // The flag and the picture are checked together, because a second tap could reset one and
    // leave the other behind.
    EXPECT_FALSE(p.tablero->panelMal);
    EXPECT_EQ(TableroPrueba::cara(p.tablero->checkPanelMal), "bt_check_off.png");
}

TEST(TableroResolver, PanelYaCompletoSeMandaAlAbrir) {
    TableroPrueba p;
    // Every letter is open from the start, so there is nothing to type and the request leaves
    // while the board opens, without a tap on btResolver.
    ASSERT_TRUE(p.abrir(sol("sol").get()));
    const auto turnos = jugada::turnos(p.h);
    ASSERT_EQ(turnos.size(), 1u);
    const auto d = jugada::leer(turnos[0]->bodyText());
    // The fourth field is resuelto here, where a typed solution carries panelMal. That field is
    // left out entirely, not sent as 0.
    EXPECT_EQ(jugada::nombres(d).at(3), "resuelto");
    EXPECT_EQ(jugada::entero(d, "resuelto"), 1);
    EXPECT_FALSE(d.HasMember("panelMal"));
    EXPECT_NE(p.h.find("capaCargando"), nullptr);
}

TEST(TableroResolver, MientrasSeResuelveNoHayComodines) {
    // The jokers' row lies over the check box, and a joker's letter would
    // open tiles already typed on: while solving, the icons go.
    TableroPrueba p;
    auto d = sol();
    d->numComodin0 = 1; // its icon stands right over the check box
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(t->iconosComodin[0]->isVisible());
    ASSERT_TRUE(p.h.tap("btResolver"));
    // The loop covers all the icons, including those of jokers the player does not have.
    for (const auto& icono : t->iconosComodin) EXPECT_FALSE(icono->isVisible());
    ASSERT_TRUE(p.h.tap("checkPanelMal"));
    EXPECT_TRUE(t->panelMal);
    EXPECT_EQ(TableroPrueba::cara(t->checkPanelMal), "bt_check_on.png");
    // A joker icon still taking taps would have opened its dialog instead of ticking the box.
    EXPECT_FALSE(p.hayDialogo());
    ASSERT_TRUE(teclear(p, "x"));
    p.h.tapAt({180, 60}); // where the consonant joker stood
    EXPECT_FALSE(p.hayDialogo());
    // The "x" must still be the only written tile: the tap on the joker's old place neither opened
    // a dialog nor changed the typing.
    EXPECT_EQ(t->casillasEscritas.size(), 1u);

    // Cancelled, the typing goes and the icons come back where they were.
    ASSERT_TRUE(p.h.tap("btCancelarResolver"));
    // Only types 0 and 1 are checked because the record holds one joker of each and none of the
    // others.
    for (int tipo : {0, 1}) {
        EXPECT_TRUE(t->iconosComodin[tipo]->isVisible());
        EXPECT_EQ(t->iconosComodin[tipo]->getPositionY(), 60);
        EXPECT_EQ(t->txtComodines[tipo]->getString(), "1");
    }
    EXPECT_TRUE(t->casillasEscritas.empty());
    // After cancelling, the joker has to work as usual. Its "l" opens tile 2, while tile 1, where
    // the "x" was typed, still shows its closed face.
    ASSERT_TRUE(p.h.tap("comodin1"));
    ASSERT_TRUE(p.h.tap("btConfirmar"));
    p.h.advance(0.3);
    ASSERT_TRUE(p.h.tap("consonante_l"));
    // The tile's new face is read only after this wait, which gives the joker's effect time to
    // finish.
    p.h.advance(1.3);
    EXPECT_EQ(TableroPrueba::cara(casilla(t, 2)), "letra_grande_l.png");
    EXPECT_EQ(TableroPrueba::cara(casilla(t, 1)), "letra_nisu.png");
}

} // namespace
