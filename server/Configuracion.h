#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace servidor {

// The server's settings (command line of zorvel_server).
struct Configuracion {
    std::string baseDatos = "zorvel.db";
    std::string paneles = "server/paneles"; // folder of paneles_<idioma>.txt
    std::string idioma = "es";              // language of the turn-based games' panels
    int vueltasClave = 600'000;             // PBKDF2 iterations for new passwords
    int esperaAleatoria = 15;               // seconds a random game waits for a person
    std::uint32_t semilla = 0;              // 0: seeded from the system
    bool registrarPeticiones = true;        // one log line per request
    // Called on the thread about to hash a password, just before it does
    // (tests hold a hash there); empty in the server.
    std::function<void()> antesDeHashear;
    // Called on the request's thread when a turn worked out beside the writer
    // is about to be handed to it (tests hold it there); empty in the server.
    std::function<void()> trasPlanear;
};

} // namespace servidor
