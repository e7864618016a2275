#include "server/BaseDatos.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

#include "server/Esquema.h"

namespace servidor {

namespace {
// Before the library's first use in the process: with its memory figures
// kept, every allocation of every connection takes one lock shared by all
// of them, and the reading connections of the request threads queue on it
// (and the writer with them).
void prepararBiblioteca() {
    static std::once_flag hecho;
    std::call_once(hecho, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}
} // namespace

BaseDatos::BaseDatos(const std::string& ruta, Modo modo) : m_modo(modo) {
    prepararBiblioteca();
    const int abrir =
        modo == Modo::Lectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(ruta.c_str(), &m_db, abrir | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open database " + ruta + ": " + error);
    }
    sqlite3_busy_timeout(m_db, 5000);
    if (modo == Modo::Lectura) return; // the writer made the file and its schema
    // WAL with synchronous=NORMAL: a commit is written to the log file
    // before the reply leaves, but the log is synced to disk only at
    // checkpoints. A killed server loses nothing it has answered; a power
    // cut or a crash of the host may lose the last commits.
    ejecutarGuion("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    Esquema::crearOMigrar(*this);
    soltarSentencias();
}

BaseDatos::~BaseDatos() {
    m_cache.clear();
    sqlite3_close(m_db);
}

Sentencia& BaseDatos::sql(std::string_view texto) {
    auto it = m_cache.find(texto);
    if (it == m_cache.end())
        it = m_cache.emplace(std::string(texto), std::make_unique<Sentencia>(m_db, texto)).first;
    Sentencia& s = it->second->reiniciar();
    if (m_modo == Modo::Lectura && !s.soloLee()) {
        if (!m_grabacion) throw NecesitaEscritura();
        s.grabarEn(*m_grabacion);
    }
    return s;
}

void BaseDatos::reproducir(const Grabacion& g) {
    for (const Grabacion::Paso& paso : g.pasos) {
        sql(paso.texto).enlazar(paso.valores).ejecutar();
        if (cambios() < 1) throw Conflicto();
    }
}

void BaseDatos::ejecutarGuion(const char* guion) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, guion, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string texto = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sql: " + texto);
    }
}

void BaseDatos::empezar() { sql(m_modo == Modo::Lectura ? "BEGIN" : "BEGIN IMMEDIATE").ejecutar(); }
void BaseDatos::confirmar() {
    // First: the checkpoint that a commit may run cannot work past a
    // statement of this connection with a row in hand, and the log would
    // then grow without end.
    soltarSentencias();
    sql("COMMIT").ejecutar();
}

// A statement left with a row in hand keeps its snapshot open: a reading
// connection would go on seeing it in its next transaction, and no
// checkpoint would get past it.
void BaseDatos::soltarSentencias() {
    for (auto& [texto, sentencia] : m_cache)
        if (sentencia->conFila()) sentencia->soltar();
}
void BaseDatos::deshacer() {
    m_bot = 0;
    soltarSentencias();
    if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

BaseDatos::Marca::Marca(BaseDatos& db) : m_db(db) { m_db.sql("SAVEPOINT accion").ejecutar(); }

BaseDatos::Marca::~Marca() {
    if (!m_abierta) return;
    try {
        volver();
    } catch (const std::exception&) {
        // The transaction as a whole is rolled back by its owner.
    }
}

void BaseDatos::Marca::soltar() {
    m_abierta = false;
    m_db.sql("RELEASE accion").ejecutar();
}

void BaseDatos::Marca::volver() {
    m_abierta = false;
    m_db.m_bot = 0;
    m_db.soltarSentencias();
    m_db.sql("ROLLBACK TO accion").ejecutar();
    m_db.sql("RELEASE accion").ejecutar();
}

void BaseDatos::volcarAparte(std::function<void(int)> aviso, int limite) {
    m_aviso = std::move(aviso);
    m_limite = limite;
    // In place of the automatic checkpoint, which is a hook of the same kind.
    sqlite3_wal_hook(m_db, &BaseDatos::trasConfirmar, this);
}

// Runs after each commit, the write lock already let go.
int BaseDatos::trasConfirmar(void* yo, sqlite3* db, const char* nombre, int frames) {
    auto* self = static_cast<BaseDatos*>(yo);
    if (frames >= self->m_limite) {
        int log = 0;
        int copiado = 0;
        sqlite3_wal_checkpoint_v2(db, nombre, SQLITE_CHECKPOINT_PASSIVE, &log, &copiado);
    }
    self->m_aviso(frames);
    return SQLITE_OK;
}

std::int64_t BaseDatos::ultimoId() const {
    if (m_grabacion) throw NecesitaEscritura();
    return sqlite3_last_insert_rowid(m_db);
}
int BaseDatos::cambios() const {
    if (m_grabacion) throw NecesitaEscritura();
    return sqlite3_changes(m_db);
}

int BaseDatos::versionEsquema() {
    auto& s = sql("PRAGMA user_version");
    return s.paso() ? s.entero(0) : 0;
}

} // namespace servidor
