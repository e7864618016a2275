#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace servidor {

class BaseDatos;

// Login tokens, one session per account and device. A token is the session's
// number, a dot and a random secret; the database keeps only the secret's
// SHA-256, for the current token and the previous one, so that a session is
// found by its number and a new token rewrites no index. Tokens of the
// earlier form (the secret alone, found by its SHA-256 through an index)
// keep working until the session's next rotation, which hands out one of
// the new form. A rotated token stays valid as the session's previous one
// until the client has shown the new one, so a reply lost on the way (and
// the resends that follow it) does not log the player out.
class Sesiones {
public:
    struct Acceso {
        int usuario = 0;
        bool anterior = false; // the request came with the previous token
    };
    // A token as sent, split: its session's number and its secret's SHA-256
    // for the current form; session 0 for the earlier form.
    struct Visto {
        std::int64_t sesion = 0;
        std::string hashSecreto;
    };
    static Visto partir(std::string_view token);

    explicit Sesiones(BaseDatos& db) : m_db(db) {}

    // A new session for the account on this device (replacing the device's
    // earlier one); returns the token.
    std::string abrir(int usuario, const std::string& dispositivo, std::int64_t ahora);
    // The account of a token, given by its SHA-256 and its split form;
    // usuario 0 when it is unknown or stale. The first sight of a new token
    // ends the previous one, unless `anotarUso` is false: the action rotates
    // the token itself, which has the same end.
    Acceso comprobar(const std::string& hashToken, const Visto& visto, bool anotarUso = true);
    // After `comprobar`: a new token with the secret `nuevo` (of SHA-256
    // `hashNuevo`, both made by the caller) in place of the one checked;
    // returns the new token, or empty when no new one is due (the request
    // used the previous token after the new one was seen). While the
    // database records writes, only a current token may be rotated.
    std::string rotar(const std::string& hashToken, const std::string& nuevo, const std::string& hashNuevo,
                      std::int64_t ahora);
    // Ends every session of the account but the one of `token`.
    void cerrarOtras(int usuario, const std::string& token);

private:
    BaseDatos& m_db;
    // What `comprobar` found.
    std::int64_t m_sesion = 0;  // the session's row
    bool m_forma = false;       // the token checked is of the current form
    bool m_previo = false;      // it is the session's previous token
    bool m_previoViejo = false; // the session's previous token is of the earlier form
    std::string m_hashSecreto;
};

} // namespace servidor
