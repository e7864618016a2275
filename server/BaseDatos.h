#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/Sentencia.h"

struct sqlite3;

namespace servidor {

// Thrown by a reading connection for a statement that would write: the
// action has to run again on the writing one.
class NecesitaEscritura : public std::exception {
public:
    const char* what() const noexcept override { return "a write on a reading connection"; }
};

// The server's SQLite database in WAL mode. One connection, used by one
// thread at a time. Statements are prepared once and kept.
//
// The writing connection creates or migrates the schema and takes every
// transaction with the write lock at once. A reading connection opens the
// file read-only: its transactions read one snapshot, beside the writer,
// and any statement that would write throws NecesitaEscritura before it runs.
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

    std::int64_t ultimoId() const;
    int cambios() const;
    int versionEsquema();

private:
    void soltarSentencias();

    sqlite3* m_db = nullptr;
    Modo m_modo;
    int m_bot = 0;
    std::map<std::string, std::unique_ptr<Sentencia>, std::less<>> m_cache;
};

} // namespace servidor
