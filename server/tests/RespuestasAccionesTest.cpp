// Each action's reply, read by the record the client reads it with, checking
// the members the screen that sends it reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Amigo.h"
#include "core/ComentarioChat.h"
#include "core/Constantes.h"
#include "core/DatosRanking.h"
#include "core/Partidas.h"
#include "core/ReglasLectura.h"
#include "core/Usuario.h"
#include "live/PartidaLive.h"
#include "screens/base/Piezas.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/JugadaDePrueba.h"

namespace {

using K = Constantes;

// Two guests on one server; a random game waits long for a person, so games
// between the two are played by the test alone.
struct Mundo {
    // Members are initialised in the order they are declared, so the server has to stay above the
    // two clients, which are made from it.
    ServidorDePrueba servidor{600};
    ClienteDePrueba ana = servidor.cliente("dispositivo-ana");
    ClienteDePrueba beto = servidor.cliente("dispositivo-beto");
    // Empty until a setup step writes it: retar() does, and so does the random game case. A second
    // retar() overwrites it, so a test that still needs the first id must copy it beforehand.
    std::string partida; // the game the case is about

    // The constructor uses EXPECT_ because gtest's ASSERT_ macros return from the function and
    // cannot be used in a constructor. A failed log-in is therefore reported, but the case goes
    // on.
    Mundo() {
        EXPECT_TRUE(ana.entrarComoInvitado());
        EXPECT_TRUE(beto.entrarComoInvitado());
    }
};

// Sends one action about a game and expects it to be accepted, leaving the reply in r for the
// caller. Two members are optional: otro = 0 leaves "idJugador2" out and an empty idPartida leaves
// the game id out. Requests that should be refused have to be built by hand, since a refusal here
// fails the test.
void pedirPartida(ClienteDePrueba& c, const char* accion, const std::string& idPartida, int otro,
                  Partidas& r) {
    Partidas q;
    q.setIdUsuario(c.idUsuario);
    if (otro) q.agregarEntero("idJugador2", otro);
    if (!idPartida.empty()) q.setIdPartida(idPartida.c_str());
    q.setAccion(accion);
    EXPECT_TRUE(c.enviar(q, r)) << accion << ": " << r.getMensaje();
}

// For callers that need nothing from the reply but its acceptance; the game's state is then read
// with a separate request.
void pedirPartida(ClienteDePrueba& c, const char* accion, const std::string& idPartida, int otro = 0) {
    Partidas r;
    pedirPartida(c, accion, idPartida, otro, r);
}

// Reads the lists as the given player sees them: the same game can be in one list for Ana and in
// another, or in none, for Beto.
void listaPrincipal(ClienteDePrueba& c, Partidas& r) {
    Partidas q;
    q.agregarTexto("nombre", c.nombre.c_str());
    q.setIdUsuario(c.idUsuario);
    q.setAccion(K::ACCION_DATOS_PRINCIPAL);
    EXPECT_TRUE(c.enviar(q, r)) << r.getMensaje();
}

// The game comes back from the point of view of the client that asks, so tuturno and the
// opponent's members depend on c.
eng::RefPtr<DatosPartida> info(ClienteDePrueba& c, const std::string& idPartida) {
    Partidas r;
    pedirPartida(c, K::ACCION_INFO_PARTIDA, idPartida, 0, r);
    return Partidas::getDatosListas(r.getDocument());
}

// The member that carries the other player's id changes with the action, so the caller names it:
// "idNuevoAmigo" or "idNuevoEnemigo" to add, "idJugador2" to remove.
void mandarUsuario(ClienteDePrueba& c, const char* accion, const char* miembro, int id) {
    Usuario q;
    q.setIdUsuario(c.idUsuario);
    q.agregarEntero(miembro, id);
    q.setAccion(accion);
    Usuario r;
    EXPECT_TRUE(c.enviar(q, r)) << accion << ": " << r.getMensaje();
}

// Beto asks Ana for a game; Ana has it among her pending ones.
void retar(Mundo& m) {
    // The request goes out as a Usuario record while the reply is read as a Partidas one.
    Usuario q;
    q.setIdUsuario(m.beto.idUsuario);
    q.agregarEntero("idJugador2", m.ana.idUsuario);
    q.setAccion(K::ACCION_PARTIDA_USUARIO);
    Partidas r;
    // A failed ASSERT_ leaves this helper, not the test that called it, and m.partida then keeps
    // its earlier value.
    ASSERT_TRUE(m.beto.enviar(q, r)) << r.getMensaje();
    Partidas l;
    listaPrincipal(m.ana, l);
    // Exactly one pending game is required, so Ana must have no other one waiting when this is
    // called. After terminada() that holds again, because the first game has left the pending
    // list.
    ASSERT_EQ(l.countListaJugadasPendientes(), 1);
    const auto d = ClienteDePrueba::partidaDeLista(l, "listaJugadasPendientes", 0);
    EXPECT_EQ(d->tipoPendiente, 2); // asked by the other player
    m.partida = d->idPartida;
}

// Ana has accepted Beto's game and it is her turn.
void aceptada(Mundo& m) {
    // The order matters: retar() puts the id in m.partida, which the acceptance then sends.
    retar(m);
    pedirPartida(m.ana, K::ACCION_ACEPTAR_PARTIDA, m.partida, m.beto.idUsuario);
}

void resolver(ClienteDePrueba& c, const std::string& idPartida, int puntos) {
    // The game is read afresh for each round, because the move is filled from its current state
    // and the turn has changed hands since the last one.
    const auto d = info(c, idPartida);
    // Stops here if it is not c's turn, so calls must follow the turns of the game.
    ASSERT_EQ(d->tuturno, 1);
    JugadaDePrueba jp;
    // One throw worth all the points and a solved panel end the round in a single move: puntos =
    // 900 gives that player 900 for the round.
    jp.resuelto = 1;
    jp.tiradas = {puntos};
    Jugada j;
    jp.llenar(j, *d, c.idUsuario);
    Partidas r;
    ASSERT_TRUE(c.enviar(j, r)) << r.getMensaje();
}

// A finished game: Ana solves rounds 1 and 3 (900 + 500), Beto round 2 (300),
// and Beto, the loser, closes it after seeing the last panel.
void terminada(Mundo& m) {
    aceptada(m);
    // Turns alternate after each solved round, so the calls must go Ana, Beto, Ana. The totals are
    // 900 + 500 = 1400 for Ana and 300 for Beto, with two panels against one; the ranking and
    // finished game tests count on these numbers.
    resolver(m.ana, m.partida, 900);
    resolver(m.beto, m.partida, 300);
    resolver(m.ana, m.partida, 500);
    pedirPartida(m.beto, K::ACCION_PARTIDA_FIN, m.partida, m.ana.idUsuario);
}

// Returns plain pairs of id and name, so callers can compare them once the reply record is gone.
std::vector<std::pair<int, std::string>> amigos(ClienteDePrueba& c, const char* accion) {
    Usuario q;
    q.setIdUsuario(c.idUsuario);
    q.setAccion(accion);
    Usuario r;
    EXPECT_TRUE(c.enviar(q, r)) << accion << ": " << r.getMensaje();
    // Compares the text, not the pointer. Enemies come in a list of their own; every other action
    // passed here, the sibling product's included, is read from the friends list.
    const bool enemigos = std::string(accion) == K::ACCION_LISTAR_ENEMIGOS;
    const int n = enemigos ? r.countListaEnemigosEncontrados() : r.countListaAmigosEncontrados();
    std::vector<std::pair<int, std::string>> lista;
    for (int i = 0; i < n; ++i) {
        const auto a = enemigos ? r.getListaEnemigosEncontrados(i) : r.getListaAmigosEncontrados(i);
        lista.emplace_back(a->idUsuario, a->nombre);
    }
    return lista;
}

void chat(ClienteDePrueba& c, const char* accion, int amigo, const char* texto, ComentarioChat& r) {
    ComentarioChat q;
    q.setIdUsuario(c.idUsuario);
    // A null texto turns the call into a read of the conversation: "texto" and "esMio" are left
    // out and just the friend's id is sent.
    if (texto) {
        q.agregarTexto("texto", texto);
        q.agregarEntero("esMio", 1);
    }
    q.agregarEntero("idAmigo", amigo);
    q.setAccion(accion);
    EXPECT_TRUE(c.enviar(q, r)) << accion << ": " << r.getMensaje();
}

// --- friends, enemies, chat and reports

struct CasoUsuarios {
    const char* nombre;
    std::function<void(Mundo&)> hacer;
    const char* lista;                     // the list read afterwards by Ana
    // A function rather than a flag, though each present case returns a constant: true means the
    // list must hold Beto and nobody else, false that it must be empty.
    std::function<bool(const Mundo&)> con; // whether Beto is in it
};

// Each row runs its action as Ana and then reads one list back, so what is tested is the stored
// result and not merely that the action was accepted.
TEST(RespuestasAcciones, FriendsAndEnemiesAreAddedRemovedAndListedWithTheIdAndNameTheRowsShow) {
    const std::vector<CasoUsuarios> casos = {
        {"nuevo_amigo",
         [](Mundo& m) { mandarUsuario(m.ana, K::ACCION_NUEVO_AMIGO, "idNuevoAmigo", m.beto.idUsuario); },
         K::ACCION_LISTAR_AMIGOS, [](const Mundo&) { return true; }},
        {"nuevo_enemigo",
         [](Mundo& m) { mandarUsuario(m.ana, K::ACCION_NUEVO_ENEMIGO, "idNuevoEnemigo", m.beto.idUsuario); },
         K::ACCION_LISTAR_ENEMIGOS, [](const Mundo&) { return true; }},
        {"eliminar_amigo",
         [](Mundo& m) {
             // The friend is added first; without that, an empty list afterwards would say nothing
             // about the removal.
             mandarUsuario(m.ana, K::ACCION_NUEVO_AMIGO, "idNuevoAmigo", m.beto.idUsuario);
             mandarUsuario(m.ana, K::ACCION_ELIMINAR_AMIGO, "idJugador2", m.beto.idUsuario);
         },
         K::ACCION_LISTAR_AMIGOS, [](const Mundo&) { return false; }},
        {"eliminar_enemigo",
         [](Mundo& m) {
             // As with friends, the enemy must exist before its removal can be seen.
             mandarUsuario(m.ana, K::ACCION_NUEVO_ENEMIGO, "idNuevoEnemigo", m.beto.idUsuario);
             mandarUsuario(m.ana, K::ACCION_ELIMINAR_ENEMIGO, "idJugador2", m.beto.idUsuario);
         },
         K::ACCION_LISTAR_ENEMIGOS, [](const Mundo&) { return false; }},
        {"a friend is no enemy",
         [](Mundo& m) { mandarUsuario(m.ana, K::ACCION_NUEVO_AMIGO, "idNuevoAmigo", m.beto.idUsuario); },
         K::ACCION_LISTAR_ENEMIGOS, [](const Mundo&) { return false; }},
        {"the sibling product's friends", [](Mundo&) {}, K::ACCION_LISTAR_AMIGOS_VELANDOS,
         [](const Mundo&) { return false; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new server for each case, so that friends or enemies added by one row cannot show up
        // in the list of the next.
        Mundo m;
        caso.hacer(m);
        const auto lista = amigos(m.ana, caso.lista);
        if (caso.con(m)) {
            // The size has to be asserted before lista[0] is read. ASSERT_ is in the test body
            // here, so a failure also ends the remaining cases.
            ASSERT_EQ(lista.size(), 1u);
            EXPECT_EQ(lista[0].first, m.beto.idUsuario);
            EXPECT_EQ(lista[0].second, m.beto.nombre);
        } else {
            EXPECT_TRUE(lista.empty());
        }
    }
}

TEST(RespuestasAcciones, AFriendOrEnemyThatIsNoAccountIsRefused) {
    Mundo m;
    for (const auto& [accion, miembro] : std::vector<std::pair<const char*, const char*>>{
             {K::ACCION_NUEVO_AMIGO, "idNuevoAmigo"}, {K::ACCION_NUEVO_ENEMIGO, "idNuevoEnemigo"}}) {
        // Ana's own id does belong to an account, yet it must be refused with the same message as
        // an id nobody holds. Two actions with two ids make four refusals.
        for (int id : {m.ana.idUsuario, 424242}) {
            Usuario q;
            q.setIdUsuario(m.ana.idUsuario);
            q.agregarEntero(miembro, id);
            q.setAccion(accion);
            Usuario r;
            EXPECT_FALSE(m.ana.enviar(q, r)) << accion << " " << id;
            EXPECT_STREQ(r.getMensaje(), "error_buscar_usuario") << accion << " " << id;
        }
    }
}

TEST(RespuestasAcciones, TheChatShowsBothSidesCommentsWithTheirAuthorTextAndIdAndAReportIsTaken) {
    Mundo m;
    // Three separate records keep the replies apart: the one to Ana's comment is checked before
    // Beto answers, and r takes the later read of the whole conversation.
    ComentarioChat guardado, guardadoBeto, r;
    chat(m.ana, K::ACCION_GUARDAR_CHAT_NUEVO, m.beto.idUsuario, "hola, Beto", guardado);
    // The reply to a saved comment is the conversation, the new comment in it.
    ASSERT_EQ(guardado.countListaComentarios(), 1);
    chat(m.beto, K::ACCION_GUARDAR_CHAT_NUEVO, m.ana.idUsuario, "hola, Ana", guardadoBeto);

    // With no text this is a read made by Ana, who must see Beto's comment as well as her own.
    chat(m.ana, K::ACCION_MOSTRAR_CHAT_NUEVO, m.beto.idUsuario, nullptr, r);
    ASSERT_EQ(r.countListaComentarios(), 2);
    // The chat shows the list from its last entry up: the oldest comes last.
    struct Fila {
        int autor;
        const char* texto;
    };
    // Beto wrote second, so his comment is expected at index 0 and Ana's at index 1. Swapping the
    // two saves above would swap these rows.
    const Fila esperadas[] = {{m.beto.idUsuario, "hola, Ana"}, {m.ana.idUsuario, "hola, Beto"}};
    std::vector<std::string> ids;
    for (int i = 0; i < 2; ++i) {
        const auto e = r.getListaComentarios(i);
        EXPECT_EQ(e->getIdUsuario(), esperadas[i].autor) << i;
        EXPECT_EQ(piezas::textoDe(*e, "texto"), esperadas[i].texto) << i;
        ids.push_back(piezas::textoDe(*e, "idChat"));
        EXPECT_FALSE(ids.back().empty()) << i;
    }
    // Two comments of one conversation must not share an "idChat", whoever wrote them.
    EXPECT_NE(ids[0], ids[1]);

    // The report the chat's button sends.
    Usuario q;
    q.setIdUsuario(m.ana.idUsuario);
    q.agregarEntero("idJugador2", m.beto.idUsuario);
    q.setAccion(K::ACCION_ME_MOLESTA);
    Usuario rq;
    EXPECT_TRUE(m.ana.enviar(q, rq)) << rq.getMensaje();

    // An enemy's comments are refused.
    mandarUsuario(m.ana, K::ACCION_NUEVO_ENEMIGO, "idNuevoEnemigo", m.beto.idUsuario);
    // Built by hand because chat() expects acceptance. It is Ana who made Beto an enemy, and the
    // one refused is Beto writing to her. This comes last, since his comment had to be accepted
    // earlier in the test.
    ComentarioChat e;
    e.setIdUsuario(m.beto.idUsuario);
    e.agregarTexto("texto", "otra vez");
    e.agregarEntero("idAmigo", m.ana.idUsuario);
    e.setAccion(K::ACCION_GUARDAR_CHAT_NUEVO);
    ComentarioChat re;
    EXPECT_FALSE(m.beto.enviar(e, re));
    EXPECT_STREQ(re.getMensaje(), "error_enemigo");
}

// --- rankings

TEST(RespuestasAcciones, TheFourRankingsListLeadersWithTheirValuesThePlayersPlaceAndTheTotal) {
    // One finished game feeds the four rankings. Ana has 1 win, 1400 points, 2 panels and 1 win
    // out of 1 game, which is 100; Beto has 0 wins, 300 points, 1 panel and 0.
    Mundo m;
    terminada(m);
    struct Caso {
        const char* accion;
        const char* valorAna; // the winner: 2 panels, 1400 points
        const char* valorBeto;
    };
    const std::vector<Caso> casos = {
        {K::ACCION_OBTENER_ESTADIS_TOP_GANADAS, "1", "0"},
        {K::ACCION_OBTENER_ESTADIS_TOP_PUNTOS, "1400", "300"},
        {K::ACCION_OBTENER_ESTADIS_TOP_PANELES, "2", "1"},
        {K::ACCION_OBTENER_ESTADIS_TOP_PORCENTAJE, "100", "0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.accion);
        DatosRanking q;
        // Beto asks because he is behind in all four rankings: his place must be 2 whatever the
        // action, while Ana heads the list.
        q.setIdUsuario(m.beto.idUsuario);
        q.setAccion(caso.accion);
        DatosRanking r;
        ASSERT_TRUE(m.beto.enviar(q, r)) << r.getMensaje();
        EXPECT_EQ(r.getTotalUsu(), 2); // the server's own opponents are not ranked
        EXPECT_EQ(r.getPosicionUsuario(), 2);
        ASSERT_EQ(r.countListaNombres(), 2);
        EXPECT_EQ(piezas::textoDeLista(r, "listaNombres", 0), m.ana.nombre);
        EXPECT_EQ(piezas::textoDeLista(r, "listaNombres", 1), m.beto.nombre);
        // In spite of its name, this list carries the value of whichever ranking was asked for:
        // 1400 under points, 2 under panels, 100 under percentage.
        EXPECT_EQ(piezas::textoDeLista(r, "listaNumPartidasGanadas", 0), caso.valorAna);
        EXPECT_EQ(piezas::textoDeLista(r, "listaNumPartidasGanadas", 1), caso.valorBeto);
    }
}

// Neither guest has played, so a percentage exists for neither: the total is 0 although the server
// has two accounts, and place 0 stands for "not ranked".
TEST(RespuestasAcciones, APlayerWithNoGameIsOutOfTheShareRankingAndItsPlaceIsZero) {
    Mundo m;
    DatosRanking q;
    q.setIdUsuario(m.ana.idUsuario);
    q.setAccion(K::ACCION_OBTENER_ESTADIS_TOP_PORCENTAJE);
    DatosRanking r;
    ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
    EXPECT_EQ(r.getTotalUsu(), 0);
    EXPECT_EQ(r.getPosicionUsuario(), 0);
    EXPECT_EQ(r.countListaNombres(), 0);
}

// --- games: accept, reject, delete, give up, rematch, the finished list

struct CasoPartida {
    const char* nombre;
    std::function<void(Mundo&)> hacer;
    // What Ana's main lists hold afterwards: mine, pending, theirs, finished.
    int mias, pendientes, otro, terminadas;
    // May be null when the four counts say all there is to check; the loop tests it before the
    // call.
    std::function<void(Mundo&, const Partidas&)> comprobar;
};

TEST(RespuestasAcciones, EachGameActionLeavesTheGameInTheListTheMainScreenReadsItFrom) {
    const std::vector<CasoPartida> casos = {
        {"aceptar_partida", aceptada, 1, 0, 0, 0,
         [](Mundo& m, const Partidas& l) {
             // The lists arrive as const but partidaDeLista is given a non-const Partidas. The
             // cast is valid because the record in the loop below is not itself declared const.
             const auto d = ClienteDePrueba::partidaDeLista(const_cast<Partidas&>(l), "listaJugadasMias", 0);
             EXPECT_EQ(d->idPartida, m.partida);
             EXPECT_EQ(d->estado, 1);
             EXPECT_EQ(d->tuturno, 1);
             EXPECT_EQ(d->ronda, 1);
             EXPECT_EQ(d->idContrincante, m.beto.idUsuario);
             EXPECT_EQ(d->nombreContrincante, m.beto.nombre);
         }},
        {"rechazar_partida",
         [](Mundo& m) {
             // The four numbers of this row expect the rejected game among Ana's finished ones: it
             // is not simply dropped from her lists.
             retar(m);
             pedirPartida(m.ana, K::ACCION_RECHAZAR_PARTIDA, m.partida, m.beto.idUsuario);
         },
         0, 0, 0, 1,
         [](Mundo& m, const Partidas&) {
             // Beto's invitation is gone from his pending list too.
             Partidas b;
             listaPrincipal(m.beto, b);
             EXPECT_EQ(b.countListaJugadasPendientes(), 0);
         }},
        {"eliminar_partida_aleatoria",
         [](Mundo& m) {
             Usuario q;
             q.setIdUsuario(m.ana.idUsuario);
             q.setNombre(m.ana.nombre.c_str());
             q.setAccion(K::ACCION_PARTIDA_ALEATORIA);
             Partidas r;
             ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
             // The reply to the random request already carries the lists, and the new game is
             // pending because nobody has joined it. Its id is taken from there.
             ASSERT_EQ(r.countListaJugadasPendientes(), 1);
             m.partida = ClienteDePrueba::partidaDeLista(r, "listaJugadasPendientes", 0)->idPartida;
             // No other player is sent, as the game has none yet.
             pedirPartida(m.ana, K::ACCION_ELIMINAR_PARTIDA_ALEATORIA, m.partida);
         },
         0, 0, 0, 0, nullptr},
        {"terminar_partida",
         [](Mundo& m) {
             aceptada(m);
             // It is Ana's turn and no round has been played, so the winner checked below follows
             // from her giving up and not from points.
             pedirPartida(m.ana, K::ACCION_TERMINAR_PARTIDA, m.partida, m.beto.idUsuario);
         },
         0, 0, 0, 1,
         [](Mundo& m, const Partidas& l) {
             const auto d =
                 ClienteDePrueba::partidaDeLista(const_cast<Partidas&>(l), "listaJugadasTerminadas", 0);
             EXPECT_EQ(d->idPartida, m.partida);
             // Checked as 2 or more, whereas a game played to its end is checked as exactly 2.
             EXPECT_GE(d->estado, 2);
             EXPECT_EQ(d->ganador, m.beto.idUsuario); // who gives up loses
         }},
        {"partida_fin", terminada, 0, 0, 0, 1,
         [](Mundo& m, const Partidas& l) {
             const auto d =
                 ClienteDePrueba::partidaDeLista(const_cast<Partidas&>(l), "listaJugadasTerminadas", 0);
             EXPECT_EQ(d->estado, 2);
             EXPECT_EQ(d->ganador, m.ana.idUsuario);
             // One entry per round, with 0 for a round the player did not win: Ana has 900 and 500
             // in rounds 1 and 3, Beto 300 in round 2.
             EXPECT_EQ(d->puntosPartida1, (std::vector<int>{900, 0, 500}));
             EXPECT_EQ(d->puntosPartida2, (std::vector<int>{0, 300, 0}));
         }},
        {"eliminar_partida",
         [](Mundo& m) {
             terminada(m);
             pedirPartida(m.ana, K::ACCION_ELIMINAR_PARTIDA, m.partida);
         },
         0, 0, 0, 0,
         [](Mundo& m, const Partidas&) {
             // Deleted from Ana's lists only.
             Partidas b;
             listaPrincipal(m.beto, b);
             // Beto still has the finished game, so deleting it must act on the asking player's
             // view and not on the game itself.
             EXPECT_EQ(b.countListaJugadasTerminadas(), 1);
         }},
        {"eliminar_partidas_terminadas",
         [](Mundo& m) {
             terminada(m);
             // The empty id leaves the game out of the request: the action clears all of Ana's
             // finished games, here the one terminada() left.
             pedirPartida(m.ana, K::ACCION_ELIMINAR_PARTIDAS_TERMINADAS, "");
         },
         0, 0, 0, 0, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Mundo m;
        caso.hacer(m);
        // An ASSERT_ that fails inside hacer returns from that function alone, so the loop has to
        // ask gtest before it reads lists that a broken setup has left meaningless.
        if (::testing::Test::HasFatalFailure()) continue;
        Partidas l;
        listaPrincipal(m.ana, l);
        EXPECT_EQ(l.countListaJugadasMias(), caso.mias);
        EXPECT_EQ(l.countListaJugadasPendientes(), caso.pendientes);
        EXPECT_EQ(l.countListaJugadasOtro(), caso.otro);
        EXPECT_EQ(l.countListaJugadasTerminadas(), caso.terminadas);
        if (caso.comprobar) caso.comprobar(m, l);
    }
}

TEST(RespuestasAcciones, GameActionsOnAGameInTheWrongStateAreRefused) {
    struct Caso {
        const char* accion;
        std::function<void(Mundo&)> preparar;
        bool deAna; // sent by Ana, else by Beto
    };
    const std::vector<Caso> casos = {
        {K::ACCION_ACEPTAR_PARTIDA, aceptada, true},            // accepted already
        {K::ACCION_ACEPTAR_PARTIDA, retar, false},              // the asker cannot accept
        {K::ACCION_RECHAZAR_PARTIDA, aceptada, true},           // in play
        {K::ACCION_ELIMINAR_PARTIDA_ALEATORIA, aceptada, true}, // not a waiting random game
        {K::ACCION_ELIMINAR_PARTIDA, aceptada, true},           // not finished
        {K::ACCION_PARTIDA_FIN, aceptada, true},                // nobody has won
        {K::ACCION_DING, aceptada, true},                       // one's own turn
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.accion);
        Mundo m;
        caso.preparar(m);
        // A reference, not a copy: the client keeps its session token, which a reply may replace.
        ClienteDePrueba& c = caso.deAna ? m.ana : m.beto;
        // pedirPartida() expects success, so a refusal needs its own request.
        Partidas q;
        q.setIdUsuario(c.idUsuario);
        q.setIdPartida(m.partida.c_str());
        q.setAccion(caso.accion);
        Partidas r;
        EXPECT_FALSE(c.enviar(q, r));
        // One message serves every wrong state, and further down the stranger too.
        EXPECT_STREQ(r.getMensaje(), "error_info_partida");
    }
    // Nobody acts on another pair's game.
    Mundo m;
    aceptada(m);
    ClienteDePrueba carla = m.servidor.cliente("dispositivo-carla");
    ASSERT_TRUE(carla.entrarComoInvitado());
    // The game is in play and its own players may read it or give it up, as other tests here do.
    // For those two actions at least, the refusal comes from who is asking and not from the game's
    // state.
    for (const char* accion : {K::ACCION_INFO_PARTIDA, K::ACCION_TERMINAR_PARTIDA, K::ACCION_DING,
                               K::ACCION_PARTIDA_REVANCHA, K::ACCION_ACEPTAR_PARTIDA}) {
        Partidas q;
        q.setIdUsuario(carla.idUsuario);
        q.setIdPartida(m.partida.c_str());
        q.setAccion(accion);
        Partidas r;
        EXPECT_FALSE(carla.enviar(q, r)) << accion;
        EXPECT_STREQ(r.getMensaje(), "error_info_partida") << accion;
    }
}

TEST(RespuestasAcciones, TheFinishedListCarriesOnlyTheFinishedGames) {
    Mundo m;
    terminada(m);
    // Copied now, because aceptada() writes the second game's id over m.partida.
    const std::string acabada = m.partida;
    aceptada(m); // a second game, in play
    Partidas q;
    q.setIdUsuario(m.ana.idUsuario);
    q.setAccion(K::ACCION_LISTAR_PARTIDAS_TERMINADAS);
    Partidas r;
    ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
    // A count is not below zero, so a sum of 0 means that the three lists are all empty, even
    // though Ana has a game in play.
    EXPECT_EQ(r.countListaJugadasMias() + r.countListaJugadasPendientes() + r.countListaJugadasOtro(), 0);
    ASSERT_EQ(r.countListaJugadasTerminadas(), 1);
    const auto d = ClienteDePrueba::partidaDeLista(r, "listaJugadasTerminadas", 0);
    EXPECT_EQ(d->idPartida, acabada);
    EXPECT_EQ(d->estado, 2);
    EXPECT_EQ(d->ganador, m.ana.idUsuario);
    EXPECT_EQ(d->nombreContrincante, m.beto.nombre);
}

TEST(RespuestasAcciones, ARematchOpensANewGameOnTheAskersTurnAndTheRingGoesToThePlayerWaited) {
    Mundo m;
    terminada(m);
    // The loser, on the last panel, asks for a rematch: the board opens on the reply.
    Partidas r;
    // This reply carries the new game itself, read with getDatosListas() as info() does, and not
    // the lists of the main screen.
    pedirPartida(m.beto, K::ACCION_PARTIDA_REVANCHA, m.partida, m.ana.idUsuario, r);
    const auto d = Partidas::getDatosListas(r.getDocument());
    ASSERT_TRUE(d);
    // A different id shows that a new game was opened and the finished one was not started over.
    EXPECT_NE(d->idPartida, m.partida);
    EXPECT_FALSE(d->idPartida.empty());
    EXPECT_EQ(d->estado, 1);
    EXPECT_EQ(d->tuturno, 1);
    EXPECT_EQ(d->ronda, 1);
    // -1 means that nobody has won yet; a finished game has the winner's user id here.
    EXPECT_EQ(d->ganador, -1);
    EXPECT_EQ(d->idContrincante, m.ana.idUsuario);
    EXPECT_EQ(d->nombreContrincante, m.ana.nombre);
    EXPECT_EQ(d->puntosPartida1, (std::vector<int>{0, 0, 0}));
    // The loop goes over pointers, so the panels are checked without being copied. All three
    // rounds must have theirs from the start.
    for (const auto* p : {&d->panel1, &d->panel2, &d->panel3}) EXPECT_FALSE(p->empty());
    for (const auto* p : {&d->categoria1, &d->categoria2, &d->categoria3}) EXPECT_FALSE(p->empty());

    // Ana is waited for: she rings nobody, Beto's ring is sent.
    Partidas q;
    // The new game is on Beto's turn, so Ana is the one who sends the ring and it must be
    // accepted. This is the counterpart of the refusal above, where a player rings on her own
    // turn.
    q.setIdUsuario(m.ana.idUsuario);
    q.setIdPartida(d->idPartida.c_str());
    q.setAccion(K::ACCION_DING);
    Partidas ra;
    EXPECT_TRUE(m.ana.enviar(q, ra)) << ra.getMensaje();
    EXPECT_STREQ(ra.getMensaje(), "campana_enviada");
}

// --- live matches: "dame_paneles"

TEST(RespuestasAcciones, AMatchsPanelsComeWithTheOtherPlayerAndOneOfEachJoker) {
    struct Caso {
        const char* nombre;
        bool anaEsLaPrimera; // Ana in "idUsuario" and Beto in "idJugador2", or the other way
    };
    for (const Caso& caso : {Caso{"against an automatic opponent", true}, Caso{"a live match", false}}) {
        SCOPED_TRACE(caso.nombre);
        Mundo m;
        PartidaLive q;
        q.setIdioma("es");
        // Ana's client sends both requests; what changes is the member her id goes in. In the
        // second case "idUsuario" is Beto's, so the server has to work out which of the two ids is
        // the other player.
        q.setIdUsuario(caso.anaEsLaPrimera ? m.ana.idUsuario : m.beto.idUsuario);
        q.setRonda(1);
        q.setMiTurno(1);
        q.setIdJugador2(caso.anaEsLaPrimera ? m.beto.idUsuario : m.ana.idUsuario);
        q.setNombre(m.beto.nombre.c_str());
        q.setAccion(K::ACCION_DAME_PANELES);
        PartidaLive r;
        ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
        // Beto is expected in both cases, whichever member carried his id.
        EXPECT_EQ(r.getIdUsuario(), m.beto.idUsuario);
        EXPECT_EQ(r.getNombre(), m.beto.nombre);
        for (const std::string& p : {r.getPanel1(), r.getPanel2(), r.getPanel3()}) {
            EXPECT_FALSE(p.empty());
            // A panel that is not empty could still be blank to play, so it must also hold
            // letters.
            EXPECT_FALSE(letrasDe(p).empty()) << p;
        }
        for (const std::string& c : {r.getCategoria1(), r.getCategoria2(), r.getCategoria3()})
            EXPECT_FALSE(c.empty());
        // One joker of each of the four kinds gives 1 + 1 + 1 + 1 = 4.
        EXPECT_EQ(r.getNumComodin0() + r.getNumComodin1() + r.getNumComodin2() + r.getNumComodin3(), 4);
    }
}

// --- accounts: social log-in, the social id, the mail, the token

void loginFb(ClienteDePrueba& c, const char* idFb, const char* nombre, Usuario& r) {
    Usuario q;
    q.setIdFb(idFb);
    q.setNombre(nombre);
    q.setMail("");
    // The device goes with the social id, since the same id is accepted from one device and
    // refused from another.
    q.agregarTexto("deviceID", c.deviceID.c_str());
    q.setOs("android");
    q.setAccion(K::ACCION_LOGINFB);
    // The result is left unchecked because some callers expect a refusal; they look at
    // getCorrecto() in r.
    c.enviar(q, r);
}

TEST(RespuestasAcciones, ASocialLogInOpensTheAccountLinkedOnThatDeviceWithTheMembersTheEntryStores) {
    Mundo m;
    // This client does not enter as a guest first, so the log-in below has to create its account.
    ClienteDePrueba rosa = m.servidor.cliente("dispositivo-rosa");
    Usuario r;
    loginFb(rosa, "fb-1234", "Rosa", r);
    ASSERT_TRUE(r.getCorrecto()) << r.getMensaje();
    // Looks for the member in the reply's document itself before the getter is trusted with it.
    ASSERT_TRUE(ReglasLectura::miembro(r.getDocument(), "idUsuario"));
    const int id = r.getIdUsuario();
    EXPECT_GT(id, 0);
    EXPECT_EQ(piezas::textoDe(r, "nombre"), "Rosa");
    EXPECT_EQ(piezas::textoDe(r, "idFB"), "fb-1234");
    EXPECT_GE(std::string(r.getToken()).size(), 32u);

    Usuario otra;
    loginFb(rosa, "fb-1234", "Rosa", otra);
    ASSERT_TRUE(otra.getCorrecto()) << otra.getMensaje();
    EXPECT_EQ(otra.getIdUsuario(), id);
    // Logging in again gives the same account but a new token.
    EXPECT_STRNE(otra.getToken(), r.getToken());

    // The same social id from another device opens nothing.
    ClienteDePrueba intruso = m.servidor.cliente("dispositivo-intruso");
    Usuario no;
    loginFb(intruso, "fb-1234", "Rosa", no);
    EXPECT_FALSE(no.getCorrecto());
    EXPECT_STREQ(no.getMensaje(), "error_fb");

    // A name taken already gets another.
    ClienteDePrueba tocaya = m.servidor.cliente("dispositivo-tocaya");
    Usuario t;
    // Another social id on another device with the same name makes a second account: the log-in
    // succeeds, and it is the name that gives way.
    loginFb(tocaya, "fb-5678", "Rosa", t);
    ASSERT_TRUE(t.getCorrecto()) << t.getMensaje();
    EXPECT_NE(t.getIdUsuario(), id);
    EXPECT_NE(piezas::textoDe(t, "nombre"), "Rosa");
    EXPECT_FALSE(piezas::textoDe(t, "nombre").empty());
}

TEST(RespuestasAcciones, SavingTheSocialIdRepliesWithItAndLinksItToThisAccountOnly) {
    Mundo m;
    Usuario q;
    q.setIdFb("fb-ana");
    q.setIdUsuario(m.ana.idUsuario);
    q.setNombre(m.ana.nombre.c_str());
    q.setMail("ana@example.org");
    q.agregarTexto("deviceID", m.ana.deviceID.c_str());
    q.setAccion(K::ACCION_GUARDAR_ID_FB);
    Usuario r;
    ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
    EXPECT_EQ(piezas::textoDe(r, "idFB"), "fb-ana");

    // The social log-in on Ana's device now opens Ana's account.
    Usuario entra;
    // The name sent, "otra", must not rename the linked account, which keeps the one Ana had as a
    // guest.
    loginFb(m.ana, "fb-ana", "otra", entra);
    ASSERT_TRUE(entra.getCorrecto()) << entra.getMensaje();
    EXPECT_EQ(entra.getIdUsuario(), m.ana.idUsuario);
    EXPECT_EQ(piezas::textoDe(entra, "nombre"), m.ana.nombre);

    // Beto cannot take Ana's social id.
    Usuario b;
    // The id is Ana's by now, so the order counts: sent before her request, this one would not be
    // a conflict.
    b.setIdFb("fb-ana");
    b.setIdUsuario(m.beto.idUsuario);
    b.setAccion(K::ACCION_GUARDAR_ID_FB);
    Usuario rb;
    EXPECT_FALSE(m.beto.enviar(b, rb));
    EXPECT_STREQ(rb.getMensaje(), "error_fb");

    // A game with a friend named by the social id.
    Usuario g;
    // In this action the social id is the friend's and not the sender's: Beto sends "fb-ana" to
    // reach Ana without knowing her user id.
    g.setIdUsuario(m.beto.idUsuario);
    g.setIdFb("fb-ana");
    g.setAccion(K::ACCION_PARTIDA_USUARIO_FB);
    Partidas rg;
    ASSERT_TRUE(m.beto.enviar(g, rg)) << rg.getMensaje();
    ASSERT_EQ(rg.countListaJugadasPendientes(), 1);
    const auto d = ClienteDePrueba::partidaDeLista(rg, "listaJugadasPendientes", 0);
    EXPECT_EQ(d->idContrincante, m.ana.idUsuario);
    EXPECT_EQ(d->fbContrincante, "fb-ana");
}

TEST(RespuestasAcciones, AChangedMailIsTheOneRecoveryAsksFor) {
    Mundo m;
    // The valid address goes last, after two that must be refused, so it is the one stored when
    // recovery is asked for below.
    for (const auto& [mail, correcto] : std::vector<std::pair<const char*, bool>>{
             {"no es un correo", false}, {"", false}, {"ana@example.org", true}}) {
        Usuario q;
        q.setIdUsuario(m.ana.idUsuario);
        q.setMail(mail);
        q.setAccion(K::ACCION_MODIFICAR_MAIL);
        Usuario r;
        EXPECT_EQ(m.ana.enviar(q, r), correcto) << mail;
        if (!correcto) { EXPECT_STREQ(r.getMensaje(), "ERROR_LOCAL_MAIL") << mail; }
    }
    // The request has no user id and goes out from Beto's client: the account is found by name and
    // mail, as someone who cannot get in would ask for it.
    Usuario p;
    p.setNombre(m.ana.nombre.c_str());
    p.setMail("ana@example.org");
    p.setAccion(K::ACCION_RECUPERAR_CONTRASENA_CORREO);
    Usuario rp;
    EXPECT_TRUE(m.beto.enviar(p, rp)) << rp.getMensaje();
    EXPECT_STREQ(rp.getMensaje(), "texto_recuperar_pass");
}

TEST(RespuestasAcciones, TheTokenActionHandsOutANewTokenTheRecordsStore) {
    Mundo m;
    // Copied before the request, because enviar() puts the new token in m.ana.token.
    const std::string viejo = m.ana.token;
    Usuario q;
    q.setIdUsuario(m.ana.idUsuario);
    q.setAccion(K::ACCION_TOKEN);
    Usuario r;
    ASSERT_TRUE(m.ana.enviar(q, r)) << r.getMensaje();
    EXPECT_NE(m.ana.token, viejo); // stored from "newToken" by the record
    EXPECT_GE(m.ana.token.size(), 32u);
    Partidas l;
    // This call does more than read: it goes out with the new token, and the old one is refused
    // after that first use.
    listaPrincipal(m.ana, l);
    // The old one is refused once the new one has been used.
    m.ana.token = viejo;
    // Built by hand since listaPrincipal() would fail the test on a refusal; the action is the
    // same one that has just been accepted with the new token.
    Partidas q2;
    q2.setIdUsuario(m.ana.idUsuario);
    q2.setAccion(K::ACCION_DATOS_PRINCIPAL);
    Partidas r2;
    EXPECT_FALSE(m.ana.enviar(q2, r2));
    EXPECT_STREQ(r2.getMensaje(), "old_token");
}

// --- the sibling product's notice

TEST(RespuestasAcciones, TheSiblingNoticeIsAcceptedAndAnythingElseOnItsAddressIsRefused) {
    Mundo m;
    // This client hands its request body to atenderAviso() instead of the route that
    // servidor.cliente() sets up. The lambda holds m by reference, which works because m is
    // declared first and so outlives the client.
    ClienteDePrueba aviso(
        [&m](const std::string& cuerpo) { return m.servidor.despachador->atenderAviso(cuerpo); },
        "dispositivo-ana");
    // The notice is sent as Ana: she has already entered, so her id and token are copied over,
    // along with the device id given above.
    aviso.idUsuario = m.ana.idUsuario;
    aviso.token = m.ana.token;
    Usuario q;
    q.setIdUsuario(m.ana.idUsuario);
    q.agregarEntero("idJugador2", m.beto.idUsuario);
    q.setAccion(K::ACCION_AVISO_QUENBRIX);
    Usuario r;
    EXPECT_TRUE(aviso.enviar(q, r)) << r.getMensaje();

    Usuario otra;
    otra.setIdUsuario(m.ana.idUsuario);
    // The main lists are an ordinary action that Ana's own client is granted elsewhere, so the
    // refusal here is due to the address and not to her session.
    otra.setAccion(K::ACCION_DATOS_PRINCIPAL);
    Usuario ro;
    EXPECT_FALSE(aviso.enviar(otra, ro));
    EXPECT_STREQ(ro.getMensaje(), "error_peticion");
}

} // namespace
