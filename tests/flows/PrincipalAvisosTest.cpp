// What the main screen raises by itself: full-screen advertisements, the
// rate, update, sibling word-game and invitation prompts, and the strip of
// other games with its pop-up.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/device/RecordingDevice.h"
#include "eng/media/Label.h"
#include "eng/net/FakeHttpTransport.h"
#include "screens/PantallaPrincipal.h"
#include "tests/flows/PrincipalPrueba.h"

namespace {

using Nombres = std::vector<std::string>;

// One game in the user's own turn plus an advertisement order. The tests look for "orden-7" again
// in the messages sent to the Java side, which shows that the order comes from the list reply.
ListaJson conOrden() {
    ListaJson l;
    l.mias = partidas(1, "m");
    l.extra = R"("ordenPublicidad":"orden-7")";
    return l;
}

// Adds the refresh and advertisement steps to the shared scene. Its base constructor installs
// BDLocal and writes the launch values, so a test that needs a stored value has to set it after
// building the Escena and before abrir().
struct Escena : EscenaPrincipal {
    // The refresh button, then the list answered.
    void refrescar(const ListaJson& lista) {
        // An ASSERT inside a void helper leaves the helper and not the test, so after a failed tap
        // the calling test still runs on and may report further failures.
        ASSERT_TRUE(h.tap(pantalla().botonRefrescar.get()));
        responderLista(lista);
    }
    // The screen opened with an advertisement due, its list answered and the
    // half second before the advertisement is asked for gone by.
    void abrirConPublicidadPedida() {
        // A counter of 2 is what the third list leaves behind in the first test below, so the
        // single list answered here is already the one that shows the advertisement, and the
        // counter ends at 3.
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_MOSTRAR_PUBLICIDAD, 2);
        abrir();
        responderLista(conOrden());
        h.advance(0.5);
    }
};

// --- full-screen advertisement

TEST(PrincipalAvisos, LaPublicidadSeCargaALaTerceraListaYSeMuestraALaCuarta) {
    Escena e;
    e.abrir();
    // Message counts are running totals, not per list. The third list loads an advertisement and
    // leaves the counter at 2; the fourth shows it, loads once more (total 2) and leaves 3.
    const struct {
        std::size_t cargadas, mostradas;
        int contador;
    } tras[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 1, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Opening the screen has already sent the first request, so the first round just answers
        // it; the later rounds must tap refresh to get a request to answer.
        if (i == 0)
            e.responderLista(conOrden());
        else
            e.refrescar(conOrden());
        e.h.advance(0.5);
        EXPECT_EQ(e.mensajes("cargarPublicidadCompleta"), tras[i].cargadas);
        EXPECT_EQ(e.mensajes("mostrarPublicidadCompleta"), tras[i].mostradas);
        EXPECT_EQ(BDLocal::obtenerPubliCompleta(), tras[i].contador);
    }
    EXPECT_EQ(e.h.javaSide().last("cargarPublicidadCompleta")->value.asValueMap().at("ordenPublicidad"),
              eng::Value("orden-7"));
    EXPECT_EQ(e.h.javaSide().last("mostrarPublicidadCompleta")->value.asValueMap().at("ordenPublicidad"),
              eng::Value("orden-7"));
    // Nothing has answered the show message, so the loading cover is still up.
    EXPECT_TRUE(e.pantalla().hayCargando());
}

TEST(PrincipalAvisos, MientrasLlegaLaPublicidadNoSeAbrenPartidasNiSeSale) {
    Escena e;
    // Sets the counter by hand instead of using abrirConPublicidadPedida(), because that helper
    // lets the half second pass and this test is about what happens inside it.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_MOSTRAR_PUBLICIDAD, 2);
    e.abrir();
    e.responderLista(conOrden());
    // Due but not on screen yet: the rows already ignore taps.
    EXPECT_FALSE(e.pantalla().puedePulsar);
    e.h.pressBack();
    // tocarFila() fails when the row is missing, so the empty destinos below means the tap was
    // ignored and not that there was nothing to tap.
    ASSERT_TRUE(e.tocarFila("m0"));
    EXPECT_TRUE(e.destinos.empty());
    EXPECT_FALSE(e.h.device().isEndRequested());
    e.h.advance(0.5);
    EXPECT_EQ(e.mensajes("mostrarPublicidadCompleta"), 1u);
    EXPECT_TRUE(e.pantalla().hayCargando());
}

TEST(PrincipalAvisos, PublicidadNoCargadaDevuelveLosToquesEnseguida) {
    Escena e;
    e.abrirConPublicidadPedida();
    // Here the Java side reports that there was nothing to show. Taps come back within the same
    // frame, unlike after an advertisement that was seen, where they take another half second.
    e.h.javaSide().reply("publicidadNoCargada");
    e.h.frame();
    EXPECT_TRUE(e.pantalla().puedePulsar);
    EXPECT_FALSE(e.pantalla().hayCargando());
    // The counter stays, so the next list tries again.
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 3);
    e.refrescar(conOrden());
    e.h.advance(0.5);
    EXPECT_EQ(e.mensajes("mostrarPublicidadCompleta"), 2u);
}

TEST(PrincipalAvisos, TrasUnaPublicidadVistaElContadorVuelveAUno) {
    Escena e;
    e.abrirConPublicidadPedida();
    e.h.javaSide().reply("resetearPubliCompleta");
    e.h.frame();
    EXPECT_FALSE(e.pantalla().hayCargando());
    // The counter restarts at 1 and not 0. Going by the table in the first test, the next list
    // then takes it to 2 and loads, and the one after that shows.
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);
    // The cover is gone but taps stay blocked for half a second more; the row is tried only after
    // that wait.
    EXPECT_FALSE(e.pantalla().puedePulsar);
    e.h.advance(0.5);
    EXPECT_TRUE(e.pantalla().puedePulsar);
    ASSERT_TRUE(e.tocarFila("m0"));
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Partida));
}

TEST(PrincipalAvisos, SiNadieContestaALaPublicidadLaPantallaVuelveASerUsable) {
    Escena e;
    e.abrirConPublicidadPedida();
    ASSERT_TRUE(e.pantalla().hayCargando());
    // The two steps straddle the limit: 0.1 s before it the cover must still be up, and 0.1 s
    // after it the cover must be gone and taps allowed.
    e.h.advance(PantallaPrincipal::ESPERA_MAXIMA_PUBLI - 0.1);
    EXPECT_TRUE(e.pantalla().hayCargando());
    e.h.advance(0.2);
    EXPECT_FALSE(e.pantalla().hayCargando());
    EXPECT_TRUE(e.pantalla().puedePulsar);
    // A late answer still resets the counter, and leaves the screen alone.
    ASSERT_TRUE(e.h.tap(e.pantalla().botonRefrescar.get()));
    // The refresh tap has put up a new loading cover that belongs to the list request. The late
    // answer may reset the counter to 1 but must not take that cover down.
    e.h.javaSide().reply("resetearPubliCompleta");
    e.h.frame();
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);
    EXPECT_TRUE(e.pantalla().hayCargando());
}

// --- prompts

TEST(PrincipalAvisos, LaPeticionDePuntuarSeCuentaHaciaAtras) {
    // A stored -1 never asks and stays as it is, 0 asks and stays 0, and a positive value drops by
    // one without asking, as 5 becomes 4. No list is answered here, so the count moves on opening
    // alone.
    const struct {
        int antes, despues;
        bool pregunta;
    } casos[] = {{-1, -1, false}, {0, 0, true}, {5, 4, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.antes);
        Escena e;
        BDLocal::setIntForKey("PUNTUAR_APP", caso.antes);
        e.abrir();
        EXPECT_EQ(BDLocal::getIntForKey("PUNTUAR_APP"), caso.despues);
        EXPECT_EQ(e.h.find("btPuntuar") != nullptr, caso.pregunta);
    }
}

TEST(PrincipalAvisos, SeOfreceLaVersionNuevaDeLaLista) {
    Escena e;
    e.abrir();
    ListaJson l;
    // The version arrives as a string, yet it is stored as the integer 3 once the prompt is
    // raised.
    l.extra = R"("actualAnd":"3")";
    e.responderLista(l);
    EXPECT_NE(e.h.find("btActualizar"), nullptr);
    EXPECT_EQ(BDLocal::getIntForKey("ACTUALIZAR_APP"), 3);
}

TEST(PrincipalAvisos, ElOtroJuegoDePalabrasSeOfreceUnaSolaVez) {
    Escena e;
    e.abrir();
    ListaJson l;
    l.extra = R"("dorvik":1)";
    e.responderLista(l);
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.muestra(e.texto("descarga_dorvik")));
    // The flag is already set while the dialog is open, before either button is tapped, so
    // declining is enough to stop the offer from coming back.
    EXPECT_TRUE(BDLocal::getBoolForKey("DESCARGAR_DORVIK"));
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_TRUE(e.h.device().openedUrls().empty());
    // The same reply still carries "dorvik":1, so what keeps the dialog away is the stored flag
    // and not a change in the list.
    e.refrescar(l);
    EXPECT_FALSE(e.hayDialogo());
}

TEST(PrincipalAvisos, AceptarElOtroJuegoDePalabrasAbreSuEnlace) {
    Escena e;
    e.abrir();
    ListaJson l;
    l.extra = R"("dorvik":1)";
    e.responderLista(l);
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    EXPECT_EQ(e.h.device().openedUrls(), (Nombres{Constantes::URL_WEB_DORVIK}));
    // Accepting goes through the device's link opener and leaves no request waiting.
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
}

TEST(PrincipalAvisos, ConRedSocialSePideInvitarAmigosUnaVezAlDia) {
    Escena e;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "55501");
    // Asked long ago.
    BDLocal::setIntForKey("BD_LOCAL_PEDIDO_INVITAR", 400);
    e.abrir();
    e.responderLista(ListaJson{});
    EXPECT_EQ(e.mensajes("invitablesFB"), 1u);
    // The stored value must have moved away from 400, which is what makes the second list below
    // skip the question. The new value itself is not checked.
    EXPECT_NE(BDLocal::getIntForKey("BD_LOCAL_PEDIDO_INVITAR"), 400);
    e.h.javaSide().reply("invitablesFB");
    e.h.frame();
    e.refrescar(ListaJson{});
    EXPECT_EQ(e.mensajes("invitablesFB"), 1u);
}

// --- the strip of other games

std::string juego(int key, int popUP, const std::string& nombre) {
    // One entry of the strip as JSON. The name is pasted in without escaping, so it must hold no
    // quotes or backslashes. A popUP of 1 asks for the window, and key ends up in the stored flag:
    // key 11 gives DESCARGAR_JUEGO_11.
    return "{\"icono\":\"https://juegos.example/iconos/" + nombre + "/i.png\",\"nombre\":\"" + nombre +
           "\",\"imagen\":\"https://juegos.example/fotos/" + nombre +
           "/f.png\",\"urlAndroid\":\"https://tienda.example/" + nombre + "\",\"texto_es\":\"Prueba " +
           nombre + "\",\"texto_en\":\"Try " + nombre + "\",\"texto_fr\":\"Essaie " + nombre +
           "\",\"texto_de\":\"Versuch " + nombre + "\",\"popUP\":" + std::to_string(popUP) +
           ",\"key\":" + std::to_string(key) + "}";
}

// Expects the entries already joined with commas. ListaJson pastes extra in as raw members and
// adds the leading comma itself.
ListaJson conJuegos(const std::string& juegos) {
    ListaJson l;
    l.extra = "\"otrosJuegos\":[" + juegos + "]";
    return l;
}

TEST(PrincipalAvisos, LaTiraMuestraLosOtrosJuegosYAbreSuEnlace) {
    Escena e;
    e.abrir();
    e.responderLista(conJuegos(juego(11, 0, "uno") + "," + juego(12, 0, "dos")));
    ASSERT_TRUE(e.muestra("uno"));
    ASSERT_TRUE(e.muestra("dos"));
    std::vector<eng::Node*> iconos;
    for (eng::Node* n : e.h.find("otrosJuegos")->getChildren())
        if (n->getName() == "iconoJuego") iconos.push_back(n);
    ASSERT_EQ(iconos.size(), 2u);
    // The tag is the entry's index in the reply and not its key: keys 11 and 12 give tags 0 and 1.
    EXPECT_EQ(iconos[0]->getTag(), 0);
    EXPECT_EQ(iconos[1]->getTag(), 1);
    EXPECT_EQ(iconos[1]->getPosition(), eng::Vec2(190, 90));
    EXPECT_NE(e.h.http().findByUrl("iconos/dos/i.png"), nullptr);

    // Scroll the strip into view (the icons show once their picture comes).
    for (int i = 0; i < 10 && e.h.centreOf(iconos[1]).y < 150.f; ++i) e.h.drag({20, 200}, {20, 450});
    e.h.tapAt(e.h.centreOf(iconos[1]));
    EXPECT_EQ(e.h.device().openedUrls(), (Nombres{"https://tienda.example/dos"}));
    EXPECT_FALSE(e.hayDialogo());
}

TEST(PrincipalAvisos, CadaJuegoNuevoSaleEnVentanaUnaVezYDeUnoEnUno) {
    Escena e;
    e.h.device().setLanguageCode("fr");
    e.abrir();
    const ListaJson l = conJuegos(juego(11, 1, "uno") + "," + juego(12, 1, "dos"));
    e.responderLista(l);
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.muestra("Essaie uno"));
    EXPECT_TRUE(BDLocal::getBoolForKey("DESCARGAR_JUEGO_11"));
    // The second found a dialog open and waits for a later page.
    EXPECT_FALSE(BDLocal::getBoolForKey("DESCARGAR_JUEGO_12"));

    ASSERT_TRUE(e.h.tap("btNoDescargarJuego"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_TRUE(e.h.device().openedUrls().empty());

    e.refrescar(l);
    ASSERT_TRUE(e.hayDialogo());
    EXPECT_TRUE(e.muestra("Essaie dos"));
    ASSERT_TRUE(e.h.tap("btDescargarJuego"));
    // The second tap lands before the window has closed. The link must still be opened just once,
    // as the list of opened URLs checks below.
    ASSERT_TRUE(e.h.tap("btDescargarJuego"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.h.device().openedUrls(), (Nombres{"https://tienda.example/dos"}));

    e.refrescar(l);
    EXPECT_FALSE(e.hayDialogo());
}

TEST(PrincipalAvisos, LaVentanaDelJuegoHablaElIdiomaDelAparato) {
    // Italian has no text of its own in the entry and falls back to English. Each language needs a
    // new Escena, because showing the window marks game 11 as seen.
    const struct {
        const char* idioma;
        const char* texto;
    } casos[] = {{"es", "Prueba uno"}, {"de", "Versuch uno"}, {"fr", "Essaie uno"}, {"it", "Try uno"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        Escena e;
        e.h.device().setLanguageCode(caso.idioma);
        e.abrir();
        e.responderLista(conJuegos(juego(11, 1, "uno")));
        EXPECT_TRUE(e.muestra(caso.texto));
    }
}

} // namespace
