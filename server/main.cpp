// zorvel_server: the game server over HTTPS.
//   zorvel_server --cert server.crt --key server.key [--db zorvel.db] [--host 127.0.0.1] [--port 8443]
//                 [--panels server/paneles] [--lang es] [--random-wait 15] [--pbkdf2-iterations N]
//                 [--seed N] [--port-file FILE] [--threads 64] [--quiet]
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "server/Despachador.h"
#include "server/Servidor.h"

namespace {
// Returns the exit status for a wrong command line, so callers can end with it; --help prints the
// same text but exits with 0.
int uso() {
    std::fprintf(stderr, "usage: zorvel_server --cert FILE --key FILE [--db FILE] [--host ADDR] [--port N]\n"
                         "  [--panels DIR] [--lang es|en] [--random-wait S] [--pbkdf2-iterations N]\n"
                         "  [--seed N] [--port-file FILE] [--threads N] [--quiet]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    servidor::Configuracion config;
    std::string cert, key, host = "127.0.0.1", archivoPuerto;
    int puerto = 8443, hilos = 64;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves the loop's own index past the value, so it is not read as an option next. Whatever
        // follows is taken: "--db --quiet" names a database "--quiet".
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zorvel_server: %s needs a value\n", a.c_str());
                std::exit(uso());
            }
            return argv[++i];
        };
        if (a == "--cert")
            cert = valor();
        else if (a == "--key")
            key = valor();
        else if (a == "--db")
            config.baseDatos = valor();
        else if (a == "--host")
            host = valor();
        else if (a == "--port")
            puerto = std::atoi(valor().c_str());
        else if (a == "--panels")
            config.paneles = valor();
        else if (a == "--lang")
            config.idioma = valor();
        else if (a == "--random-wait")
            config.esperaAleatoria = std::atoi(valor().c_str());
        else if (a == "--pbkdf2-iterations")
            config.vueltasClave = std::atoi(valor().c_str());
        else if (a == "--seed")
            config.semilla = static_cast<std::uint32_t>(std::strtoul(valor().c_str(), nullptr, 10));
        else if (a == "--port-file")
            archivoPuerto = valor();
        else if (a == "--threads")
            hilos = std::atoi(valor().c_str());
        else if (a == "--quiet")
            config.registrarPeticiones = false;
        else if (a == "--help") {
            uso();
            return 0;
        } else
            return uso();
    }
    // Text that is no number reads as 0 iterations, so it is refused here as well.
    if (cert.empty() || key.empty() || config.vueltasClave < 1000 ||
        (config.idioma != "es" && config.idioma != "en"))
        return uso();
    // SIGTERM and SIGINT are taken by one thread that stops the server, so
    // the worker threads (which inherit the mask) never see them.
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    // Has to come before the dispatcher and the server are built: a thread started earlier would
    // keep the signals unblocked, and SIGTERM could end the process without parar(). sigwait needs
    // them blocked too.
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
    try {
        servidor::Despachador despachador(config);
        servidor::Servidor https(despachador, cert, key, hilos);
        // The port really bound, which differs from `puerto` when that is 0, or a negative number
        // on failure. The port file and the message below give this one.
        const int enlazado = https.enlazar(host, puerto);
        if (enlazado < 0) {
            std::fprintf(stderr, "zorvel_server: cannot listen on %s:%d\n", host.c_str(), puerto);
            return 1;
        }
        if (!archivoPuerto.empty()) {
            // Written aside and then renamed, so whoever waits for the file finds the whole number
            // or no new file. The unnamed stream is closed at the end of its statement, before the
            // rename.
            const std::string tmp = archivoPuerto + ".tmp";
            std::ofstream(tmp) << enlazado << "\n";
            std::rename(tmp.c_str(), archivoPuerto.c_str());
        }
        // Detached because without a signal it stays in sigwait, and joining it would hang if
        // servir() returned by itself.
        std::thread([&https, senales] {
            int senal = 0;
            sigwait(&senales, &senal);
            https.parar();
        }).detach();
        std::fprintf(stderr, "zorvel_server: listening on https://%s:%d/peticion.php (database %s)\n",
                     host.c_str(), enlazado, config.baseDatos.c_str());
        // Blocks while the server runs; its result decides between exit status 0 and 1.
        const bool ok = https.servir();
        std::fprintf(stderr, "zorvel_server: stopped\n");
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // Errors thrown while building the dispatcher or the server end here as one line and
        // status 1.
        std::fprintf(stderr, "zorvel_server: %s\n", e.what());
        return 1;
    }
}
