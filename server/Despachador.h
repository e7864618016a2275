#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/Configuracion.h"
#include "server/Respuesta.h"

namespace servidor {

class BaseDatos;
class Paneles;
class Peticion;
class Volcador;
struct EntradaAccion;
struct Grabacion;
struct Preparado;
struct Contexto;

// Reads a request body, runs its action in one transaction and returns the
// reply body. Never throws and never answers with anything but a JSON
// object: a refusal carries a key of the language tables. Thread safe:
// actions that write run one at a time on the writer's thread, in batches
// that share one commit; reading ones run beside them, each on a snapshot of
// its own.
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
    // Runs the action of the table's entry on `db`, inside the caller's transaction.
    void ejecutar(BaseDatos& db, const Peticion& peticion, const Preparado& preparado,
                  const EntradaAccion* entrada, std::mt19937& azar, int& usuario, Respuesta& respuesta);
    // The main screen's lists of `usuario` into `respuesta`, inside the caller's transaction.
    void listas(BaseDatos& db, const Peticion& peticion, const Preparado& preparado, std::mt19937& azar,
                int usuario, Respuesta& respuesta);
    // Hashes the passwords the request sends (checking one against the stored
    // one, read on a reading connection, or making a new one) into `preparado`.
    void prepararClaves(const Peticion& peticion, std::string_view accion, Preparado& preparado);
    std::unique_ptr<BaseDatos> tomarLector();
    void devolverLector(std::unique_ptr<BaseDatos> db);

    // The writer's word to a request's thread that its action is done.
    //
    // The waiting thread first hands its core to other threads a number of
    // times, and only then sleeps. Most actions wait a few hundred
    // microseconds for their batch's commit, dozens of them at once; a
    // thread that sleeps is woken with the rest of the batch and then waits
    // to be scheduled again, which under load took longer than the batch
    // itself. One that is still taking turns on a core sees the word at its
    // next turn, and the writer, finding nobody asleep, wakes nobody. On an
    // idle server the turns are short and end soon in sleep.
    class Aviso {
    public:
        void dar() {
            m_dado.store(1, std::memory_order_release);
            // The waiting thread may see the store, go on and end its job
            // before this returns: nothing here may touch the job after the
            // store (the call only hands the address to the kernel).
            m_dado.notify_one();
        }
        void esperar() {
            for (int i = 0; i < kCesiones && !m_dado.load(std::memory_order_acquire); ++i)
                std::this_thread::yield();
            m_dado.wait(0, std::memory_order_acquire);
            m_dado.store(0, std::memory_order_relaxed); // ready for the next wait
        }

    private:
        static constexpr int kCesiones = 50;
        std::atomic<int> m_dado{0}; // int: a futex's own size, waited on directly
    };

    // An action waiting for the writer, and its outcome.
    struct Trabajo {
        Trabajo(const Peticion& p, const Preparado& pr, const EntradaAccion* e)
            : peticion(p), preparado(pr), entrada(e) {}
        const Peticion& peticion;
        const Preparado& preparado;
        const EntradaAccion* entrada;
        Respuesta respuesta;
        const char* resultado = "ok"; // or the key of the refusal
        int usuario = 0;
        bool soloListas = false;         // only the lists of a committed action are left to read
        const Grabacion* plan = nullptr; // its writes, when worked out on a reading connection
        Aviso hecho;
    };
    // Works the action out on a reading connection, recording its writes
    // into `plan` and its reply into the job's; leaves the job as it was when
    // the action has to run on the writer.
    void planear(Trabajo& trabajo, Grabacion& plan);
    // Adds the lists to the reply of a committed action.
    void leerListas(Trabajo& trabajo);
    // The writer's thread: takes every action waiting and runs them as one batch.
    void escribir();
    // Runs `lote`, and the actions that come in meanwhile (added to it), in one commit.
    void escribirLote(std::vector<Trabajo*>& lote);

    Configuracion m_config;
    Reloj m_reloj;
    std::unique_ptr<BaseDatos> m_db;      // the writer's thread only
    std::unique_ptr<Volcador> m_volcador; // the log's checkpoints, beside the writer
    std::mutex m_mutexPaneles;
    std::map<std::string, std::unique_ptr<Paneles>> m_paneles;
    std::mt19937 m_azar; // the writer's
    // Seeds of the actions worked out beside the writer: the n-th one drawn
    // is made from the base and n, with no lock to share.
    std::uint64_t m_baseSemillas = 0;
    std::atomic<std::uint64_t> m_semillas{0};
    bool m_lectura = false;
    std::mutex m_mutexLectores;
    std::vector<std::unique_ptr<BaseDatos>> m_lectores; // reading connections not in use
    std::mutex m_mutexCola;
    std::condition_variable m_hayTrabajo;
    std::vector<Trabajo*> m_cola; // guarded by m_mutexCola
    bool m_parar = false;         // guarded by m_mutexCola
    std::thread m_escritor;       // last: it starts once the rest is there
};

} // namespace servidor
