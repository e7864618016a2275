// Games on the server, driven by the game's own request records and read
// back by its own game-record reader.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Estadis.h"
#include "core/Partidas.h"
#include "core/ReglasLectura.h"
#include "core/Usuario.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/JugadaDePrueba.h"
#include "server/tests/Retenido.h"

namespace {

eng::RefPtr<DatosPartida> nuevaAleatoria(ClienteDePrueba& c, const char* lista = "listaJugadasMias") {
    std::string mensaje;
    auto d = c.nuevaAleatoria(lista, &mensaje);
    EXPECT_TRUE(d) << mensaje;
    return d;
}

eng::RefPtr<DatosPartida> turno(ClienteDePrueba& c, const DatosPartida& d, const JugadaDePrueba& jp) {
    Jugada j;
    jp.llenar(j, d, c.idUsuario);
    Partidas r;
    const std::string respuesta = c.enviarTexto(j);
    r.deserialize(respuesta.c_str());
    EXPECT_TRUE(r.getCorrecto()) << respuesta;
    return Partidas::getDatosListas(r.getDocument());
}

// A resend is answered with the game as the first send left it.
void mismaPartida(const std::string& primera, const std::string& segunda) {
    Partidas a, b;
    a.deserialize(primera.c_str());
    b.deserialize(segunda.c_str());
    ASSERT_TRUE(a.getCorrecto()) << primera;
    ASSERT_TRUE(b.getCorrecto()) << segunda;
    const auto da = Partidas::getDatosListas(a.getDocument());
    const auto db = Partidas::getDatosListas(b.getDocument());
    EXPECT_EQ(da->ronda, db->ronda);
    EXPECT_EQ(da->puntosPartida1, db->puntosPartida1);
    EXPECT_EQ(da->puntosPartida2, db->puntosPartida2);
    EXPECT_EQ(da->letrasAbiertas, db->letrasAbiertas);
    EXPECT_EQ(da->tuturno, db->tuturno);
}

void lista(ClienteDePrueba& c, Partidas& r) {
    Partidas q;
    q.agregarTexto("nombre", c.nombre.c_str());
    q.setIdUsuario(c.idUsuario);
    q.setAccion("datos_principal");
    EXPECT_TRUE(c.enviar(q, r)) << r.getMensaje();
}

struct PartidaServidor : ::testing::Test {
    ServidorDePrueba servidor;
    ClienteDePrueba ana = servidor.cliente("dispositivo-ana");

    void SetUp() override { ASSERT_TRUE(ana.entrarComoInvitado()); }
};

TEST_F(PartidaServidor, ARandomGameWithNobodyWaitingIsPlayedAtOnceAgainstTheServersOpponent) {
    const auto d = nuevaAleatoria(ana);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->idPartida.empty());
    EXPECT_EQ(d->estado, 1);
    EXPECT_EQ(d->tuturno, 1);
    EXPECT_EQ(d->ronda, 1);
    EXPECT_EQ(d->ganador, -1);
    EXPECT_EQ(d->tipoPendiente, -1);
    EXPECT_FALSE(d->nombreContrincante.empty());
    EXPECT_GT(d->idContrincante, 0);
    ASSERT_EQ(d->puntosPartida1.size(), 3u);
    ASSERT_EQ(d->puntosPartida2.size(), 3u);
    for (const auto* p : {&d->panel1, &d->panel2, &d->panel3}) EXPECT_FALSE(p->empty());
    for (const auto* p : {&d->categoria1, &d->categoria2, &d->categoria3}) EXPECT_FALSE(p->empty());
    EXPECT_EQ(d->numComodin0 + d->numComodin1 + d->numComodin2 + d->numComodin3, 4);

    // A second ask while the first is in play starts another game.
    Partidas r;
    lista(ana, r);
    EXPECT_EQ(r.countListaJugadasMias(), 1);
    EXPECT_EQ(r.countListaJugadasOtro() + r.countListaJugadasPendientes() + r.countListaJugadasTerminadas(),
              0);
}

TEST_F(PartidaServidor, ATurnScoresItsLedgerAndTheServersOpponentAnswersWithItsOwn) {
    const auto d = nuevaAleatoria(ana);
    const std::string letras = letrasDe(d->panel1);
    char consonante = 0;
    for (char c : letras)
        if (std::string("aeiou").find(c) == std::string::npos) consonante = c;
    ASSERT_NE(consonante, 0);
    JugadaDePrueba jp;
    jp.letras = std::string(1, consonante);
    jp.tiradas = {1500, -1, 0};
    const auto tras = turno(ana, *d, jp);
    EXPECT_EQ(tras->idPartida, d->idPartida);
    EXPECT_EQ(tras->estado, 1);
    // The opponent has played, so it is the player's turn again (or the
    // opponent solved the round, and the round moved on).
    EXPECT_EQ(tras->tuturno, 1);
    if (tras->ronda == 1) {
        EXPECT_EQ(tras->puntosPartida1[0], 1500);
        EXPECT_NE(tras->letrasAbiertas.find(consonante), std::string::npos);
    } else {
        EXPECT_EQ(tras->mostrarPanelRes, 1);
        EXPECT_EQ(tras->puntosPartida1[0], 0);
    }
}

TEST_F(PartidaServidor, ATurnSentTwiceIsAppliedOnce) {
    const auto d = nuevaAleatoria(ana);
    JugadaDePrueba jp;
    jp.tiradas = {-1, -1, 700};
    Jugada j;
    jp.llenar(j, *d, ana.idUsuario);
    const std::string cuerpo = j.serialize();
    const std::string primera = servidor.despachador->atender(cuerpo);
    // The same stored text again, as the board resends it.
    const std::string segunda = servidor.despachador->atender(cuerpo);
    mismaPartida(primera, segunda);
}

// Sends the same request body twice, as the client resends after a lost
// reply; returns both replies.
std::pair<std::string, std::string> dosVeces(ClienteDePrueba& c, BaseBean& q) {
    const std::string primera = c.enviarTexto(q);
    const std::string segunda = c.enviarTexto(q);
    return {primera, segunda};
}

int enJuego(ClienteDePrueba& c) {
    Partidas r;
    lista(c, r);
    return r.countListaJugadasMias() + r.countListaJugadasOtro();
}

TEST_F(PartidaServidor, AChallengeToTheServersOpponentResentMomentsLaterMakesOneGame) {
    const auto d = nuevaAleatoria(ana);
    ASSERT_EQ(enJuego(ana), 1);
    Partidas q;
    q.setIdUsuario(ana.idUsuario);
    q.agregarEntero("idJugador2", d->idContrincante);
    q.setAccion("partida_usuario");
    const auto [primera, segunda] = dosVeces(ana, q);
    for (const auto* r : {&primera, &segunda}) {
        Partidas p;
        p.deserialize(r->c_str());
        EXPECT_TRUE(p.getCorrecto()) << *r;
    }
    EXPECT_EQ(enJuego(ana), 2);
    // The same ask a while later is a new one.
    *servidor.adelanto += 120;
    Partidas r;
    r.deserialize(ana.enviarTexto(q).c_str());
    EXPECT_TRUE(r.getCorrecto()) << r.getMensaje();
    EXPECT_EQ(enJuego(ana), 3);
}

// The rematch's reply: true and the new game's id, or false and the refusal's key.
bool pedirRevancha(ClienteDePrueba& c, const DatosPartida& d, std::string& idOMensaje) {
    Partidas q;
    q.setIdUsuario(c.idUsuario);
    q.agregarEntero("idJugador2", d.idContrincante);
    q.setIdPartida(d.idPartida.c_str());
    q.setAccion("partida_revancha");
    Partidas r;
    r.deserialize(c.enviarTexto(q).c_str());
    idOMensaje = r.getCorrecto() ? Partidas::getDatosListas(r.getDocument())->idPartida : r.getMensaje();
    return r.getCorrecto();
}

TEST_F(PartidaServidor, ARematchIsOnlyForADecidedGameAndItsResendFindsTheGameItMade) {
    ClienteDePrueba beto = servidor.cliente("dispositivo-beto");
    ASSERT_TRUE(beto.entrarComoInvitado());
    // A challenge beto has not accepted, and a game in play.
    Partidas reto;
    reto.setIdUsuario(ana.idUsuario);
    reto.agregarEntero("idJugador2", beto.idUsuario);
    reto.setAccion("partida_usuario");
    Partidas rr;
    ASSERT_TRUE(ana.enviar(reto, rr)) << rr.getMensaje();
    ASSERT_EQ(rr.countListaJugadasPendientes(), 1);
    const auto sinAceptar = ClienteDePrueba::partidaDeLista(rr, "listaJugadasPendientes", 0);
    const auto enCurso = nuevaAleatoria(ana);
    for (const auto* d : {sinAceptar.get(), enCurso.get()}) {
        std::string mensaje;
        EXPECT_FALSE(pedirRevancha(ana, *d, mensaje)) << d->idPartida;
        EXPECT_EQ(mensaje, "error_info_partida") << d->idPartida;
    }
    EXPECT_EQ(enJuego(ana), 1);

    // Given up, the game is decided: its rematch is made once, however often
    // the same request comes.
    Partidas rendir;
    rendir.setIdUsuario(ana.idUsuario);
    rendir.setIdPartida(enCurso->idPartida.c_str());
    rendir.setAccion("terminar_partida");
    Partidas rt;
    ASSERT_TRUE(ana.enviar(rendir, rt)) << rt.getMensaje();
    EXPECT_EQ(enJuego(ana), 0);
    std::string primera, segunda;
    ASSERT_TRUE(pedirRevancha(ana, *enCurso, primera)) << primera;
    ASSERT_TRUE(pedirRevancha(ana, *enCurso, segunda)) << segunda;
    EXPECT_FALSE(primera.empty());
    EXPECT_EQ(primera, segunda);
    EXPECT_EQ(enJuego(ana), 1);
}

TEST_F(PartidaServidor, ATurnReplayedFromThePendingMoveAfterALostReplyIsAppliedOnce) {
    // The turn as the board sends it, and as it replays it from the
    // pending-move file when opened again after the reply was lost: the same
    // spins in the end-of-turn form, a step behind (the player spun again
    // after the last save), or an empty spin list that the file keeps as {0}.
    const struct {
        const char* caso;
        std::vector<int> enviadas;
        std::vector<int> repetidas;
    } casos[] = {{"same spins", {-1, -1, 700}, {-1, -1, 700}},
                 {"a step behind", {-1, -1, 700}, {-1, -1}},
                 {"no spins kept as {0}", {}, {0}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const auto d = nuevaAleatoria(ana);
        JugadaDePrueba enviada;
        enviada.tiradas = caso.enviadas;
        enviada.resuelto = 0;
        Jugada j;
        enviada.llenar(j, *d, ana.idUsuario);
        const std::string primera = ana.enviarTexto(j); // its reply is lost: the token stays
        JugadaDePrueba repetida;
        repetida.tiradas = caso.repetidas;
        Jugada jr;
        repetida.llenar(jr, *d, ana.idUsuario);
        const std::string segunda = ana.enviarTexto(jr);
        mismaPartida(primera, segunda);
    }
}

TEST_F(PartidaServidor, ATurnLikeThePreviousOneSentAfterItsReplyArrivedIsANewTurn) {
    const auto d = nuevaAleatoria(ana);
    JugadaDePrueba jp;
    jp.tiradas = {1500, -1, 0};
    const auto primera = turno(ana, *d, jp); // its reply arrives: the new token is kept
    ASSERT_EQ(primera->tuturno, 1);
    if (primera->ronda != 1) GTEST_SKIP() << "the opponent solved the round";
    const auto segunda = turno(ana, *primera, jp);
    // Scored again, unless the opponent solved the round meanwhile.
    if (segunda->ronda == 1)
        EXPECT_EQ(segunda->puntosPartida1[0], primera->puntosPartida1[0] + 1500);
    else
        EXPECT_EQ(segunda->ronda, 2);
}

TEST_F(PartidaServidor, TheListsShowEveryGameInPlayAndTheNewestFinishedOnesLeftOnTheList) {
    const auto enCurso = nuevaAleatoria(ana);
    std::vector<std::string> terminadas; // oldest first
    for (int i = 0; i < 62; ++i) {
        *servidor.adelanto += 1;
        const auto d = nuevaAleatoria(ana);
        Partidas q;
        q.setIdUsuario(ana.idUsuario);
        q.setIdPartida(d->idPartida.c_str());
        q.setAccion("terminar_partida");
        Partidas r;
        ASSERT_TRUE(ana.enviar(q, r)) << r.getMensaje();
        terminadas.push_back(d->idPartida);
    }
    Partidas quitar;
    quitar.setIdUsuario(ana.idUsuario);
    quitar.setIdPartida(terminadas.back().c_str());
    quitar.setAccion("eliminar_partida");
    Partidas rq;
    ASSERT_TRUE(ana.enviar(quitar, rq)) << rq.getMensaje();

    Partidas r;
    lista(ana, r);
    ASSERT_EQ(r.countListaJugadasMias(), 1);
    EXPECT_EQ(ClienteDePrueba::partidaDeLista(r, "listaJugadasMias", 0)->idPartida, enCurso->idPartida);
    // The 60 newest of those left, newest first: the one taken off and the
    // oldest are not there.
    ASSERT_EQ(r.countListaJugadasTerminadas(), 60);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(ClienteDePrueba::partidaDeLista(r, "listaJugadasTerminadas", i)->idPartida,
                  terminadas[static_cast<std::size_t>(60 - i)])
            << i;
}

eng::RefPtr<DatosPartida> info(ClienteDePrueba& c, const std::string& idPartida) {
    Partidas q;
    q.setIdPartida(idPartida.c_str());
    q.setIdUsuario(c.idUsuario);
    q.setAccion("info_partida");
    Partidas r;
    EXPECT_TRUE(c.enviar(q, r)) << r.getMensaje();
    return Partidas::getDatosListas(r.getDocument());
}

TEST(PartidaEntrePersonas, TwoPlayersPairUpPlayThreeRoundsAndTheGameEndsWithItsWinner) {
    ServidorDePrueba servidor(600); // a random game waits long for a person
    ClienteDePrueba ana = servidor.cliente("dispositivo-ana");
    ClienteDePrueba beto = servidor.cliente("dispositivo-beto");
    ASSERT_TRUE(ana.entrarComoInvitado());
    ASSERT_TRUE(beto.entrarComoInvitado());
    auto espera = nuevaAleatoria(ana, "listaJugadasPendientes");
    ASSERT_TRUE(espera);
    EXPECT_EQ(espera->tipoPendiente, 0);
    EXPECT_EQ(espera->estado, 0);
    EXPECT_TRUE(espera->nombreContrincante.empty());

    auto b = nuevaAleatoria(beto);
    ASSERT_EQ(b->idPartida, espera->idPartida);
    EXPECT_EQ(b->tuturno, 1);
    EXPECT_EQ(b->nombreContrincante, ana.nombre);

    JugadaDePrueba resuelve;
    resuelve.resuelto = 1;
    resuelve.tiradas = {900};
    b = turno(beto, *b, resuelve);
    EXPECT_EQ(b->ronda, 2);
    EXPECT_EQ(b->tuturno, 0);
    EXPECT_EQ(b->puntosPartida1, (std::vector<int>{900, 0, 0}));

    auto a = info(ana, espera->idPartida);
    EXPECT_EQ(a->mostrarPanelRes, 1);
    EXPECT_EQ(a->tuturno, 1);
    EXPECT_EQ(a->ronda, 2);
    EXPECT_EQ(a->puntosPartida2, (std::vector<int>{900, 0, 0}));
    resuelve.tiradas = {300};
    a = turno(ana, *a, resuelve);
    EXPECT_EQ(a->mostrarPanelRes, 0);
    EXPECT_EQ(a->ronda, 3);

    b = info(beto, espera->idPartida);
    resuelve.tiradas = {500};
    b = turno(beto, *b, resuelve);
    EXPECT_EQ(b->ronda, 4);
    EXPECT_EQ(b->ganador, beto.idUsuario);
    EXPECT_EQ(b->estado, 1); // until the loser has seen the last panel

    a = info(ana, espera->idPartida);
    EXPECT_EQ(a->mostrarPanelRes, 1);
    EXPECT_EQ(a->tuturno, 1);
    EXPECT_EQ(a->ganador, beto.idUsuario);
    Partidas fin;
    fin.setIdUsuario(ana.idUsuario);
    fin.agregarEntero("idJugador2", beto.idUsuario);
    fin.setIdPartida(espera->idPartida.c_str());
    fin.setAccion("partida_fin");
    Partidas r;
    ASSERT_TRUE(ana.enviar(fin, r)) << r.getMensaje();

    Partidas lb;
    lista(beto, lb);
    ASSERT_EQ(lb.countListaJugadasTerminadas(), 1);
    const auto t = ClienteDePrueba::partidaDeLista(lb, "listaJugadasTerminadas", 0);
    EXPECT_EQ(t->estado, 2);
    EXPECT_EQ(t->ganador, beto.idUsuario);
    EXPECT_EQ(t->puntosPartida1, (std::vector<int>{900, 0, 500}));

    Estadis q;
    q.setIdUsuario(beto.idUsuario);
    q.setAccion("obtener_estadis_totales");
    Estadis e;
    ASSERT_TRUE(ana.enviar(q, e)) << e.getMensaje(); // a friend's statistics
    EXPECT_EQ(e.getInt("partidasGanadas"), 1);
    EXPECT_EQ(e.getInt("partidasPerdidas"), 0);
    EXPECT_EQ(e.getInt("paneles"), 2);
    EXPECT_EQ(e.getInt("puntos"), 1400);
}

TEST_F(PartidaServidor, AWholeGameAgainstTheServersOpponentEnds) {
    auto d = nuevaAleatoria(ana);
    JugadaDePrueba jp;
    for (int vuelta = 0; vuelta < 60 && d->estado == 1; ++vuelta) {
        if (d->ronda > 3) {
            Partidas fin;
            fin.setIdUsuario(ana.idUsuario);
            fin.agregarEntero("idJugador2", d->idContrincante);
            fin.setIdPartida(d->idPartida.c_str());
            fin.setAccion("partida_fin");
            Partidas r;
            ASSERT_TRUE(ana.enviar(fin, r)) << r.getMensaje();
            break;
        }
        ASSERT_EQ(d->tuturno, 1);
        // Every other turn the player solves; otherwise a plain miss.
        jp.resuelto = vuelta % 2 ? 1 : -1;
        jp.tiradas = {vuelta % 2 ? 400 : -1};
        d = turno(ana, *d, jp);
    }
    Partidas r;
    lista(ana, r);
    ASSERT_EQ(r.countListaJugadasTerminadas(), 1);
    const auto t = ClienteDePrueba::partidaDeLista(r, "listaJugadasTerminadas", 0);
    EXPECT_EQ(t->estado, 2);
    EXPECT_GE(t->ganador, 0);
}

} // namespace

// The lists a new-game reply ends with are read once the action is committed;
// a waiting game that is due for the server's opponent while they are read is
// handed to it all the same, with or without reading connections beside the
// writer.
TEST(PartidaAleatoriaListas, AWaitingGameDueForTheServersOpponentIsHandedToItWhileTheListsAreRead) {
    for (const bool enMemoria : {false, true}) {
        SCOPED_TRACE(enMemoria ? "in memory" : "on disk");
        ServidorDePrueba base;
        std::atomic<std::int64_t> ahora{1'000'000};
        servidor::Configuracion config = ServidorDePrueba::configuracion(base.carpeta, 600);
        if (enMemoria) config.baseDatos = ":memory:";
        base.despachador = std::make_unique<servidor::Despachador>(config, [&ahora] { return ahora.load(); });
        ClienteDePrueba ana(base.transporte(), "dispositivo-ana");
        ASSERT_TRUE(ana.entrarComoInvitado());

        const auto esperando = nuevaAleatoria(ana, "listaJugadasPendientes");
        ASSERT_TRUE(esperando);
        EXPECT_EQ(esperando->estado, 0);
        EXPECT_EQ(esperando->tipoPendiente, 0);

        // Asked again once the wait is over: the action finds its own waiting
        // game and writes nothing; the lists hand the game over.
        ahora += 601;
        const auto dada = nuevaAleatoria(ana);
        ASSERT_TRUE(dada);
        EXPECT_EQ(dada->idPartida, esperando->idPartida);
        EXPECT_EQ(dada->estado, 1);
        EXPECT_EQ(dada->tuturno, 1);
        EXPECT_GT(dada->idContrincante, 0);

        Partidas r;
        lista(ana, r);
        EXPECT_EQ(r.countListaJugadasMias(), 1);
        EXPECT_EQ(r.countListaJugadasPendientes(), 0);
    }
}

// A turn is worked out on what a reading connection saw; when the game or
// the token changed before the writer stores it, the turn is worked out
// again on what is there then: a turn is never applied twice, nor onto a
// game that is over, nor with a token nobody keeps.
TEST(PartidaConcurrente, ATurnWhoseGameOrTokenChangedAfterItWasWorkedOutIsWorkedOutAgain) {
    enum Entretanto { kReenviada, kRendida, kTokenNuevo };
    for (const Entretanto entretanto : {kReenviada, kRendida, kTokenNuevo}) {
        SCOPED_TRACE(entretanto == kReenviada ? "resent" : entretanto == kRendida ? "given up" : "new token");
        Retenido retenido;
        ServidorDePrueba servidor;
        servidor.trasPlanear = retenido.gancho();
        servidor.reiniciar();
        ClienteDePrueba ana = servidor.cliente("dispositivo-ana");
        ASSERT_TRUE(ana.entrarComoInvitado());
        const auto d = nuevaAleatoria(ana);
        ASSERT_TRUE(d);
        JugadaDePrueba jp;
        jp.tiradas = {700};
        Jugada j;
        jp.llenar(j, *d, ana.idUsuario);
        // The body Ana would send, kept to be sent from a thread of its own.
        // (The records read the device and token of the client that last
        // sent, so this one lives as long as the replies are read.)
        std::string cuerpo;
        ClienteDePrueba captura(
            [&cuerpo](const std::string& t) {
                cuerpo = t;
                return std::string();
            },
            ana.deviceID);
        captura.token = ana.token;
        captura.idUsuario = ana.idUsuario;
        captura.enviarTexto(j);

        retenido.armar();
        std::string primera;
        std::thread hilo([&] { primera = servidor.despachador->atender(cuerpo); });
        if (!retenido.esperarDentro()) {
            retenido.soltar();
            hilo.join();
            FAIL() << "the turn was never worked out beside the writer";
        }
        std::string segunda;
        Partidas rendida;
        if (entretanto == kReenviada) {
            segunda = servidor.despachador->atender(cuerpo);
        } else if (entretanto == kRendida) {
            Partidas q;
            q.setIdUsuario(ana.idUsuario);
            q.setIdPartida(d->idPartida.c_str());
            q.setAccion("terminar_partida");
            EXPECT_TRUE(ana.enviar(q, rendida)) << rendida.getMensaje();
        } else {
            Usuario q;
            q.setIdUsuario(ana.idUsuario);
            q.setAccion("accion_token");
            Usuario r;
            EXPECT_TRUE(ana.enviar(q, r)) << r.getMensaje();
        }
        retenido.soltar();
        hilo.join();

        Partidas r;
        r.deserialize(primera.c_str());
        if (entretanto == kReenviada) {
            // Applied once: both replies show the game the first one left.
            mismaPartida(segunda, primera);
            const auto tras = Partidas::getDatosListas(r.getDocument());
            ASSERT_TRUE(tras);
            if (tras->ronda == 1) { EXPECT_EQ(tras->puntosPartida1[0], 700); }
        } else if (entretanto == kRendida) {
            EXPECT_FALSE(r.getCorrecto()) << primera;
            EXPECT_STREQ(r.getMensaje(), "error_info_partida");
            Partidas l;
            lista(ana, l);
            ASSERT_EQ(l.countListaJugadasTerminadas(), 1);
            const auto t = ClienteDePrueba::partidaDeLista(l, "listaJugadasTerminadas", 0);
            EXPECT_EQ(t->estado, 3);
            EXPECT_EQ(t->puntosPartida1[0], 0) << "the turn was applied to a game given up";
        } else {
            // The turn came with the token before the new one: it gets yet
            // another, and that one is kept.
            ASSERT_TRUE(r.getCorrecto()) << primera;
            const std::string dado =
                ReglasLectura::texto(ReglasLectura::miembro(r.getDocument(), "newToken"));
            ASSERT_FALSE(dado.empty()) << primera;
            ana.token = dado;
            Partidas l;
            lista(ana, l);
            EXPECT_TRUE(l.getCorrecto()) << l.getMensaje();
            ASSERT_EQ(l.countListaJugadasMias(), 1);
        }
    }
}
