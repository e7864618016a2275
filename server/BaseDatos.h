#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/Sentencia.h"

struct sqlite3;

namespace servidor {

// The server's SQLite database in WAL mode. One connection, used by one
// thread at a time (the dispatcher holds a lock around every action).
// Statements are prepared once and kept.
class BaseDatos {
public:
    // Opens (creating when missing) the file; ":memory:" for a private
    // in-memory database. Creates or migrates the schema.
    explicit BaseDatos(const std::string& ruta);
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

    std::int64_t ultimoId() const;
    int cambios() const;
    int versionEsquema();

private:
    sqlite3* m_db = nullptr;
    std::map<std::string, std::unique_ptr<Sentencia>, std::less<>> m_cache;
};

} // namespace servidor
