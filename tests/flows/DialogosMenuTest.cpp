// The main menu, the settings menu and the game and notification settings,
// driven through the harness.
#include <gtest/gtest.h>

#include <functional>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Sonidos.h"
#include "eng/audio/RecordingAudioBackend.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Sprite.h"
#include "tests/flows/DialogosMenuPrueba.h"

namespace {

using Llamadas = std::vector<std::string>;

// A missing node and a node that is no sprite both give an empty string, since the cast of a null
// pointer is null too, so a comparison with an image name fails instead of crashing.
std::string imagenDe(const EscenaDialogos& e, const std::string& nombre) {
    auto* s = dynamic_cast<eng::Sprite*>(e.nodo(nombre));
    return s ? s->getImageName() : "";
}

// The one text parameter of the latest bridge message of that name, or "?".
std::string parametro(EscenaDialogos& e, const std::string& mensaje, const std::string& clave) {
    // A result of "?" covers three cases: the message was never sent, it lacks the key, or it
    // carries other keys besides. Comparing with "1" or "0" therefore also checks that the message
    // has exactly one parameter.
    const auto* m = e.h.javaSide().last(mensaje);
    if (!m) return "?";
    const auto& mapa = m->value.asValueMap();
    auto it = mapa.find(clave);
    return (it == mapa.end() || mapa.size() != 1) ? "?" : it->second.asString();
}

// The node's opacity, or -1 when it is gone.
int opacidad(const eng::Node* n) { return n ? n->getOpacity() : -1; }

// Opens the game settings directly, not by way of the settings menu. A test that needs an option
// off must write it to BDLocal before this call, because the dialog shows the stored values as
// soon as it is up.
void abrirAjustesJuego(EscenaDialogos& e) {
    e.pantalla->menus().mostrarAlertaMenuPrincipalAjustesJuego();
    e.h.frame();
}

TEST(DialogosMenu, LasFilasDelMenuPrincipalLlevanASuDestino) {
    const struct {
        const char* fila;
        // The rows end in different kinds of places, namely another dialog, a request to the
        // server or another screen, so each case brings its own test of arrival.
        std::function<bool(EscenaDialogos&)> llego;
    } casos[] = {
        {"btAjustes", [](EscenaDialogos& e) { return e.nodo("btUsuario") && e.nodo("btCerrarSesion"); }},
        {"btAmigosEnemigos", [](EscenaDialogos& e) { return e.nodo("btListaAmigos") != nullptr; }},
        {"btEstadisticas",
         [](EscenaDialogos& e) {
             // Searching backwards from position 0 can match only at the very start, so this is a
             // prefix test. It fixes the first two fields and their order, and leaves whatever
             // follows in the body open.
             const auto* p = e.pendiente("obtener_estadis_totales");
             return p &&
                    p->bodyText().rfind(R"({"idUsuario":77,"accion":"obtener_estadis_totales")", 0) == 0 &&
                    e.pantalla->hayCargando();
         }},
        {"btTerminadas",
         [](EscenaDialogos& e) {
             // The recorded destination shows that the change was asked for once, and the search
             // by name shows that the new screen is really in the scene.
             return e.destinos.size() == 1 && e.destinos[0].pantalla == Pantalla::Terminadas &&
                    e.h.find(nombrePantalla(Pantalla::Terminadas)) != nullptr;
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        // A new scene for each row, because the row pressed before has replaced the menu or left
        // the screen.
        EscenaDialogos e;
        e.pantalla->menus().mostrarAlertaMenuPrincipal();
        e.h.frame();
        ASSERT_TRUE(e.tocarYEsperar(caso.fila));
        EXPECT_TRUE(caso.llego(e));
        // The finished-games row leaves the screen, which is gone by now.
        if (std::string(caso.fila) != "btTerminadas") { EXPECT_TRUE(e.pantalla->llamadas.empty()); }
    }
}

TEST(DialogosMenu, LasRedesSocialesDejanElMenuAbiertoYAtrasLoCierra) {
    EscenaDialogos e;
    e.pantalla->menus().mostrarAlertaMenuPrincipal();
    e.h.frame();
    ASSERT_TRUE(e.tocarYEsperar("btFacebook"));
    // This second tap works only if the menu outlived the first one.
    ASSERT_TRUE(e.tocarYEsperar("btTwitter"));
    EXPECT_EQ(e.h.device().openedUrls(),
              (std::vector<std::string>{Constantes::URL_FACEBOOK, Constantes::URL_TWITTER}));
    EXPECT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.pantalla->hayPopup());

    // A plain tap, so that the closing can be watched as it runs: the dialog is still there after
    // 0.1 s and gone by 0.3 s.
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.1);
    EXPECT_TRUE(e.hayDialogo());
    e.h.advance(0.2);
    EXPECT_FALSE(e.hayDialogo());
    // Comparing the whole list also proves that onCancel came once and that the social rows called
    // nothing on the screen.
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onCancel"});
}

TEST(DialogosMenu, ElMenuNoSeAbreSobreOtroDialogoNiAtiendeConLaCargaPuesta) {
    EscenaDialogos e;
    e.pantalla->mostrarAlerta("primero", "", "");
    // With an alert already up, the three calls must do nothing. Each menu is looked for below by
    // a node of its own.
    e.pantalla->menus().mostrarAlertaMenuPrincipal();
    e.pantalla->menus().mostrarAlertaMenuPrincipalAjustes();
    e.pantalla->menus().mostrarAlertaMenuPrincipalAjustesJuego();
    e.h.frame();
    EXPECT_EQ(e.nodo("btAjustes"), nullptr);
    EXPECT_EQ(e.nodo("btUsuario"), nullptr);
    EXPECT_EQ(e.nodo("checkSonido"), nullptr);

    EscenaDialogos f;
    f.pantalla->menus().mostrarAlertaMenuPrincipalAjustes();
    f.pantalla->mostrarCargando();
    f.h.frame();
    // The finger goes to the place where the row is drawn, with the loading notice up. The 0.3 s
    // that follow are enough for a menu to close, so a row that had answered would show up as a
    // missing btJuego or a new checkSonido.
    f.h.tapAt(f.h.centreOf(f.nodo("btJuego")));
    f.h.advance(0.3);
    EXPECT_NE(f.nodo("btJuego"), nullptr);
    EXPECT_EQ(f.nodo("checkSonido"), nullptr);
}

TEST(DialogosMenu, ElMenuDeAjustesLlevaACuentaYAJuego) {
    const struct {
        const char* fila;
        const char* nodoEsperado;
    } casos[] = {{"btUsuario", "campoNombreUsuario"}, {"btJuego", "checkRecibirNotis"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        EscenaDialogos e;
        e.pantalla->menus().mostrarAlertaMenuPrincipalAjustes();
        e.h.frame();
        ASSERT_TRUE(e.tocarYEsperar(caso.fila));
        EXPECT_NE(e.nodo(caso.nodoEsperado), nullptr);
        // The settings menu has to be gone, not left beneath the dialog that the row opened.
        EXPECT_EQ(e.nodo("btCerrarSesion"), nullptr);
    }
}

TEST(DialogosMenu, CerrarSesionAvisaBorraLaCuentaYSale) {
    EscenaDialogos e;
    // Both values are filled in first, so that finding them empty later means they were wiped and
    // not that they never existed.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "token-secreto");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "ana");
    e.pantalla->menus().mostrarAlertaMenuPrincipalAjustes();
    e.h.frame();
    // No waiting after the tap: the message and the wipe are expected at once, while onSalir comes
    // when the dialog has closed. The screen thus hears of the exit with the account already
    // erased.
    ASSERT_TRUE(e.h.tap("btCerrarSesion"));

    const auto* aviso = e.h.javaSide().last("logoutFB");
    ASSERT_NE(aviso, nullptr);
    const auto& mapa = aviso->value.asValueMap();
    ASSERT_EQ(mapa.size(), 1u);
    // The id has to travel as a number, not as text. It is still the old id although the stored
    // one reads -1 afterwards, so it must be taken before the wipe.
    EXPECT_EQ(mapa.at("idUsuario").getType(), eng::Value::Type::Int);
    EXPECT_EQ(mapa.at("idUsuario").asInt(), EscenaDialogos::kIdUsuario);
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), -1);
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO), "");
    EXPECT_TRUE(e.pantalla->llamadas.empty());

    e.h.advance(0.3);
    EXPECT_EQ(e.pantalla->llamadas, Llamadas{"onSalir"});
    EXPECT_FALSE(e.hayDialogo());
}

TEST(DialogosMenu, LosChecksDeJuegoCambianSuAjusteYSuImagen) {
    const struct {
        const char* check;
        const char* clave;
    } casos[] = {{"checkSonido", BDLocal::BD_LOCAL_SONIDO},
                 {"checkOcultarChat", BDLocal::BD_LOCAL_OCULTAR_CHAT}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.check);
        EscenaDialogos e;
        abrirAjustesJuego(e);
        // The starting value is read, not assumed, so the case holds for either default. If it
        // starts on, the first tap gives false and the "off" image, and the second gives true
        // again.
        const bool antes = BDLocal::getBoolForKey(caso.clave);
        EXPECT_EQ(imagenDe(e, caso.check), antes ? "bt_check_on.png" : "bt_check_off.png");
        ASSERT_TRUE(e.h.tap(caso.check));
        EXPECT_EQ(BDLocal::getBoolForKey(caso.clave), !antes);
        EXPECT_EQ(imagenDe(e, caso.check), !antes ? "bt_check_on.png" : "bt_check_off.png");
        ASSERT_TRUE(e.h.tap(caso.check));
        EXPECT_EQ(BDLocal::getBoolForKey(caso.clave), antes);
        // Settings are not messages to the Java side; the dialog stays.
        EXPECT_EQ(e.h.javaSide().count("grabarPrefsNotis"), 0u);
        EXPECT_TRUE(e.hayDialogo());
    }
}

TEST(DialogosMenu, ElSonidoCallaYDevuelveLaMusica) {
    EscenaDialogos e;
    Sonidos::sonarMusicaFondo();
    // The id is kept so that the same track is looked at after each tap.
    const int musica = Sonidos::audioId;
    abrirAjustesJuego(e);
    ASSERT_TRUE(e.h.tap("checkSonido"));
    // Silencing turns the volume to 0 but leaves the track alive, which is what lets the second
    // tap bring the music back at 1.
    ASSERT_NE(e.h.audio().track(musica), nullptr);
    EXPECT_EQ(e.h.audio().track(musica)->volume, 0.f);
    ASSERT_TRUE(e.h.tap("checkSonido"));
    EXPECT_EQ(e.h.audio().track(musica)->volume, 1.f);
    // The music is held by Sonidos and not by this scene, so it is stopped here to keep it out of
    // the tests that follow.
    Sonidos::pararMusicaFondo();
}

TEST(DialogosMenu, SinNotificacionesElGrupoEsInvisibleYNoResponde) {
    EscenaDialogos e;
    // Stored before the dialog opens, so the group must start out at opacity 0. No time is given
    // for a fade, unlike when the check is tapped further down.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS);
    abrirAjustesJuego(e);
    ASSERT_EQ(e.pantalla->menus().grupoNotificacion().size(), 12u);
    for (auto& n : e.pantalla->menus().grupoNotificacion()) { EXPECT_EQ(opacidad(n.get()), 0); }
    // The rows above the group stay in sight.
    EXPECT_EQ(opacidad(e.nodo("checkSonido")), 255);

    // Emptied so that whatever turns up after the taps can only come from them.
    e.h.javaSide().clearMessages();
    // The options are transparent, not removed, so the taps still find them. It is the options
    // that must ignore the touch, leaving no message, no changed setting and no changed image.
    for (const char* opcion :
         {"checkNotisSonido", "checkVibracion", "checkLuminoso", "checkAgrupar", "checkCampana", "btTono"})
        ASSERT_TRUE(e.h.tap(opcion));
    EXPECT_TRUE(e.h.javaSide().messages().empty());
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_VIBRACION));
    EXPECT_EQ(imagenDe(e, "checkVibracion"), "bt_check_on.png");

    ASSERT_TRUE(e.h.tap("checkRecibirNotis"));
    EXPECT_EQ(parametro(e, "grabarPrefsNotis", "notis"), "1");
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS));
    // Time for the group to fade in; the setting and the message above do not wait for it.
    e.h.advance(0.2);
    for (auto& n : e.pantalla->menus().grupoNotificacion()) EXPECT_EQ(opacidad(n.get()), 255);

    // The same check that ignored the finger now answers, and its first effective tap turns
    // vibration from on to off.
    ASSERT_TRUE(e.h.tap("checkVibracion"));
    EXPECT_EQ(parametro(e, "grabarPrefsVibracion", "vibracion"), "0");
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_VIBRACION));
}

TEST(DialogosMenu, ApagarYEncenderNotificacionesConservaLasOpciones) {
    EscenaDialogos e;
    // One option is off and another, the bell, stays on. Switching notifications off and on again
    // by setting the whole group to a single value would then spoil one of the two.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_NOTIS_AGRUPAR);
    abrirAjustesJuego(e);
    ASSERT_TRUE(e.h.tap("checkRecibirNotis"));
    EXPECT_EQ(parametro(e, "grabarPrefsNotis", "notis"), "0");
    EXPECT_EQ(imagenDe(e, "checkRecibirNotis"), "bt_check_off.png");
    e.h.advance(0.2);
    for (auto& n : e.pantalla->menus().grupoNotificacion()) EXPECT_EQ(opacidad(n.get()), 0);
    ASSERT_TRUE(e.h.tap("checkRecibirNotis"));
    EXPECT_EQ(parametro(e, "grabarPrefsNotis", "notis"), "1");
    // One message for each tap, so nothing was sent twice or held back.
    EXPECT_EQ(e.h.javaSide().count("grabarPrefsNotis"), 2u);
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_AGRUPAR));
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_CAMPANA));
    EXPECT_EQ(imagenDe(e, "checkAgrupar"), "bt_check_off.png");

    // Closing undoes nothing.
    e.h.pressBack();
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS));
}

TEST(DialogosMenu, CadaOpcionDeNotificacionAvisaConSuMensaje) {
    const struct {
        const char* check;
        const char* clave;
        const char* mensaje;
        const char* parametro;
    } casos[] = {
        {"checkNotisSonido", BDLocal::BD_LOCAL_NOTIS_SONIDO, "grabarPrefsSonido", "sonido"},
        {"checkVibracion", BDLocal::BD_LOCAL_NOTIS_VIBRACION, "grabarPrefsVibracion", "vibracion"},
        {"checkLuminoso", BDLocal::BD_LOCAL_NOTIS_LUMINOSO, "grabarPrefsLuminoso", "luminoso"},
        {"checkAgrupar", BDLocal::BD_LOCAL_NOTIS_AGRUPAR, "grabarPrefsAgrupar", "agrupar"},
        {"checkCampana", BDLocal::BD_LOCAL_NOTIS_CAMPANA, "grabarPrefsCampana", "campana"},
    };
    // One dialog serves the whole table. Each case taps its check twice and leaves it on, as it
    // was found, and the first expectation of a case relies on that check starting on.
    EscenaDialogos e;
    abrirAjustesJuego(e);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.check);
        ASSERT_TRUE(e.h.tap(caso.check));
        EXPECT_FALSE(BDLocal::getBoolForKey(caso.clave));
        // Every option has its own message name, so the latest message of that name belongs to
        // this check and not to the one before.
        EXPECT_EQ(parametro(e, caso.mensaje, caso.parametro), "0");
        EXPECT_EQ(imagenDe(e, caso.check), "bt_check_off.png");
        ASSERT_TRUE(e.h.tap(caso.check));
        EXPECT_TRUE(BDLocal::getBoolForKey(caso.clave));
        EXPECT_EQ(parametro(e, caso.mensaje, caso.parametro), "1");
    }

    ASSERT_TRUE(e.h.tap("btTono"));
    const auto* tono = e.h.javaSide().last("seleccionarTono");
    ASSERT_NE(tono, nullptr);
    // The tone row sends its message with no parameters at all, and the dialog stays open behind
    // it.
    EXPECT_TRUE(tono->value.isNull());
    EXPECT_TRUE(e.hayDialogo());
}

} // namespace
