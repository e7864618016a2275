#pragma once

#include <cstdint>
#include <string>

namespace servidor {

class BaseDatos;

// Login tokens, one session per account and device. The database keeps only
// each token's SHA-256. A rotated token stays valid as the session's
// previous one until the client has shown the new one, so a reply lost on
// the way (and the resends that follow it) does not log the player out.
class Sesiones {
public:
    struct Acceso {
        int usuario = 0;
        bool anterior = false; // the request came with the previous token
    };

    explicit Sesiones(BaseDatos& db) : m_db(db) {}

    // A new session for the account on this device (replacing the device's
    // earlier one); returns the token.
    std::string abrir(int usuario, const std::string& dispositivo, std::int64_t ahora);
    // The account of a token, given by its SHA-256; usuario 0 when it is
    // unknown or stale. The first sight of a new token ends the previous one,
    // unless `anotarUso` is false: the action rotates the token itself, which
    // has the same end.
    Acceso comprobar(const std::string& hashToken, bool anotarUso = true);
    // Puts `nuevo` (with its SHA-256 `hashNuevo`, both made by the caller) in
    // place of the session's token of hash `hashToken`; returns `nuevo`, or
    // empty when no new one is due (the request used the previous token after
    // the new one was seen). While the database records writes, only a
    // current token may be rotated.
    std::string rotar(const std::string& hashToken, const std::string& nuevo, const std::string& hashNuevo,
                      std::int64_t ahora);
    // Ends every session of the account but the one of `token`.
    void cerrarOtras(int usuario, const std::string& token);

private:
    BaseDatos& m_db;
};

} // namespace servidor
