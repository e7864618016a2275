/*
 * Checks what the app does on coming back from the background: which screen reacts, after how long
 * away, and when nothing may happen. The fixture installs reactions for three small layer classes
 * that write to `g_llamadas`; `mostrar` puts a layer in a running scene, `fuera` leaves and
 * returns, and the tests compare the recorded calls and the log. The splash test installs a wider
 * reaction of its own, and the last test uses the real PantallaBase. `g_llamadas` outlives each
 * test, so it is cleared before a new measurement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReaccionesReanudar.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "screens/base/PantallaBase.h"
#include "tests/flows/JuegoDePrueba.h"

namespace {

// Stand-ins of the screen classes that react to a resume.
std::vector<std::string> g_llamadas;

// Shares no board base class with TableroAutoDePrueba, only the method name. Each writes a
// different word, so the record tells which class the reaction picked.
struct TableroDePrueba : eng::Layer {
    static TableroDePrueba* create() { return eng::createAutoreleased<TableroDePrueba>(); }
    void mandarDatosTrampas() { g_llamadas.push_back("tablero"); }
};
struct TableroAutoDePrueba : eng::Layer {
    static TableroAutoDePrueba* create() { return eng::createAutoreleased<TableroAutoDePrueba>(); }
    void mandarDatosTrampas() { g_llamadas.push_back("auto"); }
};
struct PantallaBaseDePrueba : eng::Layer {
    static PantallaBaseDePrueba* create() { return eng::createAutoreleased<PantallaBaseDePrueba>(); }
    void mirarNotificacion(eng::Scene* escena) {
        // A reaction that hands over a scene other than the layer's parent leaves a different
        // text, so the comparison in the test fails instead of passing unnoticed.
        g_llamadas.push_back(escena == getParent() ? "notificacion" : "notificacion de otra escena");
    }
};

// TableroLive and SinEtiqueta both become a plain Layer and differ only in the screen tag; Ninguna
// leaves the scene without a layer.
enum class Capa { Tablero, TableroAuto, TableroLive, PantallaBase, SinEtiqueta, Ninguna };

struct Reanudar : ::testing::Test {
    JuegoDePrueba j;

    Reanudar() {
        g_llamadas.clear();
        auto reacciones = std::make_unique<ReaccionesReanudar>();
        // The texts given here are the ones the tests look for in the log.
        reacciones->anadirTablero<TableroDePrueba>("Es tablero");
        reacciones->anadirTablero<TableroAutoDePrueba>("Es tablero auto");
        reacciones->anadirPantalla<PantallaBaseDePrueba>("mira notificacion");
        j.h.engine().context().install<ReaccionesReanudar>(std::move(reacciones));
        j.conCuenta();
        // A static flag, so a value left by another test would still hold. It is reset here and
        // again in the destructor, which also runs after a failed assertion.
        Constantes::LOGANDO_FB = false;
    }
    ~Reanudar() override { Constantes::LOGANDO_FB = false; }

    // A running scene like the game's: board scenes are physics scenes tagged
    // 100, and a screen's layer carries -5555.
    void mostrar(Capa capa, bool escenaTablero) {
        eng::Scene* escena = escenaTablero ? eng::Scene::createWithPhysics() : eng::Scene::create();
        if (escenaTablero) escena->setTag(PantallaBase::TAG_ESCENA_TABLERO);
        eng::Layer* layer = nullptr;
        switch (capa) {
        case Capa::Tablero:
            layer = TableroDePrueba::create();
            break;
        case Capa::TableroAuto:
            layer = TableroAutoDePrueba::create();
            break;
        case Capa::TableroLive:
        case Capa::SinEtiqueta:
            layer = eng::Layer::create();
            break;
        case Capa::PantallaBase:
            layer = PantallaBaseDePrueba::create();
            break;
        case Capa::Ninguna:
            break;
        }
        if (layer) {
            if (capa != Capa::SinEtiqueta) layer->setTag(PantallaBase::TAG_PANTALLA);
            escena->addChild(layer);
        }
        j.h.runScene(escena);
        j.h.frame();
    }

    // Away for `segundos` of wall-clock time.
    void fuera(int segundos) {
        // The clock moves between the two calls, so the stored time and the time of return differ
        // by exactly `segundos`. No frames run meanwhile: only wall-clock time passes, not game
        // time.
        j.app.applicationDidEnterBackground();
        j.h.clock().advance(segundos);
        j.app.applicationWillEnterForeground();
    }
};

TEST_F(Reanudar, PauseStopsTheEngineAndStoresTheTime) {
    mostrar(Capa::PantallaBase, false);
    // Set after the screen is up, so the frame run by `mostrar` can't shift the expected value. It
    // still fits a 32-bit int, whose limit is 2,147,483,647.
    j.h.clock().set(1'800'000'123);
    j.app.applicationDidEnterBackground();
    EXPECT_FALSE(j.h.director().isAnimating());
    EXPECT_TRUE(j.h.director().isPaused());
    EXPECT_EQ(BDLocal::getIntForKey("HORA_B"), 1'800'000'123);

    j.app.applicationWillEnterForeground();
    EXPECT_TRUE(j.h.director().isAnimating());
    EXPECT_FALSE(j.h.director().isPaused());
    EXPECT_TRUE(j.h.logs().contains("ForeGround"));
}

// The limit is strict: 5 seconds away logs "trampas = 0" and calls nothing, 6 logs "trampas = 1"
// and calls the board. The flag depends on time alone, so a live board away for 60 seconds logs 1
// although no registered class matches it.
TEST_F(Reanudar, ABoardSendsTheTurnOnlyAfterMoreThanFiveWholeSeconds) {
    struct Caso {
        Capa capa;
        int segundos;
        std::vector<std::string> llamadas;
        const char* trampas;
    };
    const std::vector<Caso> casos = {
        {Capa::Tablero, 0, {}, "trampas = 0"},
        {Capa::Tablero, 5, {}, "trampas = 0"},
        {Capa::Tablero, 6, {"tablero"}, "trampas = 1"},
        {Capa::Tablero, 3600, {"tablero"}, "trampas = 1"},
        {Capa::TableroAuto, 5, {}, "trampas = 0"},
        {Capa::TableroAuto, 6, {"auto"}, "trampas = 1"},
        // A live board, or a board scene without a screen layer, is left alone.
        {Capa::TableroLive, 60, {}, "trampas = 1"},
        {Capa::Ninguna, 60, {}, "trampas = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.capa) << " " << c.segundos << " s");
        g_llamadas.clear();
        // Without this, lines logged by an earlier case would satisfy or break the `contains`
        // checks of this one.
        j.h.logs().clear();
        mostrar(c.capa, true);
        const int antes = static_cast<int>(j.h.clock().now());
        fuera(c.segundos);
        EXPECT_EQ(g_llamadas, c.llamadas);
        // With `antes` at 1000 and 6 seconds away, the line must hold "trampas = 1 (antes 1000
        // ahora 1006)".
        EXPECT_TRUE(j.h.logs().contains(std::string(c.trampas) + " (antes " + std::to_string(antes) +
                                        " ahora " + std::to_string(antes + c.segundos) + ")"));
        EXPECT_EQ(j.h.logs().contains("Es tablero auto"), c.llamadas == std::vector<std::string>{"auto"});
        // "Es tablero" is also part of "Es tablero auto", so this holds for both board classes.
        // When no call is expected, no board text at all may be logged, not even for a board that
        // came back too soon.
        EXPECT_EQ(j.h.logs().contains("Es tablero"), !c.llamadas.empty());
        EXPECT_FALSE(j.h.logs().contains("No Es tablero"));
        EXPECT_EQ(j.h.javaSide().count("mirarNotificacion"), 0u);
    }
}

// Returns without having left, so no time was stored and it reads as -1. The gap to the present is
// then far over five seconds and the board sends its data.
TEST_F(Reanudar, ABoardWithNoStoredTimeCountsAsLeft) {
    mostrar(Capa::Tablero, true);
    j.app.applicationWillEnterForeground();
    EXPECT_EQ(g_llamadas, (std::vector<std::string>{"tablero"}));
    EXPECT_TRUE(j.h.logs().contains("(antes -1 ahora"));
}

TEST_F(Reanudar, OtherTaggedScreensAskForANotification) {
    mostrar(Capa::PantallaBase, false);
    // One second is enough: the five-second limit belongs to boards, and the missing "trampas"
    // text shows that the time isn't weighed here.
    fuera(1);
    EXPECT_EQ(g_llamadas, (std::vector<std::string>{"notificacion"}));
    EXPECT_TRUE(j.h.logs().contains("No Es tablero"));
    EXPECT_TRUE(j.h.logs().contains("mira notificacion"));
    EXPECT_FALSE(j.h.logs().contains("trampas"));
}

TEST_F(Reanudar, ScreensWithoutTheScreenTagGetNothing) {
    for (Capa capa : {Capa::SinEtiqueta, Capa::Ninguna, Capa::Tablero}) {
        SCOPED_TRACE(static_cast<int>(capa));
        g_llamadas.clear();
        j.h.logs().clear();
        // A board class on a scene that is no board scene is no running board.
        mostrar(capa, false);
        // Long enough for a board to react, so a short absence can't be the reason for the
        // silence.
        fuera(60);
        EXPECT_TRUE(g_llamadas.empty());
        EXPECT_TRUE(j.h.logs().contains("No Es tablero"));
        EXPECT_FALSE(j.h.logs().contains("mira notificacion"));
    }
}

// Both a board and an ordinary screen are tried, each of which would react after 60 seconds with a
// valid account. The social case has the valid id 77, so only the flag can hold the reaction back.
TEST_F(Reanudar, NothingWithoutAnAccountOrDuringASocialLogIn) {
    struct Caso {
        const char* nombre;
        int idUsuario;
        bool logandoFb;
    };
    for (const Caso& c :
         {Caso{"id 0", 0, false}, Caso{"id -1", -1, false}, Caso{"log-in social", 77, true}}) {
        SCOPED_TRACE(c.nombre);
        for (bool tablero : {true, false}) {
            g_llamadas.clear();
            j.h.logs().clear();
            // Replaces the account the fixture stored through `conCuenta`.
            BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, c.idUsuario);
            Constantes::LOGANDO_FB = c.logandoFb;
            mostrar(tablero ? Capa::Tablero : Capa::PantallaBase, tablero);
            fuera(60);
            EXPECT_TRUE(g_llamadas.empty());
            // The engine must resume all the same; only the reactions are held back.
            EXPECT_TRUE(j.h.director().isAnimating());
            EXPECT_FALSE(j.h.director().isPaused());
            EXPECT_FALSE(j.h.logs().contains("trampas"));
            EXPECT_FALSE(j.h.logs().contains("No Es tablero"));
        }
    }
}

TEST_F(Reanudar, OnTheSplashAndDuringItsFadeNothingIsChecked) {
    auto ningunaReaccion = [&] {
        g_llamadas.clear();
        j.h.logs().clear();
        fuera(60);
        EXPECT_TRUE(g_llamadas.empty());
        EXPECT_FALSE(j.h.logs().contains("mira notificacion"));
    };
    // Every layer counts as a screen here, so only the missing tag keeps the
    // splash and the fade out of it.
    auto reacciones = std::make_unique<ReaccionesReanudar>();
    reacciones->anadirPantalla({"mira notificacion", [](eng::Node*) { return true; },
                                [](eng::Node*, eng::Scene*) { g_llamadas.push_back("notificacion"); }});
    j.h.engine().context().install<ReaccionesReanudar>(std::move(reacciones));

    ASSERT_TRUE(j.lanzar());
    j.h.frame();
    ningunaReaccion();
    j.h.advance(0.5);
    j.h.javaSide().reply("recibirNotificacion");
    j.h.advanceFrames(2);
    // Stops the test if the fade isn't running, as the second check would otherwise prove nothing
    // about it.
    ASSERT_TRUE(j.enTransicion());
    ningunaReaccion();
}

} // namespace

namespace {

// Installs no reactions of its own, so it covers the ones the game comes with, from the return to
// the foreground through to the screen requested by the Java side's answer.
TEST(ReanudarJuego, AGameScreenAsksTheJavaSideForAPendingNotification) {
    JuegoDePrueba j;
    j.conCuenta();
    eng::Scene* escena = eng::Scene::create();
    escena->addChild(eng::createAutoreleased<PantallaBase>());
    j.h.runScene(escena);
    j.h.frame();

    j.app.applicationDidEnterBackground();
    j.h.clock().advance(2);
    j.app.applicationWillEnterForeground();
    EXPECT_TRUE(j.h.logs().contains("mira notificacion"));
    ASSERT_EQ(j.h.javaSide().count("mirarNotificacion"), 1u);

    // The screen's own handler takes the answer.
    j.h.javaSide().reply("recibirNotificacion", eng::Value(eng::ValueMap{{"ID_PARTIDA", eng::Value("31")}}));
    j.h.frame();
    // Must be an ASSERT, since the next lines read element 0. The id "31" from the answer has to
    // arrive unchanged as the game to open.
    ASSERT_EQ(j.pedidas.size(), 1u);
    EXPECT_EQ(j.pedidas[0].pantalla, Pantalla::Partida);
    EXPECT_EQ(j.pedidas[0].idPartida, "31");
}

} // namespace
