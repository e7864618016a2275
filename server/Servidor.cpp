/*
 * Loads the certificate and key, hooks the two POST routes to the dispatcher and serves them over
 * TLS. Each handler passes on the raw body and sends back whatever text the dispatcher returns. A
 * caller constructs, then calls `enlazar`, then `servir`, which blocks until `parar` is called
 * from another thread. The handlers hold the dispatcher by reference, so it must outlive the
 * server.
 */
#include "server/Servidor.h"

#include <httplib.h>

#include <stdexcept>

#include "server/Despachador.h"

namespace servidor {

namespace {
constexpr std::size_t kCuerpoMaximo = 64 * 1024;
constexpr const char* kTipo = "application/json; charset=utf-8";
} // namespace

Servidor::Servidor(Despachador& despachador, const std::string& certificado, const std::string& clave,
                   int hilos)
    : m_https(std::make_unique<httplib::SSLServer>(certificado.c_str(), clave.c_str())) {
    if (!m_https->is_valid())
        throw std::runtime_error("cannot load the certificate " + certificado + " or its key");
    ajustar(*m_https, hilos);
    m_https->Post("/peticion.php", [&despachador](const httplib::Request& q, httplib::Response& r) {
        r.set_content(despachador.atender(q.body), kTipo);
    });
    m_https->Post("/aviso_tuvalos.php", [&despachador](const httplib::Request& q, httplib::Response& r) {
        r.set_content(despachador.atenderAviso(q.body), kTipo);
    });
}

Servidor::~Servidor() { parar(); }

void Servidor::ajustar(httplib::SSLServer& https, int hilos) {
    // Zero or a negative count still gives one worker.
    const auto n = static_cast<std::size_t>(hilos < 1 ? 1 : hilos);
    // httplib asks for the queue when it starts listening and then owns it, hence the bare `new`.
    https.new_task_queue = [n] { return new httplib::ThreadPool(n); };
    https.set_payload_max_length(kCuerpoMaximo);
    https.set_read_timeout(20, 0);
    https.set_write_timeout(20, 0);
    https.set_keep_alive_max_count(1000);
    // A reply leaves in more than one write; without this the second waits
    // for the client's delayed acknowledgement (some 40 ms on Linux).
    https.set_tcp_nodelay(true);
}

int Servidor::enlazar(const std::string& host, int puerto) {
    // bind_to_any_port reports failure as -1 itself, matching the other branch.
    if (puerto == 0) return m_https->bind_to_any_port(host.c_str());
    return m_https->bind_to_port(host.c_str(), puerto) ? puerto : -1;
}

bool Servidor::servir() { return m_https->listen_after_bind(); }

void Servidor::parar() {
    if (m_https) m_https->stop();
}

} // namespace servidor
