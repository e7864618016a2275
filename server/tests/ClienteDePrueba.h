#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/BaseBean.h"
#include "core/DatosPartida.h"
#include "server/Despachador.h"

// One device talking to the server through the game's own records: requests
// are built and serialized by them (with this device's id and token), and
// replies are read by them, so what the server sends is what the client reads.
class ClienteDePrueba {
public:
    using Transporte = std::function<std::string(const std::string& cuerpo)>;

    ClienteDePrueba(Transporte transporte, std::string deviceID);

    // Serializes the request and returns the raw reply text.
    std::string enviarTexto(BaseBean& peticion);
    // Serializes the request and reads the reply into `respuesta`; returns
    // `getCorrecto()`.
    bool enviar(BaseBean& peticion, BaseBean& respuesta);

    bool entrarComoInvitado();
    // Asks for a random game ("partida_aleatoria") and returns it as `lista`
    // of the reply shows it; null when refused (the reply's key in `mensaje`).
    eng::RefPtr<DatosPartida> nuevaAleatoria(const char* lista = "listaJugadasMias",
                                             std::string* mensaje = nullptr);
    // Sends a turn on `partida` that ends at once (a spin that lost the
    // turn), as the board sends it; returns `getCorrecto()`.
    bool pasarTurno(const DatosPartida& partida, BaseBean& respuesta);
    // A game record read from `lista` entry `i` of a list reply.
    static eng::RefPtr<DatosPartida> partidaDeLista(BaseBean& respuesta, const char* lista, int i);

    std::string deviceID;
    std::string token;
    int idUsuario = -1;
    std::string nombre;

private:
    void instalar();
    Transporte m_transporte;
};

// A dispatcher on a fresh database in a temporary folder, with fast settings.
struct ServidorDePrueba {
    std::filesystem::path carpeta;
    std::unique_ptr<servidor::Despachador> despachador;

    explicit ServidorDePrueba(int esperaAleatoria = 0);
    ~ServidorDePrueba();
    static servidor::Configuracion configuracion(const std::filesystem::path& carpeta, int esperaAleatoria);
    ClienteDePrueba::Transporte transporte();
    ClienteDePrueba cliente(const std::string& deviceID);
    // Opens the dispatcher again on the same database (a restarted server).
    void reiniciar();
    int espera = 0;
    // Given to the dispatcher's settings at each (re)start.
    std::function<void()> antesDeHashear;
    std::function<void()> trasPlanear;
    // Seconds added to the system clock the server reads (moved by tests).
    std::shared_ptr<std::atomic<std::int64_t>> adelanto = std::make_shared<std::atomic<std::int64_t>>(0);
};
