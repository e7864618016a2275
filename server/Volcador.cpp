#include "server/Volcador.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace servidor {

Volcador::Volcador(const std::string& ruta, int umbral) : m_umbral(umbral) {
    if (sqlite3_open_v2(ruta.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open database " + ruta + ": " + error);
    }
    // Its own connection never writes: nothing for it to checkpoint on close.
    sqlite3_wal_autocheckpoint(m_db, 0);
    // A first read, so that the connection knows the file is in WAL mode
    // (until then a checkpoint on it does nothing).
    sqlite3_busy_timeout(m_db, 5000);
    if (sqlite3_exec(m_db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string error = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error("cannot read database " + ruta + ": " + error);
    }
    m_hilo = std::thread([this] { trabajar(); });
}

Volcador::~Volcador() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_parar = true;
    }
    m_aviso.notify_one();
    if (m_hilo.joinable()) m_hilo.join();
    sqlite3_close(m_db);
}

bool Volcador::hayTrabajo() const {
    const int log = m_log.load();
    const int copiado = m_copiado.load();
    // A log shorter than what was copied has started over.
    return log - (log < copiado ? 0 : copiado) >= m_umbral;
}

void Volcador::anotar(int frames) {
    // The log started over: nothing of it is copied yet.
    if (frames < m_log.exchange(frames)) m_copiado.store(0);
    if (!hayTrabajo() || m_pedido.exchange(true)) return;
    { std::lock_guard<std::mutex> lock(m_mutex); }
    m_aviso.notify_one();
}

void Volcador::trabajar() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_aviso.wait(lock, [this] { return m_parar || m_pedido.load(); });
            if (m_parar) return;
        }
        int log = 0;
        int copiado = 0;
        const int r = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copiado);
        if (r == SQLITE_OK && log >= 0) {
            m_copiado.store(copiado);
            ++m_volcados;
        } else if (r == SQLITE_BUSY) {
            // The writer is checkpointing itself, the log at its bound.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            // Not a log this connection can copy: said ten times a second at most.
            std::fprintf(stderr, "zorvel_server: checkpoint failed: %s\n", sqlite3_errmsg(m_db));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        m_pedido.store(false);
        // Frames that came in meanwhile may already be enough for the next.
        if (hayTrabajo()) m_pedido.store(true);
    }
}

} // namespace servidor
