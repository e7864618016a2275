#include "server/Sesiones.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "server/BaseDatos.h"
#include "server/Cripto.h"

namespace servidor {

namespace {
// A session row's `token` once its tokens are of the current form: unique
// as the column wants it, and never the SHA-256 of anything a client sends.
std::string marcaDeSesion() { return "s:" + Cripto::aleatorioHex(16); }

std::string tokenDe(std::int64_t sesion, const std::string& secreto) {
    return std::to_string(sesion) + "." + secreto;
}
} // namespace

Sesiones::Visto Sesiones::partir(std::string_view token) {
    const std::size_t punto = token.find('.');
    if (punto == std::string_view::npos || punto == 0 || punto > 18) return {};
    std::int64_t sesion = 0;
    const auto [fin, error] = std::from_chars(token.data(), token.data() + punto, sesion);
    if (error != std::errc() || fin != token.data() + punto || sesion < 1) return {};
    const std::string_view secreto = token.substr(punto + 1);
    if (secreto.size() != 64) return {};
    for (const char ch : secreto)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return {};
    return {sesion, Cripto::sha256Hex(secreto)};
}

std::string Sesiones::abrir(int usuario, const std::string& dispositivo, std::int64_t ahora) {
    const std::string secreto = Cripto::tokenNuevo();
    auto& s =
        m_db.sql("INSERT INTO sesiones (usuario, dispositivo, token, anterior, usado, fecha, clave, "
                 "clave_anterior) VALUES (?1, ?2, ?3, NULL, 0, ?4, ?5, NULL)"
                 " ON CONFLICT (usuario, dispositivo) DO UPDATE SET token = ?3, anterior = NULL, usado = 0, "
                 "fecha = ?4, clave = ?5, clave_anterior = NULL RETURNING rowid");
    s.enlazar(1, usuario)
        .enlazar(2, dispositivo)
        .enlazar(3, marcaDeSesion())
        .enlazar(4, ahora)
        .enlazar(5, Cripto::sha256Hex(secreto));
    if (!s.paso()) throw std::runtime_error("a session was not stored");
    const std::int64_t sesion = s.entero64(0);
    s.soltar();
    return tokenDe(sesion, secreto);
}

Sesiones::Acceso Sesiones::comprobar(const std::string& hash, const Visto& visto, bool anotarUso) {
    m_sesion = 0;
    m_forma = m_previo = m_previoViejo = false;
    if (visto.sesion > 0) {
        auto& s = m_db.sql("SELECT usuario, usado, IFNULL(clave, ''), IFNULL(clave_anterior, ''), "
                           "anterior IS NOT NULL FROM sesiones WHERE rowid = ?1");
        s.enlazar(1, visto.sesion);
        if (!s.paso()) return {};
        const int usuario = s.entero(0);
        const bool usado = s.entero(1) != 0;
        const std::string clave = s.texto(2);
        const std::string claveAnterior = s.texto(3);
        m_previoViejo = s.entero(4) != 0;
        const bool actual = !clave.empty() && Cripto::iguales(clave, visto.hashSecreto);
        const bool previo =
            !actual && !claveAnterior.empty() && Cripto::iguales(claveAnterior, visto.hashSecreto);
        if (!actual && !previo) return {};
        m_sesion = visto.sesion;
        m_forma = true;
        m_previo = previo;
        m_hashSecreto = visto.hashSecreto;
        // The new token has reached the client: the previous one ends.
        if (actual && anotarUso && !usado)
            m_db.sql(m_previoViejo ? "UPDATE sesiones SET usado = 1, clave_anterior = NULL, anterior = NULL "
                                     "WHERE rowid = ?1 AND clave = ?2"
                                   : "UPDATE sesiones SET usado = 1, clave_anterior = NULL "
                                     "WHERE rowid = ?1 AND clave = ?2")
                .enlazar(1, m_sesion)
                .enlazar(2, m_hashSecreto)
                .ejecutar();
        return {usuario, previo};
    }
    if (hash.empty()) return {};
    // A token of the earlier form: found by its hash.
    auto& s = m_db.sql("SELECT usuario, usado, rowid FROM sesiones WHERE token = ?1");
    s.enlazar(1, hash);
    if (s.paso()) {
        const int usuario = s.entero(0);
        const bool usado = s.entero(1) != 0;
        m_sesion = s.entero64(2);
        if (anotarUso && !usado)
            m_db.sql("UPDATE sesiones SET usado = 1, anterior = NULL WHERE token = ?1")
                .enlazar(1, hash)
                .ejecutar();
        return {usuario, false};
    }
    auto& a = m_db.sql("SELECT usuario, rowid FROM sesiones WHERE anterior = ?1");
    a.enlazar(1, hash);
    if (a.paso()) {
        m_sesion = a.entero64(1);
        m_previo = m_previoViejo = true;
        return {a.entero(0), true};
    }
    return {};
}

std::string Sesiones::rotar(const std::string& hash, const std::string& nuevo, const std::string& hashNuevo,
                            std::int64_t ahora) {
    if (m_sesion == 0 || nuevo.empty()) return {};
    const std::string token = tokenDe(m_sesion, nuevo);
    // A session of the current form: ?1 its number, ?2 the new secret's hash,
    // ?3 now, ?4 the hash of the secret shown.
    const auto porSesion = [&](const char* texto) {
        m_db.sql(texto)
            .enlazar(1, m_sesion)
            .enlazar(2, hashNuevo)
            .enlazar(3, ahora)
            .enlazar(4, m_hashSecreto)
            .ejecutar();
    };
    if (!m_previo) {
        // Shown with the current token: that one becomes the previous. A
        // session of the earlier form moves to the current one.
        if (m_forma)
            porSesion(m_previoViejo
                          ? "UPDATE sesiones SET clave_anterior = clave, clave = ?2, usado = 0, fecha = ?3, "
                            "anterior = NULL WHERE rowid = ?1 AND clave = ?4"
                          : "UPDATE sesiones SET clave_anterior = clave, clave = ?2, usado = 0, fecha = ?3 "
                            "WHERE rowid = ?1 AND clave = ?4");
        else
            m_db.sql("UPDATE sesiones SET anterior = token, token = ?2, clave = ?3, clave_anterior = NULL, "
                     "usado = 0, fecha = ?4 WHERE token = ?1")
                .enlazar(1, hash)
                .enlazar(2, marcaDeSesion())
                .enlazar(3, hashNuevo)
                .enlazar(4, ahora)
                .ejecutar();
        // Recorded, it is to change the row or nothing is stored: the token
        // was the current one when read (the caller saw to that).
        return (m_db.grabando() || m_db.cambios() > 0) ? token : std::string();
    }
    // Shown with the previous token while the current one was never used:
    // the client never got it, so it gets another (of the current form).
    if (m_forma)
        porSesion("UPDATE sesiones SET clave = ?2, usado = 0, fecha = ?3 "
                  "WHERE rowid = ?1 AND clave_anterior = ?4 AND usado = 0");
    else
        m_db.sql("UPDATE sesiones SET token = IIF(clave IS NULL, ?5, token), clave = ?2, "
                 "clave_anterior = NULL, usado = 0, fecha = ?3 "
                 "WHERE rowid = ?1 AND anterior = ?4 AND usado = 0")
            .enlazar(1, m_sesion)
            .enlazar(2, hashNuevo)
            .enlazar(3, ahora)
            .enlazar(4, hash)
            .enlazar(5, marcaDeSesion())
            .ejecutar();
    return m_db.cambios() > 0 ? token : std::string();
}

void Sesiones::cerrarOtras(int usuario, const std::string& token) {
    if (m_sesion > 0) {
        m_db.sql("DELETE FROM sesiones WHERE usuario = ?1 AND rowid <> ?2")
            .enlazar(1, usuario)
            .enlazar(2, m_sesion)
            .ejecutar();
        return;
    }
    const std::string hash = Cripto::sha256Hex(token);
    m_db.sql("DELETE FROM sesiones WHERE usuario = ?1 AND token <> ?2 AND IFNULL(anterior, '') <> ?2")
        .enlazar(1, usuario)
        .enlazar(2, hash)
        .ejecutar();
}

} // namespace servidor
