#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/Configuracion.h"

namespace servidor {

class BaseDatos;
class Paneles;
class Peticion;
struct EntradaAccion;
struct Contexto;

// Reads a request body, runs its action in one transaction and returns the
// reply body. Never throws and never answers with anything but a JSON
// object: a refusal carries a key of the language tables. Thread safe:
// actions that write run one at a time; reading ones run beside them, each
// on a snapshot of its own.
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
    // Runs the action of the table's entry in one transaction of `db`.
    std::string ejecutar(BaseDatos& db, const Peticion& peticion, const EntradaAccion* entrada,
                         std::mt19937& azar, int& usuario);
    std::unique_ptr<BaseDatos> tomarLector();
    void devolverLector(std::unique_ptr<BaseDatos> db);

    Configuracion m_config;
    Reloj m_reloj;
    std::mutex m_mutex; // held by every action on the writing connection
    std::unique_ptr<BaseDatos> m_db;
    std::mutex m_mutexPaneles;
    std::map<std::string, std::unique_ptr<Paneles>> m_paneles;
    std::mt19937 m_azar; // the writer's
    bool m_lectura = false;
    std::mutex m_mutexLectores;
    std::vector<std::unique_ptr<BaseDatos>> m_lectores; // reading connections not in use
};

} // namespace servidor
