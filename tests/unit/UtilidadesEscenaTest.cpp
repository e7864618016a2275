/*
 * Drives the scene helpers of Utilidades inside a test engine and checks what they leave behind:
 * sprites, running animations, log lines, messages, scene changes and stored files. The tests
 * share two objects from the fixture, capa as the parent for sprites and h as the handle on
 * frames, logs, clock, random numbers and files. Animation tests load their sheet first, then move
 * time by advancing frames and read the result at a chosen count. Their numbers treat 100 frames
 * as one second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Sprite.h"
#include "eng/media/SpriteFrameCache.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"
#include "tests/unit/EscenaDePrueba.h"

namespace {

using EscenaTest = EscenaDePrueba;

TEST_F(EscenaTest, LetterAvatarFoldsLatin1AndTakesTheFirstLetter) {
    // Splitting a literal as in "\xD1" "ando" is required: a hex escape takes in as many hex
    // digits as follow, so in one piece the 'a' would become part of the number. "\xC9lodie" can
    // stay whole because 'l' is not a hex digit. The rows also show that leading spaces, digits
    // and signs are skipped until a letter turns up, and that a name without a letter gets
    // avatar_nisu.png.
    const std::pair<std::string, const char*> casos[] = {
        {"Pepe", "avatar_p.png"},
        {"  9zeta", "avatar_z.png"},
        {"12345", "avatar_nisu.png"},
        {"", "avatar_nisu.png"},
        {"_-.", "avatar_nisu.png"},
        {"\xD1"
         "ando",
         "avatar_n.png"},                       // Latin-1 N with tilde
        {"\xF1", "avatar_n.png"},               // its small form
        {"\xC9lodie", "avatar_e.png"},          // Latin-1 E with acute
        {"\xC3\xB1o\xC3\xB1o", "avatar_a.png"}, // UTF-8: folded by its first byte
        {"\xD7"
         "b",
         "avatar_x.png"}, // the multiplication sign folds to x
        {"\xF7"
         "b",
         "avatar_b.png"}, // the division sign folds to '/'
        {"\xD8"
         "b",
         "avatar_b.png"}, // O with stroke folds to '0'
    };
    for (const auto& [nombre, imagen] : casos) {
        eng::Sprite* avatar = Utilidades::obtenerImagenLetra(nombre);
        ASSERT_NE(avatar, nullptr) << nombre;
        EXPECT_EQ(avatar->getImageName(), imagen) << nombre;
        EXPECT_GT(avatar->getContentSize().width, 0) << nombre;
    }
}

TEST_F(EscenaTest, SpritesFromSheetsFallBackToFiles) {
    Utilidades::crearFicheroPlist("img_principal.plist");
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("bt_opciones.png"));

    // Empties the log so that the check below sees just the messages of this lookup, not those of
    // loading the sheet.
    h.logs().clear();
    eng::Sprite* deHoja = Utilidades::createImgDePlist("bt_opciones.png");
    ASSERT_NE(deHoja, nullptr);
    EXPECT_EQ(deHoja->getSpriteFrame()->getName(), "bt_opciones.png");
    EXPECT_EQ(deHoja->getContentSize(), eng::Size(56, 56));
    EXPECT_FALSE(h.logs().contains("en ningun plist"));

    // This picture is in no loaded sheet, so it comes from a file of that name and a log line
    // tells of the detour. The sizes tell the two sources apart: 56x56 from the sheet, 100x50 from
    // the file.
    eng::Sprite* deFichero = Utilidades::createImgDePlist("campo_input.jpg");
    ASSERT_NE(deFichero, nullptr);
    EXPECT_EQ(deFichero->getContentSize(), eng::Size(100, 50));
    EXPECT_TRUE(h.logs().contains("no exite la imagen campo_input.jpg en ningun plist"));

    // Neither a sheet nor a file has this name, so the caller gets null and must test for it
    // before using the sprite.
    EXPECT_EQ(Utilidades::createImgDePlist("no_hay_tal.png"), nullptr);
    // A sheet that is not there adds nothing and does not fail the caller.
    const auto antes = eng::SpriteFrameCache::getInstance()->getSpriteFrameCount();
    Utilidades::crearFicheroPlist("no_hay_tal.plist");
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->getSpriteFrameCount(), antes);
}

TEST_F(EscenaTest, EndlessFrameAnimationLoops) {
    Utilidades::crearFicheroPlist("comodin.plist");
    // Frames are found by the base name plus a number from 1, so "comodin" with 4 frames runs from
    // comodin_1.png to comodin_4.png. The sprite comes back already placed, attached to capa and
    // showing its first frame.
    eng::Sprite* premio = Utilidades::mostrarAnimacionInfinita(capa, "comodin", {240, 500}, 4, 0.2f, 1);
    ASSERT_NE(premio, nullptr);
    EXPECT_EQ(premio->getParent(), capa);
    EXPECT_EQ(premio->getLocalZOrder(), 1);
    EXPECT_EQ(premio->getPosition(), eng::Vec2(240, 500));
    EXPECT_EQ(premio->getImageName(), "comodin_1.png");

    // 0.2 s a frame, counted from the frame after it started; back to the first after 0.8 s.
    const std::pair<int, const char*> esperado[] = {
        {1, "comodin_1.png"},  {20, "comodin_2.png"},  {40, "comodin_3.png"}, {60, "comodin_4.png"},
        {80, "comodin_1.png"}, {100, "comodin_2.png"}, {480, "comodin_1.png"}};
    int hechos = 0;
    for (const auto& [cuadro, imagen] : esperado) {
        // The table holds frame totals since the start while advanceFrames takes a step, so the
        // frames already run are subtracted: 1, then 19, then 20. The last row, 480, is six full
        // turns of 80 frames and so lands on the first picture again.
        h.advanceFrames(cuadro - hechos);
        hechos = cuadro;
        EXPECT_EQ(premio->getImageName(), imagen) << "frame " << cuadro;
    }
    // Still attached after 4.8 s: unlike the one-shot form, the endless one does not take its
    // sprite away.
    EXPECT_EQ(premio->getParent(), capa);
}

TEST_F(EscenaTest, OneShotAnimationRemovesItsSprite) {
    Utilidades::crearFicheroPlist("comodin.plist");
    eng::Sprite* una = Utilidades::mostrarAnimacion(capa, "comodin", {100, 100}, 4, 0.1f, 3);
    ASSERT_NE(una, nullptr);
    EXPECT_EQ(capa->getChildrenCount(), 1u);
    // At 0.1 s a frame, 35 frames make 0.35 s, inside the fourth picture's span of 0.3 to 0.4 s.
    // Ten more reach 0.45 s, past the end.
    h.advanceFrames(35);
    EXPECT_EQ(una->getImageName(), "comodin_4.png");
    h.advanceFrames(10);
    // The child count of capa is read rather than the sprite, since una may no longer exist once
    // its parent has let go of it.
    EXPECT_EQ(capa->getChildrenCount(), 0u);
}

TEST_F(EscenaTest, MissingFramesShortenTheAnimation) {
    Utilidades::crearFicheroPlist("comodin.plist");
    auto* cache = eng::SpriteFrameCache::getInstance();
    // With 1 and 3 gone the animation has 2 and 4 left, each still shown for 0.2 s. One turn is
    // then 40 frames instead of 80: comodin_2 at the start, comodin_4 at 20 and comodin_2 again at
    // 40.
    cache->removeSpriteFrameByName("comodin_1.png");
    cache->removeSpriteFrameByName("comodin_3.png");

    eng::Sprite* corta = Utilidades::mostrarAnimacionInfinita(capa, "comodin", {0, 0}, 4, 0.2f, 1);
    ASSERT_NE(corta, nullptr) << "starts on the first frame there is";
    EXPECT_EQ(corta->getImageName(), "comodin_2.png");
    EXPECT_TRUE(h.logs().contains("comodin_1.png"));
    h.advanceFrames(20);
    EXPECT_EQ(corta->getImageName(), "comodin_4.png");
    h.advanceFrames(20);
    EXPECT_EQ(corta->getImageName(), "comodin_2.png");

    // Nothing to show: nothing added, nothing returned.
    EXPECT_EQ(Utilidades::mostrarAnimacionInfinita(capa, "nada", {0, 0}, 3, 0.2f, 1), nullptr);
    // A frame count of zero and a null parent also give null and leave no sprite behind, so the
    // child count below stays at the one made above.
    EXPECT_EQ(Utilidades::mostrarAnimacion(capa, "comodin", {0, 0}, 0, 0.2f, 1), nullptr);
    EXPECT_EQ(Utilidades::mostrarAnimacion(nullptr, "comodin", {0, 0}, 4, 0.2f, 1), nullptr);
    EXPECT_EQ(capa->getChildrenCount(), 1u);
}

TEST_F(EscenaTest, ButtonPulseReturnsToItsScale) {
    eng::Sprite* boton = eng::Sprite::create("campo_input.jpg");
    ASSERT_NE(boton, nullptr);
    // A scale other than 1 makes a return to the button's own scale distinguishable from a reset
    // to 1.
    boton->setScale(0.8f);
    capa->addChild(boton);

    Utilidades::animacionBoton(boton);
    // The pulse lasts 10 frames: it peaks at 1.0 after 5 and is back at 0.8 after 10, when no
    // action is left running.
    h.advanceFrames(5);
    EXPECT_FLOAT_EQ(boton->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(boton->getScaleY(), 1.0f);
    h.advanceFrames(5);
    EXPECT_FLOAT_EQ(boton->getScaleX(), 0.8f);
    EXPECT_EQ(boton->getNumberOfRunningActions(), 0u);

    // A second tap in the middle of a pulse must not leave the button enlarged.
    Utilidades::animacionBoton(boton);
    // Three frames in, the scale is on its way from 0.8 to 1.0. If the second call took that value
    // as the one to come back to, the button would end larger and could grow with repeated taps.
    h.advanceFrames(3);
    Utilidades::animacionBoton(boton);
    h.advanceFrames(20);
    EXPECT_FLOAT_EQ(boton->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(boton->getScaleY(), 0.8f);

    // After it ended, a new pulse runs again.
    Utilidades::animacionBoton(boton);
    h.advanceFrames(5);
    EXPECT_FLOAT_EQ(boton->getScaleX(), 1.0f);
    // A null button is accepted and ignored.
    Utilidades::animacionBoton(nullptr);
}

TEST_F(EscenaTest, AnalyticsEventGoesToTheJavaSide) {
    Utilidades::trackGoogleAnalytics("PantallaPrincipal");
    const auto* mensaje = h.javaSide().last("trackGoogleAnalytics");
    ASSERT_NE(mensaje, nullptr);
    // The screen name travels as a map with the single key myId, and the count below shows one
    // message for one call.
    EXPECT_EQ(mensaje->value, eng::Value(eng::ValueMap{{"myId", eng::Value("PantallaPrincipal")}}));
    EXPECT_EQ(h.javaSide().count("trackGoogleAnalytics"), 1u);
}

TEST_F(EscenaTest, NotifiedGameOpensItsScreen) {
    // The factories registered below hold a reference to this vector, so it has to outlive their
    // calls. Each one records the destination it received, which lets the test see the request as
    // well as the scene made from it.
    std::vector<DestinoPantalla> pedidos;
    auto& tabla = h.engine().context().install<TablaPantallas>(std::make_unique<TablaPantallas>());
    for (Pantalla p : {Pantalla::Partida, Pantalla::Principal})
        tabla.registrar(p, [&pedidos](const DestinoPantalla& d) {
            pedidos.push_back(d);
            eng::Scene* s = eng::Scene::create();
            s->setName(nombrePantalla(d.pantalla));
            return s;
        });

    struct Caso {
        const char* id;
        Pantalla pantalla;
    };
    // A notification with an id leads to Pantalla::Partida carrying that id, and an empty id leads
    // to Pantalla::Principal. The partida pointer stays null in both, so the destination names its
    // game by idPartida alone.
    for (const Caso& c : {Caso{"4242", Pantalla::Partida}, Caso{"", Pantalla::Principal}}) {
        pedidos.clear();
        Utilidades::irPantallaNotificacion(c.id);
        h.frame();
        ASSERT_EQ(pedidos.size(), 1u) << c.id;
        EXPECT_EQ(pedidos[0].pantalla, c.pantalla);
        EXPECT_EQ(pedidos[0].idPartida, c.id);
        EXPECT_EQ(pedidos[0].partida, nullptr);
        ASSERT_NE(h.scene(), nullptr);
        EXPECT_EQ(h.scene()->getName(), nombrePantalla(c.pantalla));
    }

    // A screen the table cannot make leaves the running one in place.
    h.engine().context().install<TablaPantallas>(std::make_unique<TablaPantallas>());
    // The table just installed has no screens registered, so the request for "7" finds no factory.
    // The old scene must still be running after a frame, and the log names the screen that could
    // not be made.
    eng::Scene* antes = h.scene();
    Utilidades::irPantallaNotificacion("7");
    h.frame();
    EXPECT_EQ(h.scene(), antes);
    EXPECT_TRUE(h.logs().contains("pantalla PantallaPartida no disponible"));
}

TEST_F(EscenaTest, RandomIdsAreDrawnAfterSeedingWithTheClock) {
    h.clock().set(1'234'567);
    // Each draw picks a character by its remainder modulo 62 over digits, capitals and small
    // letters: 0 gives '0', 61 gives 'z', and 72 leaves 10, which is 'A'. The draws are queued
    // before the call that uses them up.
    h.random().push(0);
    h.random().push(61);
    h.random().push(62 + 10);
    EXPECT_EQ(Utilidades::generateRandomID(3), "0zA");
    EXPECT_EQ(h.random().lastSeed(), 1'234'567u);
    // Zero and negative lengths both give an empty text, so a negative one must not turn into a
    // huge unsigned size.
    EXPECT_EQ(Utilidades::generateRandomID(0), "");
    EXPECT_EQ(Utilidades::generateRandomID(-2), "");
    const std::string largo = Utilidades::generateRandomID(40);
    EXPECT_EQ(largo.size(), 40u);
    EXPECT_EQ(largo.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
}

TEST_F(EscenaTest, StoredRandomIdIsMadeOnceAndKept) {
    const std::string fichero = h.writablePath() + "gen.txt";
    EXPECT_EQ(Utilidades::getFilePath("gen.txt"), fichero);

    // The first call makes the id and writes it to gen.txt under the key "id". Later calls read it
    // from there, so the length counts just when no usable id is stored.
    const std::string id = Utilidades::getRandomID(12);
    EXPECT_EQ(id.size(), 12u);
    EXPECT_EQ(h.files().getValueMapFromFile(fichero).at("id").asString(), id);
    EXPECT_EQ(Utilidades::getRandomID(5), id) << "the kept id, whatever length is asked";

    // A damaged file gets a fresh id instead of handing out an empty one.
    ASSERT_TRUE(h.files().writeText(fichero, "no es una lista"));
    // The new id also replaces the damaged content, so it is the one kept from then on.
    const std::string nuevo = Utilidades::getRandomID(8);
    EXPECT_EQ(nuevo.size(), 8u);
    EXPECT_EQ(h.files().getValueMapFromFile(fichero).at("id").asString(), nuevo);
}

} // namespace
