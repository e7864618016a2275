#include "server/Sesiones.h"

#include "server/BaseDatos.h"
#include "server/Cripto.h"

namespace servidor {

std::string Sesiones::abrir(int usuario, const std::string& dispositivo, std::int64_t ahora) {
    const std::string token = Cripto::tokenNuevo();
    m_db.sql("INSERT INTO sesiones (usuario, dispositivo, token, anterior, usado, fecha) VALUES (?1, ?2, ?3, "
             "NULL, 0, ?4)"
             " ON CONFLICT (usuario, dispositivo) DO UPDATE SET token = ?3, anterior = NULL, usado = 0, "
             "fecha = ?4")
        .enlazar(1, usuario)
        .enlazar(2, dispositivo)
        .enlazar(3, Cripto::sha256Hex(token))
        .enlazar(4, ahora)
        .ejecutar();
    return token;
}

Sesiones::Acceso Sesiones::comprobar(const std::string& hash, bool anotarUso) {
    if (hash.empty()) return {};
    auto& s = m_db.sql("SELECT usuario, usado FROM sesiones WHERE token = ?1");
    s.enlazar(1, hash);
    if (s.paso()) {
        const int usuario = s.entero(0);
        // The new token has reached the client: the previous one ends.
        if (anotarUso && s.entero(1) == 0)
            m_db.sql("UPDATE sesiones SET usado = 1, anterior = NULL WHERE token = ?1")
                .enlazar(1, hash)
                .ejecutar();
        return {usuario, false};
    }
    auto& a = m_db.sql("SELECT usuario FROM sesiones WHERE anterior = ?1");
    a.enlazar(1, hash);
    if (a.paso()) return {a.entero(0), true};
    return {};
}

std::string Sesiones::rotar(const std::string& hash, const std::string& nuevo, const std::string& hashNuevo,
                            std::int64_t ahora) {
    if (hash.empty() || nuevo.empty()) return {};
    // Shown with the current token: that one becomes the previous.
    m_db.sql("UPDATE sesiones SET anterior = token, token = ?2, usado = 0, fecha = ?3 WHERE token = ?1")
        .enlazar(1, hash)
        .enlazar(2, hashNuevo)
        .enlazar(3, ahora)
        .ejecutar();
    // Recorded, it is to change the row or nothing is stored: the token was
    // the current one when read (the caller saw to that).
    if (m_db.grabando() || m_db.cambios() > 0) return nuevo;
    // Shown with the previous token while the current one was never used:
    // the client never got it, so it gets another.
    m_db.sql("UPDATE sesiones SET token = ?2, usado = 0, fecha = ?3 WHERE anterior = ?1 AND usado = 0")
        .enlazar(1, hash)
        .enlazar(2, hashNuevo)
        .enlazar(3, ahora)
        .ejecutar();
    return m_db.cambios() > 0 ? nuevo : std::string();
}

void Sesiones::cerrarOtras(int usuario, const std::string& token) {
    const std::string hash = Cripto::sha256Hex(token);
    m_db.sql("DELETE FROM sesiones WHERE usuario = ?1 AND token <> ?2 AND IFNULL(anterior, '') <> ?2")
        .enlazar(1, usuario)
        .enlazar(2, hash)
        .ejecutar();
}

} // namespace servidor
