// Sending the turn: the request of each form with its members in order, the
// stored request and the pending move, the replies, the resends, and the
// replay of an abandoned turn when the board opens or the app comes back.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/ReaccionesReanudar.h"
#include "board/JugadaPendiente.h"
#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "eng/physics/PhysicsBody.h"
#include "tests/flows/TableroJugadaPrueba.h"
#include "tests/flows/TableroPrueba.h"

namespace {

constexpr float k500 = 326.25f;           // 500 in rounds 1 and 2
constexpr float kPierdeRonda2 = 146.25f;  // lose turn in round 2
constexpr float kComodinRonda1 = 258.75f; // a joker segment in round 1
const char* const kPanel = "0#carro#6#rojo";

// Round 2 is the default because round 1 has no lose-turn segment. The counts 1 and 2 differ, so a
// swap of joker fields shows up in the stored text as a wrong "1#@#0#@#2#@#0".
eng::RefPtr<DatosPartida> partida(int ronda = 2, const char* panel = kPanel) {
    auto d = TableroPrueba::partida(ronda, panel);
    d->numComodin0 = 1;
    d->numComodin2 = 2;
    return d;
}

struct Envio : ::testing::Test {
    TableroPrueba p;
    // Records each game the board opens on leaving. An empty registros means the player is still
    // on the board.
    jugada::PartidasAbiertas partidas;
    // The id is written once p exists, the same order the tests without this fixture follow. It
    // comes back as idUsuario in the request.
    Envio() { BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 77); }

    // "r" for 500 on three tiles, a lost turn, then "a" bought for 300.
    void tresTiradas() {
        // The three tries give the amounts 3 × 500 = 1500, -1 for the lost turn and -300 for the
        // vowel, with letters "r0a". The helper returns void because the ASSERT macros require it.
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.girarA(k500));
        ASSERT_TRUE(p.h.tap("consonante_r"));
        p.h.advance(2.7);
        ASSERT_TRUE(p.girarA(kPierdeRonda2));
        ASSERT_EQ(t->numTirada, 3);
        ASSERT_TRUE(p.h.tap("btVocales"));
        ASSERT_TRUE(p.h.tap("vocal_a"));
        p.h.advance(1.3);
        // Tries count from 1, so 4 means that all three are used and btGirar now sends the turn
        // instead of opening the wheel.
        ASSERT_EQ(t->numTirada, 4);
    }
};

TEST_F(Envio, FinDeTurnoMandaLasTiradasYVuelveALaPartida) {
    ASSERT_TRUE(p.abrir(partida().get()));
    tresTiradas();
    EXPECT_EQ(jugada::fichero(p.h), "6#@#1500_#_-1_#_-300#@#r0a#@#0#@#1#@#0#@#2#@#0");
    // Using up the tries sends nothing; the request leaves when the player taps the button.
    ASSERT_TRUE(jugada::turnos(p.h).empty());
    ASSERT_TRUE(p.h.tap("btGirar"));

    const auto turnos = jugada::turnos(p.h);
    ASSERT_EQ(turnos.size(), 1u);
    const std::string cuerpo = turnos[0]->bodyText();
    // The stored request must equal the sent body exactly, because it is what remains to be sent
    // again if no reply arrives.
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), cuerpo);
    EXPECT_NE(p.h.find("capaCargando"), nullptr);
    const auto d = jugada::leer(cuerpo);
    // The order of the members is part of the check. hayRoboPuntos is absent because this turn has
    // no theft; when there is one it comes right after ronda.
    EXPECT_EQ(jugada::nombres(d),
              (std::vector<std::string>{"idPartida", "idUsuario", "ronda", "numComodin0", "numComodin1",
                                        "numComodin2", "numComodin3", "accion", "listaLetras", "listaTiradas",
                                        "listaBombasMias", "version", "deviceID", "token"}));
    EXPECT_STREQ(d["idPartida"].GetString(), "4242");
    EXPECT_EQ(jugada::entero(d, "idUsuario"), 77);
    EXPECT_EQ(jugada::entero(d, "ronda"), 2);
    EXPECT_EQ(jugada::entero(d, "numComodin2"), 2);
    // Letters travel as character codes: "r" is 114 and "a" is 97. The "0" that marks the lost try
    // in "r0a" is dropped, while its -1 stays among the amounts, so this turn has two letters and
    // three amounts.
    EXPECT_EQ(jugada::lista(d, "listaLetras"), (std::vector<int>{114, 97}));
    EXPECT_EQ(jugada::lista(d, "listaTiradas"), (std::vector<int>{1500, -1, -300}));
    EXPECT_TRUE(jugada::lista(d, "listaBombasMias").empty());

    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(3)));
    // A good reply clears both the stored request and the pending move. If either stayed, the next
    // opening could send a finished turn again. The game then opens with the round taken from the
    // reply.
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), "");
    EXPECT_EQ(jugada::fichero(p.h), "");
    ASSERT_EQ(partidas.registros.size(), 1u);
    EXPECT_EQ(partidas.registros[0]->ronda, 3);
}

TEST_F(Envio, CadaPasoDelTurnoGuardaLaJugadaPendiente) {
    ASSERT_TRUE(p.abrir(partida().get()));
    PantallaTablero* t = p.tablero;
    // Opening the board writes nothing. The file first appears when the wheel is pushed.
    EXPECT_EQ(jugada::fichero(p.h), "");
    ASSERT_TRUE(p.mostrarGavorna());
    ASSERT_TRUE(p.empujarYDejarEn(k500));
    // A spin under way is a lost try until it stops.
    EXPECT_EQ(jugada::fichero(p.h), "4#@#-1#@#0#@#0#@#1#@#0#@#2#@#0");
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.girando(); }, 1.0, "stop"));
    // The stop replaces the provisional -1 with the real value of 500. The letter is still "0"
    // because none has been picked.
    EXPECT_EQ(jugada::fichero(p.h), "1#@#500#@#0#@#0#@#1#@#0#@#2#@#0");
    p.h.advance(1.0);
    ASSERT_TRUE(p.h.tap("consonante_r"));
    // The move is saved on the tap, before the tiles open. 500 has become 1500 and "0" has become
    // "r", so closing the app during the animation keeps the points.
    EXPECT_EQ(jugada::fichero(p.h), "4#@#1500#@#r#@#0#@#1#@#0#@#2#@#0");
    p.h.advance(2.7);
    ASSERT_TRUE(p.girarA(kPierdeRonda2));
    // A second try appends to both lists: amounts 1500 and -1, letters "r" and "0". The stored
    // letters match letrasTirada.
    EXPECT_EQ(jugada::fichero(p.h), "5#@#1500_#_-1#@#r0#@#0#@#1#@#0#@#2#@#0");
    EXPECT_EQ(t->letrasTirada, "r0");
}

TEST(TableroEnvio, RobosYBombasViajanEnTodasLasFormas) {
    // Any form of the turn carries the theft and the whole list of own bombs.
    for (const bool resolver : {false, true}) {
        SCOPED_TRACE(resolver ? "resolver" : "fin de turno");
        TableroPrueba q;
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 77);
        auto d = partida(1, "0#sol");
        d->hayRoboPuntos = 1;
        // The letters are out of alphabetical order on purpose: the request must list 109, 107,
        // 122 for m, k, z, in the order of planting.
        d->letrasBombasMias = "mkz";
        ASSERT_TRUE(q.abrir(d.get()));
        if (resolver) {
            ASSERT_TRUE(q.h.tap("btResolver"));
            for (const char* k : {"resolver_s", "resolver_o", "resolver_l"}) ASSERT_TRUE(q.h.tap(k));
            ASSERT_TRUE(q.h.tap("btAceptarResolver"));
        } else {
            // Setting the counter to 4 skips playing three tries; btGirar then sends the turn.
            q.tablero->numTirada = 4;
            ASSERT_TRUE(q.h.tap("btGirar"));
        }
        const auto turnos = jugada::turnos(q.h);
        ASSERT_EQ(turnos.size(), 1u);
        const auto cuerpo = jugada::leer(turnos[0]->bodyText());
        EXPECT_EQ(jugada::entero(cuerpo, "hayRoboPuntos"), 1);
        EXPECT_EQ(jugada::lista(cuerpo, "listaBombasMias"), (std::vector<int>{109, 107, 122}));
    }
}

TEST_F(Envio, FallosSeReenvianVeintiUnaVecesYLuegoAvisan) {
    ASSERT_TRUE(p.abrir(partida().get()));
    p.tablero->numTirada = 4;
    ASSERT_TRUE(p.h.tap("btGirar"));
    const std::string guardada = BDLocal::getStringForKey("HAY_PETICION");
    // Each of these failures must leave exactly one new request waiting. With the first send that
    // makes 1 + 21 = 22 requests, and the failure after the loop is the one that gives up.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(jugada::fallar(p.h)) << i;
        ASSERT_EQ(jugada::pendientes(p.h), 1u) << i;
    }
    ASSERT_TRUE(jugada::fallar(p.h));
    EXPECT_EQ(jugada::turnos(p.h).size(), 22u);
    for (const auto* e : jugada::turnos(p.h)) EXPECT_EQ(e->bodyText(), guardada);
    EXPECT_EQ(jugada::pendientes(p.h), 0u);
    EXPECT_TRUE(p.hayDialogo());
    EXPECT_NE(p.h.findByText(p.texto("ERROR_CONEXION")), nullptr);
    // Giving up keeps the stored request, so the turn is not lost when the connection fails for
    // good.
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), guardada);
    EXPECT_EQ(p.h.find("capaCargando"), nullptr);
    // The player stays on the board and may send the turn again.
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    EXPECT_TRUE(partidas.registros.empty());
    ASSERT_TRUE(p.h.tap("btGirar"));
    EXPECT_EQ(jugada::pendientes(p.h), 1u);
}

TEST_F(Envio, RivalRendidoAvisaYSaleSinReenviar) {
    ASSERT_TRUE(p.abrir(partida().get()));
    p.tablero->numTirada = 4;
    ASSERT_TRUE(p.h.tap("btGirar"));
    // This is an answer, not a failed connection, so sending again would not help: one request,
    // one notice, and then back to the game.
    ASSERT_TRUE(jugada::responder(p.h, "{\"correcto\":\"false\",\"mensaje\":\"error_info_partida\"}"));
    EXPECT_EQ(jugada::turnos(p.h).size(), 1u);
    EXPECT_NE(p.h.findByText(p.texto("RIVAL_RENDIDO_ERROR")), nullptr);
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    ASSERT_EQ(partidas.registros.size(), 1u);
    EXPECT_EQ(partidas.registros[0]->idPartida, "4242");
}

TEST_F(Envio, UnaJugadaPendienteSeMandaAlAbrirElTablero) {
    // The local store is set up before the token is written, and both come before the board opens,
    // because the replay is sent during opening.
    BDLocal::instalar();
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "secreto-de-sesion");
    // After the letters come the theft flag and the counts of types 0 to 3, so this move holds a
    // theft and the counts 0, 1, 0 and 3.
    ASSERT_TRUE(JugadaPendiente::guardarDatos("4242", 4, {500, -1}, "r0", 1, 0, 1, 0, 3));
    ASSERT_TRUE(p.abrir(partida().get()));
    const auto turnos = jugada::turnos(p.h);
    ASSERT_EQ(turnos.size(), 1u);
    const auto d = jugada::leer(turnos[0]->bodyText());
    EXPECT_EQ(jugada::nombres(d),
              (std::vector<std::string>{"idPartida", "idUsuario", "ronda", "hayRoboPuntos", "numComodin0",
                                        "numComodin1", "numComodin2", "numComodin3", "accion", "listaLetras",
                                        "listaTiradas", "listaBombasMias", "version", "deviceID", "token"}));
    // The game object says 1, 0, 2, 0 and the stored move says 0, 1, 0, 3. The stored counts win,
    // because they are those of the turn being replayed.
    EXPECT_EQ(jugada::entero(d, "numComodin1"), 1);
    EXPECT_EQ(jugada::entero(d, "numComodin3"), 3);
    EXPECT_EQ(jugada::lista(d, "listaLetras"), std::vector<int>{114});
    EXPECT_EQ(jugada::lista(d, "listaTiradas"), (std::vector<int>{500, -1}));
    // The token never reaches the log in the clear.
    EXPECT_NE(turnos[0]->bodyText().find("secreto-de-sesion"), std::string::npos);
    EXPECT_FALSE(p.h.logs().contains("secreto-de-sesion"));
    // The log does record the send, so the check above cannot pass merely because nothing was
    // logged.
    EXPECT_TRUE(p.h.logs().contains("manda "));

    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(2)));
    EXPECT_EQ(jugada::fichero(p.h), "");
    // The reply deletes the file but does not leave the board. The player first sees the notice,
    // and closing it opens the game.
    EXPECT_TRUE(partidas.registros.empty());
    EXPECT_NE(p.h.findByText(p.texto("trampas")), nullptr);
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    ASSERT_EQ(partidas.registros.size(), 1u);
}

TEST_F(Envio, LaPendienteCierraElAvisoAbiertoAlConstruirseElTablero) {
    // No consonant left: the board opens with its notice up, and the replay
    // closes it after 0.2 s so that its own notice can show.
    ASSERT_TRUE(JugadaPendiente::guardarDatos("4242", 4, {500}, "r", 0, 0, 0, 0, 0));
    auto d = partida(2);
    // c, r and j are all the consonants of the panel, which is what makes the board open with its
    // notice.
    d->letrasAbiertas = "crj";
    ASSERT_TRUE(p.abrir(d.get()));
    // The request is already out when opening ends; the wait of 0.2 s affects just the notice.
    ASSERT_EQ(jugada::turnos(p.h).size(), 1u);
    EXPECT_NE(p.h.findByText(p.texto("no_hay_consonantes")), nullptr);
    p.h.advance(0.2);
    EXPECT_EQ(p.h.findByText(p.texto("no_hay_consonantes")), nullptr);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_FALSE(p.tablero->hayPopup());
    // Closing it was a cancel, and the board had nowhere to go yet.
    EXPECT_TRUE(partidas.registros.empty());

    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(2)));
    EXPECT_NE(p.h.findByText(p.texto("trampas")), nullptr);
    EXPECT_TRUE(partidas.registros.empty());
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    EXPECT_EQ(partidas.registros.size(), 1u);
}

// Two reasons to send meet here: a pending move and a panel with every letter open. One turn must
// go, and its amount of 500 shows that it is the stored one.
TEST_F(Envio, PendienteYPanelCompletoMandanUnSoloTurno) {
    ASSERT_TRUE(JugadaPendiente::guardarDatos("4242", 4, {500}, "r", 0, 0, 0, 0, 0));
    auto d = partida(2, "0#sol");
    d->letrasAbiertas = "sol";
    ASSERT_TRUE(p.abrir(d.get()));
    EXPECT_EQ(jugada::turnos(p.h).size(), 1u);
    EXPECT_EQ(jugada::lista(jugada::leer(jugada::turnos(p.h)[0]->bodyText()), "listaTiradas"),
              std::vector<int>{500});
}

TEST_F(Envio, PendienteIlegibleONombreInseguroNoSeMandan) {
    // A damaged file is no pending move; an id that is no plain file name
    // never reaches the folder.
    const std::string ruta = p.h.writablePath() + "4242.plist";
    eng::ValueMap mapa;
    // This text has four fields where eight are needed, so it is rejected whole instead of being
    // filled with zeros.
    mapa["datos"] = eng::Value("4#@#500#@#r#@#0");
    ASSERT_TRUE(p.h.files().writeValueMapToFile(mapa, ruta));
    ASSERT_TRUE(p.abrir(partida().get()));
    EXPECT_TRUE(jugada::turnos(p.h).empty());

    EXPECT_FALSE(JugadaPendiente::guardarDatos("../fuera", 4, {1}, "r", 0, 0, 0, 0, 0));
    EXPECT_FALSE(JugadaPendiente::guardarDatos("", 4, {1}, "r", 0, 0, 0, 0, 0));
    // An unusable id gives an empty path, so callers have to treat "" as "no file".
    EXPECT_EQ(JugadaPendiente::ruta("a/b"), "");
}

TEST(TableroEnvio, UnIdDePartidaInseguroNoEscribeFichero) {
    TableroPrueba p;
    auto raro = partida();
    raro->idPartida = "../4242";
    ASSERT_TRUE(p.abrir(raro.get()));
    ASSERT_TRUE(p.mostrarGavorna());
    // The push is the step that first writes the pending move, so this is where a file would
    // appear. Neither the path outside the folder nor a trimmed name inside it may exist
    // afterwards.
    ASSERT_TRUE(p.empujarYDejarEn(k500));
    EXPECT_FALSE(p.h.files().isFileExist(p.h.writablePath() + "../4242.plist"));
    EXPECT_FALSE(p.h.files().isFileExist(p.h.writablePath() + "4242.plist"));
}

TEST_F(Envio, AlVolverTrasSeisSegundosSeMandaLaTiradaComoPerdida) {
    // The flag is static and outlives a test, so it is set here instead of relying on what ran
    // before.
    Constantes::LOGANDO_FB = false;
    p.h.engine().context().install<ReaccionesReanudar>(ReaccionesReanudar::createDefault());
    ASSERT_TRUE(p.abrir(partida().get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.mostrarGavorna());
    // A draw of 60 starts the wheel at about -67, fast enough for it to be still turning when the
    // app goes to the background.
    p.h.random().push(60);
    ASSERT_TRUE(p.h.tap("btEmpujar"));
    AppDelegate app;
    app.applicationDidEnterBackground();
    // The clock moves without running frames, so the wheel stays where it was while the app is
    // away.
    p.h.clock().advance(6);
    app.applicationWillEnterForeground();
    p.h.frame();
    auto turnos = jugada::turnos(p.h);
    ASSERT_EQ(turnos.size(), 1u);
    const auto d = jugada::leer(turnos[0]->bodyText());
    // The wheel had not stopped, so the stored move still held the provisional -1. That is what
    // goes out, and it has no letter.
    EXPECT_EQ(jugada::lista(d, "listaTiradas"), std::vector<int>{-1});
    EXPECT_TRUE(jugada::lista(d, "listaLetras").empty());

    // The spin that goes on stops without writing the turn again.
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.girando(); }, 30.0, "stop"));
    p.h.advance(1.5);
    ASSERT_TRUE(jugada::responder(p.h, jugada::respuestaPartida(2)));
    // By now the wheel has stopped too. If the stop wrote the move again, the file would outlive
    // the reply and the same turn would be sent at the next opening.
    EXPECT_EQ(jugada::fichero(p.h), "");
    p.h.advance(3.0);
    EXPECT_EQ(jugada::fichero(p.h), "");
    EXPECT_EQ(jugada::turnos(p.h).size(), 1u);
    // Closing the notice must leave the board, because the turn has already been sent and nothing
    // more can be played on it.
    EXPECT_TRUE(t->salirAlCerrar);
    EXPECT_NE(p.h.findByText(p.texto("trampas")), nullptr);
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    EXPECT_EQ(partidas.registros.size(), 1u);
}

TEST(TableroEnvio, TrasMandarLaJugadaAlVolverNoHayPremioNiTableroQueJugar) {
    // A letter found on a joker segment wins a prize 0.7 s after its tiles
    // open. The app comes back while they open: the turn goes as it stands,
    // so no prize of it can show, and the board only leads to the game.
    for (bool conAtras : {false, true}) {
        SCOPED_TRACE(conAtras ? "back key" : "accept");
        TableroPrueba q;
        // Made anew in each pass, so the count of opened games starts at zero for both ways out.
        jugada::PartidasAbiertas abiertas;
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 77);
        Constantes::LOGANDO_FB = false;
        q.h.engine().context().install<ReaccionesReanudar>(ReaccionesReanudar::createDefault());
        ASSERT_TRUE(q.abrir(partida(1).get()));
        PantallaTablero* t = q.tablero;
        ASSERT_TRUE(q.girarA(kComodinRonda1, 0));
        ASSERT_TRUE(t->esSegmentoComodin);
        ASSERT_TRUE(q.h.tap("consonante_r"));
        // The tiles of "r" need about 2.6 s, so 1.0 s leaves the try unfinished with its prize
        // still to come.
        q.h.advance(1.0);

        AppDelegate app;
        app.applicationDidEnterBackground();
        q.h.clock().advance(6);
        app.applicationWillEnterForeground();
        q.h.frame();
        ASSERT_EQ(jugada::turnos(q.h).size(), 1u);
        // With the 1.0 s above this makes 3.0 s since the pick, past the 2.8 s at which the prize
        // would normally show.
        q.h.advance(2.0);
        EXPECT_EQ(q.h.find("cuadroComodin"), nullptr);

        ASSERT_TRUE(jugada::responder(q.h, jugada::respuestaPartida(2)));
        EXPECT_NE(q.h.findByText(q.texto("trampas")), nullptr);
        q.h.advance(1.0);
        EXPECT_EQ(q.h.find("cuadroComodin"), nullptr);
        EXPECT_TRUE(abiertas.registros.empty());
        if (conAtras)
            q.h.pressBack();
        else
            ASSERT_TRUE(q.h.tap("btVolver"));
        q.h.advance(0.3);
        EXPECT_EQ(abiertas.registros.size(), 1u);
        // Leaving by either way must not send the turn a second time or leave a file behind.
        EXPECT_EQ(jugada::turnos(q.h).size(), 1u);
        EXPECT_EQ(jugada::fichero(q.h), "");
    }
}

// The other side of the limit: six seconds away send the turn and five do not. A spin is under
// way, so there is a move that could have been sent.
TEST_F(Envio, CincoSegundosFueraNoMandanNada) {
    Constantes::LOGANDO_FB = false;
    p.h.engine().context().install<ReaccionesReanudar>(ReaccionesReanudar::createDefault());
    ASSERT_TRUE(p.abrir(partida().get()));
    ASSERT_TRUE(p.mostrarGavorna());
    ASSERT_TRUE(p.empujarYDejarEn(k500));
    AppDelegate app;
    app.applicationDidEnterBackground();
    p.h.clock().advance(5);
    app.applicationWillEnterForeground();
    p.h.frame();
    EXPECT_TRUE(jugada::turnos(p.h).empty());
}

TEST_F(Envio, UnaPendienteQueFallaNoSeJuegaEncima) {
    ASSERT_TRUE(JugadaPendiente::guardarDatos("4242", 4, {500}, "r", 0, 0, 0, 0, 0));
    ASSERT_TRUE(p.abrir(partida().get()));
    // The first send and its 21 resends all fail. The file stays, so the move can go out at a
    // later opening.
    for (int i = 0; i < 22; ++i) ASSERT_TRUE(jugada::fallar(p.h)) << i;
    EXPECT_NE(jugada::fichero(p.h), "");
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    // Unlike a turn that fails while being played, closing this notice leaves the board. Playing
    // on would overwrite the stored move with a new one.
    EXPECT_EQ(partidas.registros.size(), 1u);
}

} // namespace

namespace {

TEST(JugadaPendiente, TextoYLecturaDelFichero) {
    eng::testing::Harness h;
    // Fields are joined with "#@#" and the amounts inside their field with "_#_". After the
    // letters come the theft flag and the four joker counts.
    EXPECT_EQ(JugadaPendiente::texto(4, {500, -300}, "r0a", 0, 1, 0, 2, 0),
              "4#@#500_#_-300#@#r0a#@#0#@#1#@#0#@#2#@#0");
    EXPECT_EQ(JugadaPendiente::texto(7, {}, "", 1, 0, 0, 0, 0), "7#@##@##@#1#@#0#@#0#@#0#@#0");
    // Exactly eight fields are accepted; 3, 4, 7 and 9 are refused. Within eight, text that is no
    // number reads as 0, so "5", an empty piece and "abc" give {5, 0, 0}. An empty amounts field
    // reads as {0}, so an empty list does not come back empty.
    const struct {
        const char* datos;
        bool existe;
        std::vector<int> tiradas;
        const char* letras;
        int robo, comodin3;
    } casos[] = {
        {"4#@#500_#_-300#@#r0a#@#0#@#1#@#0#@#2#@#0", true, {500, -300}, "r0a", 0, 0},
        {"7#@##@##@#1#@#0#@#0#@#0#@#5", true, {0}, "", 1, 5},
        {"x#@#5_#__#_abc#@#r#@#z#@#1#@#0#@#0#@#0", true, {5, 0, 0}, "r", 0, 0},
        {"4#@#500#@#r", false, {}, "", 0, 0},
        {"4#@#500#@#r#@#0", false, {}, "", 0, 0},
        {"4#@#1#@#r#@#0#@#1#@#2#@#3", false, {}, "", 0, 0},
        {"1#@#2#@#3#@#4#@#5#@#6#@#7#@#8#@#9", false, {}, "", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.datos);
        // No file exists for this id, so the object starts with existe false and what follows
        // comes from leer alone.
        auto j = eng::RefPtr<JugadaPendiente>::adopt(new JugadaPendiente("ninguna"));
        EXPECT_FALSE(j->existe);
        EXPECT_EQ(j->leer(c.datos), c.existe);
        EXPECT_EQ(j->existe, c.existe);
        if (!c.existe) continue;
        EXPECT_EQ(j->tiradas, c.tiradas);
        EXPECT_EQ(j->letras, c.letras);
        EXPECT_EQ(j->hayRoboPuntos, c.robo);
        EXPECT_EQ(j->numComodin3, c.comodin3);
    }

    ASSERT_TRUE(JugadaPendiente::guardarDatos("77", 4, {500, -300}, "r0a", 0, 1, 0, 2, 0));
    ASSERT_TRUE(JugadaPendiente::guardarDatos("77", 5, {-1}, "0", 1, 0, 0, 0, 0)); // replaces
    auto leida = eng::RefPtr<JugadaPendiente>::adopt(new JugadaPendiente("77"));
    ASSERT_TRUE(leida->existe);
    EXPECT_EQ(leida->paso, 5);
    EXPECT_EQ(leida->tiradas, std::vector<int>{-1});
    EXPECT_EQ(leida->hayRoboPuntos, 1);
    JugadaPendiente::eliminarDatos("77");
    // The second call finds no file, which must be harmless: callers may delete without checking
    // first.
    JugadaPendiente::eliminarDatos("77");
    EXPECT_FALSE(eng::RefPtr<JugadaPendiente>::adopt(new JugadaPendiente("77"))->existe);
}

} // namespace
