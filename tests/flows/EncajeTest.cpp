// The fitting of a label to its room, and the text check of every screen
// itself: each fault it exists for is caught, and what is not shown is left alone.
#include <gtest/gtest.h>

#include <string>

#include "eng/input/EventDispatcher.h"
#include "eng/input/EventListener.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "eng/ui/EditBox.h"
#include "eng/ui/ListView.h"
#include "screens/base/Encaje.h"
#include "tests/flows/PruebaComun.h"
#include "tests/flows/TextosCaben.h"

namespace {

// A bare file name, found through the asset folders, so those must be set before a label is made.
constexpr const char* kFuente = "Arial Rounded MT Bold.ttf";

// A box of {0, 0} means no box: the label grows with its text. With no parent the label stays out
// of the scene, which is enough to measure it.
eng::Label* etiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 donde,
                     eng::Size caja = {0, 0}) {
    eng::Label* l = eng::Label::createWithTTF(texto, kFuente, tamano, caja);
    l->setPosition(donde);
    if (padre) padre->addChild(l);
    return l;
}

// A scene of its own in a fresh harness, with the game's asset folders.
struct Escena {
    eng::testing::Harness h;
    eng::Layer* capa = nullptr;

    Escena() {
        // The folders come first, because the labels and sprites made later look up their files in
        // them.
        prueba::ponerCarpetas(h);
        capa = eng::Layer::create();
        prueba::correr(h, capa);
    }
    // The dispatcher goes along with the scene because being a button is a matter of having a
    // touch listener, which the node tree alone does not tell.
    std::vector<textos::Fallo> fallos() { return textos::revisar(h.scene(), h.engine().eventDispatcher()); }
    // A sprite the finger can press.
    eng::Sprite* boton(eng::Vec2 donde) {
        eng::Sprite* s = eng::Sprite::create("bt_verde.png");
        s->setPosition(donde);
        capa->addChild(s);
        auto* l = eng::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. Without this listener the sprite would be a mere
        // picture that no finger can press.
        l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, s);
        return s;
    }
};

TEST(Encaje, UnTextoQueCabeNoCambiaYElQueNoSeAchicaHastaCaber) {
    eng::testing::Harness h;
    prueba::ponerCarpetas(h);
    eng::Label* corto = etiqueta(nullptr, "Hola", 28, {0, 0}, {200, 50});
    piezas::encajar(corto);
    EXPECT_EQ(corto->getFontSize(), 28);

    // Two lines of 28 do not go in a box one line high: it shrinks until its
    // lines fit the box's height.
    eng::Label* largo = etiqueta(nullptr, "Repite la contraseña", 28, {0, 0}, {200, 50});
    // Makes sure the text starts out too big; otherwise the shrinking below would prove nothing.
    ASSERT_FALSE(piezas::cabe(*largo));
    piezas::encajar(largo);
    EXPECT_LT(largo->getFontSize(), 28);
    EXPECT_TRUE(piezas::cabe(*largo));
    const auto& lineas = largo->getLines();
    ASSERT_FALSE(lineas.empty());
    EXPECT_LE(lineas.front().y + lineas.front().height - lineas.back().y, 50.5f);

    // Without a box, the room given counts.
    eng::Label* suelto = etiqueta(nullptr, "A and E: 300 · I and O: 200 · U: 100", 30, {0, 0});
    // A label without a box has no limit of its own, so the width is handed in.
    piezas::encajar(suelto, 390);
    EXPECT_LE(suelto->getContentSize().width, 390.5f);

    // A word wider than the box is broken at the box's width, which is no fit.
    eng::Label* palabra = etiqueta(nullptr, "Supercalifragilístico", 28, {0, 0}, {150, 100});
    EXPECT_FALSE(piezas::cabe(*palabra));
    // The low minimum of 8 leaves room to shrink until the word is whole again, which shows as a
    // single line.
    piezas::encajar(palabra, 0, 8);
    EXPECT_EQ(palabra->getLines().size(), 1u);

    // Never below the smallest size asked for, fitting or not.
    eng::Label* imposible = etiqueta(nullptr, "WWWWWWWWWWWWW", 26, {0, 0});
    // Thirteen letters in 40 units would leave about 3 for each, out of reach at size 20, so the
    // shrinking must stop exactly at the minimum with the text still too wide.
    piezas::encajar(imposible, 40, 20);
    EXPECT_EQ(imposible->getFontSize(), 20);
    // A null label is accepted and ignored.
    piezas::encajar(nullptr);
}

TEST(TextosCaben, CadaFaltaSeNombra) {
    const struct {
        const char* caso;
        // Plain function pointers, so the cases capture nothing and build solely on the scene they
        // are given.
        void (*montar)(Escena&);
        const char* falta;
    } casos[] = {
        {"past the screen",
         [](Escena& e) {
             etiqueta(e.capa, "A and E: 300 · I and O: 200 · U: 100", 30, {240, 400});
         },
         "runs off the 480 x 800 screen"},
        {"past its box",
         [](Escena& e) {
             etiqueta(e.capa, "Nueva contraseña", 28, {125, 540}, {200, 50});
         },
         "runs past its box"},
        {"a broken word",
         [](Escena& e) {
             // The box is 100 high, ample for the broken lines at size 20, so the fault is the
             // broken word and not the height.
             etiqueta(e.capa, "Supercalifragilístico", 20, {240, 400}, {150, 100});
         },
         "a word is broken"},
        {"a placeholder cut",
         [](Escena& e) {
             eng::ui::EditBox* caja = eng::ui::EditBox::create({400, 50}, "campo_input.jpg");
             caja->setPosition(240, 260);
             caja->setPlaceholder("Your email (to recover your password)");
             e.capa->addChild(caja);
         },
         "is cut by"},
        {"a placeholder on its box's frame",
         [](Escena& e) {
             eng::ui::EditBox* caja = eng::ui::EditBox::create({300, 50}, "campo_input.jpg");
             caja->setPosition(300, 605);
             caja->setPlaceholder("nombre@ejemplo.com");
             e.capa->addChild(caja);
         },
         "touches the frame of its box"},
        {"under a button",
         [](Escena& e) {
             e.boton({440, 28});
             // The text is a sibling of the button, 40 units from it at the same height. A caption
             // that is a child of its button is allowed, as the next test shows.
             etiqueta(e.capa, "3 hours and 12 minutes", 16, {400, 28});
         },
         "runs under the button"},
        {"into another text",
         [](Escena& e) {
             etiqueta(e.capa, "Partidas ganadas", 24, {200, 400});
             etiqueta(e.capa, "55", 28, {250, 400});
         },
         "runs into"},
        {"doubled punctuation",
         [](Escena& e) {
             // The roomy box keeps the text well inside, leaving the "!." as the thing to be
             // found.
             etiqueta(e.capa, "You won!. Do you want to play Pedro again?", 26, {240, 400}, {420, 300});
         },
         "doubled punctuation"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        c.montar(e);
        e.h.frame();
        const auto fallos = e.fallos();
        ASSERT_FALSE(fallos.empty());
        // One setup may raise several faults, so the descriptions are joined and it is enough that
        // one contains the expected words. The joined text is also what a failure prints.
        std::string todas;
        for (const auto& f : fallos) todas += f.descripcion + "\n";
        EXPECT_NE(todas.find(c.falta), std::string::npos) << todas;
    }
}

TEST(TextosCaben, LoQueNoSeVeNoCuenta) {
    const struct {
        const char* caso;
        void (*montar)(Escena&);
    } casos[] = {
        {"hidden",
         [](Escena& e) {
             // The same text that runs off the screen in the test above, at the same place, so
             // being hidden is the one difference. The next case moves it out of view instead.
             etiqueta(e.capa, "A and E: 300 · I and O: 200 · U: 100", 30, {240, 400})->setVisible(false);
         }},
        {"parked off the screen",
         [](Escena& e) {
             etiqueta(e.capa, "A and E: 300 · I and O: 200 · U: 100", 30, {240, -300});
         }},
        {"a caption inside its button",
         [](Escena& e) {
             // The position is relative to the button, since the label is its child.
             etiqueta(e.boton({240, 200}), "Aceptar", 36, {100, 50});
         }},
        {"under an opaque dialog",
         [](Escena& e) {
             // Two texts that run into each other, both under the dialog.
             etiqueta(e.capa, "Partidas ganadas", 24, {200, 400});
             etiqueta(e.capa, "55", 28, {250, 400});
             // It covers the whole 480 x 800 at order 100, above the texts. An alpha of 230 out of
             // 255, about 90 per cent, must already count as opaque.
             e.capa->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 230), 480, 800), 100);
         }},
        {"typed text longer than its box",
         [](Escena& e) {
             eng::ui::EditBox* caja = eng::ui::EditBox::create({200, 50}, "campo_input.jpg");
             caja->setPosition(240, 260);
             // Typed text, unlike a placeholder, may be longer than its box without being a fault.
             caja->setText("un texto que no cabe en la caja");
             e.capa->addChild(caja);
         }},
        {"a row scrolled half out of its list",
         [](Escena& e) {
             eng::ui::ListView* lista = eng::ui::ListView::create();
             lista->setContentSize({480, 200});
             lista->setPosition(0, 100);
             e.capa->addChild(lista);
             // Six rows of 70 make 420 in a list 200 high: two whole rows fit, the third shows 60
             // of its 70, and the rest lie outside. Neither the cut row nor the hidden ones may be
             // reported.
             for (int i = 0; i < 6; ++i) {
                 auto* fila = eng::Layer::create();
                 fila->setContentSize({480, 70});
                 etiqueta(fila, "Maximiliano", 28, {240, 35});
                 lista->pushBackItem(fila);
             }
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        c.montar(e);
        e.h.frame();
        const auto fallos = e.fallos();
        // The message after the check is built only when it fails, that is, when there is a first
        // fault to read.
        EXPECT_TRUE(fallos.empty()) << fallos.front().descripcion;
    }
}

} // namespace
