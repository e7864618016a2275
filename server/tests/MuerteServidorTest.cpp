// A server killed in the middle of its writes loses nothing it has answered,
// and its database opens again whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/Partidas.h"
#include "core/Usuario.h"
#include "server/AlmacenPartidas.h"
#include "server/BaseDatos.h"
#include "server/Reglas.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/JugadaDePrueba.h"

namespace {

// In the child: players and turns as fast as possible; after each answered
// turn one line "game points" goes to `fd`.
[[noreturn]] void jugarSinParar(ServidorDePrueba& s, int fd) {
    for (int n = 0;; ++n) {
        ClienteDePrueba c = s.cliente("muerte-" + std::to_string(n));
        if (!c.entrarComoInvitado()) _exit(3);
        Usuario q;
        q.setIdUsuario(c.idUsuario);
        q.setNombre(c.nombre.c_str());
        q.setAccion("partida_aleatoria");
        Partidas r;
        if (!c.enviar(q, r)) _exit(4);
        auto d = ClienteDePrueba::partidaDeLista(r, "listaJugadasMias", 0);
        JugadaDePrueba jp;
        jp.tiradas = {100};
        for (int t = 0; t < 5 && d->estado == 1 && d->ronda <= 3; ++t) {
            Jugada j;
            jp.llenar(j, *d, c.idUsuario);
            Partidas rj;
            if (!c.enviar(j, rj)) _exit(5);
            d = Partidas::getDatosListas(rj.getDocument());
            const int total = d->puntosPartida1[0] + d->puntosPartida1[1] + d->puntosPartida1[2];
            const std::string linea = d->idPartida + " " + std::to_string(c.idUsuario) + " " +
                                      std::to_string(d->ronda) + " " + std::to_string(total) + "\n";
            if (write(fd, linea.data(), linea.size()) < 0) _exit(6);
        }
    }
}

TEST(MuerteServidor, AKillDuringWritesLosesNoAnsweredTurn) {
    ServidorDePrueba s;
    s.despachador.reset(); // the child opens its own
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(tubo[0]);
        s.reiniciar();
        jugarSinParar(s, tubo[1]);
    }
    close(tubo[1]);
    FILE* entrada = fdopen(tubo[0], "r");
    ASSERT_TRUE(entrada);
    // Enough answered turns that the kill falls among writes.
    struct Visto {
        int usuario, ronda, puntos;
    };
    std::map<std::string, Visto> ultimo;
    char linea[128];
    int leidas = 0;
    while (leidas < 150 && std::fgets(linea, sizeof linea, entrada)) {
        char partida[32];
        int usuario = 0, ronda = 0, puntos = 0;
        if (std::sscanf(linea, "%31s %d %d %d", partida, &usuario, &ronda, &puntos) == 4)
            ultimo[partida] = {usuario, ronda, puntos};
        ++leidas;
    }
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    std::fclose(entrada);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself with " << WEXITSTATUS(estado);
    ASSERT_EQ(leidas, 150);

    servidor::BaseDatos db(ServidorDePrueba::configuracion(s.carpeta, 0).baseDatos);
    auto& integridad = db.sql("PRAGMA integrity_check");
    ASSERT_TRUE(integridad.paso());
    EXPECT_EQ(integridad.texto(0), "ok");
    servidor::AlmacenPartidas partidas(db);
    for (const auto& [partida, valor] : ultimo) {
        const auto p = partidas.cargar(std::stoll(partida));
        ASSERT_TRUE(p && p->juega(valor.usuario)) << "game " << partida << " is gone";
        // Turns answered after the last line read may have landed too, but
        // within a round the player's points only grow: none may be missing.
        EXPECT_GE(p->ronda, valor.ronda) << "game " << partida;
        if (p->ronda == valor.ronda) {
            EXPECT_GE(servidor::Reglas::total(p->lado(valor.usuario)), valor.puntos) << "game " << partida;
        }
    }
    // The restarted server works on the same file.
    s.reiniciar();
    ClienteDePrueba c = s.cliente("tras-la-muerte");
    EXPECT_TRUE(c.entrarComoInvitado());
}

} // namespace
