// The server over real HTTPS on loopback: trust through the local CA, no
// plain HTTP, and a bounded load of concurrent players without a failed
// request or a lost turn.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/Partidas.h"
#include "core/Usuario.h"
#include "server/Servidor.h"
#include "server/tests/ClienteDePrueba.h"
#include "server/tests/HttpsDePrueba.h"
#include "server/tests/JugadaDePrueba.h"

namespace {

// A server on a free loopback port, stopped when the test ends.
struct HttpsDePrueba : HttpsEnMarcha {
    // Sixteen serving threads, one for each of the kJugadores players in the load test.
    HttpsDePrueba() : HttpsEnMarcha(16) {}

    // Builds a new client on each call, so callers can have a connection of their own. The port
    // must already be bound.
    std::unique_ptr<httplib::SSLClient> clienteHttps() const {
        auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", puerto);
        c->set_ca_cert_path(ca.c_str());
        c->enable_server_certificate_verification(true);
        c->set_connection_timeout(5, 0);
        c->set_read_timeout(20, 0);
        return c;
    }

    // The lambda keeps its own shared_ptr to the connection, so the connection lives as long as
    // the transport does. No reply and a status other than 200 both come back as an empty string.
    ClienteDePrueba cliente(const std::string& deviceID, std::shared_ptr<httplib::SSLClient> c) const {
        return ClienteDePrueba(
            [c](const std::string& cuerpo) {
                auto r = c->Post("/peticion.php", cuerpo, "application/json");
                return (r && r->status == 200) ? r->body : std::string();
            },
            deviceID);
    }
};

TEST(HttpsServidor, AnswersOverHttpsTrustedThroughTheLocalCaAndNotOverPlainHttp) {
    HttpsDePrueba s;
    ASSERT_GT(s.puerto, 0);
    auto c = std::shared_ptr<httplib::SSLClient>(s.clienteHttps());
    ClienteDePrueba a = s.cliente("d1", c);
    ASSERT_TRUE(a.entrarComoInvitado());

    auto aviso =
        c->Post("/aviso_tuvalos.php", R"({"idUsuario":1,"idJugador2":2,"accion":"avisar_quenbrix_zorvela"})",
                "application/json");
    // Holds once a reply of any status has arrived; the body check below decides whether it was
    // accepted.
    ASSERT_TRUE(aviso);
    EXPECT_NE(aviso->body.find("\"correcto\":\"true\""), std::string::npos);

    httplib::Client plano("127.0.0.1", s.puerto);
    plano.set_connection_timeout(2, 0);
    plano.set_read_timeout(2, 0);
    auto r = plano.Post("/peticion.php", R"({"accion":"crear_invitado"})", "application/json");
    // Either outcome will do: no reply at all, or a reply that is not a 200.
    EXPECT_TRUE(!r || r->status != 200);

    // A client that does not trust the local CA refuses the server.
    httplib::SSLClient extrano("127.0.0.1", s.puerto);
    extrano.enable_server_certificate_verification(true);
    extrano.set_ca_cert_path("/nonexistent.pem");
    // The result is false only when no HTTP reply came, so even an error status would fail this
    // check.
    EXPECT_FALSE(extrano.Post("/peticion.php", "{}", "application/json"));
}

TEST(HttpsServidor, ConcurrentPlayersForABoundedTimeLoseNoRequestAndNoTurn) {
    HttpsDePrueba s;
    ASSERT_GT(s.puerto, 0);
    constexpr int kJugadores = 16;
    // One deadline for all players, taken before their threads start, so signing in uses up part
    // of the three seconds.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::atomic<int> fallos{0}, turnos{0}, perdidos{0};
    std::vector<std::thread> hilos;
    for (int i = 0; i < kJugadores; ++i) {
        // `i` is copied because the loop goes on changing it; the rest is taken by reference,
        // which holds because the threads are joined before those locals go away.
        hilos.emplace_back([&, i] {
            auto c = std::shared_ptr<httplib::SSLClient>(s.clienteHttps());
            ClienteDePrueba yo = s.cliente("carga-" + std::to_string(i), c);
            if (!yo.entrarComoInvitado()) {
                ++fallos;
                return;
            }
            Usuario q;
            q.setIdUsuario(yo.idUsuario);
            q.setNombre(yo.nombre.c_str());
            q.setAccion("partida_aleatoria");
            Partidas r;
            // The game has to be in the player's own list at once, because the loop below starts
            // by taking a turn.
            if (!yo.enviar(q, r) || r.countListaJugadasMias() < 1) {
                ++fallos;
                return;
            }
            auto d = ClienteDePrueba::partidaDeLista(r, "listaJugadasMias", 0);
            JugadaDePrueba jp;
            jp.tiradas = {100};
            // The limit on ronda also keeps the index k below within the three rounds, 0 to 2.
            while (std::chrono::steady_clock::now() < fin && d->estado == 1 && d->ronda <= 3) {
                Jugada j;
                jp.llenar(j, *d, yo.idUsuario);
                Partidas rj;
                if (!yo.enviar(j, rj)) {
                    ++fallos;
                    return;
                }
                auto tras = Partidas::getDatosListas(rj.getDocument());
                ++turnos;
                // Unless the opponent ended the round, the turn's 100 points are there, once.
                const auto k = static_cast<std::size_t>(d->ronda - 1);
                // With 200 points before the turn in the same round, the reply must show 300: 200
                // means the turn was lost, 400 that it counted twice.
                if (tras->ronda == d->ronda && tras->puntosPartida1[k] != d->puntosPartida1[k] + 100)
                    ++perdidos;
                // The next turn is built from the record just received, so it carries the current
                // round and joker counts.
                d = tras;
            }
        });
    }
    for (auto& h : hilos) h.join();
    EXPECT_EQ(fallos.load(), 0);
    EXPECT_EQ(perdidos.load(), 0);
    // More than 16 turns in all, so the load cannot pass with just one turn per player.
    EXPECT_GT(turnos.load(), kJugadores);
}

} // namespace
