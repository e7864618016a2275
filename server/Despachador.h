#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "server/Configuracion.h"

namespace servidor {

class BaseDatos;
class Paneles;
struct Contexto;

// Reads a request body, runs its action in one transaction and returns the
// reply body. Never throws and never answers with anything but a JSON
// object: a refusal carries a key of the language tables. Thread safe: one
// action runs at a time.
class Despachador {
public:
    using Reloj = std::function<std::int64_t()>; // seconds since the epoch

    explicit Despachador(Configuracion config, Reloj reloj = {});
    ~Despachador();
    Despachador(const Despachador&) = delete;
    Despachador& operator=(const Despachador&) = delete;

    // "peticion.php"
    std::string atender(std::string_view cuerpo);
    // "aviso_tuvalos.php": the sibling product's notice, accepted and logged.
    std::string atenderAviso(std::string_view cuerpo);

    const Configuracion& config() const { return m_config; }
    const Paneles& paneles(const std::string& idioma);

private:
    std::string ejecutar(std::string_view cuerpo, std::string& accion, int& usuario);

    Configuracion m_config;
    Reloj m_reloj;
    std::mutex m_mutex;
    std::unique_ptr<BaseDatos> m_db;
    std::map<std::string, std::unique_ptr<Paneles>> m_paneles;
    std::mt19937 m_azar;
};

} // namespace servidor
