#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// A server hook that, once armed, holds the next call that reaches it until
// let go, so that a test can act while that request is under way (a password
// being hashed, a turn worked out beside the writer).
class Retenido {
public:
    std::function<void()> gancho() {
        return [this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_armado) return;
            m_armado = false;
            m_dentro = true;
            m_cambio.notify_all();
            m_cambio.wait(lock, [this] { return m_suelto; });
        };
    }
    void armar() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armado = true;
        m_dentro = m_suelto = false;
    }
    // Bounded only so that a broken server fails the test instead of hanging it.
    bool esperarDentro() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cambio.wait_for(lock, std::chrono::seconds(30), [this] { return m_dentro; });
    }
    void soltar() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_suelto = true;
        m_armado = false;
        m_cambio.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cambio;
    bool m_armado = false, m_dentro = false, m_suelto = false;
};
