// The screen of one game, opened with a record or by id, driven through the harness.
#include <gtest/gtest.h>

#include "core/BDLocal.h"
#include "core/Partidas.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "screens/PantallaPartida.h"
#include "tests/flows/PartidaPrueba.h"

namespace {

// Opens the screen of one game in two ways, from a record built here or from an id that makes the
// screen request info_partida, and follows what the user can do from it. The turn and the state in
// the record choose between play, bell and rematch, and each choice leads to a request or to
// another screen. The Partida fixture covers the first way, while tests by id use EscenaPartida
// directly and supply the replies. Expected texts go through the same language lookup as the
// screen, so they do not depend on the wording.
eng::RefPtr<DatosPartida> registro(const JuegoJson& j) {
    rapidjson::Document d;
    d.Parse(j.objeto().c_str());
    return Partidas::getDatosListas(d);
}

// The advertising counter is stored before the screen opens, because opening is when the screen
// decides whether to load a full-screen ad. The record stays reachable through datos, and tests
// change or read it while the screen runs.
struct Partida : EscenaPartida {
    eng::RefPtr<DatosPartida> datos;
    explicit Partida(const JuegoJson& j = {}, int contadorPublicidad = 0) : datos(registro(j)) {
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_MOSTRAR_PUBLICIDAD, contadorPublicidad);
        abrir(DestinoPantalla{Pantalla::Partida, {}, datos.get()});
    }
    // Looks the screen up by tag each time, so it gives null once another screen has replaced it.
    PantallaPartida* pantalla() const { return dynamic_cast<PantallaPartida*>(h.findByTag(-5555)); }
    bool puedePulsar() const {
        PantallaPartida* p = pantalla();
        // Without a screen this counts as not tappable, so a lost screen fails the check instead
        // of crashing.
        return p && p->puedePulsar;
    }
    std::string accion() const {
        PantallaPartida* p = pantalla();
        // The "?" cannot be confused with a real action such as PARTIDA_NUEVA, so a missing screen
        // shows up in the failure message.
        return p ? p->accion : "?";
    }
};

// The score labels of a row, mine then the rival's.
std::pair<std::string, std::string> fila(PantallaPartida* p, float y) {
    std::string mio, suyo;
    if (!p) return {mio, suyo};
    for (eng::Node* n : std::vector<eng::Node*>(p->getChildren())) {
        auto* l = dynamic_cast<eng::Label*>(n);
        // The height is compared exactly, so y must match the label's position in the layout. Then
        // x < 240 separates the player's side from the rival's, and with two labels on one side
        // the later child wins.
        if (!l || l->getPosition().y != y) continue;
        (l->getPosition().x < 240 ? mio : suyo) = l->getString();
    }
    return {mio, suyo};
}

TEST(PantallaPartida, ElTurnoDecideEntreJugarYLaCampana) {
    {
        Partida e;
        EXPECT_TRUE(e.muestra(e.texto("jugando")));
        EXPECT_TRUE(e.muestra(e.texto("te_toca_jugar")));
        EXPECT_NE(e.nodo("btJugar"), nullptr);
        EXPECT_EQ(e.nodo("btCampana"), nullptr);
        EXPECT_FALSE(e.hayDialogo());
    }
    {
        JuegoJson j;
        // With the turn on the rival's side the bell takes the place of the play button.
        j.tuturno = 0;
        Partida e(j);
        EXPECT_TRUE(e.muestra(e.texto("le_toca_jugar")));
        EXPECT_EQ(e.nodo("btJugar"), nullptr);
        ASSERT_NE(e.nodo("btCampana"), nullptr);
        EXPECT_EQ(e.nodo("btCampana")->getPosition(), eng::Vec2(440, 762));

        ASSERT_TRUE(e.h.tap("btCampana"));
        // Checks which member comes first in the request body, as well as its values.
        EXPECT_EQ(miembros(e.cuerpo("ding"))[0], "idUsuario");
        EXPECT_EQ(miembro(e.cuerpo("ding"), "idPartida"), "101");
        e.responder("ding", R"({"correcto":"true","mensaje":"campana_enviada"})");
        EXPECT_TRUE(e.hayDialogo());
        EXPECT_TRUE(e.muestra(e.texto("campana_enviada")));
    }
}

TEST(PantallaPartida, LasRondasJugadasMuestranSusPuntosYElTotal) {
    JuegoJson j;
    // Only rounds reached so far count: in round 2 the third row shows dashes, and the 900 stored
    // for it stays out of the totals, 120 + 40 = 160 and 10 + 300 = 310.
    j.ronda = 2;
    j.mios = {120, 40, 900};
    j.suyos = {10, 300, 900};
    Partida e(j);
    PantallaPartida* p = e.pantalla();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(fila(p, 470), std::make_pair(std::string("120"), std::string("10")));
    EXPECT_EQ(fila(p, 405), std::make_pair(std::string("40"), std::string("300")));
    EXPECT_EQ(fila(p, 340), std::make_pair(std::string("-"), std::string("-")));
    EXPECT_EQ(fila(p, 260), std::make_pair(std::string("160"), std::string("310")));
}

TEST(PantallaPartida, UnaPartidaTerminadaPreguntaPorOtra) {
    // In a finished game (2) the winner's id decides the text: 7 is the player and 8 the rival.
    // States 4 and 3, cancelled and expired, carry no winner.
    const struct {
        int estado;
        int ganador;
        const char* titulo;
        const char* mensaje;
    } casos[] = {{2, 7, "ganada", "ganado"},
                 {2, 8, "perdida", "perdido"},
                 {4, 0, "cancelada", "partida_cancelada"},
                 {3, 0, "caducada", "partida_caducada"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        JuegoJson j;
        j.estado = c.estado;
        j.ganador = c.ganador;
        Partida e(j);
        EXPECT_TRUE(e.muestra(e.texto(c.titulo)));
        const std::string pregunta =
            e.texto(c.mensaje) + ". " + Utilidades::obtenerCadenaIdioma("volver_jugar", "Rival");
        EXPECT_TRUE(e.muestra(pregunta));
        EXPECT_NE(e.nodo("btRevancha"), nullptr);
        // The pending action tells the dialog's confirm button what to do, so it must be set along
        // with the question.
        EXPECT_EQ(e.accion(), "PARTIDA_NUEVA");
    }
}

TEST(PantallaPartida, AceptarLaRevanchaPideUnaPartidaYVuelveALaPrincipal) {
    JuegoJson j;
    j.estado = 2;
    j.ganador = 7;
    Partida e(j);
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    const std::string cuerpo = e.cuerpo("partida_usuario");
    ASSERT_FALSE(cuerpo.empty());
    const std::vector<std::string> esperados{"idUsuario", "nombre", "idJugador2", "accion"};
    const auto nombres = miembros(cuerpo);
    ASSERT_GE(nombres.size(), 4u);
    // The order of the first four members is checked too; whatever follows them is left open.
    EXPECT_EQ(std::vector<std::string>(nombres.begin(), nombres.begin() + 4), esperados);
    EXPECT_EQ(miembro(cuerpo, "idJugador2"), "8");
    EXPECT_EQ(miembro(cuerpo, "nombre"), "Yo");
    e.responder("partida_usuario", R"({"correcto":"true"})");
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

TEST(PantallaPartida, RechazarLaRevanchaSoloCierra) {
    JuegoJson j;
    j.estado = 2;
    j.ganador = 8;
    Partida e(j);
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    // Counts requests of every kind, so declining may not send anything at all.
    EXPECT_EQ(e.h.http().count(), 0u);
    // The rematch button asks again.
    ASSERT_TRUE(e.h.tap("btRevancha"));
    EXPECT_TRUE(e.muestra(Utilidades::obtenerCadenaIdioma("volver_jugar", "Rival")));
}

TEST(PantallaPartida, SinRivalValidoNoSePideNada) {
    JuegoJson j;
    j.estado = 2;
    j.ganador = 7;
    // A rival id of 0 means there is no one to ask: confirming shows the error and stops before
    // any request.
    j.idContrincante = 0;
    Partida e(j);
    ASSERT_TRUE(e.h.tap("btConfirmar"));
    e.h.advance(0.3);
    EXPECT_TRUE(e.muestra(e.texto("error_buscar_usuario")));
    EXPECT_EQ(e.h.http().count(), 0u);
}

TEST(PantallaPartida, ElTutorialSaleUnaVezYLuegoVaAlTablero) {
    {
        Partida e;
        ASSERT_TRUE(e.h.tap("btJugar"));
        ASSERT_NE(e.nodo("tutorial"), nullptr);
        // The flag is stored when the picture appears, not when it is closed, so leaving in the
        // middle still counts as seen.
        EXPECT_TRUE(BDLocal::getBoolForKey("TUTORIAL_MOSTRADO"));
        EXPECT_EQ(e.h.javaSide().count("quitarPublicidad"), 1u);
        // The picture covers the screen: a tap where the back icon is leads to the board too.
        e.h.tapAt({50, 25});
        e.h.frame();
        ASSERT_TRUE(e.en(Pantalla::Tablero));
        EXPECT_EQ(e.destinos.back().partida, e.datos.get());
    }
    {
        Partida e;
        // Set explicitly, so this case does not depend on what the block above stored.
        BDLocal::setTrueForKey("TUTORIAL_MOSTRADO");
        ASSERT_TRUE(e.h.tap("btJugar"));
        e.h.frame();
        EXPECT_TRUE(e.en(Pantalla::Tablero));
    }
}

TEST(PantallaPartida, ConElResultadoPendienteVaAlPanelResuelto) {
    // State 1 is a running game, entered by the play button; state 0 is not running and goes
    // through the rematch button. With a result still to show, both must reach the solved panel
    // before anything else.
    for (int estado : {0, 1}) {
        SCOPED_TRACE(estado);
        JuegoJson j;
        j.estado = estado;
        j.mostrarPanelRes = 1;
        j.ronda = 2;
        Partida e(j);
        // A game not running opens with the new-game question: declined first.
        ASSERT_EQ(e.hayDialogo(), estado != 1);
        if (e.hayDialogo()) {
            ASSERT_TRUE(e.h.tap("btVolver"));
            e.h.advance(0.3);
            ASSERT_FALSE(e.hayDialogo());
        }
        ASSERT_TRUE(e.h.tap(estado == 1 ? "btJugar" : "btRevancha"));
        e.h.frame();
        EXPECT_NE(e.h.find("botonJugar"), nullptr); // the panel result screen runs
        // One analytics message for each of the two screens opened.
        EXPECT_EQ(e.h.javaSide().count("trackGoogleAnalytics"), 2u);
    }
}

TEST(PantallaPartida, AtrasVuelveALaListaDeLaQueVino) {
    for (bool terminadas : {false, true}) {
        SCOPED_TRACE(terminadas);
        Partida e;
        // Changed after the screen has opened, which works because the screen shares this record
        // and reads the flag when leaving.
        e.datos->volverTerminadas = terminadas;
        ASSERT_TRUE(e.h.tap("btAtras"));
        e.h.frame();
        if (terminadas)
            EXPECT_NE(e.h.find("botonPapelera"), nullptr);
        else
            EXPECT_TRUE(e.en(Pantalla::Principal));
    }
    {
        Partida e;
        // The back key must take the same way out as the icon when the flag is not set.
        e.h.pressBack();
        e.h.frame();
        EXPECT_TRUE(e.en(Pantalla::Principal));
    }
}

TEST(PantallaPartida, RefrescadaVuelveTambienALasTerminadas) {
    for (bool conTecla : {false, true}) {
        SCOPED_TRACE(conTecla ? "tecla atras" : "icono atras");
        Partida e;
        // The refresh brings new game data, and the reply is built without this flag. The way back
        // must survive the refresh, for the key and for the icon alike.
        e.datos->volverTerminadas = true;
        ASSERT_TRUE(e.h.tap("btRefrescar"));
        JuegoJson j;
        j.tuturno = 0;
        e.responder("info_partida", j.respuesta());
        ASSERT_TRUE(e.muestra(e.texto("le_toca_jugar")));
        if (conTecla)
            e.h.pressBack();
        else
            ASSERT_TRUE(e.h.tap("btAtras"));
        e.h.frame();
        EXPECT_NE(e.h.find("botonPapelera"), nullptr);
        EXPECT_FALSE(e.en(Pantalla::Principal));
    }
}

TEST(PantallaPartida, AniadirAmigoYSonido) {
    Partida e;
    ASSERT_TRUE(e.h.tap("btAmigo"));
    const std::string cuerpo = e.cuerpo("nuevo_amigo");
    const auto nombres = miembros(cuerpo);
    ASSERT_GE(nombres.size(), 2u);
    EXPECT_EQ(nombres[0], "idUsuario");
    EXPECT_EQ(nombres[1], "idNuevoAmigo");
    // The friend added is the rival of this game, id 8.
    EXPECT_EQ(miembro(cuerpo, "idNuevoAmigo"), "8");
    e.responder("nuevo_amigo", R"({"correcto":"true"})");
    EXPECT_TRUE(e.muestra(e.texto("amigo_añadido_correctamente")));
    ASSERT_TRUE(e.h.tap("btVolver"));
    e.h.advance(0.3);

    auto* sonido = dynamic_cast<eng::Sprite*>(e.nodo("btSonido"));
    ASSERT_NE(sonido, nullptr);
    // The sound starts on, so the first tap turns it off and the second back on. Both the stored
    // setting and the icon must follow.
    for (bool encendido : {false, true}) {
        ASSERT_TRUE(e.h.tap("btSonido"));
        EXPECT_EQ(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO), encendido);
        EXPECT_EQ(sonido->getImageName().find(encendido ? "sonido_on.png" : "sonido_off.png") !=
                      std::string::npos,
                  true);
    }
}

TEST(PantallaPartida, CompartirSinCuentaSocialPideElAcceso) {
    Partida e;
    ASSERT_TRUE(e.h.tap("botonCompartir"));
    EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
}

TEST(PantallaPartida, ElRoboDePuntosSeAvisaUnaVez) {
    JuegoJson j;
    j.hayRoboPuntos = 1;
    Partida e(j);
    EXPECT_TRUE(e.muestra(e.texto("nos_han_robado_puntos")));
    // The notice is cleared in the shared record, so opening the game again with it does not
    // repeat the warning.
    EXPECT_EQ(e.datos->hayRoboPuntos, 0);
}

TEST(PantallaPartida, PorIdPideLaPartidaYReintentaVeintiUnaVeces) {
    EscenaPartida e;
    e.abrir(DestinoPantalla{Pantalla::Partida, "101", nullptr});
    EXPECT_TRUE(e.h.find("capaCargando") != nullptr);
    const std::vector<std::string> esperados{"idPartida", "idUsuario", "accion"};
    const auto nombres = miembros(e.cuerpo("info_partida"));
    ASSERT_GE(nombres.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(nombres.begin(), nombres.begin() + 3), esperados);
    // Each failure triggers the next request by itself. The first request and 21 retries make 22;
    // the 21st failure still sends one more, and only the 22nd shows the alert.
    for (int i = 0; i < 21; ++i) e.fallar("info_partida");
    EXPECT_FALSE(e.hayDialogo());
    e.fallar("info_partida");
    EXPECT_EQ(e.enviadas("info_partida"), 22u);
    EXPECT_TRUE(e.hayDialogo());
    // Nothing may be waiting once the alert is up, so the retries have really stopped.
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    // The back key closes the alert, then leaves for the main screen.
    e.h.pressBack();
    e.h.advance(0.3);
    EXPECT_FALSE(e.hayDialogo());
    e.h.pressBack();
    e.h.frame();
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

TEST(PantallaPartida, PorIdConstruyeLaPantallaConLaRespuesta) {
    EscenaPartida e;
    e.abrir(DestinoPantalla{Pantalla::Partida, "101", nullptr});
    JuegoJson j;
    // The turn differs between the two replies, so the text shows which one the screen was built
    // from.
    j.tuturno = 0;
    e.responder("info_partida", j.respuesta());
    EXPECT_EQ(e.h.find("capaCargando"), nullptr);
    EXPECT_TRUE(e.muestra(e.texto("le_toca_jugar")));
    // A refresh keeps the screen and rebuilds it from the new reply.
    ASSERT_TRUE(e.h.tap("btRefrescar"));
    EXPECT_EQ(e.h.javaSide().count("quitarNotificacionesPartida"), 1u);
    j.tuturno = 1;
    e.responder("info_partida", j.respuesta());
    EXPECT_TRUE(e.muestra(e.texto("te_toca_jugar")));
    // The old text must be gone: a refresh that added nodes without removing the earlier ones
    // would show both.
    EXPECT_FALSE(e.muestra(e.texto("le_toca_jugar")));
}

TEST(PantallaPartida, LaPublicidadCompletaBloqueaHastaQueJavaResponde) {
    // The ways the block can end: the ad did not load, the ad was shown and the counter is reset,
    // or no answer comes and the longest wait runs out. espera is the time allowed in each before
    // taps must work again.
    const struct {
        const char* respuesta; // empty: no answer at all
        double espera;
    } casos[] = {{"publicidadNoCargada", 0.0},
                 {"resetearPubliCompleta", 3.0},
                 {"", PantallaPartida::ESPERA_MAXIMA_PUBLI}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        JuegoJson j;
        j.estado = 2;
        j.ganador = 8;
        // A counter of 3 on a finished game makes the screen load the ad as it opens, and taps are
        // refused from that moment.
        Partida e(j, 3);
        EXPECT_EQ(e.h.javaSide().count("cargarPublicidadCompleta"), 1u);
        EXPECT_FALSE(e.puedePulsar());
        e.h.advance(0.5);
        // The ad is requested for display half a second after loading began, and the message
        // carries an order id.
        ASSERT_EQ(e.h.javaSide().count("mostrarPublicidadCompleta"), 1u);
        const eng::FakeJavaSide::Message* mensaje = e.h.javaSide().last("mostrarPublicidadCompleta");
        ASSERT_NE(mensaje, nullptr);
        const eng::ValueMap& valores = mensaje->value.asValueMap();
        // The key is counted first because at() throws when it is missing; an empty string then
        // fails the comparison instead.
        EXPECT_EQ(valores.count("ordenPublicidad") ? valores.at("ordenPublicidad").asString() : "",
                  "orden-1");
        if (*c.respuesta) {
            e.h.javaSide().reply(c.respuesta);
            e.h.frame();
        }
        e.h.advance(c.espera);
        e.h.frame();
        EXPECT_TRUE(e.puedePulsar());
        EXPECT_EQ(e.h.find("capaCargando"), nullptr);
        // Only the reset answer changes the counter, from 3 to 1. After a failed load or silence
        // it stays at 3.
        EXPECT_EQ(BDLocal::obtenerPubliCompleta(),
                  std::string(c.respuesta) == "resetearPubliCompleta" ? 1 : 3);
    }
}

} // namespace
