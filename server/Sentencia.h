#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace servidor {

// Thrown by a reading connection for a statement that would write: the
// action has to run again on the writing one.
class NecesitaEscritura : public std::exception {
public:
    const char* what() const noexcept override { return "a write on a reading connection"; }
};

// A value bound to a statement: null, an integer or a text.
using ValorSql = std::variant<std::monostate, std::int64_t, std::string>;

// The writes an action would make, kept in order instead of run: the text
// of each statement and its bound values, to be run later on the writing
// connection.
struct Grabacion {
    struct Paso {
        std::string texto;
        std::vector<ValorSql> valores; // parameter i + 1 at i
    };
    std::vector<Paso> pasos;
};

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
    // Until the next `reiniciar`, bindings are kept and `ejecutar` adds the
    // statement to `g` instead of running it (a writing statement on a
    // reading connection); `paso` throws NecesitaEscritura.
    void grabarEn(Grabacion& g) { m_grabacion = &g; }
    // Binds the values kept by a recording.
    Sentencia& enlazar(const std::vector<ValorSql>& valores);

private:
    void guardarValor(int i, ValorSql v);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_texto;
    Grabacion* m_grabacion = nullptr;
    std::vector<ValorSql> m_valores; // while recording
    bool m_enCurso = false;
    bool m_conFila = false;
};

} // namespace servidor
