#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace servidor {

// One prepared SQL statement. Values are always bound, never pasted into the
// text. Parameters are numbered from 1, result columns from 0. The statement
// is reset when it is bound again, so a cached one can be reused.
class Sentencia {
public:
    Sentencia(sqlite3* db, std::string_view sql);
    ~Sentencia();
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    // Clears earlier bindings and results; returns itself for chaining.
    Sentencia& reiniciar();
    Sentencia& enlazar(int i, std::int64_t valor);
    Sentencia& enlazar(int i, int valor) { return enlazar(i, static_cast<std::int64_t>(valor)); }
    Sentencia& enlazar(int i, std::string_view valor);
    Sentencia& enlazar(int i, const char* valor) { return enlazar(i, std::string_view(valor)); }
    Sentencia& enlazar(int i, const std::string& valor) { return enlazar(i, std::string_view(valor)); }
    Sentencia& enlazarNulo(int i);

    // Next row: true while there is one. Throws on an error.
    bool paso();
    // Runs to the end (statements without rows).
    void ejecutar();

    std::int64_t entero64(int col) const;
    int entero(int col) const;
    std::string texto(int col) const;
    bool esNulo(int col) const;
    // Whether running it leaves the database as it was.
    bool soloLee() const;
    // Whether it stopped at a row, and so still holds its snapshot.
    bool conFila() const { return m_conFila; }
    // Lets go of a row in hand (keeping the bindings).
    void soltar();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_enCurso = false;
    bool m_conFila = false;
};

} // namespace servidor
