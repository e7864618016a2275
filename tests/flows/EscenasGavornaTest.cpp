// The stand-alone wheel scene driven by fingers, with the physics world
// stepping on the manual clock: grabbing, turning, the poll that waits for the
// wheel to rest, the segment it reports and the pointer's contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/Gavorna.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsContact.h"
#include "eng/physics/PhysicsJoint.h"
#include "eng/physics/PhysicsShape.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "screens/base/PantallaBase.h"
#include "tests/flows/CapturaPrueba.h"

namespace {

using eng::physics::PhysicsBody;

constexpr double kPi = 3.14159265358979323846;
const eng::Vec2 kCentro{240, 400};

// A point at `radio` from the wheel's centre, `grados` clockwise from the top
// (the way the wheel's rotation counts).
eng::Vec2 enArco(double grados, float radio = 150) {
    const double r = grados * kPi / 180.0;
    return {kCentro.x + radio * static_cast<float>(std::sin(r)),
            kCentro.y + radio * static_cast<float>(std::cos(r))};
}

struct EscenaGavorna {
    eng::testing::Harness h;
    Gavorna* g = nullptr;

    EscenaGavorna() {
        h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        h.runScene(Gavorna::scene());
        h.frame();
        for (eng::Node* n : h.scene()->getChildren())
            if (auto* capa = dynamic_cast<Gavorna*>(n)) g = capa;
    }

    PhysicsBody* cuerpo(const std::string& nombre) const {
        eng::Node* n = h.find(nombre);
        return n ? n->getComponent<PhysicsBody>() : nullptr;
    }
    // Finger anchors: bodies of infinite mass in the world.
    std::vector<PhysicsBody*> anclas() const {
        std::vector<PhysicsBody*> v;
        for (const auto& b : g->mundo->getBodies())
            if (std::isinf(b->getMass())) v.push_back(b.get());
        return v;
    }
    // The joint that holds an anchor, if any.
    eng::physics::PhysicsJoint* juntaDe(const PhysicsBody* ancla) const {
        for (const auto& j : g->mundo->getJoints())
            if (j->isActive() && (j->getBodyA() == ancla || j->getBodyB() == ancla)) return j.get();
        return nullptr;
    }
    bool sondeando() const { return g->isScheduled(Gavorna::CLAVE_GIRO); }

    // A finger put on the wheel at `desde` degrees, moved one frame a step of
    // `paso` degrees, `pasos` times, and lifted.
    void girarConDedo(double desde, double paso, int pasos, int id = 0) {
        h.touchDown(enArco(desde), id);
        for (int i = 1; i <= pasos; ++i) h.touchMove(enArco(desde + paso * i), id);
        h.touchUp(enArco(desde + paso * pasos), id);
    }
};

TEST(EscenaGavorna, EsUnaEscenaDeFisicaSinEtiquetasDePantalla) {
    EscenaGavorna e;
    ASSERT_NE(e.g, nullptr);
    EXPECT_TRUE(e.h.scene()->isPhysicsScene());
    EXPECT_EQ(e.g->mundo, eng::physics::PhysicsWorld::of(e.h.scene()));
    // Nothing here marks a board or a screen, so resuming on it checks nothing.
    EXPECT_NE(e.h.scene()->getTag(), PantallaBase::TAG_ESCENA_TABLERO);
    EXPECT_NE(e.g->getTag(), PantallaBase::TAG_PANTALLA);
    EXPECT_EQ(e.g->txtResultado->getString(), "");
    EXPECT_EQ(e.g->txtResultado->getPosition(), eng::Vec2(240, 700));

    // The wheel: pinned at the visible centre, five times the mass of its
    // circle of half the image's width.
    PhysicsBody* rueda = e.g->cuerpoGavorna;
    EXPECT_EQ(e.g->spriteGavorna->getTag(), Gavorna::TAG_GAVORNA);
    EXPECT_EQ(rueda->getTag(), Gavorna::TAG_GAVORNA);
    EXPECT_NEAR(rueda->getPosition().x, 240, 0.01);
    EXPECT_NEAR(rueda->getPosition().y, 400, 0.01);
    const float radio = e.g->spriteGavorna->getContentSize().width / 2;
    EXPECT_NEAR(rueda->getMass(), 5 * 0.1 * kPi * radio * radio, 1.0);
    EXPECT_FLOAT_EQ(rueda->getAngularDamping(), 0.8f);
    EXPECT_EQ(rueda->getCategoryBitmask(), 2);
    EXPECT_TRUE(e.h.logs().contains("masa "));
    EXPECT_TRUE(e.h.logs().contains("y gavorna 400.000000"));

    // Sixteen pegs, numbered clockwise from the top, on the rim.
    ASSERT_EQ(e.g->palitos.size(), 16u);
    const std::pair<int, eng::Vec2> algunos[] = {
        {1, {240, 600}}, {5, {440, 399}}, {9, {240, 200}}, {13, {40, 399}}};
    for (const auto& [numero, donde] : algunos) {
        SCOPED_TRACE(numero);
        eng::Sprite* palito = e.g->palitos[static_cast<std::size_t>(numero - 1)].get();
        EXPECT_EQ(palito->getTag(), numero);
        EXPECT_EQ(palito->getComponent<PhysicsBody>()->getTag(), numero);
        EXPECT_NEAR(palito->getPosition().distance(donde), 0, 1.0);
    }
    PhysicsBody* puntero = e.cuerpo("puntero");
    ASSERT_NE(puntero, nullptr);
    EXPECT_EQ(puntero->getTag(), Gavorna::TAG_PUNTERO);
    EXPECT_EQ(puntero->getCategoryBitmask(), 1);
}

TEST(EscenaGavorna, ElDedoGiraLaRuedaYLosPalitosConEllaYAlPararMuestraElSegmento) {
    EscenaGavorna e;
    e.girarConDedo(30, -2, 60);
    const float tras = e.g->cuerpoGavorna->getRotation();
    // Dragged about a third of a turn counter-clockwise.
    EXPECT_LT(tras, -60.f);
    EXPECT_TRUE(e.anclas().empty());
    // Peg 1 went round with the wheel.
    const eng::Vec2 palito1 = e.g->palitos[0]->getPosition();
    const double angulo = std::atan2(palito1.x - kCentro.x, palito1.y - kCentro.y) * 180 / kPi;
    EXPECT_NEAR(std::remainder(angulo - tras, 360.0), 0, 2.0);

    // Each poll that sees the wheel turned a whole degree takes the new
    // rotation and waits another second; nothing shows meanwhile.
    ASSERT_TRUE(e.sondeando());
    std::vector<float> lecturas{e.g->ultimaRotacion};
    while (e.sondeando() && e.h.elapsedSeconds() < 60) {
        e.h.advance(1.0);
        if (!e.sondeando()) break;
        EXPECT_EQ(e.g->txtResultado->getString(), "");
        EXPECT_NE(std::trunc(e.g->ultimaRotacion), std::trunc(lecturas.back()));
        lecturas.push_back(e.g->ultimaRotacion);
    }
    ASSERT_FALSE(e.sondeando());
    EXPECT_GE(lecturas.size(), 3u) << "a spin this strong turns for several seconds";
    EXPECT_EQ(e.g->ultimaRotacion, lecturas.back());

    const Gavorna::Segmento s = Gavorna::segmento(e.g->ultimaRotacion);
    EXPECT_EQ(e.g->txtResultado->getString(), "Cae en " + std::to_string(s.numero));
    // Snapped at once to the middle of its sixteenth, where it stays (the
    // pegs catching up with the wheel nudge it a little).
    EXPECT_NEAR(e.g->spriteGavorna->getRotation(), s.angulo, 1.0);
    e.h.advance(3.0);
    EXPECT_NEAR(e.g->spriteGavorna->getRotation(), s.angulo, 2.0);
    EXPECT_FALSE(e.sondeando());
    EXPECT_TRUE(e.h.logs().contains("valor " + std::to_string(s.numero)));
    EXPECT_TRUE(e.h.logs().contains("tag 1 "));
}

TEST(EscenaGavorna, LosAngulosDeReposoDanSegmentoYAnguloDeAjuste) {
    const struct {
        double angulo;
        int segmento;
        float ajuste;
    } casos[] = {
        {370, 16, 11.25f},  {-10, 1, 348.75f},  {720, 0, 0.f},       {0, 0, 0.f},
        {22.5, 16, 11.25f}, {22.6, 15, 33.75f}, {337.5, 2, 326.25f}, {337.6, 1, 348.75f},
        {180, 9, 168.75f},  {-180, 9, 168.75f}, {100, 12, 101.25f},  {359.9, 1, 348.75f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.angulo);
        const Gavorna::Segmento s = Gavorna::segmento(c.angulo);
        EXPECT_EQ(s.numero, c.segmento);
        EXPECT_FLOAT_EQ(s.angulo, c.ajuste);
    }
}

TEST(EscenaGavorna, SoloSeAgarranLaRuedaYElPuntero) {
    const struct {
        const char* caso;
        bool agarra;
        const char* cuerpo; // what the finger holds
    } casos[] = {
        {"el centro de la rueda", true, "spriteGavorna"},
        {"el puntero", true, "puntero"},
        {"un palito fuera del borde de la rueda", false, nullptr},
        {"el fondo", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscenaGavorna e;
        const std::string caso = c.caso;
        const eng::Vec2 punto = caso == "el centro de la rueda" ? kCentro
                                : caso == "el puntero"          ? e.h.find("puntero")->getPosition()
                                : caso == "el fondo"            ? eng::Vec2(240, 60)
                                                                : eng::Vec2(446, 399);
        e.h.touchDown(punto);
        EXPECT_EQ(e.h.logs().contains("encuentra cuerpo"), c.agarra);
        const std::vector<PhysicsBody*> anclas = e.anclas();
        ASSERT_EQ(anclas.size(), c.agarra ? 1u : 0u);
        if (c.agarra) {
            eng::physics::PhysicsJoint* junta = e.juntaDe(anclas.front());
            ASSERT_NE(junta, nullptr);
            PhysicsBody* agarrado =
                junta->getBodyA() == anclas.front() ? junta->getBodyB() : junta->getBodyA();
            EXPECT_EQ(agarrado, e.cuerpo(c.cuerpo));
            EXPECT_FLOAT_EQ(junta->getMaxForce(), agarrado->getMass() * 50000.f);
        }
        e.h.touchMove(punto + eng::Vec2(30, 0));
        e.h.touchUp(punto + eng::Vec2(30, 0));
        // Only a kept touch starts the poll.
        EXPECT_EQ(e.sondeando(), c.agarra);
        EXPECT_TRUE(e.anclas().empty());
    }
}

TEST(EscenaGavorna, ElPunteroSeArrastraDeLadoYElMuelleLoDevuelve) {
    EscenaGavorna e;
    eng::Node* puntero = e.h.find("puntero");
    e.h.advance(2.0);
    const float reposo = puntero->getRotation();
    const eng::Vec2 desde = puntero->getPosition();
    e.h.touchDown(desde);
    for (int i = 1; i <= 10; ++i) e.h.touchMove(desde + eng::Vec2(-4.f * static_cast<float>(i), 0));
    // Swung well aside about its pin...
    EXPECT_GT(std::fabs(puntero->getRotation() - reposo), 30.f);
    e.h.touchUp(desde + eng::Vec2(-40, 0));
    // ...and pulled back near upright once let go.
    e.h.advance(3.0);
    EXPECT_LT(std::fabs(puntero->getRotation()), 15.f);
}

TEST(EscenaGavorna, SoltarOPerderElDedoQuitaSuAnclaYLaRuedaSigueLibre) {
    for (bool cancelado : {false, true}) {
        SCOPED_TRACE(cancelado ? "perdido" : "soltado");
        EscenaGavorna e;
        e.h.touchDown(enArco(0));
        e.h.touchMove(enArco(-10));
        ASSERT_EQ(e.anclas().size(), 1u);
        if (cancelado)
            e.h.touchCancel(enArco(-10));
        else
            e.h.touchUp(enArco(-10));
        EXPECT_TRUE(e.anclas().empty());
        EXPECT_EQ(e.h.find("ancla"), nullptr);
        EXPECT_TRUE(e.sondeando());
        // A later drag turns the wheel as far as a first one would.
        e.h.advance(2.0);
        const float antes = e.g->cuerpoGavorna->getRotation();
        e.girarConDedo(0, -3, 20);
        EXPECT_LT(e.g->cuerpoGavorna->getRotation() - antes, -30.f);
    }
}

TEST(EscenaGavorna, CadaDedoTieneSuAnclaYUnIdRepetidoNoDejaLaVieja) {
    EscenaGavorna e;
    e.h.touchDown(enArco(90), 1);
    e.h.touchDown(enArco(270), 2);
    EXPECT_EQ(e.anclas().size(), 2u);
    EXPECT_EQ(e.g->anclas.size(), 2u);
    // The platform hands out id 1 again without ending it first.
    e.h.touchDown(enArco(180), 1);
    EXPECT_EQ(e.anclas().size(), 2u);
    EXPECT_EQ(e.g->anclas.size(), 2u);

    e.h.touchUp(enArco(180), 1);
    ASSERT_EQ(e.g->anclas.size(), 1u);
    EXPECT_EQ(e.g->anclas.count(2), 1u);
    // A finger no longer kept moves nothing; the other still drags.
    const eng::Vec2 antes = e.g->anclas.at(2)->getPosition();
    e.h.touchMove(enArco(200), 1);
    EXPECT_EQ(e.g->anclas.at(2)->getPosition(), antes);
    e.h.touchMove(enArco(260), 2);
    EXPECT_NEAR(e.g->anclas.at(2)->getPosition().distance(enArco(260)), 0, 0.01);
    e.h.touchUp(enArco(260), 2);
    EXPECT_TRUE(e.anclas().empty());
}

TEST(EscenaGavorna, CadaContactoConElPunteroGuardaElTagYElAnterior) {
    EscenaGavorna e;
    // The same contacts, heard beside the scene's own listener.
    std::vector<std::pair<int, int>> contactos;
    e.g->mundo->addContactBeginListener(e.h.scene(), [&](eng::physics::PhysicsContact& c) {
        contactos.emplace_back(c.getShapeA()->getBody()->getTag(), c.getShapeB()->getBody()->getTag());
        return true;
    });
    e.h.advance(0.5);
    // Turning the wheel both ways makes the pegs knock the pointer.
    e.girarConDedo(30, -2, 60);
    e.girarConDedo(-90, 2, 90);
    e.h.advance(0.5);

    int ultimo = 0, anterior = 0, palitos = 0;
    for (const auto& [a, b] : contactos) {
        // Only the pointer and the pegs take part (the stops have no tag).
        ASSERT_TRUE(a == Gavorna::TAG_PUNTERO || b == Gavorna::TAG_PUNTERO) << a << " " << b;
        anterior = ultimo;
        if (a != Gavorna::TAG_PUNTERO) ultimo = a;
        if (b != Gavorna::TAG_PUNTERO) ultimo = b;
        if (ultimo >= 1 && ultimo <= 16) ++palitos;
        EXPECT_LE(ultimo, 16);
    }
    EXPECT_GE(palitos, 3);
    EXPECT_EQ(e.g->ultimoTag, ultimo);
    EXPECT_EQ(e.g->tagAnterior, anterior);
}

TEST(EscenaGavorna, LaCapturaDeLaEscena) {
    EscenaGavorna e;
    e.girarConDedo(30, -2, 40);
    ASSERT_TRUE(e.h.advanceUntil([&] { return !e.sondeando(); }, 60, "the wheel rests"));
    e.h.frame();
    // ZV_ESCENAS_CAPTURAS names a folder to keep the picture in for a look.
    const std::string destino = prueba::rutaCaptura(e.h, "gavorna_sola.png", "ZV_ESCENAS_CAPTURAS");
    ASSERT_TRUE(prueba::guardarCaptura(e.h, destino));
    EXPECT_TRUE(e.h.files().isFileExist(destino));
}

} // namespace
