#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/Sentencia.h"

struct sqlite3;

namespace servidor {

// Thrown when writes recorded on a reading connection no longer fit the
// database: a statement among them changed no row.
class Conflicto : public std::exception {
public:
    const char* what() const noexcept override { return "the data read has changed meanwhile"; }
};

// The server's SQLite database in WAL mode. One connection, used by one
// thread at a time. Statements are prepared once and kept.
//
// The writing connection creates or migrates the schema and takes every
// transaction with the write lock at once. A reading connection opens the
// file read-only: its transactions read one snapshot, beside the writer,
// and any statement that would write throws NecesitaEscritura before it runs,
// or, while it records, is kept in the recording instead.
class BaseDatos {
public:
    enum class Modo { Escritura, Lectura };

    // Opens (creating when missing) the file; ":memory:" for a private
    // in-memory database (writing only).
    explicit BaseDatos(const std::string& ruta, Modo modo = Modo::Escritura);
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    // A cached statement for this text, reset and without bindings.
    Sentencia& sql(std::string_view texto);
    // Runs a text of statements without parameters (schema only).
    void ejecutarGuion(const char* guion);

    void empezar();
    void confirmar();
    void deshacer();

    // A savepoint inside the transaction: `volver` undoes what was done
    // since, `soltar` keeps it; left with neither, it undoes.
    class Marca {
    public:
        explicit Marca(BaseDatos& db);
        ~Marca();
        Marca(const Marca&) = delete;
        Marca& operator=(const Marca&) = delete;
        void soltar();
        void volver();

    private:
        BaseDatos& m_db;
        bool m_abierta = true;
    };

    // The server's own opponent's account, once this connection has read it:
    // it never changes once made. Forgotten whenever anything is undone,
    // since the account may have been made by what was undone.
    int botConocido() const { return m_bot; }
    void recordarBot(int id) { m_bot = id; }

    // A reading connection records its writing statements into `g` (until
    // called with nullptr) rather than refusing them. What depends on a
    // write's outcome (`cambios`, `ultimoId`) cannot be known then and throws
    // NecesitaEscritura.
    void grabar(Grabacion* g) { m_grabacion = g; }
    bool grabando() const { return m_grabacion != nullptr; }
    // Runs recorded writes in their order; each must change a row, or it
    // throws Conflicto (the caller undoes what ran).
    void reproducir(const Grabacion& g);

    // Leaves the log's checkpoints to someone else (writing connection only):
    // after each commit `aviso` is told the log's frame count. Past `limite`
    // frames this connection checkpoints itself after its commits, so the
    // log cannot grow without end when the other falls behind.
    void volcarAparte(std::function<void(int)> aviso, int limite);

    std::int64_t ultimoId() const;
    int cambios() const;
    int versionEsquema();

private:
    void soltarSentencias();

    sqlite3* m_db = nullptr;
    Modo m_modo;
    int m_bot = 0;
    Grabacion* m_grabacion = nullptr;
    std::function<void(int)> m_aviso;
    int m_limite = 0;
    static int trasConfirmar(void* yo, sqlite3* db, const char* nombre, int frames);
    std::map<std::string, std::unique_ptr<Sentencia>, std::less<>> m_cache;
};

} // namespace servidor
