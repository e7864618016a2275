// The whole game against the whole server: the game's screens on its real
// transport, driven through the harness as a person plays, and the server
// over real HTTPS on loopback, trusted through its local certificate
// authority. From a fresh device to a turn taken and its result on the main
// screen, against the server's own opponent and against a second device.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "board/PantallaTablero.h"
#include "core/BDLocal.h"
#include "core/DatosPartida.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "screens/PantallaEntrada.h"
#include "screens/PantallaPanelRes.h"
#include "screens/PantallaPartida.h"
#include "screens/PantallaPrincipal.h"
#include "server/Servidor.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/HttpsDePrueba.h"

namespace {

namespace fs = std::filesystem;
using eng::Value;
using eng::ValueMap;
using eng::testing::Harness;
using eng::testing::HarnessOptions;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The wheel held at 500 (rounds 1 and 2).
constexpr float k500 = 326.25f;

// The server on four threads of its own.
struct ServidorEnMarcha : HttpsEnMarcha {
    explicit ServidorEnMarcha(int esperaAleatoria) : HttpsEnMarcha(4, esperaAleatoria) {}
};

// One phone with the game: a data folder of its own, kept between openings
// so that the same phone can be opened again, and a Java side that answers
// as a phone without notifications does.
struct Dispositivo {
    std::string uid;
    std::unique_ptr<Harness> h;
    std::unique_ptr<AppDelegate> app;

    Dispositivo(const ServidorEnMarcha& servidor, const fs::path& carpeta, std::string id)
        : uid(std::move(id)) {
        HarnessOptions opciones;
        opciones.realServer.emplace();
        opciones.realServer->origin = servidor.origen();
        opciones.realServer->caBundlePath = servidor.ca;
        opciones.writablePath = (carpeta / uid).string();
        h = std::make_unique<Harness>(opciones);
        h->javaSide().answerWith("getUID", "getUID",
                                 Value(ValueMap{{"UID", Value(uid)}, {"locale", Value("es_ES")}}));
        h->javaSide().answerWith("mirarNotificacion", "recibirNotificacion");
        app = std::make_unique<AppDelegate>();
    }

    // The screen of that type when it is the running one.
    template <class P> P* pantalla() const {
        eng::Scene* escena = h->scene();
        if (!escena || h->director().isInTransition()) return nullptr;
        for (eng::Node* n : escena->getChildren())
            if (auto* p = dynamic_cast<P*>(n)) return p;
        return nullptr;
    }
    template <class P> AssertionResult esperar(const char* que) {
        return h->advanceUntil([this] { return pantalla<P>() != nullptr; }, 3.0, que);
    }
    AssertionResult sinCargando() {
        return h->advanceUntil([this] { return h->find("capaCargando") == nullptr; }, 1.0, "the reply");
    }
    bool muestra(const std::string& texto) const { return h->findByText(texto) != nullptr; }
    // No text on screen is a format still waiting for its values.
    AssertionResult sinHuecos() const {
        for (const std::string& t : h->texts())
            if (t.find("%s") != std::string::npos || t.find("%d") != std::string::npos)
                return AssertionFailure() << "a text shows its format: \"" << t << "\"";
        return AssertionSuccess();
    }

    // Launch: the splash, then the entry screen or, with an account, the main one.
    AssertionResult abrir() {
        if (!app->applicationDidFinishLaunching()) return AssertionFailure() << "the launch failed";
        return h->advanceUntil(
            [this] {
                return pantalla<PantallaEntrada>() != nullptr || pantalla<PantallaPrincipal>() != nullptr;
            },
            3.0, "the entry or the main screen");
    }
};

// Game `i` of a list of the main screen's last list reply (null when none).
eng::RefPtr<DatosPartida> enLista(Dispositivo& d, const char* lista, unsigned i = 0) {
    const PantallaPrincipal* p = d.pantalla<PantallaPrincipal>();
    if (!p || !p->listaPartidas) return {};
    const auto& doc = p->listaPartidas->getDocument();
    if (!doc.IsObject() || !doc.HasMember(lista) || !doc[lista].IsArray() || doc[lista].Size() <= i)
        return {};
    return ClienteDePrueba::partidaDeLista(*p->listaPartidas, lista, static_cast<int>(i));
}

bool esConsonante(char c) {
    return std::string_view("bcdfghjklmnpqrstvwxyz").find(c) != std::string_view::npos;
}

// From a fresh phone: the entry screen, a guest account, the main screen.
AssertionResult entrarComoInvitado(Dispositivo& d) {
    auto r = d.abrir();
    if (r && !d.pantalla<PantallaEntrada>()) r = AssertionFailure() << "a fresh phone opens the entry screen";
    if (r) r = d.h->tap("filaInvitado");
    if (r) r = d.esperar<PantallaPrincipal>("the main screen");
    if (r) r = d.sinCargando();
    if (r) r = d.sinHuecos();
    if (r && BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO) < 1)
        r = AssertionFailure() << "no account stored";
    return r;
}

// The new-game menu's random opponent, from the main screen.
AssertionResult partidaAleatoria(Dispositivo& d) {
    PantallaPrincipal* principal = d.pantalla<PantallaPrincipal>();
    if (!principal) return AssertionFailure() << "not on the main screen";
    auto r = d.h->tap(principal->botonNuevaPartida.get());
    if (r) r = d.h->tap("btAleatorio");
    if (r) d.h->advance(0.3);
    if (r) r = d.sinCargando();
    return r;
}

// What one turn on the board came to.
struct Turno {
    std::string categoria;
    char consonante = 0;
    int veces = 0;   // tiles the consonant opened
    int puntos = -1; // the player's round points the board showed at the end
};

// From the main screen, the game's row, its screen and the board: one spin
// held at 500, the first closed consonant of the panel, the rest typed into
// the solve panel, the turn sent and accepted, and back to the main screen.
AssertionResult jugarTurno(Dispositivo& d, const std::string& idPartida, Turno& turno) {
    auto r = d.h->tap("fila_" + idPartida);
    if (r) r = d.esperar<PantallaPartida>("the game screen");
    if (r) r = d.sinHuecos();
    if (r) r = d.h->tap("btJugar");
    if (!r) return r;
    // The how-to-play picture, once per phone; a tap goes on to the board.
    if (d.h->find("tutorial")) r = d.h->tap("tutorial");
    if (r)
        r = d.h->advanceUntil(
            [&] {
                return d.pantalla<PantallaTablero>() != nullptr || d.pantalla<PantallaPanelRes>() != nullptr;
            },
            3.0, "the board or the last panel's result");
    // The rival solved the last panel: its result first.
    if (r && d.pantalla<PantallaPanelRes>()) r = d.sinHuecos();
    if (r && d.pantalla<PantallaPanelRes>()) r = d.h->tap("botonJugar");
    if (r) r = d.esperar<PantallaTablero>("the board");
    if (!r) return r;
    PantallaTablero* t = d.pantalla<PantallaTablero>();
    if (r = d.sinHuecos(); !r) return r;
    // The fair-play notice, once per phone.
    if (d.h->find("fondoAlerta")) {
        r = d.h->tap("btVolver");
        d.h->advance(0.3);
    }
    if (auto* categoria = d.h->find("txtCategoria")) turno.categoria = *categoria->getDisplayedText();

    if (r) r = d.h->tap("btGirar");
    d.h->random().push(0);
    if (r) r = d.h->tap("btEmpujar");
    if (!r) return r;
    t->cuerpoGavorna->setAngularVelocity(0);
    t->spriteGavorna->setRotation(k500);
    r = d.h->advanceUntil([&] { return !t->isScheduled(PantallaTablero::CLAVE_GIRO); }, 1.0,
                          "the wheel stops");
    if (!r) return r;
    d.h->advance(1.0);

    for (const auto& c : t->casillas)
        if (!c->abierta && esConsonante(c->letra)) {
            turno.consonante = c->letra;
            break;
        }
    if (!turno.consonante) return AssertionFailure() << "no closed consonant on the panel";
    for (const auto& c : t->casillas) turno.veces += c->letra == turno.consonante;
    r = d.h->tap(std::string("consonante_") + turno.consonante);
    d.h->advance(2.7);

    if (r) r = d.h->tap("btResolver");
    for (const auto& c : t->casillas)
        if (r && !c->abierta) r = d.h->tap(std::string("resolver_") + c->letra);
    if (r) r = d.h->tap("btAceptarResolver");
    if (r) r = d.sinCargando();
    if (!r) return r;
    if (!d.muestra(Utilidades::obtenerCadenaIdioma("enhorabuena")))
        return AssertionFailure() << "the solved panel was not congratulated";
    if (r = d.sinHuecos(); !r) return r;
    if (!BDLocal::getStringForKey(PantallaTablero::CLAVE_PETICION).empty())
        return AssertionFailure() << "the turn is still waiting to be sent";
    turno.puntos = std::atoi(d.h->find("txtMisPuntos")->getDisplayedText()->c_str());

    r = d.h->tap("btVolver");
    if (r) r = d.esperar<PantallaPartida>("the game screen after the turn");
    if (r) r = d.sinHuecos();
    if (r) r = d.h->tap("btAtras");
    if (r) r = d.esperar<PantallaPrincipal>("the main screen after the turn");
    if (r) r = d.sinCargando();
    if (r) r = d.sinHuecos();
    return r;
}

// The row's score text for a game: "mine - theirs".
std::string marcador(int mios, int suyos) { return std::to_string(mios) + " - " + std::to_string(suyos); }

int total(const std::vector<int>& puntos) {
    int t = 0;
    for (int p : puntos) t += p;
    return t;
}

} // namespace

TEST(JuegoContraServidor, AFreshPhoneSolvesAPanelAndFindsTheServersOpponentHasPlayed) {
    ServidorEnMarcha s(0);
    ASSERT_TRUE(s.enMarcha());
    Dispositivo yo(s, s.datos.carpeta / "telefonos", "telefono-1");
    ASSERT_TRUE(entrarComoInvitado(yo));
    EXPECT_TRUE(yo.muestra(Utilidades::obtenerCadenaIdioma("nueva_partida")));

    // Nobody waits: the server's opponent takes the game and the player starts.
    ASSERT_TRUE(partidaAleatoria(yo));
    const auto nueva = enLista(yo, "listaJugadasMias");
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->nombreContrincante, "Robotina");
    EXPECT_EQ(nueva->ronda, 1);
    ASSERT_NE(yo.h->find("fila_" + nueva->idPartida), nullptr);

    Turno turno;
    ASSERT_TRUE(jugarTurno(yo, nueva->idPartida, turno));
    EXPECT_EQ(turno.categoria, nueva->categoria1);
    EXPECT_EQ(turno.puntos, 500 * turno.veces);

    // The round went to the player; the opponent played the next one, and
    // the turn is the player's again.
    const auto tras = enLista(yo, "listaJugadasMias");
    ASSERT_TRUE(tras);
    EXPECT_EQ(tras->idPartida, nueva->idPartida);
    EXPECT_EQ(tras->ronda, 2);
    EXPECT_EQ(tras->tuturno, 1);
    EXPECT_EQ(tras->puntosPartida1, (std::vector<int>{turno.puntos, 0, 0}));
    EXPECT_EQ(tras->puntosPartida2[0], 0);
    auto* fila = yo.h->find("fila_" + nueva->idPartida);
    ASSERT_NE(fila, nullptr);
    EXPECT_NE(yo.h->find("fila_" + nueva->idPartida + "/marcador"), nullptr);
    EXPECT_EQ(*yo.h->find("fila_" + nueva->idPartida + "/marcador")->getDisplayedText(),
              marcador(total(tras->puntosPartida1), total(tras->puntosPartida2)));
    EXPECT_TRUE(yo.muestra("R: 2"));
}

TEST(JuegoContraServidor, TwoPhonesMeetThroughRandomAndEachSeesTheOthersTurn) {
    // Nobody's waiting game goes to the server's opponent in this test.
    ServidorEnMarcha s(3600);
    ASSERT_TRUE(s.enMarcha());
    const fs::path telefonos = s.datos.carpeta / "telefonos";
    std::string idPartida;
    Turno primero, segundo;

    {
        // The first player asks for a random game and waits; the phone is put away.
        Dispositivo uno(s, telefonos, "telefono-1");
        ASSERT_TRUE(entrarComoInvitado(uno));
        ASSERT_TRUE(partidaAleatoria(uno));
        EXPECT_FALSE(enLista(uno, "listaJugadasMias"));
        ASSERT_TRUE(enLista(uno, "listaJugadasPendientes"));
    }
    {
        // The second one is paired with the waiting game and takes the first turn.
        Dispositivo dos(s, telefonos, "telefono-2");
        ASSERT_TRUE(entrarComoInvitado(dos));
        ASSERT_TRUE(partidaAleatoria(dos));
        const auto partida = enLista(dos, "listaJugadasMias");
        ASSERT_TRUE(partida);
        idPartida = partida->idPartida;
        EXPECT_NE(partida->nombreContrincante, "Robotina");
        ASSERT_TRUE(jugarTurno(dos, idPartida, primero));
        const auto tras = enLista(dos, "listaJugadasOtro");
        ASSERT_TRUE(tras);
        EXPECT_EQ(tras->idPartida, idPartida);
        EXPECT_EQ(tras->ronda, 2);
        EXPECT_EQ(tras->tuturno, 0);
        EXPECT_EQ(tras->puntosPartida1, (std::vector<int>{primero.puntos, 0, 0}));
    }
    {
        // The first phone again: its account, the game on its turn with the
        // rival's solved panel to see, and the next round played.
        Dispositivo uno(s, telefonos, "telefono-1");
        ASSERT_TRUE(uno.abrir());
        ASSERT_TRUE(uno.esperar<PantallaPrincipal>("the main screen with the account"));
        ASSERT_TRUE(uno.sinCargando());
        const auto partida = enLista(uno, "listaJugadasMias");
        ASSERT_TRUE(partida);
        EXPECT_EQ(partida->idPartida, idPartida);
        EXPECT_EQ(partida->ronda, 2);
        EXPECT_EQ(partida->mostrarPanelRes, 1);
        EXPECT_EQ(partida->puntosPartida2, (std::vector<int>{primero.puntos, 0, 0}));
        ASSERT_TRUE(jugarTurno(uno, idPartida, segundo));
        EXPECT_EQ(segundo.categoria, partida->categoria2);
        const auto tras = enLista(uno, "listaJugadasOtro");
        ASSERT_TRUE(tras);
        EXPECT_EQ(tras->ronda, 3);
        EXPECT_EQ(tras->puntosPartida1, (std::vector<int>{0, segundo.puntos, 0}));
    }
    {
        // And the second phone finds the round played and its turn back.
        Dispositivo dos(s, telefonos, "telefono-2");
        ASSERT_TRUE(dos.abrir());
        ASSERT_TRUE(dos.esperar<PantallaPrincipal>("the main screen with the account"));
        ASSERT_TRUE(dos.sinCargando());
        const auto partida = enLista(dos, "listaJugadasMias");
        ASSERT_TRUE(partida);
        EXPECT_EQ(partida->idPartida, idPartida);
        EXPECT_EQ(partida->ronda, 3);
        EXPECT_EQ(partida->puntosPartida1, (std::vector<int>{primero.puntos, 0, 0}));
        EXPECT_EQ(partida->puntosPartida2, (std::vector<int>{0, segundo.puntos, 0}));
        EXPECT_EQ(*dos.h->find("fila_" + idPartida + "/marcador")->getDisplayedText(),
                  marcador(primero.puntos, segundo.puntos));
        EXPECT_TRUE(dos.muestra("R: 3"));
    }
}
