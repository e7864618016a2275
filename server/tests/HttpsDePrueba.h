#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Servidor.h"
#include "server/tests/ClienteDePrueba.h"

// The server over HTTPS on a free loopback port, with a certificate
// authority of its own, serving on `hilos` threads until the test ends.
struct HttpsEnMarcha {
    ServidorDePrueba datos;
    std::unique_ptr<servidor::Servidor> https;
    std::thread hilo;
    // The bound port; not above 0 when the server could not be set up.
    int puerto = -1;
    // The authority's certificate, to trust the server through.
    std::string ca;

    explicit HttpsEnMarcha(int hilos, int esperaAleatoria = 0);
    ~HttpsEnMarcha();
    HttpsEnMarcha(const HttpsEnMarcha&) = delete;
    HttpsEnMarcha& operator=(const HttpsEnMarcha&) = delete;

    bool enMarcha() const { return hilo.joinable(); }
    // "https://127.0.0.1:<port>".
    std::string origen() const { return "https://127.0.0.1:" + std::to_string(puerto); }
};
