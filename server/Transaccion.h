#pragma once

#include "server/BaseDatos.h"

namespace servidor {

// Commits at `confirmar()`, rolls back when left without it (an exception).
class Transaccion {
public:
    explicit Transaccion(BaseDatos& db) : m_db(db) { m_db.empezar(); }
    ~Transaccion() {
        if (!m_hecha) m_db.deshacer();
    }
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void confirmar() {
        m_db.confirmar();
        m_hecha = true;
    }

private:
    BaseDatos& m_db;
    bool m_hecha = false;
};

} // namespace servidor
