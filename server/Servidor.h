#pragma once

#include <memory>
#include <string>

namespace httplib {
class SSLServer;
}

namespace servidor {

class Despachador;

// The HTTPS front: POST "/peticion.php" and "/aviso_tuvalos.php", each body
// handed to the dispatcher and its reply sent back as JSON. Nothing is served
// over plain HTTP.
class Servidor {
public:
    // Each kept-alive connection holds one of the `hilos` threads while it
    // lasts, so there are as many as players at once.
    Servidor(Despachador& despachador, const std::string& certificado, const std::string& clave,
             int hilos = 64);
    ~Servidor();
    Servidor(const Servidor&) = delete;
    Servidor& operator=(const Servidor&) = delete;

    // The front's settings (worker threads, body limit, time-outs, keep-alive)
    // on a server of the same stack, so that others can be measured beside it.
    static void ajustar(httplib::SSLServer& https, int hilos);

    // Binds to the address; port 0 takes a free one. Returns the port, or -1.
    int enlazar(const std::string& host, int puerto);
    // Serves until `parar`. Returns false when serving could not start.
    bool servir();
    void parar();

private:
    std::unique_ptr<httplib::SSLServer> m_https;
};

} // namespace servidor
