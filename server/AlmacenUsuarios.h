#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Sesiones.h"
#include "server/Usuario.h"

namespace servidor {

class BaseDatos;

// A password as the database keeps it.
struct ClaveGuardada {
    std::string hash, sal;
    int vueltas = 0;
    bool operator==(const ClaveGuardada&) const = default;
};

// A stored password and whether a sent one matches it.
struct ClaveVista {
    ClaveGuardada guardada;
    bool correcta = false;
};

// Accounts, their passwords, friends and enemies.
class AlmacenUsuarios {
public:
    AlmacenUsuarios(BaseDatos& db, int vueltasClave) : m_db(db), m_vueltas(vueltasClave) {}

    std::optional<Usuario> porId(int id);
    std::optional<Usuario> porNombre(const std::string& nombre);
    std::optional<Usuario> porIdFb(const std::string& idFb);
    // A new account; the name must be free (checked by the caller).
    int crear(const std::string& nombre, const std::string& mail, bool invitado, std::int64_t ahora);
    bool nombreLibre(const std::string& nombre, int salvo = 0);
    // `nombre` when free, else `nombre` with a number after it.
    std::string nombreDisponible(const std::string& nombre);

    // A new salt and the password's hash with it (slow on purpose: done
    // beside the writer).
    static ClaveGuardada hacerClave(const std::string& clave, int vueltas);
    // Whether `clave` matches `guardada` (as slow as making it).
    static bool coincide(const std::string& clave, const ClaveGuardada& guardada);
    // The stored password of an account (of its name, or of a session's
    // token hash, current or previous); none for the server's opponent or an
    // account with no password.
    std::optional<ClaveGuardada> claveDe(int id);
    std::optional<ClaveGuardada> claveDeNombre(const std::string& nombre);
    std::optional<ClaveGuardada> claveDeSesion(const std::string& hashToken, const Sesiones::Visto& visto);

    // Stores `hecha` when given, else makes it from `clave`.
    void ponerClave(int id, const std::string& clave, const std::optional<ClaveGuardada>& hecha = {});
    // Whether `clave` is the account's password. An outcome in `vistas` for
    // the password still stored is taken as it is; otherwise it is hashed here.
    bool claveCorrecta(int id, const std::string& clave, const std::vector<ClaveVista>& vistas = {});
    void cambiarNombre(int id, const std::string& nombre);
    void cambiarMail(int id, const std::string& mail);
    void dejarDeSerInvitado(int id);
    void ponerIdFb(int id, const std::string& idFb, const std::string& dispositivo);
    std::string dispositivoFb(int id);

    // The server's own opponent, made on first use.
    int bot(std::int64_t ahora);

    void agregarAmigo(int usuario, int amigo);
    void quitarAmigo(int usuario, int amigo);
    void agregarEnemigo(int usuario, int enemigo);
    void quitarEnemigo(int usuario, int enemigo);
    bool bloquea(int usuario, int otro); // `usuario` has `otro` among its enemies
    std::vector<Usuario> amigos(int usuario);
    std::vector<Usuario> enemigos(int usuario);
    // Accounts whose name holds `texto` (any case), but `salvo`.
    std::vector<Usuario> buscar(const std::string& texto, int salvo, int limite);

    void sumarResultado(int usuario, bool ganada, bool perdida, int puntos);
    void sumarPanel(int usuario);

private:
    std::optional<Usuario> uno(const char* donde, const std::string& valor);

    BaseDatos& m_db;
    int m_vueltas;
};

} // namespace servidor
