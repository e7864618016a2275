// The lobby of a live match: the summary of the rounds, the wait before the
// board, the end of the match with its advertisement, the rematch and the
// buttons, driven through the harness.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Scene.h"
#include "live/PantallaPartidaLive.h"
#include "tests/flows/LiveLobbyPrueba.h"
#include "tests/flows/PruebaComun.h"

namespace {

// Marks the winner of a finished round and the side ahead in the total; ties and the round still
// being played stay white.
constexpr eng::Color4B kVerde{102, 204, 0, 255};
constexpr eng::Color4B kBlanco = eng::Color4B::WHITE;

// Opens a live lobby on construction and keeps its own reference to the record, so tests can
// compare it with what the lobby and the board receive. The base constructor runs first, then
// `preparar`, then `abrir`, so settings stored by `preparar` are already there when the lobby
// reads them. The default record is an argument, built before the harness exists, so `registro`
// must not need the engine.
struct Lobby : EscenaLobby {
    eng::RefPtr<PartidaLive> partida;
    // `preparar` runs in the engine before the lobby opens (stored settings).
    explicit Lobby(eng::RefPtr<PartidaLive> p = registro(1), const std::function<void()>& preparar = {})
        : partida(std::move(p)) {
        if (preparar) preparar();
        abrir(Pantalla::PartidaLive, partida.get());
    }
    // Null when another screen is running or the current one is not a live lobby, which lets tests
    // wait for a lobby to appear or go.
    PantallaPartidaLive* lobby() const { return dynamic_cast<PantallaPartidaLive*>(pantalla()); }
    // The running lobby; the test fails when there is none.
    PantallaPartidaLive& l() const {
        PantallaPartidaLive* p = lobby();
        // Throwing ends the test as a failure at this point, so callers can chain on the reference
        // without a null check.
        if (!p) throw std::runtime_error("no live lobby running");
        return *p;
    }
    // The end-of-match advertisement answered and the result question closed.
    void dejarListo() {
        // Only for a match that is over. The advertisement is asked for within the first 0.2 s, so
        // the answer must come after that; "publicidadNoCargada" then frees the buttons without a
        // delay, and the result question can be confirmed.
        h.advance(0.2);
        h.javaSide().reply("publicidadNoCargada");
        h.frame();
        confirmar();
    }
};

eng::RefPtr<PartidaLive> final(std::vector<int> mios, std::vector<int> suyos) {
    // Round 4 is one past the last of the three rounds, which is what makes the lobby treat the
    // match as ended. Shorter point lists are allowed: {5} against {1} is a match won 5 to 1.
    return EscenaLobby::registro(4, std::move(mios), std::move(suyos));
}

// A label that no longer exists gives "?", a text no test expects, so the comparison fails instead
// of reading through a null pointer.
std::string textoDe(const eng::WeakNode<eng::Label>& l) { return l.get() ? l->getString() : "?"; }
eng::Color4B colorDe(const eng::WeakNode<eng::Label>& l) {
    return l.get() ? l->getTextColor() : eng::Color4B();
}

TEST(LobbyLive, LaPrimeraRondaMuestraCeroACeroYEscondeLosIconos) {
    Lobby e;
    PantallaPartidaLive* p = e.lobby();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(e.h.scene()->isPhysicsScene());
    EXPECT_NE(e.h.scene()->getTag(), 100);
    // The same tag `EscenaLobby::pantalla` looks for; with another one `lobby()` would find
    // nothing.
    EXPECT_EQ(p->getTag(), -5555);
    EXPECT_TRUE(p->esLive);
    EXPECT_EQ(p->datosPartidaLive.get(), e.partida.get());

    // With no points stored, the round being played shows "0" and the two still to come show "-".
    EXPECT_EQ(textoDe(p->puntosMios[0]), "0");
    EXPECT_EQ(textoDe(p->puntosSuyos[0]), "0");
    for (int i : {1, 2}) {
        EXPECT_EQ(textoDe(p->puntosMios[i]), "-");
        EXPECT_EQ(textoDe(p->puntosSuyos[i]), "-");
    }
    EXPECT_EQ(textoDe(p->totalMio), "0");
    EXPECT_EQ(textoDe(p->totalSuyo), "0");
    // At 0 to 0 nobody is ahead, so neither total is coloured.
    EXPECT_EQ(colorDe(p->totalMio), kBlanco);
    EXPECT_EQ(colorDe(p->totalSuyo), kBlanco);
    EXPECT_EQ(textoDe(p->etiquetaTitulo), e.texto("jugando"));
    EXPECT_EQ(textoDe(p->rotuloJugar), e.texto("jugar"));
    EXPECT_TRUE(e.muestra(e.texto("tu")));
    EXPECT_TRUE(e.muestra("Rival"));

    for (const char* icono : {"btChat", "btAmigo", "btCompartir"}) {
        ASSERT_NE(e.nodo(icono), nullptr) << icono;
        EXPECT_FALSE(e.nodo(icono)->isVisible()) << icono;
    }
    ASSERT_NE(e.nodo("btAtras"), nullptr);
    EXPECT_TRUE(e.nodo("btAtras")->isVisible());
    EXPECT_FALSE(e.nodo("cuentaAtras")->isVisible());
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.h.javaSide().count("trackGoogleAnalytics"), 0u);
    EXPECT_EQ(e.h.javaSide().count("quitarPublicidad"), 1u);
    EXPECT_TRUE(e.h.logs().contains("miTurno 1 ronda 1"));
    // A minute with no touch shows that the 31 s wait for the board starts only on request.
    e.h.advance(60);
    EXPECT_EQ(e.destinos.size(), 0u) << "nothing opens by itself";
}

TEST(LobbyLive, LasRondasJugadasSeColoreanYLaEnCursoNo) {
    // Round 3 is still being played, so rounds 1 and 2 have a winner and the third has none yet,
    // even though it already holds points for both sides.
    Lobby e(EscenaLobby::registro(3, {120, 40, 70}, {10, 300, 900}));
    PantallaPartidaLive* p = e.lobby();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* mio;
        const char* suyo;
        // The third row stays white at 70 against 900, because its round is not finished.
        eng::Color4B colorMio, colorSuyo;
    } filas[] = {
        {"120", "10", kVerde, kBlanco}, {"40", "300", kBlanco, kVerde}, {"70", "900", kBlanco, kBlanco}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textoDe(p->puntosMios[i]), filas[i].mio);
        EXPECT_EQ(textoDe(p->puntosSuyos[i]), filas[i].suyo);
        EXPECT_EQ(colorDe(p->puntosMios[i]), filas[i].colorMio);
        EXPECT_EQ(colorDe(p->puntosSuyos[i]), filas[i].colorSuyo);
    }
    // The totals do include the round in progress: 120 + 40 + 70 = 230 and 10 + 300 + 900 = 1210.
    // The leading total is coloured before the match ends.
    EXPECT_EQ(textoDe(p->totalMio), "230");
    EXPECT_EQ(textoDe(p->totalSuyo), "1210");
    EXPECT_EQ(colorDe(p->totalSuyo), kVerde);
    EXPECT_EQ(colorDe(p->totalMio), kBlanco);
}

// The sum of points decides, not the number of rounds won. In the tie the player wins two rounds
// of three, yet 300 + 0 + 500 equals 0 + 800 + 0, so the result is "empatada".
TEST(LobbyLive, AlFinalLosTotalesDecidenElResultado) {
    const struct {
        const char* nombre;
        std::vector<int> mios, suyos;
        const char* titulo;
        const char* clave;
        const char* imagen;
        const char* marcador;
    } casos[] = {
        {"tie",
         {300, 0, 500},
         {0, 800, 0},
         "empatada",
         "empatado_jugar_con",
         "alerta_nueva_partida.png",
         "800 - 800"},
        {"won",
         {500, 100, 0},
         {0, 0, 90},
         "ganada",
         "ganado_jugar_con",
         "alerta_ganar_partida.png",
         "600 - 90"},
        {"lost",
         {0, 0, 0},
         {10, 20, 30},
         "perdida",
         "perdido_jugar_con",
         "alerta_perder_partida.png",
         "0 - 60"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both values are stored before the lobby opens: the checks below show that it empties the
        // room id and shows the chat icon at the end of a match in spite of the hide setting.
        Lobby e(final(c.mios, c.suyos), [] {
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
            BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_ROOM, "sala-3");
        });
        PantallaPartidaLive* p = e.lobby();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->partidaTerminada);
        EXPECT_EQ(textoDe(p->etiquetaTitulo), e.texto(c.titulo));
        EXPECT_EQ(textoDe(p->rotuloJugar), e.texto("revancha"));
        EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_ROOM), "");
        for (const char* icono : {"btChat", "btAmigo", "btCompartir"})
            EXPECT_TRUE(e.nodo(icono)->isVisible());

        // The score comes first, then the translated sentence with the opponent's name; in the tie
        // the text starts with "800 - 800. ".
        const std::string mensaje =
            std::string(c.marcador) + ". " + Utilidades::obtenerCadenaIdioma(c.clave, "Rival");
        EXPECT_TRUE(e.muestra(mensaje)) << mensaje;
        std::string imagen;
        // The picture is looked up by its place in the panel, so moving it in the dialog's layout
        // leaves `imagen` empty and the check below fails.
        for (eng::Node* n : e.h.find("panelAlerta")->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->getPosition() == eng::Vec2(240, 620))
                imagen = s->getImageName();
        EXPECT_EQ(imagen, c.imagen);
        EXPECT_EQ(p->accionPendiente, "PARTIDA_NUEVA");
        EXPECT_TRUE(e.h.logs().contains("total1"));

        // Confirming closes the question and clears the pending action. The rematch itself is
        // asked for with the play button.
        e.dejarListo();
        EXPECT_FALSE(e.hayDialogo());
        EXPECT_EQ(p->accionPendiente, "");
        EXPECT_TRUE(e.en(Pantalla::PartidaLive) || e.pantalla() == p);
    }
}

TEST(LobbyLive, ElEmpateColoreaCadaRondaPorSuGanador) {
    Lobby e(final({300, 0, 500}, {0, 800, 0}));
    PantallaPartidaLive* p = e.lobby();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(colorDe(p->puntosMios[0]), kVerde);
    EXPECT_EQ(colorDe(p->puntosSuyos[1]), kVerde);
    // The third round is coloured here, unlike in a match at round 3, because round 4 means that
    // all three are finished.
    EXPECT_EQ(colorDe(p->puntosMios[2]), kVerde);
    EXPECT_EQ(colorDe(p->puntosSuyos[0]), kBlanco);
    // The totals are 800 to 800, so they stay white although every round has a winner.
    EXPECT_EQ(colorDe(p->totalMio), kBlanco);
    EXPECT_EQ(colorDe(p->totalSuyo), kBlanco);
}

TEST(LobbyLive, LaPublicidadDelFinalBloqueaElLobbyHastaSuRespuesta) {
    const struct {
        const char* respuesta; // null: the Java side never answers
        double espera;         // seconds until the buttons act again
        // -1 means that the counter must keep the value it had before the answer.
        int contador;          // the stored advertisement counter afterwards
    } casos[] = {{"publicidadNoCargada", 0.0, -1}, {"resetearPubliCompleta", 3.0, 1}, {nullptr, 10.0, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta ? c.respuesta : "no answer");
        Lobby e(final({1, 2, 3}, {0, 0, 0}));
        PantallaPartidaLive* p = e.lobby();
        ASSERT_NE(p, nullptr);
        // Read after the lobby has opened, so that only a change made by the answer counts.
        const int contadorAntes = BDLocal::obtenerPubliCompleta();
        EXPECT_FALSE(p->puedePulsar);
        // Two steps of 0.1 s place the request between them: nothing after the first, the request
        // after the second.
        e.h.advance(0.1);
        EXPECT_EQ(e.h.javaSide().count("mostrarPublicidadCompleta"), 0u);
        e.h.advance(0.1);
        const double pedidaEn = e.h.elapsedSeconds();
        const auto* pedida = e.h.javaSide().last("mostrarPublicidadCompleta");
        ASSERT_NE(pedida, nullptr);
        // The order comes from the record, where `registro` writes "orden-9".
        EXPECT_EQ(pedida->value.asValueMap().at("ordenPublicidad").asString(), "orden-9");
        EXPECT_TRUE(p->hayCargando());

        // Blocked: the back key only logs, the result question stays.
        e.h.logs().clear();
        e.h.pressBack();
        e.h.advance(0.3);
        EXPECT_TRUE(e.h.logs().contains("CANCEL"));
        EXPECT_TRUE(e.hayDialogo());
        EXPECT_EQ(e.destinos.size(), 0u);

        // An answer is timed from the moment it arrives, whereas silence is timed from the
        // request. The 0.3 s spent on the blocked back key therefore count towards the 10 s of the
        // silent case but not towards the 3 s after "resetearPubliCompleta".
        const double desde = c.respuesta ? e.h.elapsedSeconds() : pedidaEn;
        if (c.respuesta) e.h.javaSide().reply(c.respuesta);
        // The limit of 15 s leaves room for the longest case, 10 s, and still ends the test if the
        // buttons never come back.
        ASSERT_TRUE(e.h.advanceUntil([&] { return p->puedePulsar; }, 15, "buttons back"));
        EXPECT_NEAR(e.h.elapsedSeconds() - desde, c.espera, 0.025);
        EXPECT_TRUE(p->puedePulsar);
        EXPECT_FALSE(p->hayCargando());
        EXPECT_EQ(BDLocal::obtenerPubliCompleta(), c.contador < 0 ? contadorAntes : c.contador);

        // Given back: the back key closes the question, then leaves.
        e.h.pressBack();
        e.h.advance(0.3);
        EXPECT_FALSE(e.hayDialogo());
        // With the match over, leaving needs no confirmation, so the second press goes straight to
        // the main screen.
        e.h.pressBack();
        e.h.frame();
        EXPECT_TRUE(e.en(Pantalla::Principal));
    }
}

TEST(LobbyLive, UnaRespuestaTardiaDeLaPublicidadNoVuelveABloquear) {
    Lobby e(final({1}, {0}));
    PantallaPartidaLive* p = e.lobby();
    // 0.2 s until the request plus the 10 s the lobby waits for an answer, so the buttons are
    // already back when the reply comes.
    e.h.advance(10.2);
    ASSERT_TRUE(p->puedePulsar);
    e.h.javaSide().reply("resetearPubliCompleta");
    e.h.frame();
    EXPECT_TRUE(p->puedePulsar);
    EXPECT_FALSE(p->hayCargando());
    // The late answer still sets the stored counter; it just must not start another blocking
    // delay.
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);
}

TEST(LobbyLive, JugarEsperaTreintaYUnSegundosYAbreElTablero) {
    Lobby e(EscenaLobby::registro(2, {100, 0}, {50, 0}));
    PantallaPartidaLive* p = e.lobby();
    ASSERT_TRUE(e.h.tap("btJugar"));
    EXPECT_TRUE(e.h.logs().contains("ronda antes de entrar en tablero 2 y turno 1"));
    EXPECT_FALSE(e.nodo("btJugar")->isVisible());
    EXPECT_TRUE(p->esperando);
    eng::Label* cuenta = e.etiqueta("cuentaAtras");
    ASSERT_NE(cuenta, nullptr);
    EXPECT_TRUE(cuenta->isVisible());
    // The count starts at 30 on the tap, and the board opens one second after it would reach zero,
    // 31 s in all.
    EXPECT_EQ(cuenta->getString(), "30");
    EXPECT_TRUE(e.muestra("Esperando al oponente..."));
    e.h.advance(1.0);
    EXPECT_EQ(cuenta->getString(), "29");

    // A question left open does not stop the wait.
    e.h.pressBack();
    e.h.frame();
    EXPECT_TRUE(e.muestra(e.texto("salir_partida")));
    // A tap on the hidden play button does nothing.
    e.h.tapAt({240, 180});
    // Brings the harness clock to 30.97 s, whatever the steps above have used. The tap came just
    // after the start, so the board is still due, and the next line allows only 0.1 s more for it.
    e.h.advance(29.97 - e.h.elapsedSeconds() + 1.0);
    EXPECT_EQ(e.destinos.size(), 0u);
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.en(Pantalla::TableroLive); }, 0.1, "live board"));
    ASSERT_EQ(e.registros.size(), 1u);
    // The board gets the same record object, not a copy, so what it writes there is seen by
    // whoever else holds the record.
    EXPECT_EQ(e.registros[0].get(), e.partida.get());
}

TEST(LobbyLive, ElTableroAbreATreintaYUnSegundosDelToque) {
    Lobby e;
    ASSERT_TRUE(e.h.tap("btJugar"));
    // Taken right after the tap, so the time spent opening the lobby is left out of the 31 s.
    const double inicio = e.h.elapsedSeconds();
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.en(Pantalla::TableroLive); }, 40, "live board"));
    EXPECT_NEAR(e.h.elapsedSeconds() - inicio, 31.0, 0.015);
}

TEST(LobbyLive, EmpezarPalabraEmpiezaLaEsperaOAbreElTablero) {
    Lobby e;
    PantallaPartidaLive* p = e.lobby();
    // Called directly as the hook: it starts the countdown but, unlike a tap on play, leaves the
    // button visible and shows no waiting text. That visible button is what the tap further down
    // relies on.
    p->empezarPalabra();
    EXPECT_TRUE(p->esperando);
    EXPECT_TRUE(e.nodo("btJugar")->isVisible()) << "the button stays";
    EXPECT_FALSE(e.muestra("Esperando al oponente..."));
    EXPECT_EQ(e.etiqueta("cuentaAtras")->getString(), "30");
    e.h.advance(2.0);
    EXPECT_EQ(e.etiqueta("cuentaAtras")->getString(), "28");
    // While the wait is on, play or the hook open the board at once.
    ASSERT_TRUE(e.h.tap("btJugar"));
    EXPECT_TRUE(e.en(Pantalla::TableroLive));
    EXPECT_EQ(e.vecesPedida(Pantalla::TableroLive), 1u);
}

TEST(LobbyLive, AbandonarPreguntaAntesDeSalir) {
    const struct {
        const char* nombre;
        // Each way of asking gets the lobby as a parameter, because every case below runs in a new
        // one.
        std::function<void(Lobby&)> pedir;
    } formas[] = {{"back icon", [](Lobby& e) { EXPECT_TRUE(e.h.tap("btAtras")); }},
                  {"back key", [](Lobby& e) {
                       e.h.pressBack();
                       e.h.frame();
                   }}};
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        {
            Lobby e;
            f.pedir(e);
            EXPECT_TRUE(e.muestra(e.texto("salir_partida")));
            EXPECT_EQ(e.l().accionPendiente, "ABANDONAR");
            // Refusing closes the question and opens no screen; the match stays in its lobby.
            ASSERT_TRUE(e.h.tap("btVolver"));
            e.h.advance(0.3);
            EXPECT_FALSE(e.hayDialogo());
            EXPECT_EQ(e.destinos.size(), 0u);
        }
        {
            // A fresh lobby for the confirmed exit, so that nothing of the refused one is carried
            // over.
            Lobby e;
            f.pedir(e);
            e.confirmar();
            EXPECT_TRUE(e.en(Pantalla::Principal));
        }
    }
}

TEST(LobbyLive, AlFinalAtrasVaDirectoALaPrincipal) {
    // The counterpart of the question asked during a match: once it is over there is nothing to
    // abandon, so a single tap leaves.
    Lobby e(final({5}, {1}));
    e.dejarListo();
    ASSERT_TRUE(e.h.tap("btAtras"));
    EXPECT_TRUE(e.en(Pantalla::Principal));
}

TEST(LobbyLive, ElSonidoSeApagaYSeEnciende) {
    Lobby e;
    auto* boton = dynamic_cast<eng::Sprite*>(e.nodo("btSonido"));
    ASSERT_NE(boton, nullptr);
    // The scene stores the sound setting as on before the lobby opens, so the first picture is the
    // "on" one. Each tap must change the stored value and the picture together.
    EXPECT_EQ(boton->getImageName(), "sonido_on.png");
    ASSERT_TRUE(e.h.tap("btSonido"));
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(boton->getImageName(), "sonido_off.png");
    ASSERT_TRUE(e.h.tap("btSonido"));
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(boton->getImageName(), "sonido_on.png");
}

TEST(LobbyLive, AniadirAlRivalComoAmigo) {
    const struct {
        const char* nombre;
        long estado; // 0: transport failure
        const char* cuerpo;
        const char* mostrado; // the key of the text shown
    } casos[] = {
        {"accepted", 200, R"({"correcto":"true"})", "amigo_añadido_correctamente"},
        {"refused", 200, R"({"correcto":"false","mensaje":"ya_es_amigo"})", "ya_es_amigo"},
        {"no reply", 0, "", "ERROR_CONEXION"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lobby e(final({5}, {1}));
        e.dejarListo();
        // The friend icon is hidden during the match, which is why this test needs a finished one
        // with its question closed.
        ASSERT_TRUE(e.h.tap("btAmigo"));
        ASSERT_EQ(e.h.http().pendingCount(), 1u);
        const auto* pedida = e.h.http().pending().front();
        // `rfind` from position 0 gives 0 only if the body starts with this text. The order of the
        // fields matters, and whatever follows them is not compared.
        EXPECT_EQ(pedida->bodyText().rfind(R"({"idUsuario":7,"idNuevoAmigo":900,"accion":"nuevo_amigo",)", 0),
                  0u)
            << pedida->bodyText();
        // Status 0 stands for a request that fails on the network, which must show
        // "ERROR_CONEXION"; the other cases are real answers, where the body decides the text.
        if (c.estado == 0)
            e.h.http().fail(pedida->id, "sin red");
        else
            e.h.http().answer(pedida->id, c.estado, c.cuerpo);
        e.h.frame();
        EXPECT_FALSE(e.l().hayCargando());
        EXPECT_TRUE(e.muestra(e.texto(c.mostrado))) << c.mostrado;
        // A second of extra time, so that a retry would have a chance to appear in the count.
        e.h.advance(1.0);
        EXPECT_EQ(e.h.http().count(), 1u) << "no resend";
    }
}

TEST(LobbyLive, CompartirCapturaOPideElLogin) {
    {
        Lobby e(final({5}, {1}));
        e.dejarListo();
        // No Facebook id is stored in this scene, so sharing asks for the login first.
        ASSERT_TRUE(e.h.tap("btCompartir"));
        EXPECT_EQ(e.h.javaSide().count("loginFB"), 1u);
    }
    {
        // With an id stored beforehand, the same tap goes on to the capture without a login.
        Lobby e(final({5}, {1}), [] { BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "4242"); });
        e.dejarListo();
        ASSERT_TRUE(e.h.tap("btCompartir"));
        EXPECT_NE(e.h.findByTag(-5555), nullptr);
        // The header sprite is a direct child of the lobby and is checked right after the tap,
        // before the capture is sent within the following second.
        bool cabecera = false;
        for (eng::Node* n : e.pantalla()->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->getImageName() == "cabecera_texto.png")
                cabecera = s->getPosition() == eng::Vec2(240, 95);
        EXPECT_TRUE(cabecera);
        ASSERT_TRUE(e.h.advanceUntil([&] { return e.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0,
                                     "shared capture"));
        EXPECT_EQ(e.h.javaSide().count("loginFB"), 0u);
    }
}

TEST(LobbyLive, LaRevanchaPideLosPanelesYAbreOtroLobbyContraElMismoRival) {
    // The draw sets the wait as its last digit plus 5 s: 0 gives 5 s, and 13 gives 3 + 5 = 8 s.
    // The second value shows that the remainder is used, not the draw itself.
    for (int sorteo : {0, 13}) {
        SCOPED_TRACE(sorteo);
        auto partida = final({5, 5, 5}, {1, 1, 1});
        partida->setIdFb("fb5");
        Lobby e(partida);
        e.dejarListo();
        // Pushed just before the tap, which is what starts the wait that uses it.
        e.h.random().push(sorteo);
        ASSERT_TRUE(e.h.tap("btJugar"));
        EXPECT_TRUE(e.l().esperando);
        EXPECT_NE(e.h.findByTag(333), nullptr);
        const double espera = sorteo % 10 + 5;
        // Stops 0.01 s short of the end, and the step of 0.02 s below crosses it. For a wait of 5
        // s that checks 4.99 s without a request and 5.01 s with one.
        e.h.advance(espera - 0.01);
        EXPECT_NE(e.h.findByTag(333), nullptr);
        EXPECT_EQ(e.h.http().count(), 0u);
        PantallaPartidaLive* viejo = e.lobby();
        e.h.advance(0.02);

        // The live starter's request, for the same opponent.
        const auto pedidas = prueba::cuerposCon(e.h, prueba::marcaAccion("dame_paneles"));
        ASSERT_EQ(pedidas.size(), 1u);
        // The record sent is a new one for the same opponent: 900 and the Facebook id are kept,
        // the round is 1 again and both point lists are empty, although the finished match had
        // three rounds of points.
        EXPECT_EQ(pedidas[0].rfind(R"({"idioma":"es","idUsuario":900,"ronda":1,"miTurno":1,"idJugador2":7,)"
                                   R"("nombre":"Rival","idFB":"fb5","accion":"dame_paneles",)"
                                   R"("puntosPartida1":[],"puntosPartida2":[],)",
                                   0),
                  0u)
            << pedidas[0];
        EXPECT_EQ(e.h.findByTag(333), nullptr);
        EXPECT_EQ(e.lobby(), viejo) << "the lobby stays until the panels come";
        EXPECT_EQ(e.h.javaSide().count("trackGoogleAnalytics"), 1u);
        const auto* evento = e.h.javaSide().last("trackGoogleAnalytics");
        ASSERT_NE(evento, nullptr);
        EXPECT_EQ(evento->value.asValueMap().at("myId").asString(), "PARTIDA AUTO");

        ASSERT_TRUE(prueba::responderA(e.h, "dame_paneles", EscenaLobby::PANELES_NUEVOS));
        // `viejo` is only compared as an address and never read through, since the old lobby may
        // be gone once the new one runs.
        ASSERT_TRUE(e.h.advanceUntil([&] { return e.lobby() && e.lobby() != viejo; }, 0.1, "rematch lobby"));
        PantallaPartidaLive* nuevo = e.lobby();
        ASSERT_NE(nuevo, nullptr);
        ASSERT_NE(nuevo->datosPartidaLive.get(), nullptr);
        // The rematch has its own record, so the finished match's points cannot show up in the new
        // lobby.
        ASSERT_NE(nuevo->datosPartidaLive.get(), e.partida.get());
        PartidaLive& r = *nuevo->datosPartidaLive;
        EXPECT_EQ(r.getRonda(), 1);
        EXPECT_EQ(r.getMiTurno(), 1);
        EXPECT_EQ(r.getNombre(), "Rival");
        EXPECT_EQ(r.getIdUsuario(), 900);
        EXPECT_EQ(r.getPanel1(), "0#luna");
        EXPECT_EQ(r.getPanel3(), "0#pan");
        EXPECT_EQ(r.getCategoria2(), "Agua");
        EXPECT_FALSE(nuevo->partidaTerminada);
        EXPECT_EQ(textoDe(nuevo->etiquetaTitulo), e.texto("jugando"));
        EXPECT_EQ(textoDe(nuevo->puntosMios[0]), "0");
        EXPECT_EQ(textoDe(nuevo->puntosMios[1]), "-");
        EXPECT_EQ(e.h.http().pendingCount(), 0u);
    }
}

TEST(LobbyLive, UnaRevanchaQueElServidorNoDaDejaElLobbyParaPedirlaOtraVez) {
    Lobby e(final({5}, {1}));
    e.dejarListo();
    PantallaPartidaLive* viejo = e.lobby();
    e.h.random().push(0);
    ASSERT_TRUE(e.h.tap("btJugar"));
    e.h.advance(5.0);
    const std::string marca = prueba::marcaAccion("dame_paneles");
    ASSERT_EQ(prueba::cuerposCon(e.h, marca).size(), 1u);
    // Fails the request again and again until none is left to fail. The bound of 30 keeps the test
    // from hanging if the resends had no end.
    for (int i = 0; i < 30 && prueba::fallarA(e.h, "dame_paneles"); ++i) {}
    // The starter's silent resends, and then the lobby as it was at the end of the match.
    EXPECT_EQ(prueba::cuerposCon(e.h, marca).size(), 11u);
    EXPECT_EQ(e.h.http().pendingCount(), 0u);
    EXPECT_EQ(e.lobby(), viejo);
    EXPECT_FALSE(e.hayDialogo());
    EXPECT_EQ(e.h.findByTag(333), nullptr);
    EXPECT_EQ(textoDe(e.l().rotuloJugar), e.texto("revancha"));

    // The second attempt draws its own wait, so it needs its own number. Its request brings the
    // count from 11 to 12.
    e.h.random().push(0);
    ASSERT_TRUE(e.h.tap("btJugar"));
    ASSERT_NE(e.h.findByTag(333), nullptr);
    e.h.advance(5.0);
    ASSERT_EQ(prueba::cuerposCon(e.h, marca).size(), 12u);
    ASSERT_TRUE(prueba::responderA(e.h, "dame_paneles", EscenaLobby::PANELES_NUEVOS));
    ASSERT_TRUE(e.h.advanceUntil([&] { return e.lobby() && e.lobby() != viejo; }, 0.1, "rematch lobby"));
    EXPECT_EQ(e.l().datosPartidaLive->getPanel1(), "0#luna");
}

TEST(LobbyLive, CancelarLaRevanchaLaDetieneSalvoQueEmpieceOtra) {
    const std::string marca = prueba::marcaAccion("dame_paneles");
    {
        Lobby e(final({5}, {1}));
        e.dejarListo();
        // A draw of 9 gives the longest wait, 9 + 5 = 14 s, which leaves plenty of time to cancel.
        e.h.random().push(9);
        ASSERT_TRUE(e.h.tap("btJugar"));
        e.h.advance(0.5);
        ASSERT_TRUE(e.h.tap("btCancelarLobby"));
        e.h.advance(0.3);
        EXPECT_EQ(e.h.findByTag(333), nullptr);
        EXPECT_FALSE(e.l().esperando);
        PantallaPartidaLive* antes = e.lobby();
        // 20 s go past the 14 s at which the cancelled wait would have ended, so a request that
        // was still coming would have been seen.
        e.h.advance(20);
        EXPECT_EQ(e.lobby(), antes);
        EXPECT_TRUE(prueba::cuerposCon(e.h, marca).empty());
    }
    {
        // The old wait's timer still runs and starts the new wait's rematch.
        Lobby e(final({5}, {1}));
        e.dejarListo();
        e.h.random().push(9);
        ASSERT_TRUE(e.h.tap("btJugar"));
        const double inicio = e.h.elapsedSeconds();
        e.h.advance(0.5);
        ASSERT_TRUE(e.h.tap("btCancelarLobby"));
        e.h.advance(0.5);
        e.h.random().push(9);
        PantallaPartidaLive* antes = e.lobby();
        ASSERT_TRUE(e.h.tap("btJugar"));
        ASSERT_TRUE(e.h.advanceUntil([&] { return !prueba::cuerposCon(e.h, marca).empty(); }, 20, "rematch"));
        // Measured from the first tap. The second tap comes about 1 s later, so its own timer
        // would end near 15 s; finding the request at 14 s shows that the first timer sent it.
        EXPECT_NEAR(e.h.elapsedSeconds() - inicio, 14.0, 0.015);
        EXPECT_EQ(e.h.findByTag(333), nullptr);
        // The new wait's own timer asks for no second rematch.
        e.h.advance(5);
        EXPECT_EQ(prueba::cuerposCon(e.h, marca).size(), 1u);
        EXPECT_EQ(e.lobby(), antes);
        ASSERT_TRUE(prueba::responderA(e.h, "dame_paneles", EscenaLobby::PANELES_NUEVOS));
        ASSERT_TRUE(e.h.advanceUntil([&] { return e.lobby() && e.lobby() != antes; }, 0.1, "rematch lobby"));
    }
}

TEST(LobbyLive, BajoLaEsperaDeLaRevanchaElLobbySigueRespondiendo) {
    Lobby e(final({5}, {1}));
    e.dejarListo();
    e.h.random().push(9);
    ASSERT_TRUE(e.h.tap("btJugar"));
    ASSERT_NE(e.h.findByTag(333), nullptr);
    // The waiting node does not swallow touches meant for the lobby, so the back icon still works
    // during the wait.
    ASSERT_TRUE(e.h.tap("btAtras"));
    EXPECT_TRUE(e.en(Pantalla::Principal));
    // Longer than the 14 s wait: its timer must not send the request once the lobby has been left.
    e.h.advance(20);
    EXPECT_EQ(e.vecesPedida(Pantalla::PartidaLive), 0u);
    EXPECT_TRUE(prueba::cuerposCon(e.h, prueba::marcaAccion("dame_paneles")).empty());
}

TEST(LobbyLive, UnaRevanchaQueLlegaTrasDejarElLobbyNoLoVuelveAAbrir) {
    Lobby e(final({5}, {1}));
    e.dejarListo();
    e.h.random().push(0);
    ASSERT_TRUE(e.h.tap("btJugar"));
    e.h.advance(5.0);
    ASSERT_EQ(e.h.http().pendingCount(), 1u);
    // Leaves while the request is still unanswered, so the reply below reaches a game that is
    // already on the main screen.
    ASSERT_TRUE(e.h.tap("btAtras"));
    ASSERT_TRUE(e.en(Pantalla::Principal));
    ASSERT_TRUE(prueba::responderA(e.h, "dame_paneles", EscenaLobby::PANELES_NUEVOS));
    e.h.advance(1.0);
    EXPECT_TRUE(e.en(Pantalla::Principal));
    EXPECT_EQ(e.lobby(), nullptr);
}

TEST(LobbyLive, LaBaseAvisaSiElOtroJugadorSeVa) {
    const struct {
        const char* nombre;
        bool desconectado;
        const char* texto;
        const char* accion;
    } casos[] = {{"left", false, "contrario_salido", "SALIR"},
                 {"disconnected", true, "usuario_desconexion", "DESCONECTADO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lobby e;
        // Lobby and base each have a member called `accionPendiente`, and the type of the pointer
        // decides which one is read. The base pointer reaches the one that `recibirPalabraFin`
        // sets.
        PantallaJuegoBase* base = &e.l();
        // This flag alone picks between the two outcomes: "SALIR" when the other player left,
        // "DESCONECTADO" when the connection was lost.
        base->estaDesconectado = c.desconectado;
        base->recibirPalabraFin(nullptr, nullptr);
        EXPECT_TRUE(e.muestra(e.texto(c.texto)));
        EXPECT_EQ(base->accionPendiente, c.accion);
        EXPECT_EQ(e.l().accionPendiente, "") << "the lobby's own pending action is apart";
    }
}

TEST(LobbyLive, PartidaNuevaPideLosPanelesContraElMismoRival) {
    auto partida = EscenaLobby::registro(2);
    partida->setIdFb("fb77");
    Lobby e(partida);
    // Called directly, it sends the request at once, with no drawn wait before it. The ids are
    // also the other way round from the rematch made with the play button: here `idUsuario` is the
    // player, 7, and `idJugador2` the opponent, 900.
    e.l().partidaNueva();
    ASSERT_EQ(e.h.http().pendingCount(), 1u);
    EXPECT_EQ(
        e.h.http().pending().front()->bodyText().rfind(
            R"({"idUsuario":7,"idJugador2":900,"nombre":"Rival","idFB":"fb77","accion":"dame_paneles",)", 0),
        0u)
        << e.h.http().pending().front()->bodyText();
    EXPECT_TRUE(e.l().hayCargando());
}

} // namespace
