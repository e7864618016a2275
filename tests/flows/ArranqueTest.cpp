/*
 * Drives the game's start, from launch to the first screen after the splash, with a fake Java side
 * and a clock the tests move by hand. Each test builds its own JuegoDePrueba, launches it,
 * advances time and plays the Java replies itself. Half a second in, the splash sends one request:
 * getUID without an account, mirarNotificacion with one. Screens that were asked for collect in
 * j.pedidas, apart from the screen really shown. A reply needs one more frame to take effect, and
 * the change of screen shows a frame after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PantallaSplash.h"
#include "core/BDLocal.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Sprite.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "tests/flows/JuegoDePrueba.h"

namespace {

using eng::Value;
using eng::ValueMap;

// The first-run values, in the order they are written.
struct ValorInicial {
    const char* clave;
    // The text also picks the getter in the test: "true" is read back as a bool, anything else
    // goes through std::stoi. A new row must therefore hold "true" or a number, since std::stoi
    // throws on other text.
    std::string texto;
};
const std::vector<ValorInicial> kValoresIniciales = {
    {BDLocal::BD_LOCAL_VALORES_INICIALES, "true"},
    {BDLocal::BD_LOCAL_ID_USUARIO, "0"},
    {BDLocal::BD_LOCAL_SONIDO, "true"},
    {BDLocal::BD_LOCAL_RECIBIR_NOTIS, "true"},
    {BDLocal::BD_LOCAL_NOTIS_SONIDO, "true"},
    {BDLocal::BD_LOCAL_NOTIS_AGRUPAR, "true"},
    {BDLocal::BD_LOCAL_NOTIS_CAMPANA, "true"},
    {BDLocal::BD_LOCAL_NOTIS_LUMINOSO, "true"},
    {BDLocal::BD_LOCAL_NOTIS_VIBRACION, "true"},
    {"ACTUALIZAR_APP", "0"},
    {"PUNTUAR_APP", "50"},
};

TEST(Arranque, LaunchSetsUpTheViewAndSearchPathsAndRunsTheSplash) {
    JuegoDePrueba j;
    // Scale, resolution, policy and search path all start out different from what the launch
    // should leave, so the checks below cannot pass on values that were there before.
    j.h.director().setContentScaleFactor(2.f);
    j.h.director().setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ShowAll);
    j.h.files().setSearchPaths({"otra"});
    ASSERT_TRUE(j.lanzar());

    EXPECT_EQ(j.h.director().getContentScaleFactor(), 1.f);
    EXPECT_EQ(j.h.director().getDesignResolutionSize().width, 480.f);
    EXPECT_EQ(j.h.director().getDesignResolutionSize().height, 800.f);
    EXPECT_EQ(j.h.director().getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
    // Exact list, order included: "otra" is gone, so the launch replaces the search paths and does
    // not append to them.
    EXPECT_EQ(j.h.files().getSearchPaths(),
              (std::vector<std::string>{"img/", "img/avatar_letras/", "fonts/"}));

    // The splash is the first scene at once, with no transition.
    ASSERT_NE(j.h.scene(), nullptr);
    EXPECT_FALSE(j.enTransicion());
    // With exactly one child, front() is sure to be the splash layer. The dynamic_cast then gives
    // null for any other type, which the assert catches before the pointer is used.
    ASSERT_EQ(j.h.scene()->getChildrenCount(), 1u);
    auto* splash = dynamic_cast<PantallaSplash*>(j.h.scene()->getChildren().front());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getTag(), eng::kInvalidTag);
    EXPECT_FALSE(j.h.scene()->isPhysicsScene());
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    auto* fondo = dynamic_cast<eng::Sprite*>(splash->getChildren().front());
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->getImageName(), "splash.jpg");
    // The middle of the 480x800 design size (480/2, 800/2). The content size checked next equals
    // the whole design size.
    EXPECT_EQ(fondo->getPosition(), eng::Vec2(240.f, 400.f));
    EXPECT_EQ(fondo->getContentSize().width, 480.f);
    EXPECT_EQ(fondo->getContentSize().height, 800.f);
    EXPECT_TRUE(j.h.logs().contains("splash"));

    const auto* analitica = j.h.javaSide().last("trackGoogleAnalytics");
    // Has to stop the test here when no call was recorded, because the next line reads through the
    // pointer.
    ASSERT_NE(analitica, nullptr);
    EXPECT_EQ(analitica->value, Value(ValueMap{{"myId", Value("PantallaSplash")}}));
}

TEST(Arranque, FirstLaunchWritesTheDefaultsOnceAndAgainAfterLogout) {
    JuegoDePrueba j;
    ASSERT_TRUE(j.lanzar());
    for (const auto& v : kValoresIniciales) {
        // "true" goes to getBoolForKey; "0" and "50" are compared as the ints 0 and 50.
        if (v.texto == "true")
            EXPECT_TRUE(BDLocal::getBoolForKey(v.clave)) << v.clave;
        else
            EXPECT_EQ(BDLocal::getIntForKey(v.clave), std::stoi(v.texto)) << v.clave;
    }

    // A second launch keeps what the player changed since.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    // 12 differs from the default 50, as false above differs from the default true, so writing the
    // defaults a second time would show in either check.
    BDLocal::setIntForKey("PUNTUAR_APP", 12);
    ASSERT_TRUE(j.lanzar());
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), 12);

    // After a logout the next launch writes them all again.
    BDLocal::borrarAlCerrarSesion();
    ASSERT_TRUE(j.lanzar());
    // The flag itself is one of the values written again, and 50 below has taken the place of the
    // player's 12.
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES));
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), 0);
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), 50);
}

TEST(Splash, WithoutAccountAsksForTheDeviceIdAndFadesIntoTheEntryScreen) {
    JuegoDePrueba j;
    ASSERT_TRUE(j.lanzar());
    // 0.49 s here and 0.01 s below add up to 0.5 s. Checking on both sides pins the moment:
    // nothing may be sent or asked for before it.
    j.h.advance(0.49);
    EXPECT_EQ(j.h.javaSide().count("getUID"), 0u);
    EXPECT_TRUE(j.pedidas.empty());

    j.h.advance(0.01);
    ASSERT_EQ(j.h.javaSide().count("getUID"), 1u);
    EXPECT_TRUE(j.h.javaSide().last("getUID")->value.isNull());
    EXPECT_EQ(j.h.javaSide().count("mirarNotificacion"), 0u);
    // The entry screen is asked for while getUID is still unanswered, so a slow or silent Java
    // side does not hold up the start without an account.
    ASSERT_EQ(j.pedidas.size(), 1u);
    EXPECT_EQ(j.pedidas[0].pantalla, Pantalla::Entrada);

    // Through black over 0.5 s; the splash goes with the old scene.
    j.h.frame();
    EXPECT_TRUE(j.enTransicion());
    // The limit of 0.6 s leaves some slack over the 0.5 s fade.
    EXPECT_TRUE(j.h.advanceUntil([&] { return j.pantallaMostrada(Pantalla::Entrada) != nullptr; }, 0.6));
    // 0.5 s of splash plus 0.5 s of fade make about 1 s. The bound is 0.99 to leave room for
    // rounding in the frame steps, and it fails if the fade is cut short.
    EXPECT_GE(j.h.elapsedSeconds(), 0.99);
    EXPECT_FALSE(j.enTransicion());
    // The old scene gets one more frame to be released, and the splash logs its own destruction
    // then.
    j.h.frame();
    EXPECT_TRUE(j.h.logs().contains("destruye splash"));

    // The reply comes while the entry screen shows: it is still stored.
    j.h.javaSide().reply("getUID", Value(ValueMap{{"locale", Value("es_ES")}, {"UID", Value("dev-42")}}));
    j.h.frame();
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PAIS), "es_ES");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID), "dev-42");
    EXPECT_TRUE(j.h.logs().contains("locale es_ES"));
    EXPECT_TRUE(j.h.logs().contains("UID dev-42"));
    EXPECT_TRUE(j.h.logs().contains("pais es_ES"));
    // Storing the reply must not navigate again: the only request is still the one made at 0.5 s.
    EXPECT_EQ(j.pedidas.size(), 1u);
    EXPECT_NE(j.pantallaMostrada(Pantalla::Entrada), nullptr);

    // The handler went with its group: a second answer changes nothing.
    j.h.javaSide().reply("getUID", Value(ValueMap{{"locale", Value("en")}, {"UID", Value("otro")}}));
    j.h.frame();
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID), "dev-42");
}

TEST(Splash, DeviceIdReplyWithMissingKeysStoresEmptyTexts) {
    JuegoDePrueba j;
    ASSERT_TRUE(j.lanzar());
    // An old value is put in first, so the empty text at the end proves that a missing key
    // overwrites and does not just leave the entry alone.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, "viejo");
    j.h.advance(0.5);
    j.h.javaSide().reply("getUID", Value(ValueMap{{"locale", Value("en_GB")}}));
    j.h.frame();
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PAIS), "en_GB");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID), "");
}

// Unlike a map with missing keys, a reply of another type leaves the stored id untouched. The
// tutorial flag still counts: with it set, a second screen is asked for, which makes 2 with the
// entry screen.
TEST(Splash, DeviceIdReplyThatIsNoMapStoresNothing) {
    struct Caso {
        const char* nombre;
        bool tutoInicial;
        std::size_t pantallasPedidas;
    };
    for (const Caso& c : {Caso{"sin tutorial", false, 1u}, Caso{"con tutorial", true, 2u}}) {
        SCOPED_TRACE(c.nombre);
        JuegoDePrueba j;
        ASSERT_TRUE(j.lanzar());
        if (c.tutoInicial) BDLocal::setTrueForKey("MOSTRAR_TUTO_INICIAL");
        j.h.advance(0.5);
        // Covers the 0.5 s fade, so the reply arrives when the entry screen is already up.
        j.h.advance(0.6);
        ASSERT_NE(j.pantallaMostrada(Pantalla::Entrada), nullptr);
        j.h.javaSide().reply("getUID", Value("no es un mapa"));
        j.h.frame();
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID), "");
        EXPECT_EQ(j.pedidas.size(), c.pantallasPedidas);
        EXPECT_EQ(j.h.logs().contains("sale directo"), c.tutoInicial);
        if (c.tutoInicial) {
            // The request was made in the frame before; its transition starts in this one.
            j.h.frame();
            EXPECT_TRUE(j.enTransicion());
        }
    }
}

TEST(Splash, WithAccountWaitsForTheNotificationReply) {
    JuegoDePrueba j;
    // Having an account is what turns the request at 0.5 s from getUID into mirarNotificacion.
    j.conCuenta();
    ASSERT_TRUE(j.lanzar());
    j.h.advance(0.5);
    ASSERT_EQ(j.h.javaSide().count("mirarNotificacion"), 1u);
    EXPECT_TRUE(j.h.javaSide().last("mirarNotificacion")->value.isNull());
    EXPECT_EQ(j.h.javaSide().count("getUID"), 0u);

    // A Java side that never answers leaves the splash up.
    j.h.advance(3.0);
    EXPECT_TRUE(j.pedidas.empty());
    ASSERT_NE(j.h.scene(), nullptr);
    EXPECT_NE(dynamic_cast<PantallaSplash*>(j.h.scene()->getChildren().front()), nullptr);
}

TEST(Splash, NotificationReplyOpensTheNotifiedGameOrTheMainScreen) {
    struct Caso {
        const char* nombre;
        Value respuesta;
        Pantalla pantalla;
        std::string idPartida;
        // True when the next screen comes in through a fade, false when it replaces the splash at
        // once.
        bool fundido;
    };
    // A reply that is not a map leads to the main screen with a fade. A map changes screen
    // directly, and reaches the game only with a usable id: an empty, absent or path-like one
    // falls back to the main screen with no id passed on.
    const std::vector<Caso> casos = {
        {"sin valor", Value(), Pantalla::Principal, "", true},
        {"otro tipo", Value(3), Pantalla::Principal, "", true},
        {"partida",
         Value(ValueMap{
             {"ID_PARTIDA", Value("1234")}, {"ID_JUGADOR", Value("9")}, {"datosPartida", Value("x")}}),
         Pantalla::Partida, "1234", false},
        {"id vacio", Value(ValueMap{{"ID_PARTIDA", Value("")}}), Pantalla::Principal, "", false},
        {"sin id", Value(ValueMap{{"ID_JUGADOR", Value("9")}}), Pantalla::Principal, "", false},
        {"id que es una ruta", Value(ValueMap{{"ID_PARTIDA", Value("../ajustes")}}), Pantalla::Principal, "",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JuegoDePrueba j;
        j.conCuenta();
        ASSERT_TRUE(j.lanzar());
        j.h.advance(0.5);
        // The answer comes under another name than the request: mirarNotificacion goes out,
        // recibirNotificacion comes back.
        j.h.javaSide().reply("recibirNotificacion", c.respuesta);
        j.h.frame();
        EXPECT_TRUE(j.h.logs().contains("PantallaSplash::recibirNotificacion"));
        ASSERT_EQ(j.pedidas.size(), 1u);
        EXPECT_EQ(j.pedidas[0].pantalla, c.pantalla);
        EXPECT_EQ(j.pedidas[0].idPartida, c.idPartida);
        j.h.frame();
        EXPECT_EQ(j.enTransicion(), c.fundido);
        // One frame after the request a direct change already shows the new screen, while a fade
        // is still running and does not show it yet.
        EXPECT_EQ(j.pantallaMostrada(c.pantalla) != nullptr, !c.fundido);
        EXPECT_TRUE(j.h.advanceUntil([&] { return j.pantallaMostrada(c.pantalla) != nullptr; }, 0.6));

        // One reply only: the group is gone.
        j.h.javaSide().reply("recibirNotificacion");
        j.h.frame();
        EXPECT_EQ(j.pedidas.size(), 1u);
    }
}

TEST(Splash, NotificationMapIsLogged) {
    JuegoDePrueba j;
    j.conCuenta();
    ASSERT_TRUE(j.lanzar());
    j.h.advance(0.5);
    j.h.javaSide().reply("recibirNotificacion", Value(ValueMap{{"ID_PARTIDA", Value("55")}}));
    j.h.frame();
    EXPECT_TRUE(j.h.logs().contains("PARAM_ID_PARTIDA 55"));
    // Keys absent from the map are still logged, as the name followed by an empty text.
    EXPECT_TRUE(j.h.logs().contains("ID_JUGADOR "));
    EXPECT_TRUE(j.h.logs().contains("datosPartida "));
}

} // namespace
