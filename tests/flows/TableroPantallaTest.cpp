// The board screen: its layout, tiles and marks, the notices it shows when it
// opens, the share button, the back key and leaving for the game screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Texture.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"
#include "tests/flows/CapturaPrueba.h"
#include "tests/flows/TableroPrueba.h"

namespace {

// Walks the screen's direct children instead of reading t->casillas, so a tile left on the screen
// after it has gone from the list, or listed but not added, shows up as a difference in the
// counts.
std::vector<Casilla*> casillasEnPantalla(const PantallaTablero* t) {
    std::vector<Casilla*> v;
    for (eng::Node* n : t->getChildren())
        if (auto* c = dynamic_cast<Casilla*>(n)) v.push_back(c);
    return v;
}

TEST(TableroPantalla, EscenaDeFisicaConLaCapaDePantalla) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    EXPECT_EQ(p.h.scene()->getTag(), PantallaBase::TAG_ESCENA_TABLERO);
    EXPECT_TRUE(p.h.scene()->isPhysicsScene());
    EXPECT_EQ(p.tablero->mundoFisico, eng::physics::PhysicsWorld::of(p.h.scene()));
    EXPECT_NE(p.tablero->mundoFisico, nullptr);
    EXPECT_TRUE(p.h.javaSide().count("tienePermisoFB") == 1);
    EXPECT_TRUE(p.h.logs().contains("panel: 0#la#3#casa#10#grande"));
}

// A panel is pairs of first slot and word split by '#': "la" from 0 takes slots 0 and 1, "casa"
// from 3 takes 3 to 6, and "grande" from 10 takes 10 to 15, twelve tiles in total. casillas keeps
// the order of the text, so tile i goes with huecos[i] and letras[i]; slots 2 and 7 to 9 get no
// tile.
TEST(TableroPantalla, LasCasillasOcupanSusHuecosYSoloAbrenLasLetrasAbiertas) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(TableroPrueba::partida(1, "0#la#3#casa#10#grande", "a").get()));
    const auto& casillas = p.tablero->casillas;
    ASSERT_EQ(casillas.size(), 12u);
    EXPECT_EQ(casillasEnPantalla(p.tablero).size(), 12u);
    const int huecos[12] = {0, 1, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
    const std::string letras = "lacasagrande";
    for (std::size_t i = 0; i < casillas.size(); ++i) {
        SCOPED_TRACE(i);
        const Casilla* c = casillas[i].get();
        EXPECT_EQ(c->getPosition(), TextoPanel::centroCasilla(huecos[i]));
        EXPECT_EQ(c->letra, letras[i]);
        EXPECT_EQ(c->letraEscrita, letras[i]);
        EXPECT_FALSE(c->escrita);
        EXPECT_EQ(c->abierta, letras[i] == 'a');
        EXPECT_EQ(TableroPrueba::cara(c), letras[i] == 'a' ? "letra_grande_a.png" : "letra_nisu.png");
    }
    // Slot 9 ends the first row and slot 30 begins the fourth, ten slots to a row. Slot 40 is past
    // the last one and gives (0, 0) instead of failing.
    EXPECT_EQ(p.tablero->damePos(9), eng::Vec2(451, 686));
    EXPECT_EQ(p.tablero->damePos(30), eng::Vec2(30, 542));
    EXPECT_EQ(p.tablero->damePos(40), eng::Vec2(0, 0));
}

// The signs '&', '.', '-' and ',' are open from the start, and three of them have picture names
// spelled out as words. Capitals are matched in lower case, so the open letter "l" opens the tile
// of "L". A '#' at the end of the text adds no tile.
TEST(TableroPantalla, CasosDeLaDisposicionDelPanel) {
    const struct {
        const char* panel;
        const char* abiertas;
        std::size_t casillas;
        std::vector<std::string> caras;
    } casos[] = {
        {"0#La", "l", 2, {"letra_grande_l.png", "letra_nisu.png"}},
        {"0#R&B", "", 3, {"letra_nisu.png", "letra_grande_amper.png", "letra_nisu.png"}},
        {"0#Sr.", "", 3, {"letra_nisu.png", "letra_nisu.png", "letra_grande_punto.png"}},
        {"0#sol#", "", 3, {"letra_nisu.png", "letra_nisu.png", "letra_nisu.png"}},
        {"0#a-b,c",
         "",
         5,
         {"letra_nisu.png", "letra_grande_-.png", "letra_nisu.png", "letra_grande_coma.png",
          "letra_nisu.png"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.panel);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir(TableroPrueba::partida(1, c.panel, c.abiertas).get()));
        ASSERT_EQ(p.tablero->casillas.size(), c.casillas);
        for (std::size_t i = 0; i < c.casillas; ++i) {
            EXPECT_EQ(TableroPrueba::cara(p.tablero->casillas[i].get()), c.caras[i]) << i;
            EXPECT_EQ(p.tablero->casillas[i]->abierta, c.caras[i] != "letra_nisu.png") << i;
        }
    }
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(TableroPrueba::partida(1, "0#La").get()));
    EXPECT_EQ(p.tablero->casillas[0]->letra, 'l');
}

// "luna" from slot 38 needs slots 38 to 41, but the grid ends at 39. The two letters past the end
// still get a tile, put at (0, 0), so casillas holds one tile per letter of the word and its
// indexes keep to the text.
TEST(TableroPantalla, CasillasFueraDeLaRejillaQuedanEnElOrigen) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(TableroPrueba::partida(1, "38#luna").get()));
    const auto& c = p.tablero->casillas;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0]->getPosition(), eng::Vec2(404, 542));
    EXPECT_EQ(c[1]->getPosition(), eng::Vec2(451, 542));
    EXPECT_EQ(c[2]->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(c[3]->getPosition(), eng::Vec2(0, 0));
}

// The record carries three scores per player and the screen has to show those of round 2, at index
// 1. The values differ by round, so a wrong index would put 100 or 0 on the board in place of 750.
TEST(TableroPantalla, DisposicionDeMarcadorBotonesYPaneles) {
    TableroPrueba p;
    auto d = TableroPrueba::partida(2, "0#la#3#casa", "");
    d->puntosPartida1 = {100, 750, 0};
    d->puntosPartida2 = {200, 1300, 0};
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    EXPECT_EQ(t->txtMisPuntos->getString(), "750");
    EXPECT_EQ(t->txtPuntosRival->getString(), "1300");
    EXPECT_EQ(t->puntosRonda, 750);
    EXPECT_EQ(t->txtCategoria->getString(), "Cine");
    EXPECT_NE(p.h.findByText("Rival"), nullptr);
    EXPECT_NE(p.h.findByText(p.texto("tu")), nullptr);

    const struct {
        const char* nombre;
        float x, y;
        bool visible;
    } nodos[] = {
        {"btCompartir", 440, 440, false},       {"btGirar", 240, 250, true},
        {"btVocales", 80, 250, true},           {"btResolver", 405, 250, true},
        {"panelConsonantes", 240, -300, false}, {"panelVocales", 240, -300, false},
        {"panelResolver", 240, -300, false},    {"spriteGavorna", 240, 180, false},
        {"marcoGavorna", 240, 350, false},      {"btEmpujar", 240, 180, false},
        {"marcaTirada1", 200, 393, false},      {"marcaTirada3", 280, 393, false},
    };
    // Hidden nodes are built at opening along with the visible ones, so their places are checked
    // too. The panels wait below the bottom edge: at y -300 the consonant panel, 470 high, has its
    // top at -65.
    for (const auto& n : nodos) {
        SCOPED_TRACE(n.nombre);
        eng::Node* nodo = p.nodo(n.nombre);
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->getPosition(), eng::Vec2(n.x, n.y));
        EXPECT_EQ(nodo->isVisible(), n.visible);
    }
    EXPECT_EQ(t->teclasConsonantes.size(), 21u);
    EXPECT_EQ(t->teclasVocales.size(), 5u);
    EXPECT_EQ(t->teclasResolver.size(), 26u);
    // Consonants stand in rows of six: 'w', the 18th, ends the third row at x 418. The last three
    // start at the second column, so 'z' is at x 276 and not at 205.
    EXPECT_EQ(t->teclasConsonantes.at('b')->getPosition(), eng::Vec2(63, 406));
    EXPECT_EQ(t->teclasConsonantes.at('w')->getPosition(), eng::Vec2(418, 255));
    EXPECT_EQ(t->teclasConsonantes.at('z')->getPosition(), eng::Vec2(276, 180));
    EXPECT_EQ(t->teclasVocales.at('u')->getPosition(), eng::Vec2(424, 316));
    EXPECT_EQ(t->teclasResolver.at('g')->getPosition(), eng::Vec2(435, 424));
    EXPECT_EQ(t->teclasResolver.at('z')->getPosition(), eng::Vec2(305, 230));
    EXPECT_EQ(t->spriteGavorna->getTag(), PantallaTablero::TAG_GAVORNA);
    EXPECT_EQ(TableroPrueba::cara(t->spriteGavorna), "gavorna_2.png");
    // Tiles come after the keyboards, so they are drawn (and hit) above them.
    const auto& hijos = t->getChildren();
    const auto posPanel = std::find(hijos.begin(), hijos.end(), t->panelResolver);
    const auto posCasilla = std::find(hijos.begin(), hijos.end(), t->casillas.front().get());
    EXPECT_LT(posPanel, posCasilla);
}

// 't' is both open and bombed, and being open wins: its key is dimmed and gets no badge. 's' is
// bombed but still closed, so it keeps full opacity and wears one.
TEST(TableroPantalla, TeclasDeLetrasAbiertasAtenuadasYBombasMias) {
    TableroPrueba p;
    auto d = TableroPrueba::partida(1, "0#la#3#casa#10#grande", "at");
    d->letrasBombasMias = "st";
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    EXPECT_EQ(t->teclasVocales.at('a')->getOpacity(), 100);
    EXPECT_EQ(t->teclasConsonantes.at('t')->getOpacity(), 100);
    EXPECT_EQ(t->teclasResolver.at('a')->getOpacity(), 100);
    EXPECT_EQ(t->teclasResolver.at('t')->getOpacity(), 100);
    EXPECT_EQ(t->teclasVocales.at('e')->getOpacity(), 255);
    EXPECT_EQ(t->teclasConsonantes.at('s')->getOpacity(), 255);

    auto badges = [&](char c) {
        std::size_t n = 0;
        for (eng::Node* h : t->teclasConsonantes.at(c)->getChildren())
            if (h->getName() == "bombaMia") {
                ++n;
                EXPECT_EQ(h->getPosition(), eng::Vec2(26, 24));
            }
        return n;
    };
    EXPECT_EQ(badges('s'), 1u);
    EXPECT_EQ(badges('t'), 0u); // dimmed keys get no badge
    // The method adds a badge without regard to one already there. Opening has marked 's' once, so
    // this second call leaves two on the key.
    t->marcarBombasMias();
    EXPECT_EQ(badges('s'), 2u);

    // While a bomb is being planted the keys keep their opacity.
    t->teclasConsonantes.at('t')->setOpacity(255);
    // 't' is open, and its key has just been put back to full by hand, so a marcarLetrasYaAbiertas
    // that ignored this flag would take it down to 100 again.
    t->poniendoBomba = true;
    t->marcarLetrasYaAbiertas();
    EXPECT_EQ(t->teclasConsonantes.at('t')->getOpacity(), 255);
}

// The letter goes to the mark of the current try, marcasTirada[numTirada - 1], white for a hit and
// grey for a miss. There are three marks, so with numTirada at 4 the call has to leave them alone:
// the third stays hidden with the "letra_grande_a.png" face it had before.
TEST(TableroPantalla, MarcasDeTirada) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    t->ponerLetraPeque('r', true);
    p.h.frame();
    EXPECT_TRUE(t->marcasTirada[0]->isVisible());
    EXPECT_EQ(TableroPrueba::cara(t->marcasTirada[0]), "letra_grande_r.png");
    EXPECT_EQ(t->marcasTirada[0]->getColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_FLOAT_EQ(t->marcasTirada[0]->getScale(), 0.7f);

    t->numTirada = 2;
    t->ponerLetraPeque('x', false);
    p.h.frame();
    EXPECT_TRUE(t->marcasTirada[1]->isVisible());
    EXPECT_EQ(t->marcasTirada[1]->getColor(), (eng::Color3B{166, 166, 166}));

    t->numTirada = 4;
    t->ponerLetraPeque('z', true);
    p.h.frame();
    EXPECT_FALSE(t->marcasTirada[2]->isVisible());
    EXPECT_EQ(TableroPrueba::cara(t->marcasTirada[2]), "letra_grande_a.png");
}

// Both openings use one TableroPrueba, so the MSJ_TRAMPAS flag stored at the first is still there
// at the second and keeps the notice away. The flag is set while the dialog is still up, not when
// it is closed.
TEST(TableroPantalla, AvisoDeTrampasUnaVezPorInstalacion) {
    TableroPrueba p(true);
    ASSERT_TRUE(p.abrir());
    EXPECT_TRUE(p.hayDialogo());
    EXPECT_NE(p.h.findByText(p.texto("trampas")), nullptr);
    EXPECT_TRUE(BDLocal::getBoolForKey("MSJ_TRAMPAS"));
    // The notice keeps the board from taps until it is closed.
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_TRUE(p.destinos.empty());

    ASSERT_TRUE(p.abrir());
    EXPECT_FALSE(p.hayDialogo());
}

// "la" and "casa" hold the consonants l, c and s, and the three are open, so there is nothing left
// to spin for. The button is hidden and its children are removed as well, and the alert comes at
// opening instead of after a try.
TEST(TableroPantalla, SinConsonantesSeOcultaGirarYAvisaUnaVez) {
    TableroPrueba p(true);
    ASSERT_TRUE(p.abrir(TableroPrueba::partida(1, "0#la#3#casa", "lcs").get()));
    PantallaTablero* t = p.tablero;
    EXPECT_FALSE(t->btGirar->isVisible());
    EXPECT_EQ(t->btGirar->getChildrenCount(), 0u);
    EXPECT_NE(p.h.findByText(p.texto("no_hay_consonantes")), nullptr);
    EXPECT_FALSE(t->avisarSinConsonantes);
    // The cheating notice was taken as shown although the first alert hid it.
    EXPECT_EQ(p.h.findByText(p.texto("trampas")), nullptr);
    EXPECT_TRUE(BDLocal::getBoolForKey("MSJ_TRAMPAS"));
}

// The permission may come as the number 1 or as the text "1". A 0, an answer that is not a map and
// an empty value leave the button hidden.
TEST(TableroPantalla, ElBotonDeCompartirEsperaElPermiso) {
    const struct {
        const char* caso;
        eng::Value respuesta;
        bool visible;
    } casos[] = {
        {"permiso 1", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}), true},
        {"permiso texto 1", eng::Value(eng::ValueMap{{"permiso", eng::Value("1")}}), true},
        {"permiso 0", eng::Value(eng::ValueMap{{"permiso", eng::Value(0)}}), false},
        {"sin mapa", eng::Value(1), false},
        {"sin valor", eng::Value(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir());
        p.h.javaSide().reply("tienePermisoFB", c.respuesta);
        p.h.frame();
        EXPECT_EQ(p.nodo("btCompartir")->isVisible(), c.visible);
        // The handler went with its one answer.
        p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
        p.h.frame();
        // The second reply grants the permission, so in the three refused cases a handler still
        // listening would now show the button.
        EXPECT_EQ(p.nodo("btCompartir")->isVisible(), c.visible);
    }
}

// The permission has to be granted first, because the button is hidden until then. With no social
// id stored, the tap asks for a login and sends no picture.
TEST(TableroPantalla, CompartirSinCuentaSocialPideElLogin) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
    p.h.frame();
    ASSERT_TRUE(p.h.tap("btCompartir"));
    EXPECT_EQ(p.h.javaSide().count("loginFB"), 1u);
    EXPECT_EQ(p.h.javaSide().count("compartirFBcaptura"), 0u);
}

TEST(TableroPantalla, CompartirConCuentaSocialMandaLaCaptura) {
    TableroPrueba p;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "1234");
    ASSERT_TRUE(p.abrir());
    p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
    p.h.frame();
    ASSERT_TRUE(p.h.tap("btCompartir"));
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0, "share"));
    EXPECT_EQ(p.h.javaSide().count("loginFB"), 0u);
}

// The back key has three outcomes. With a dialog up it closes the dialog and logs CANCEL; with
// none it logs ATRAS and stays on the board; with dejamosPulsarPartida false it is ignored, even
// with an alert on show. So the flag has to count for more than an open dialog.
TEST(TableroPantalla, LaTeclaAtrasNoSaleYCierraLasAlertas) {
    TableroPrueba p(true);
    ASSERT_TRUE(p.abrir());
    ASSERT_TRUE(p.hayDialogo());
    p.h.pressBack();
    p.h.advance(0.3);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_TRUE(p.h.logs().contains("CANCEL"));

    p.h.pressBack();
    p.h.advance(0.3);
    EXPECT_TRUE(p.h.logs().contains("ATRAS"));
    EXPECT_TRUE(p.destinos.empty());
    EXPECT_EQ(p.h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA), p.tablero);

    // While the wheel is shown the back key does nothing at all.
    p.tablero->mostrarAlerta("mensaje", "", "");
    p.h.frame();
    p.tablero->dejamosPulsarPartida = false;
    p.h.pressBack();
    p.h.advance(0.3);
    EXPECT_TRUE(p.hayDialogo());
}

// A record that cannot be played must be caught before the board is built. The round has to be 1
// to 3, and the panel needs at least one letter. In "puntos incompletos" round 2 does find its own
// score at index 1, and the record is refused all the same, because the list holds two scores and
// not three.
TEST(TableroPantalla, PartidasQueNoSePuedenJugarVuelvenALaPantallaDeLaPartida) {
    struct Caso {
        const char* caso;
        int ronda;
        std::size_t puntos;
        const char* panel;
    };
    const Caso casos[] = {
        {"ronda 0", 0, 3, "0#sol"},
        {"ronda 4", 4, 3, "0#sol"},
        {"puntos incompletos", 2, 2, "0#sol"},
        {"panel vacio", 1, 3, ""},
        {"panel sin palabras", 1, 3, "0##5#"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        auto d = TableroPrueba::partida(1, c.panel);
        d->ronda = c.ronda;
        d->puntosPartida1.resize(c.puntos);
        ASSERT_TRUE(p.abrir(d.get()));
        EXPECT_NE(p.h.findByText(p.texto("error_info_partida")), nullptr);
        // No wheel was made, so code that can run on this screen has to allow for a null
        // spriteGavorna.
        EXPECT_EQ(p.tablero->spriteGavorna, nullptr);
        ASSERT_TRUE(p.h.tap("btVolver"));
        p.h.advance(0.3);
        ASSERT_EQ(p.destinos.size(), 1u);
        EXPECT_EQ(p.destinos[0].pantalla, Pantalla::Partida);
        // Closing the alert is what leaves the board, and the game screen receives the same record
        // object, not a copy.
        EXPECT_EQ(p.destinos[0].partida, d.get());
        EXPECT_NE(p.h.find("PantallaPartida"), nullptr);
    }
}

// Choosing another category and panel rebuilds the board in place. Both are written into the
// record for round 1, and the try count and letters go back to the start. The old tiles have to go
// too, or the screen would hold more than the 3 + 6 = 9 of the new panel.
TEST(TableroPantalla, OtroPanelSeConstruyeSobreUnaPantallaLimpia) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    t->numTirada = 3;
    t->letrasTirada = "r0";
    t->onEscogidoCatPanel("Comida", "0#pan#4#tierno");
    p.h.frame();
    EXPECT_EQ(t->datosPartida->panel1, "0#pan#4#tierno");
    EXPECT_EQ(t->datosPartida->categoria1, "Comida");
    EXPECT_EQ(t->numTirada, 1);
    EXPECT_EQ(t->letrasTirada, "");
    EXPECT_EQ(t->casillas.size(), 9u);
    EXPECT_EQ(casillasEnPantalla(t).size(), 9u);
    EXPECT_EQ(p.h.findAllByText("Comida").size(), 1u);
    // One wheel in the world, not two.
    int ruedas = 0;
    // The physics world keeps its own list of bodies, so counting the screen's nodes would not
    // prove that the old wheel's body is gone.
    for (const auto& b : t->mundoFisico->getBodies())
        if (b->getTag() == PantallaTablero::TAG_GAVORNA) ++ruedas;
    EXPECT_EQ(ruedas, 1);
    ASSERT_TRUE(p.mostrarGavorna());
}

using prueba::describir;
using prueba::pixelEn;

// What a point of the board must show.
enum class Tono {
    Crema,    // the face of an open tile or of a key
    Turquesa, // a closed tile
    Hueco,    // a slot of the grid with no tile
    Dorado,   // the wheel's rim
    Rojo,     // the wheel's pointer
    Naranja,  // the spin button
    Morado,   // the vowels button
    Azul,     // the solve button
    Fondo,    // the dark blue of the board behind
};

// A tone is a loose range of the three channels. Cream needs red over blue by more than 10, which
// keeps pure white out: (255, 250, 230) passes and (255, 255, 255) does not. The ranges overlap,
// for (210, 150, 50) is both gold and orange, so the function confirms an expected tone and cannot
// name the tone of a pixel.
bool es(eng::Color4B c, Tono tono) {
    const int r = c.r, g = c.g, b = c.b;
    switch (tono) {
    case Tono::Crema:
        return std::min({r, g, b}) > 200 && r > b + 10;
    case Tono::Turquesa:
        // Closed tiles and empty slots are told apart by brightness: green and blue are over 130
        // here, and between 70 and 125 for a slot.
        return r < 90 && g > 130 && b > 130;
    case Tono::Hueco:
        return r < 40 && g > 70 && g < 125 && b > 70 && b < 125;
    case Tono::Dorado:
        return r > 200 && g > 130 && g < 215 && b < 90;
    case Tono::Rojo:
        return r > 170 && g < 110 && b < 90;
    case Tono::Naranja:
        return r > 200 && g > 100 && g < 190 && b < 120;
    case Tono::Morado:
        return b > g + 60 && r > g + 25;
    case Tono::Azul:
        return b > r + 80 && b > g + 40;
    case Tono::Fondo:
        return std::max({r, g, b}) < 130 && b > r + 30;
    }
    return false;
}

const char* nombreTono(Tono tono) {
    // Indexed by the enum's value, so the names have to follow the order of Tono and grow with it;
    // a tone without a name here would read past the end.
    constexpr const char* nombres[] = {"cream",  "turquoise", "empty slot", "gold",      "red",
                                       "orange", "purple",    "blue",       "background"};
    return nombres[static_cast<int>(tono)];
}

using Punto = prueba::PuntoDe<Tono>;

void comprobarPuntos(const eng::Texture& foto, const std::vector<Punto>& puntos) {
    prueba::comprobarPuntos(foto, puntos);
}

// Points on the wheel's rim, around its centre at (240, 180).
std::vector<eng::Vec2> llanta() {
    std::vector<eng::Vec2> v;
    // Twelve points 30 degrees apart at radius 156: 0 degrees is (396, 180) and 90 degrees is
    // (240, 336), the one under the pointer.
    for (int grados = 0; grados < 360; grados += 30) {
        const double a = grados * 3.14159265358979 / 180;
        v.push_back(
            {static_cast<float>(240 + 156 * std::cos(a)), static_cast<float>(180 + 156 * std::sin(a))});
    }
    return v;
}

int cuantosDorados(const eng::Texture& foto) {
    int n = 0;
    for (eng::Vec2 p : llanta()) n += es(pixelEn(foto, p), Tono::Dorado) ? 1 : 0;
    return n;
}

// Near-white pixels in a box of the design space, such as a label's white text.
int blancosEn(const eng::Texture& foto, const eng::Rect& caja) {
    return prueba::contarEn(foto, caja, [](eng::Color4B c) { return std::min({c.r, c.g, c.b}) > 235; });
}

// Corners that nothing but the background and an overlay cover.
constexpr eng::Vec2 kEsquinas[] = {{12, 12}, {468, 12}, {12, 788}, {468, 788}};

TEST(TableroPantalla, CapturaDelTablero) {
    // "0#la#3#casa#10#grande" with "a" and "e" open: the slots of its tiles,
    // and the open ones among them.
    const std::vector<int> ocupadas = {0, 1, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
    const std::vector<int> abiertas = {1, 4, 6, 12, 15};
    const eng::Rect cajaValor{{120, 350}, {240, 100}};   // the spin value over the board
    const eng::Rect cajaTxtValor{{340, 160}, {120, 50}}; // txtValor in the consonant panel
    for (const char* idioma : {"es", "en"}) {
        SCOPED_TRACE(idioma);
        TableroPrueba p;
        p.h.device().setLanguageCode(idioma);
        // The dictionary outlives one run of the loop, so it is emptied after the language is set
        // and before the board opens; texts of "es" could otherwise stay for "en".
        Utilidades::diccionario().clear();
        auto d = TableroPrueba::partida(1, "0#la#3#casa#10#grande", "ae");
        d->puntosPartida1 = {1250, 0, 0};
        d->puntosPartida2 = {800, 0, 0};
        d->letrasBombasMias = "s";
        ASSERT_TRUE(p.abrir(d.get()));
        p.tablero->ponerLetraPeque('r', true);
        p.h.frame();
        // ZV_TABLERO_CAPTURAS names a folder to keep the pictures in for a look.
        auto foto = [&](const std::string& nombre) {
            return prueba::capturar(p.h, nombre + "_" + idioma + ".png", "ZV_TABLERO_CAPTURAS");
        };

        // Ready: the tiles on their slots, the three buttons, the try mark,
        // no wheel and no panel.
        const auto tablero = foto("tablero");
        ASSERT_TRUE(tablero);
        {
            SCOPED_TRACE("tablero");
            std::vector<Punto> puntos;
            for (int slot = 0; slot < TextoPanel::CASILLAS; ++slot) {
                const bool ocupada = std::count(ocupadas.begin(), ocupadas.end(), slot) > 0;
                const bool abierta = std::count(abiertas.begin(), abiertas.end(), slot) > 0;
                // Open is asked first, because an open slot is in ocupadas as well and would
                // otherwise be taken for turquoise.
                const Tono tono = abierta ? Tono::Crema : ocupada ? Tono::Turquesa : Tono::Hueco;
                // Two opposite corners of a tile of 40 x 40, clear of its
                // letter: a tile off its slot by a few pixels misses one.
                const eng::Vec2 c = TextoPanel::centroCasilla(slot);
                puntos.push_back({c + eng::Vec2{-17, 17}, tono});
                puntos.push_back({c + eng::Vec2{17, -17}, tono});
            }
            puntos.push_back({{240, 215}, Tono::Naranja});
            puntos.push_back({{40, 250}, Tono::Morado});
            puntos.push_back({{405, 235}, Tono::Azul});
            puntos.push_back({{190, 403}, Tono::Crema}); // the first try's mark
            puntos.push_back({{240, 100}, Tono::Fondo}); // no wheel, no panel
            puntos.push_back({{60, 60}, Tono::Fondo});
            puntos.push_back({{5, 235}, Tono::Fondo}); // where the panels' frame goes
            puntos.push_back({{240, 463}, Tono::Fondo});
            comprobarPuntos(*tablero, puntos);
            EXPECT_EQ(cuantosDorados(*tablero), 0);
        }

        // The wheel at (240, 180) under its pointer; the buttons gone.
        ASSERT_TRUE(p.mostrarGavorna());
        p.h.advance(0.1);
        const auto gavorna = foto("gavorna");
        ASSERT_TRUE(gavorna);
        {
            SCOPED_TRACE("gavorna");
            // All round but under the pointer.
            EXPECT_GE(cuantosDorados(*gavorna), 11);
            comprobarPuntos(*gavorna, {{{240, 350}, Tono::Rojo},
                                       {{240, 215}, Tono::Naranja},
                                       {{405, 235}, Tono::Fondo},
                                       {{60, 40}, Tono::Fondo}});
        }

        // Stopped on 500: the value in large white figures over a dimmed board.
        ASSERT_TRUE(p.empujarYDejarEn(326.25f));
        ASSERT_TRUE(p.h.advanceUntil([&] { return !p.girando(); }, 1.0, "stop"));
        p.h.advance(0.2);
        const auto valor = foto("valor");
        ASSERT_TRUE(valor);
        {
            SCOPED_TRACE("valor");
            // The same box is counted with and without the value, so white that belongs to the
            // wheel or the board cannot pass for the figures: under 500 pixels before, over 3000
            // after.
            EXPECT_LT(blancosEn(*gavorna, cajaValor), 500);
            EXPECT_GT(blancosEn(*valor, cajaValor), 3000);
            // Black at alpha 160 over the board keeps 95 / 255 of it.
            for (eng::Vec2 e : kEsquinas) {
                const eng::Color4B antes = pixelEn(*gavorna, e), ahora = pixelEn(*valor, e);
                SCOPED_TRACE(describir(antes) + " -> " + describir(ahora));
                // The overlay lets 255 - 160 = 95 parts of 255 through, so a blue of 100 should
                // come out near 37, give or take 3. Comparing with the earlier picture means the
                // exact shade of the background need not be known.
                EXPECT_NEAR(ahora.b, antes.b * 95 / 255.0, 3.0);
            }
        }

        // Once the value has gone, the consonant panel with its keys and the
        // value in its box.
        p.h.advance(1.3);
        const auto consonantes = foto("consonantes");
        ASSERT_TRUE(consonantes);
        {
            SCOPED_TRACE("consonantes");
            ASSERT_TRUE(p.tablero->panelConsonantes->isVisible());
            // The panel, 480 x 470, stands on the bottom edge: its keys sit
            // where the panel puts them.
            std::vector<Punto> puntos;
            // Keys are sampled 18 to the left of their centres and 18 above. That gives 17 points
            // in three rows of six, since 's' is skipped, and three more in the last row. No
            // consonant is open in this record, so a dimmed key would be wrong here.
            const float xs[] = {63, 134, 205, 276, 347, 418};
            for (float y : {406.f, 333.f, 255.f})
                for (float x : xs)
                    if (!(x == 205 && y == 255)) // the "s" key wears the bomb's badge
                        puntos.push_back({{x - 18, y + 18}, Tono::Crema});
            for (float x : {134.f, 205.f, 276.f}) puntos.push_back({{x - 18, 180 + 18}, Tono::Crema});
            // The panel's frame, left and top, with the panel at y 235.
            puntos.push_back({{5, 235}, Tono::Dorado});
            puntos.push_back({{240, 463}, Tono::Dorado});
            comprobarPuntos(*consonantes, puntos);
            EXPECT_GT(blancosEn(*consonantes, cajaTxtValor), 300);
            EXPECT_LT(blancosEn(*consonantes, cajaValor), 500);
            // The dimming has gone with the value: the top corners are as before.
            for (eng::Vec2 e : {kEsquinas[2], kEsquinas[3]})
                EXPECT_NEAR(pixelEn(*consonantes, e).b, pixelEn(*gavorna, e).b, 3.0);
        }
    }
}

} // namespace
