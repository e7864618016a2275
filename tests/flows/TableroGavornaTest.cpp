// The wheel driven as a player would: the spin button, the push button and
// drags with real fingers, with the physics world stepping on the manual
// clock; then the stop, its value and what the board shows for it.
#include <gtest/gtest.h>

#include <cmath>

#include "board/ValoresGavorna.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsJoint.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"
#include "tests/flows/TableroPrueba.h"

namespace {

// A point on the wheel clear of the push button drawn over its centre.
const eng::Vec2 kSobreLaRueda{240, 330};

// Tells whether the poll that watches the wheel is scheduled, not whether the body moves. It turns
// false when the poll has seen the wheel at rest and handled the stop.
bool girando(const PantallaTablero* t) { return t->isScheduled(PantallaTablero::CLAVE_GIRO); }

// Counts the joints in force. Tests take the number before a touch and compare against it, so they
// do not depend on how many joints the wheel itself uses.
std::size_t juntasActivas(const PantallaTablero* t) {
    std::size_t n = 0;
    for (const auto& j : t->mundoFisico->getJoints())
        if (j->isActive()) ++n;
    return n;
}

TEST(TableroGavorna, GirarMuestraLaRuedaYBloqueaLosBotones) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    for (eng::Node* b : {static_cast<eng::Node*>(t->btGirar), static_cast<eng::Node*>(t->btVocales),
                         static_cast<eng::Node*>(t->btResolver)}) {
        // Hidden and also moved below the screen, to y = -250; at the end of a try btGirar is back
        // at 250.
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(b->getPositionY(), -250);
    }
    EXPECT_TRUE(t->marcoGavorna->isVisible());
    EXPECT_EQ(t->marcoGavorna->getPositionY(), 350);
    EXPECT_TRUE(t->btEmpujar->isVisible());
    EXPECT_FALSE(t->dejamosPulsarPartida);
    // The push button pulses: bigger after 0.6 s, back to 1 by 0.7 s.
    p.h.advance(0.6);
    EXPECT_GT(t->btEmpujar->getScale(), 1.05f);
    p.h.advance(0.1);
    EXPECT_NEAR(t->btEmpujar->getScale(), 1.f, 1e-4);
    EXPECT_FALSE(girando(t));
}

TEST(TableroGavorna, ElEmpujeGiraConVelocidadAlAzarHastaPararseEnUnSegmento) {
    // The lowest, a middle and the highest draw give starting speeds of -7, -64 and -106, so even
    // the weakest push must end in a valid stop.
    for (int azar : {0, 57, 99}) {
        SCOPED_TRACE(azar);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir());
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.mostrarGavorna());
        p.h.random().push(azar);
        ASSERT_TRUE(p.h.tap("btEmpujar"));
        EXPECT_TRUE(t->gavornaEmpujada);
        EXPECT_TRUE(t->giroConBoton);
        // The button starts with damping 1.0 and a drag with 0.8, so a dragged wheel slows down
        // less at first.
        EXPECT_FLOAT_EQ(t->rueda.amortiguacion, 1.0f);
        // One frame of damping has already passed since the push.
        EXPECT_NEAR(t->cuerpoGavorna->getAngularVelocity(), static_cast<float>(-azar - 7), 0.01 * (azar + 7));
        EXPECT_TRUE(girando(t));
        EXPECT_EQ(p.sonidos("empujar_gavorna"), 1u);
        // A second tap during the spin changes nothing.
        p.h.frame();
        const float w = t->cuerpoGavorna->getAngularVelocity();
        p.h.tapAt(p.h.centreOf(t->btEmpujar));
        // Damping can only lower the speed, so a rise here would mean that the second tap had
        // pushed the wheel again.
        EXPECT_LE(std::fabs(t->cuerpoGavorna->getAngularVelocity()), std::fabs(w));

        ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 120, "the wheel stops"));
        // Each poll that saw it turn raised the damping by a tenth.
        EXPECT_GT(t->rueda.amortiguacion, 1.05f);
        EXPECT_FLOAT_EQ(t->cuerpoGavorna->getAngularDamping(), t->rueda.amortiguacion);
        // The segment comes from the last rotation the poll saw, before the snap turns the sprite
        // to the exact angle.
        const int codigo = ValoresGavorna::codigoSegmento(t->rueda.ultimaRotacion);
        EXPECT_FALSE(t->giroConBoton);
        p.h.advance(0.3);
        // The snap lands on the angle; what is left of the spin may drift it a hair.
        EXPECT_NEAR(t->spriteGavorna->getRotation(), ValoresGavorna::anguloSnap(codigo, 1), 0.05);
        // In round 1 codes 5 and 16 are the joker segments. Their value is drawn at random, so the
        // test checks its form instead of comparing it with the table.
        if (codigo == 5 || codigo == 16) {
            EXPECT_TRUE(t->esSegmentoComodin);
            EXPECT_EQ(t->valorTirada % 50, 0);
        } else {
            EXPECT_EQ(t->valorTirada, ValoresGavorna::valorRonda(codigo, 1, [] { return 0; }).valor);
        }
        EXPECT_GE(t->valorTirada, 200);
        // With the 0.3 s above this makes 1.0 s after the stop, when the wheel has given way to
        // the consonants.
        p.h.advance(0.7);
        EXPECT_FALSE(t->spriteGavorna->isVisible());
        EXPECT_TRUE(t->panelConsonantes->isVisible());
        EXPECT_EQ(t->txtValor->getString(), std::to_string(t->valorTirada));
    }
}

TEST(TableroGavorna, LaParadaPorSegmentoYRonda) {
    // The angle alone does not fix the value: -10 is 600 in round 1 and a double in round 2.
    // Angles may lie outside one turn: 483.75 - 360 = 123.75, which gives 1000 in round 1 and 5000
    // in round 3. Double and divide are stored as the markers -4 and -3.
    const struct {
        const char* caso;
        int ronda;
        float angulo;
        int valor;
        const char* overlay;
        const char* txtValor;
        bool doblar, dividir;
    } casos[] = {
        {"1000 en ronda 1", 1, 123.75f, 1000, "1000", "1000", false, false},
        {"600 al final de la ronda 1", 1, -10.f, 600, "600", "600", false, false},
        {"doblar", 2, -10.f, -4, "X2", "X 2", true, false},
        {"dividir", 3, 343.625f, -3, "%2", "", false, true},
        {"5000 en ronda 3", 3, 483.75f, 5000, "5000", "5000", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir(TableroPrueba::partida(c.ronda).get()));
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.mostrarGavorna());
        ASSERT_TRUE(p.empujarYDejarEn(c.angulo));
        ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 1.0, "the poll sees it resting"));
        EXPECT_EQ(t->valorTirada, c.valor);
        EXPECT_EQ(t->esDoblar, c.doblar);
        EXPECT_EQ(t->esDividir, c.dividir);
        // A stop on a value records nothing yet; the amount depends on the letter picked next.
        EXPECT_TRUE(t->tiradas.empty());
        eng::Node* overlay = p.nodo("overlayValor");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getOpacity(), 160);
        EXPECT_EQ(overlay->getLocalZOrder(), 10);
        eng::Node* valor = p.nodo("txtOverlayValor");
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(valor->getDisplayedText().value_or(""), c.overlay);
        p.h.advance(0.3);
        // Both sides must be within one turn to be compared. Adding 360 before the remainder
        // handles a negative angle: -10 becomes 350, and 483.75 becomes 123.75.
        EXPECT_NEAR(std::fmod(t->spriteGavorna->getRotation() + 360.f, 360.f),
                    ValoresGavorna::anguloSnap(ValoresGavorna::codigoSegmento(c.angulo), c.ronda), 0.05);
        p.h.advance(0.7);
        EXPECT_TRUE(t->panelConsonantes->isVisible());
        EXPECT_EQ(t->panelConsonantes->getPositionY(), 235);
        EXPECT_EQ(t->txtValor->getString(), c.txtValor);
        EXPECT_TRUE(t->dejamosPulsarPartida);
        EXPECT_EQ(t->btEmpujar->getPositionY(), -1000);
        EXPECT_EQ(t->marcoGavorna->getPositionY(), -1000);
        p.h.advance(0.3);
        // The overlay outlasts the change to the consonant panel: the panel is up at 1.0 s and the
        // overlay is gone by 1.3 s.
        EXPECT_EQ(p.nodo("overlayValor"), nullptr);
    }
}

TEST(TableroGavorna, PierdeTurnoYBancarrotaTerminanLaTirada) {
    const struct {
        const char* caso;
        float angulo;
        int marcador;
        const char* puntos;
        const char* sonido;
    } casos[] = {
        {"pierde turno", 146.25f, -1, "700", "fallo_turno"},
        {"bancarrota", 101.25f, -2, "0", "fallo_bancarrota"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        auto d = TableroPrueba::partida(2);
        // The 700 points sit at index 1, the round being played. They tell the two segments apart:
        // losing the turn keeps them and bankruptcy takes them to 0.
        d->puntosPartida1 = {0, 700, 0};
        ASSERT_TRUE(p.abrir(d.get()));
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.mostrarGavorna());
        ASSERT_TRUE(p.empujarYDejarEn(c.angulo));
        ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 1.0, "stop"));
        // The marker goes into the list as soon as the wheel stops, without waiting for a letter:
        // -1 for a lost turn, -2 for bankruptcy.
        EXPECT_EQ(t->tiradas, std::vector<int>{c.marcador});
        EXPECT_EQ(p.sonidos(c.sonido), 1u);
        EXPECT_EQ(p.nodo("overlayValor"), nullptr);
        p.h.advance(1.0);
        EXPECT_FALSE(t->panelConsonantes->isVisible());
        EXPECT_TRUE(t->marcasTirada[0]->isVisible());
        EXPECT_EQ(TableroPrueba::cara(t->marcasTirada[0]), "cross.png");
        EXPECT_EQ(t->txtMisPuntos->getString(), c.puntos);
        // A "0" fills the place of the letter, so that a lost try still leaves its trace in the
        // string.
        EXPECT_EQ(t->letrasTirada, "0");
        EXPECT_EQ(t->valorTirada, 0);
        EXPECT_EQ(t->numTirada, 2);
        EXPECT_TRUE(t->btGirar->isVisible());
        EXPECT_EQ(t->btGirar->getPositionY(), 250);
        EXPECT_TRUE(t->dejamosPulsarPartida);
        // The next try spins again from where the wheel rests.
        ASSERT_TRUE(p.mostrarGavorna());
        // The flag must be cleared for each try; left set, the wheel would take neither the button
        // nor a finger.
        EXPECT_FALSE(t->gavornaEmpujada);
    }
}

TEST(TableroGavorna, SegmentoComodinSorteaSuValor) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    ASSERT_TRUE(p.empujarYDejarEn(258.75f));
    // Queued after the push, which takes a draw of its own, so that this 7 goes to the value of
    // the segment and gives 850.
    p.h.random().push(7);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 1.0, "stop"));
    EXPECT_EQ(t->valorTirada, 850);
    EXPECT_TRUE(t->esSegmentoComodin);
}

TEST(TableroGavorna, LaTerceraTiradaPerdidaDejaElBotonDeEnviar) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(TableroPrueba::partida(2).get()));
    PantallaTablero* t = p.tablero;
    for (int tirada = 1; tirada <= 3; ++tirada) {
        SCOPED_TRACE(tirada);
        ASSERT_TRUE(p.mostrarGavorna());
        // Each try adds a full turn, to 506.25, 866.25 and 1226.25. All three are the same
        // lose-turn segment, reached by going forward from the last stop.
        ASSERT_TRUE(p.empujarYDejarEn(146.25f + static_cast<float>(tirada) * 360.f));
        ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 1.0, "stop"));
        p.h.advance(1.0);
    }
    EXPECT_EQ(t->numTirada, 4);
    EXPECT_EQ(t->tiradas, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(t->letrasTirada, "000");
    EXPECT_EQ(TableroPrueba::cara(t->btGirar), "bt_enviar.png");
    EXPECT_NE(p.h.findByText(p.texto("enviar")), nullptr);
    EXPECT_EQ(t->btVocales->getOpacity(), 100);
    // The spin button no longer opens the wheel.
    ASSERT_TRUE(p.h.tap("btGirar"));
    EXPECT_FALSE(t->spriteGavorna->isVisible());
}

TEST(TableroGavorna, ArrastreRapidoGiraLaRueda) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    // Taken before the touch: holding the wheel must add exactly one joint, and letting go must
    // bring the number back to this.
    const std::size_t juntas = juntasActivas(t);
    p.h.touchDown(kSobreLaRueda);
    ASSERT_EQ(t->rueda.numAnclas(), 1u);
    EXPECT_EQ(juntasActivas(t), juntas + 1);
    EXPECT_FALSE(t->giroConBoton);
    // Five moves of (30, -8) take the finger from (240, 330) to (390, 290), where it is lifted.
    // The distance covered in so few moves is what makes the drag count as a push.
    for (int i = 1; i <= 5; ++i)
        p.h.touchMove({240.f + 30.f * static_cast<float>(i), 330.f - 8.f * static_cast<float>(i)});
    EXPECT_GT(t->spriteGavorna->getRotation(), 5.f);
    p.h.touchUp({390, 290});
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_EQ(juntasActivas(t), juntas);
    EXPECT_TRUE(t->gavornaEmpujada);
    EXPECT_TRUE(girando(t));
    EXPECT_FLOAT_EQ(t->rueda.amortiguacion, 0.8f);
    // The poll has not looked at the wheel yet. Starting from 0 keeps a rotation left from an
    // earlier spin out of the first comparison.
    EXPECT_EQ(t->rueda.ultimaRotacion, 0.f);
    // A spun wheel takes no more fingers.
    p.h.touchDown(kSobreLaRueda, 1);
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    p.h.touchUp(kSobreLaRueda, 1);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !girando(t); }, 120, "the wheel stops"));
    p.h.advance(1.0);
    // Round 1 has no lose turn: every stop leads to a consonant.
    EXPECT_TRUE(t->panelConsonantes->isVisible());
}

TEST(TableroGavorna, ArrastreLentoNoGiraYSePuedeVolverACoger) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    // Ten units spread over twenty moves are too slow to count as a spin. The anchor goes, but
    // gavornaEmpujada stays false and the wheel can be taken again.
    p.h.drag(kSobreLaRueda, {250, 330}, 20);
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_FALSE(t->gavornaEmpujada);
    EXPECT_FALSE(girando(t));
    p.h.touchDown(kSobreLaRueda);
    EXPECT_EQ(t->rueda.numAnclas(), 1u);
    p.h.touchUp(kSobreLaRueda);
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    // The push still spins it at full speed afterwards.
    p.h.advance(0.5);
    p.h.random().push(60);
    ASSERT_TRUE(p.h.tap("btEmpujar"));
    p.h.advance(0.1);
    // The draw of 60 starts the wheel at -67, and a tenth of a second of damping leaves about -60.
    // An anchor left behind would hold it well short of that.
    EXPECT_LT(t->cuerpoGavorna->getAngularVelocity(), -50.f);
}

TEST(TableroGavorna, UnToqueCanceladoSueltaSuAncla) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    const std::size_t juntas = juntasActivas(t);
    p.h.touchDown(kSobreLaRueda);
    p.h.touchMove({250, 330});
    // A cancelled touch must clean up as a lifted finger does, removing the joint and the anchor's
    // node, or the wheel would stay tied to a finger that is gone.
    p.h.touchCancel({250, 330});
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_EQ(juntasActivas(t), juntas);
    EXPECT_EQ(p.h.find("anclaGavorna"), nullptr);
    p.h.random().push(80);
    ASSERT_TRUE(p.h.tap("btEmpujar"));
    p.h.advance(0.1);
    EXPECT_LT(t->cuerpoGavorna->getAngularVelocity(), -70.f);
}

TEST(TableroGavorna, SoltarConUnDialogoDelanteTambienQuitaElAncla) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    p.h.touchDown(kSobreLaRueda);
    ASSERT_EQ(t->rueda.numAnclas(), 1u);
    // The dialog opens while the finger still holds the wheel. The release must reach the wheel
    // all the same, to drop the anchor, but it must not start a spin behind the dialog.
    t->mostrarAlerta("mensaje", "", "");
    p.h.touchUp({300, 330});
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_FALSE(t->gavornaEmpujada);
    // With the dialog shown the wheel takes no touches at all.
    p.h.tapAt(p.h.centreOf(t->btEmpujar));
    EXPECT_FALSE(t->gavornaEmpujada);
    EXPECT_FALSE(girando(t));
}

TEST(TableroGavorna, FueraDeLaRuedaNoHayAncla) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir());
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    // Inside the sprite's box but outside the wheel's circle.
    p.h.touchDown({80, 20});
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    p.h.touchUp({80, 20});
    EXPECT_FALSE(t->gavornaEmpujada);
}

} // namespace
