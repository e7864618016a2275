/*
 * Creates a certificate authority with a shell script, binds the HTTPS server to a loopback port
 * and serves it from a background thread until destruction.
 */
#include "server/tests/HttpsDePrueba.h"

#include <cstdlib>

HttpsEnMarcha::HttpsEnMarcha(int hilos, int esperaAleatoria) : datos(esperaAleatoria) {
    const std::string tls = (datos.carpeta / "tls").string();
    const std::string orden = std::string(ZV_SOURCE_DIR) + "/server/crear-ca.sh " + tls + " >/dev/null";
    if (std::system(orden.c_str()) != 0) return;
    ca = tls + "/ca.crt";
    https = std::make_unique<servidor::Servidor>(*datos.despachador, tls + "/server.crt", tls + "/server.key",
                                                 hilos);
    puerto = https->enlazar("127.0.0.1", 0);
    if (puerto <= 0) return;
    hilo = std::thread([this] { https->servir(); });
}

HttpsEnMarcha::~HttpsEnMarcha() {
    // join() waits for servir() to return, so parar() has to come first.
    if (https) https->parar();
    if (hilo.joinable()) hilo.join();
}
