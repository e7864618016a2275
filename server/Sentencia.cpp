/*
 * Wraps one prepared SQLite statement: bind values, step through rows, read columns, then reset
 * for the next use. While `m_grabacion` is set the same calls do not run the statement: `enlazar`
 * collects the values, and `ejecutar` appends them with the SQL text to the recording. A recording
 * has no rows to give, so `paso` throws NecesitaEscritura there.
 */
#include "server/Sentencia.h"

#include <sqlite3.h>

#include <stdexcept>

namespace servidor {

namespace {
[[noreturn]] void fallo(sqlite3* db, const char* que) {
    throw std::runtime_error(std::string(que) + ": " + sqlite3_errmsg(db));
}
} // namespace

Sentencia::Sentencia(sqlite3* db, std::string_view sql) : m_db(db), m_texto(sql) {
    // The flag tells SQLite that the statement will be kept and reused. On failure SQLite leaves
    // `m_stmt` null, so the throw leaks nothing even though the destructor does not run.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                           nullptr) != SQLITE_OK)
        fallo(db, "prepare");
}

Sentencia::~Sentencia() { sqlite3_finalize(m_stmt); }

Sentencia& Sentencia::reiniciar() {
    // A reset alone keeps the old bindings, and a parameter left unbound next time would reuse its
    // last value. The result is ignored because it only repeats an error of the last step.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_enCurso = false;
    m_conFila = false;
    m_grabacion = nullptr;
    m_valores.clear();
    return *this;
}

void Sentencia::guardarValor(int i, ValorSql v) {
    if (i < 1) throw std::runtime_error("bind: no parameter " + std::to_string(i));
    // Parameters count from 1 and the list from 0: parameter 3 needs a size of 3 and goes to index
    // 2.
    if (m_valores.size() < static_cast<std::size_t>(i)) m_valores.resize(static_cast<std::size_t>(i));
    m_valores[static_cast<std::size_t>(i - 1)] = std::move(v);
}

Sentencia& Sentencia::enlazar(const std::vector<ValorSql>& valores) {
    for (std::size_t k = 0; k < valores.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        if (const auto* n = std::get_if<std::int64_t>(&valores[k]))
            enlazar(i, *n);
        else if (const auto* t = std::get_if<std::string>(&valores[k]))
            enlazar(i, std::string_view(*t));
        else
            enlazarNulo(i);
    }
    return *this;
}

// Ends the running read but keeps the bindings, unlike `reiniciar`.
void Sentencia::soltar() {
    sqlite3_reset(m_stmt);
    m_conFila = false;
}

Sentencia& Sentencia::enlazar(int i, std::int64_t valor) {
    if (m_grabacion) {
        guardarValor(i, valor);
        return *this;
    }
    if (sqlite3_bind_int64(m_stmt, i, valor) != SQLITE_OK) fallo(m_db, "bind");
    return *this;
}

Sentencia& Sentencia::enlazar(int i, std::string_view valor) {
    if (m_grabacion) {
        guardarValor(i, std::string(valor));
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so `valor` may be gone by the time the
    // statement steps.
    if (sqlite3_bind_text(m_stmt, i, valor.data(), static_cast<int>(valor.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fallo(m_db, "bind");
    return *this;
}

Sentencia& Sentencia::enlazarNulo(int i) {
    if (m_grabacion) {
        guardarValor(i, std::monostate{});
        return *this;
    }
    if (sqlite3_bind_null(m_stmt, i) != SQLITE_OK) fallo(m_db, "bind");
    return *this;
}

bool Sentencia::paso() {
    if (m_grabacion) throw NecesitaEscritura();
    m_enCurso = true;
    const int rc = sqlite3_step(m_stmt);
    m_conFila = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fallo(m_db, "step");
}

void Sentencia::ejecutar() {
    if (m_grabacion) {
        // The values are moved out, and the `clear` below leaves an empty list for the next set.
        m_grabacion->pasos.push_back({m_texto, std::move(m_valores)});
        m_valores.clear();
        return;
    }
    // Rows are discarded; stepping to the end completes the statement.
    while (paso()) {}
}

// Columns count from 0, unlike parameters.
std::int64_t Sentencia::entero64(int col) const { return sqlite3_column_int64(m_stmt, col); }

int Sentencia::entero(int col) const { return sqlite3_column_int(m_stmt, col); }

std::string Sentencia::texto(int col) const {
    // The text must be fetched before its byte count, as fetching may convert the value. NULL
    // reads as an empty string, so only `esNulo` can tell the two apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, col))) : std::string();
}

bool Sentencia::soloLee() const { return sqlite3_stmt_readonly(m_stmt) != 0; }

// Ask this before reading the column in another type: after a conversion SQLite leaves the
// reported type undefined.
bool Sentencia::esNulo(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

} // namespace servidor
