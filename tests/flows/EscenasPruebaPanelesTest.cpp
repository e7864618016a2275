// The panel layout viewer: panels laid out on the tile grid with every tile
// open, and the play button that steps to the next panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/Casilla.h"
#include "board/PruebaPaneles.h"
#include "board/TextoPanel.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/input/EventDispatcher.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "screens/base/PantallaBase.h"
#include "tests/flows/CapturaPrueba.h"

namespace {

// Runs the viewer in a harness and reads back what it shows. `p` points into the running scene and
// stays null when no child of the scene is a `PruebaPaneles`; the helpers below dereference it
// unchecked, so a test has to have a viewer before calling them.
struct Paneles {
    eng::testing::Harness h;
    PruebaPaneles* p = nullptr;

    explicit Paneles(const std::string& muestra = PruebaPaneles::MUESTRA) {
        // Set before the scene is built, so that image and font names given without a folder can
        // be found while it is.
        h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        h.runScene(PruebaPaneles::createScene(muestra));
        h.frame();
        for (eng::Node* n : h.scene()->getChildren())
            if (auto* capa = dynamic_cast<PruebaPaneles*>(n)) p = capa;
    }

    // The tiles on screen, in the order they were added.
    std::vector<Casilla*> enPantalla() const {
        std::vector<Casilla*> v;
        for (eng::Node* n : p->getChildren())
            if (auto* c = dynamic_cast<Casilla*>(n)) v.push_back(c);
        return v;
    }
    // The slot each tile on screen sits on, -1 off the grid.
    std::vector<int> huecos() const {
        // Compares each tile's position with the slot centres exactly, without a tolerance, so a
        // tile slightly off its centre reads as -1 and not as the nearest slot.
        std::vector<int> v;
        for (Casilla* c : enPantalla()) {
            int hueco = -1;
            for (int i = 0; i < TextoPanel::CASILLAS; ++i)
                if (TextoPanel::centroCasilla(i) == c->getPosition()) hueco = i;
            v.push_back(hueco);
        }
        return v;
    }
    // Joins the letters in child order, which is the order of the panel text, not the order of the
    // slots.
    std::string letras() const {
        std::string s;
        for (Casilla* c : enPantalla()) s += c->letra;
        return s;
    }
};

// Both ends are included: `rango(10, 13)` gives four slots and `rango(15, 15)` one. It is empty
// when `desde` is above `hasta`.
std::vector<int> rango(int desde, int hasta) {
    std::vector<int> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(i);
    return v;
}

TEST(PruebaPaneles, LaMuestraSaleEnVeinteCasillasAbiertas) {
    Paneles e;
    ASSERT_NE(e.p, nullptr);
    // A physics scene marked as a board's, with an untagged layer: a resume
    // on it finds no screen to act on.
    EXPECT_TRUE(e.h.scene()->isPhysicsScene());
    EXPECT_EQ(e.h.scene()->getTag(), PantallaBase::TAG_ESCENA_TABLERO);
    // The scene has the board's tag but its layer lacks the screen tag, so a search for
    // `TAG_PANTALLA` does not land on the viewer.
    EXPECT_NE(e.p->getTag(), PantallaBase::TAG_PANTALLA);
    EXPECT_EQ(e.h.javaSide().count("subirPublicidad"), 1u);
    ASSERT_EQ(e.h.javaSide().count("trackGoogleAnalytics"), 1u);
    EXPECT_EQ(e.h.javaSide().last("trackGoogleAnalytics")->value.asValueMap().at("myId").asString(),
              "PruebaPaneles");

    // One range for each word of the sample: manzana on 1 to 7, roja on 10 to 13, y on 15, "un."
    // on 17 to 19 and limon on 22 to 26. That is 7 + 4 + 1 + 3 + 5 = 20 tiles, with the full stop
    // taking a slot like a letter.
    std::vector<int> esperados = rango(1, 7);
    for (const auto& trozo : {rango(10, 13), rango(15, 15), rango(17, 19), rango(22, 26)})
        esperados.insert(esperados.end(), trozo.begin(), trozo.end());
    EXPECT_EQ(e.huecos(), esperados);
    EXPECT_EQ(e.p->casillas.size(), 20u);
    EXPECT_EQ(e.letras(), "manzanarojayun.limon");
    for (Casilla* c : e.enPantalla()) {
        SCOPED_TRACE(c->letra);
        EXPECT_TRUE(c->abierta);
        // An open tile already has its own letter as the written one, yet does not count as
        // written by a player.
        EXPECT_FALSE(c->escrita);
        EXPECT_EQ(c->letraEscrita, c->letra);
        EXPECT_EQ(c->getImageName(), TextoPanel::marcoAbierto(c->letra));
    }
    EXPECT_NE(e.h.findByText(Utilidades::obtenerCadenaIdioma("jugar")), nullptr);
    // Slot 17 is where "un." begins. The log has the word in capitals, while the tiles hold it in
    // lower case.
    EXPECT_TRUE(e.h.logs().contains("pos ini 17"));
    EXPECT_TRUE(e.h.logs().contains("palabra UN."));
    EXPECT_TRUE(e.h.logs().contains("mira ."));
}

TEST(PruebaPaneles, ConUnSoloPanelElBotonSoloCuenta) {
    Paneles e;
    // Pointers are kept, not letters, so the test also fails if a touch rebuilds an identical
    // panel.
    const std::vector<Casilla*> antes = e.enPantalla();
    for (int toque = 1; toque <= 2; ++toque) {
        ASSERT_TRUE(e.h.tap(e.p->botonJugar));
        // The counter goes up on each touch even though there is no second panel to show, so
        // `panelActual` can pass the last panel and is not a valid index by itself.
        EXPECT_EQ(e.p->panelActual, toque);
        EXPECT_EQ(e.enPantalla(), antes);
        EXPECT_EQ(e.p->casillas.size(), 20u);
    }
}

TEST(PruebaPaneles, ConDosPanelesElPrimerToqueCambiaDePanelYElSegundoNo) {
    // Panels are parted by `@@`, and inside one, slot and word alternate between `#` signs. The
    // first puts "la" on 0 and 1 and "casa" on 3 to 6; the second puts eight characters on 20 to
    // 27 and "x7" on 38 and 39, the last slots of the grid.
    Paneles e("0#la#3#casa@@20#A&B,C-D.#38#x7");
    EXPECT_EQ(e.letras(), "lacasa");
    const std::vector<Casilla*> primeras = e.enPantalla();

    ASSERT_TRUE(e.h.tap(e.p->botonJugar));
    EXPECT_EQ(e.p->panelActual, 1);
    EXPECT_EQ(e.letras(), "a&b,c-d.x7");
    std::vector<int> huecos = rango(20, 27);
    huecos.insert(huecos.end(), {38, 39});
    EXPECT_EQ(e.huecos(), huecos);
    std::vector<std::string> caras;
    for (Casilla* c : e.enPantalla()) caras.push_back(c->getImageName());
    EXPECT_EQ(caras,
              (std::vector<std::string>{"letra_grande_a.png", "letra_grande_amper.png", "letra_grande_b.png",
                                        "letra_grande_coma.png", "letra_grande_c.png", "letra_grande_-.png",
                                        "letra_grande_d.png", "letra_grande_punto.png", "letra_grande_x.png",
                                        // A byte with no face of its own still takes its slot.
                                        "letra_nisu.png"}));
    // The first panel's tiles are off the screen but still held.
    for (Casilla* c : primeras) EXPECT_EQ(c->getParent(), nullptr);
    // Six tiles of the first panel plus ten of the second. The list grows and is not replaced,
    // which also keeps the pointers in `primeras` valid for the parent check above.
    ASSERT_EQ(e.p->casillas.size(), 16u);
    EXPECT_EQ(e.p->casillas.front().get(), primeras.front());

    const std::vector<Casilla*> segundas = e.enPantalla();
    // The count reaches 2 with panels 0 and 1 only, so there is nothing to step to and the second
    // panel's tiles stay where they are.
    ASSERT_TRUE(e.h.tap(e.p->botonJugar));
    EXPECT_EQ(e.p->panelActual, 2);
    EXPECT_EQ(e.enPantalla(), segundas);
    EXPECT_EQ(e.p->casillas.size(), 16u);
}

TEST(PruebaPaneles, UnToqueFueraDelBotonNoCuenta) {
    Paneles e("0#la@@10#sol");
    const eng::Rect caja = e.p->botonJugar->getWorldBoundingBox();
    // One point far from the button, then one unit beyond its left edge and one above its top, to
    // pin the edges of the touch area.
    const eng::Vec2 fuera[] = {
        {240, 500}, {caja.getMinX() - 1, caja.getMidY()}, {caja.getMidX(), caja.getMaxY() + 1}};
    for (const eng::Vec2& punto : fuera) {
        e.h.touchDown(punto);
        // Asked between touch down and touch up: a touch that nobody claims is not active, so the
        // layer itself must not swallow it.
        EXPECT_FALSE(eng::Director::getInstance()->getEventDispatcher().isTouchActive(0));
        e.h.touchUp(punto);
        EXPECT_EQ(e.p->panelActual, 0);
        EXPECT_EQ(e.letras(), "la");
    }
    // Just inside its corner it counts.
    e.h.tapAt({caja.getMinX() + 1, caja.getMinY() + 1});
    EXPECT_EQ(e.p->panelActual, 1);
    EXPECT_EQ(e.letras(), "sol");
}

TEST(PruebaPaneles, DamePosDaElCentroDelHuecoYFueraDeLaRejillaElOrigen) {
    Paneles e;
    // Slots 0, 9, 30 and 39 are the corners of a grid of four rows of ten. Rows go down by (686 -
    // 542) / 3 = 48. Slots 40 and -1 lie just past either end and give the origin, which is not
    // the centre of any slot.
    const struct {
        int hueco;
        eng::Vec2 centro;
    } casos[] = {{0, {30, 686}},   {9, {451, 686}}, {30, {30, 542}},
                 {39, {451, 542}}, {40, {0, 0}},    {-1, {0, 0}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hueco);
        EXPECT_EQ(e.p->damePos(c.hueco), c.centro);
        // The call is logged for slots off the grid too.
        EXPECT_TRUE(e.h.logs().contains("damoPos " + std::to_string(c.hueco)));
    }
}

TEST(PruebaPaneles, LaCapturaDeLaPantalla) {
    Paneles e;
    e.h.frame();
    // ZV_ESCENAS_CAPTURAS names a folder to keep the picture in for a look.
    const std::string destino = prueba::rutaCaptura(e.h, "prueba_paneles.png", "ZV_ESCENAS_CAPTURAS");
    ASSERT_TRUE(prueba::guardarCaptura(e.h, destino));
    EXPECT_TRUE(e.h.files().isFileExist(destino));
}

} // namespace
