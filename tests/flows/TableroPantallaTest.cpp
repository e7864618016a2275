// The board screen: its layout, tiles and marks, the notices it shows when it
// opens, the share button, the back key and leaving for the game screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/render/ScreenCapture.h"
#include "eng/scene/Scene.h"
#include "tests/flows/TableroPrueba.h"

namespace {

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
    EXPECT_EQ(p.tablero->damePos(9), eng::Vec2(451, 686));
    EXPECT_EQ(p.tablero->damePos(30), eng::Vec2(30, 542));
    EXPECT_EQ(p.tablero->damePos(40), eng::Vec2(0, 0));
}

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
    t->marcarBombasMias();
    EXPECT_EQ(badges('s'), 2u);

    // While a bomb is being planted the keys keep their opacity.
    t->teclasConsonantes.at('t')->setOpacity(255);
    t->poniendoBomba = true;
    t->marcarLetrasYaAbiertas();
    EXPECT_EQ(t->teclasConsonantes.at('t')->getOpacity(), 255);
}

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
        EXPECT_EQ(p.nodo("btCompartir")->isVisible(), c.visible);
    }
}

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
        EXPECT_EQ(p.tablero->spriteGavorna, nullptr);
        ASSERT_TRUE(p.h.tap("btVolver"));
        p.h.advance(0.3);
        ASSERT_EQ(p.destinos.size(), 1u);
        EXPECT_EQ(p.destinos[0].pantalla, Pantalla::Partida);
        EXPECT_EQ(p.destinos[0].partida, d.get());
        EXPECT_NE(p.h.find("PantallaPartida"), nullptr);
    }
}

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
    for (const auto& b : t->mundoFisico->getBodies())
        if (b->getTag() == PantallaTablero::TAG_GAVORNA) ++ruedas;
    EXPECT_EQ(ruedas, 1);
    ASSERT_TRUE(p.mostrarGavorna());
}

TEST(TableroPantalla, CapturaDelTablero) {
    TableroPrueba p;
    auto d = TableroPrueba::partida(1, "0#la#3#casa#10#grande", "ae");
    d->puntosPartida1 = {1250, 0, 0};
    d->puntosPartida2 = {800, 0, 0};
    d->letrasBombasMias = "s";
    ASSERT_TRUE(p.abrir(d.get()));
    p.tablero->ponerLetraPeque('r', true);
    p.h.frame();
    eng::ScreenCapture propia;
    eng::ScreenCapture* captura = eng::Context::current().find<eng::ScreenCapture>();
    if (!captura) captura = &propia;
    // ZV_TABLERO_CAPTURAS names a folder to keep the pictures in for a look.
    const char* carpeta = std::getenv("ZV_TABLERO_CAPTURAS");
    const std::string destino = carpeta ? std::string(carpeta) + "/" : p.h.writablePath();
    ASSERT_TRUE(captura->writeScenePng(p.h.scene(), destino + "tablero.png"));
    ASSERT_TRUE(p.mostrarGavorna());
    p.h.advance(0.1);
    ASSERT_TRUE(captura->writeScenePng(p.h.scene(), destino + "gavorna.png"));
    ASSERT_TRUE(p.empujarYDejarEn(326.25f));
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.girando(); }, 1.0, "stop"));
    p.h.advance(0.2);
    ASSERT_TRUE(captura->writeScenePng(p.h.scene(), destino + "valor.png"));
    p.h.advance(0.8);
    ASSERT_TRUE(captura->writeScenePng(p.h.scene(), destino + "consonantes.png"));
}

} // namespace
