#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace servidor {

// Copies the log of a WAL database into its file on a thread and a
// connection of its own, so that the writer does not spend its commits on
// it (nor on the syncs that come with it). Told by the writer, after each
// commit, how many frames the log holds; once `umbral` frames more than it
// last copied are there, it copies what it can without waiting for anyone
// (a passive checkpoint). Under steady writes it never catches up with the
// log's end, so the log never starts over: the writer bounds it itself.
class Volcador {
public:
    Volcador(const std::string& ruta, int umbral);
    ~Volcador();
    Volcador(const Volcador&) = delete;
    Volcador& operator=(const Volcador&) = delete;

    // Called by the writer after a commit, with the log's frame count.
    void anotar(int frames);
    // Checkpoints run so far (tests).
    long volcados() const { return m_volcados.load(); }

private:
    void trabajar();
    bool hayTrabajo() const;

    sqlite3* m_db = nullptr;
    const int m_umbral;
    std::atomic<int> m_log{0};     // frames in the log at the last commit
    std::atomic<int> m_copiado{0}; // frames the last checkpoint left copied
    std::atomic<bool> m_pedido{false};
    std::atomic<long> m_volcados{0};
    std::mutex m_mutex;
    std::condition_variable m_aviso;
    bool m_parar = false; // guarded by m_mutex
    std::thread m_hilo;   // last: it starts once the rest is there
};

} // namespace servidor
