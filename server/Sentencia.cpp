#include "server/Sentencia.h"

#include <sqlite3.h>

#include <stdexcept>

namespace servidor {

namespace {
[[noreturn]] void fallo(sqlite3* db, const char* que) {
    throw std::runtime_error(std::string(que) + ": " + sqlite3_errmsg(db));
}
} // namespace

Sentencia::Sentencia(sqlite3* db, std::string_view sql) : m_db(db) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                           nullptr) != SQLITE_OK)
        fallo(db, "prepare");
}

Sentencia::~Sentencia() { sqlite3_finalize(m_stmt); }

Sentencia& Sentencia::reiniciar() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_enCurso = false;
    m_conFila = false;
    return *this;
}

void Sentencia::soltar() {
    sqlite3_reset(m_stmt);
    m_conFila = false;
}

Sentencia& Sentencia::enlazar(int i, std::int64_t valor) {
    if (sqlite3_bind_int64(m_stmt, i, valor) != SQLITE_OK) fallo(m_db, "bind");
    return *this;
}

Sentencia& Sentencia::enlazar(int i, std::string_view valor) {
    if (sqlite3_bind_text(m_stmt, i, valor.data(), static_cast<int>(valor.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fallo(m_db, "bind");
    return *this;
}

Sentencia& Sentencia::enlazarNulo(int i) {
    if (sqlite3_bind_null(m_stmt, i) != SQLITE_OK) fallo(m_db, "bind");
    return *this;
}

bool Sentencia::paso() {
    m_enCurso = true;
    const int rc = sqlite3_step(m_stmt);
    m_conFila = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fallo(m_db, "step");
}

void Sentencia::ejecutar() {
    while (paso()) {}
}

std::int64_t Sentencia::entero64(int col) const { return sqlite3_column_int64(m_stmt, col); }

int Sentencia::entero(int col) const { return sqlite3_column_int(m_stmt, col); }

std::string Sentencia::texto(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, col))) : std::string();
}

bool Sentencia::soloLee() const { return sqlite3_stmt_readonly(m_stmt) != 0; }

bool Sentencia::esNulo(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

} // namespace servidor
