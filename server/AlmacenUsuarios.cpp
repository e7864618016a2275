/*
 * Keeps the players' accounts, password hashes, friend and enemy lists and score totals, with each
 * method running its SQL directly on the shared database. Queries that return users select the
 * same six columns in the same order, and leer turns a row into a Usuario. Passwords are stored as
 * hash, salt and rounds: hacerClave makes the three, ponerClave stores them, the claveDe lookups
 * fetch them and coincide checks a password against them. Hashing can be done ahead of the write,
 * in which case ponerClave takes the finished hash and claveCorrecta reuses an earlier verdict if
 * the stored password is still the one it was reached on.
 */
#include "server/AlmacenUsuarios.h"

#include "server/BaseDatos.h"
#include "server/Cripto.h"
#include "server/Texto.h"

namespace servidor {

namespace {
// Only the preferred name: bot() adds a number when a player already has it, so the account is
// recognised by its bot column and not by this text.
constexpr const char* kNombreBot = "Robotina";

// Reads by position, so the order must stay that of ZV_CAMPOS_USUARIO and of the lists written out
// in amigos and enemigos. The statement must already stand on a row.
Usuario leer(Sentencia& s) {
    Usuario u;
    u.id = s.entero(0);
    u.nombre = s.texto(1);
    u.mail = s.texto(2);
    u.idFb = s.texto(3);
    u.invitado = s.entero(4) != 0;
    u.bot = s.entero(5) != 0;
    return u;
}
} // namespace

// A missing id_fb is NULL in the table and reaches Usuario as an empty string.
#define ZV_CAMPOS_USUARIO "id, nombre, mail, IFNULL(id_fb, ''), invitado, bot"

std::optional<Usuario> AlmacenUsuarios::porId(int id) {
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_USUARIO " FROM usuarios WHERE id = ?1");
    s.enlazar(1, id);
    if (!s.paso()) return std::nullopt;
    return leer(s);
}

std::optional<Usuario> AlmacenUsuarios::porNombre(const std::string& nombre) {
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_USUARIO " FROM usuarios WHERE nombre = ?1");
    s.enlazar(1, nombre);
    if (!s.paso()) return std::nullopt;
    return leer(s);
}

std::optional<Usuario> AlmacenUsuarios::porIdFb(const std::string& idFb) {
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_USUARIO " FROM usuarios WHERE id_fb = ?1");
    s.enlazar(1, idFb);
    if (!s.paso()) return std::nullopt;
    return leer(s);
}

// The name is not checked here, and no password is set; callers do the first with nombreLibre or
// nombreDisponible and the second with ponerClave.
int AlmacenUsuarios::crear(const std::string& nombre, const std::string& mail, bool invitado,
                           std::int64_t ahora) {
    m_db.sql("INSERT INTO usuarios (nombre, mail, invitado, creado) VALUES (?1, ?2, ?3, ?4)")
        .enlazar(1, nombre)
        .enlazar(2, mail)
        .enlazar(3, invitado ? 1 : 0)
        .enlazar(4, ahora)
        .ejecutar();
    return static_cast<int>(m_db.ultimoId());
}

bool AlmacenUsuarios::nombreLibre(const std::string& nombre, int salvo) {
    // salvo leaves one user out of the search, so a player's own present name counts as free to
    // that player.
    auto& s = m_db.sql("SELECT 1 FROM usuarios WHERE nombre = ?1 AND id <> ?2");
    s.enlazar(1, nombre).enlazar(2, salvo);
    return !s.paso();
}

// Tries the name as given, then with 2, 3 and so on after its shortened form until one is free.
// The result is found, not reserved: it has to be stored before another write can take it.
std::string AlmacenUsuarios::nombreDisponible(const std::string& nombre) {
    if (nombreLibre(nombre)) return nombre;
    for (int i = 2;; ++i) {
        std::string n = Texto::cortar(nombre, 10) + std::to_string(i);
        if (nombreLibre(n)) return n;
    }
}

// A new salt is drawn on each call, so the same password set twice gives different hashes. The
// rounds are kept beside the hash, which lets older passwords still be checked after the setting
// changes.
ClaveGuardada AlmacenUsuarios::hacerClave(const std::string& clave, int vueltas) {
    ClaveGuardada g;
    g.sal = Cripto::aleatorioHex(16);
    g.vueltas = vueltas;
    g.hash = Cripto::hashClave(clave, g.sal, vueltas);
    return g;
}

bool AlmacenUsuarios::coincide(const std::string& clave, const ClaveGuardada& guardada) {
    // An account with no password matches nothing, not even an empty one.
    if (guardada.hash.empty() || guardada.vueltas < 1) return false;
    // The hash is repeated with the stored salt and rounds, not with the current setting.
    return Cripto::iguales(Cripto::hashClave(clave, guardada.sal, guardada.vueltas), guardada.hash);
}

namespace {
// Takes the step itself, so callers only bind. An unknown user and one without a password give the
// same empty result.
std::optional<ClaveGuardada> leerClave(Sentencia& s) {
    if (!s.paso()) return std::nullopt;
    ClaveGuardada g{s.texto(0), s.texto(1), s.entero(2)};
    if (g.hash.empty() || g.vueltas < 1) return std::nullopt;
    return g;
}
} // namespace

// Needs the users table under the alias u. NULLs become an empty hash and 0 rounds, the values the
// readers take as no password.
#define ZV_CAMPOS_CLAVE "IFNULL(u.clave_hash, ''), IFNULL(u.clave_sal, ''), IFNULL(u.clave_vueltas, 0)"

std::optional<ClaveGuardada> AlmacenUsuarios::claveDe(int id) {
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_CLAVE " FROM usuarios u WHERE u.id = ?1");
    s.enlazar(1, id);
    return leerClave(s);
}

std::optional<ClaveGuardada> AlmacenUsuarios::claveDeNombre(const std::string& nombre) {
    // The server's own opponent is left out, so its name never yields a password.
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_CLAVE " FROM usuarios u WHERE u.nombre = ?1 AND u.bot = 0");
    s.enlazar(1, nombre);
    return leerClave(s);
}

// Finds the password of a session's owner by one of two ways: by row when visto already names the
// session, otherwise by the hash of its token, current or previous.
std::optional<ClaveGuardada> AlmacenUsuarios::claveDeSesion(const std::string& hashToken,
                                                            const Sesiones::Visto& visto) {
    if (visto.sesion > 0) {
        auto& s = m_db.sql("SELECT " ZV_CAMPOS_CLAVE ", IFNULL(s.clave, ''), IFNULL(s.clave_anterior, '')"
                           " FROM sesiones s JOIN usuarios u ON u.id = s.usuario WHERE s.rowid = ?1");
        s.enlazar(1, visto.sesion);
        if (!s.paso()) return std::nullopt;
        const std::string clave = s.texto(3);
        const std::string anterior = s.texto(4);
        // Either the current or the previous secret is accepted. The empty checks come first so
        // that a session lacking one of them cannot match an empty hashSecreto.
        const bool suya = (!clave.empty() && Cripto::iguales(clave, visto.hashSecreto)) ||
                          (!anterior.empty() && Cripto::iguales(anterior, visto.hashSecreto));
        // A known session with the wrong secret ends here and does not fall through to the search
        // by token.
        if (!suya) return std::nullopt;
        // leerClave cannot be used on this path, since the row has already been stepped to for the
        // secrets; its test for a missing password is repeated instead.
        ClaveGuardada g{s.texto(0), s.texto(1), s.entero(2)};
        if (g.hash.empty() || g.vueltas < 1) return std::nullopt;
        return g;
    }
    if (hashToken.empty()) return std::nullopt;
    auto& s = m_db.sql("SELECT " ZV_CAMPOS_CLAVE " FROM sesiones s JOIN usuarios u ON u.id = s.usuario"
                       " WHERE s.token = ?1 OR s.anterior = ?1 LIMIT 1");
    s.enlazar(1, hashToken);
    return leerClave(s);
}

void AlmacenUsuarios::ponerClave(int id, const std::string& clave,
                                 const std::optional<ClaveGuardada>& hecha) {
    // When hecha is given, clave is not looked at, and the slow hashing has been done before this
    // call. Otherwise it is done here with m_vueltas.
    const ClaveGuardada g = hecha ? *hecha : hacerClave(clave, m_vueltas);
    // Hash, salt and rounds go in one statement because they are only valid together.
    m_db.sql("UPDATE usuarios SET clave_hash = ?2, clave_sal = ?3, clave_vueltas = ?4 WHERE id = ?1")
        .enlazar(1, id)
        .enlazar(2, g.hash)
        .enlazar(3, g.sal)
        .enlazar(4, g.vueltas)
        .ejecutar();
}

// Reads the stored password now and looks for a verdict reached on exactly that one. A password
// set again in between has a new salt, so the old verdict no longer applies and the check is made
// afresh.
bool AlmacenUsuarios::claveCorrecta(int id, const std::string& clave, const std::vector<ClaveVista>& vistas) {
    const auto guardada = claveDe(id);
    if (!guardada) return false;
    for (const ClaveVista& v : vistas)
        if (v.guardada == *guardada) return v.correcta;
    // Changed since it was checked, or never checked beside the writer.
    return coincide(clave, *guardada);
}

void AlmacenUsuarios::cambiarNombre(int id, const std::string& nombre) {
    m_db.sql("UPDATE usuarios SET nombre = ?2 WHERE id = ?1").enlazar(1, id).enlazar(2, nombre).ejecutar();
}

void AlmacenUsuarios::cambiarMail(int id, const std::string& mail) {
    m_db.sql("UPDATE usuarios SET mail = ?2 WHERE id = ?1").enlazar(1, id).enlazar(2, mail).ejecutar();
}

void AlmacenUsuarios::dejarDeSerInvitado(int id) {
    m_db.sql("UPDATE usuarios SET invitado = 0 WHERE id = ?1").enlazar(1, id).ejecutar();
}

// The id and the device that brought it are replaced together, so dispositivoFb tells which device
// set the present id.
void AlmacenUsuarios::ponerIdFb(int id, const std::string& idFb, const std::string& dispositivo) {
    m_db.sql("UPDATE usuarios SET id_fb = ?2, dispositivo_fb = ?3 WHERE id = ?1")
        .enlazar(1, id)
        .enlazar(2, idFb)
        .enlazar(3, dispositivo)
        .ejecutar();
}

std::string AlmacenUsuarios::dispositivoFb(int id) {
    auto& s = m_db.sql("SELECT dispositivo_fb FROM usuarios WHERE id = ?1");
    s.enlazar(1, id);
    // An unknown user gives an empty string, not an error.
    return s.paso() ? s.texto(0) : std::string();
}

// Returns the id of the server's opponent, making the account the first time it is needed. The id
// is remembered in the database object, so later calls run no query; ahora matters only when the
// account is created.
int AlmacenUsuarios::bot(std::int64_t ahora) {
    if (const int conocido = m_db.botConocido()) return conocido;
    auto& s = m_db.sql("SELECT id FROM usuarios WHERE bot = 1 ORDER BY id LIMIT 1");
    int id = s.paso() ? s.entero(0) : 0;
    if (!id) {
        // crear has no parameter for the bot mark, so it is set right after; without it the next
        // search by bot = 1 would miss the account and make another.
        id = crear(nombreDisponible(kNombreBot), "", false, ahora);
        m_db.sql("UPDATE usuarios SET bot = 1 WHERE id = ?1").enlazar(1, id).ejecutar();
    }
    m_db.recordarBot(id);
    return id;
}

void AlmacenUsuarios::agregarAmigo(int usuario, int amigo) {
    // Adding a friend who is already on the list is ignored instead of failing.
    m_db.sql("INSERT OR IGNORE INTO amigos (usuario, amigo) VALUES (?1, ?2)")
        .enlazar(1, usuario)
        .enlazar(2, amigo)
        .ejecutar();
    // A player is kept from holding the same person as friend and enemy at once; agregarEnemigo
    // does the reverse. The other person's lists are not touched.
    quitarEnemigo(usuario, amigo);
}

void AlmacenUsuarios::quitarAmigo(int usuario, int amigo) {
    m_db.sql("DELETE FROM amigos WHERE usuario = ?1 AND amigo = ?2")
        .enlazar(1, usuario)
        .enlazar(2, amigo)
        .ejecutar();
}

void AlmacenUsuarios::agregarEnemigo(int usuario, int enemigo) {
    m_db.sql("INSERT OR IGNORE INTO enemigos (usuario, enemigo) VALUES (?1, ?2)")
        .enlazar(1, usuario)
        .enlazar(2, enemigo)
        .ejecutar();
    quitarAmigo(usuario, enemigo);
}

void AlmacenUsuarios::quitarEnemigo(int usuario, int enemigo) {
    m_db.sql("DELETE FROM enemigos WHERE usuario = ?1 AND enemigo = ?2")
        .enlazar(1, usuario)
        .enlazar(2, enemigo)
        .ejecutar();
}

// One direction only: whether usuario has otro as an enemy. Callers that care about both ask twice
// with the arguments swapped.
bool AlmacenUsuarios::bloquea(int usuario, int otro) {
    auto& s = m_db.sql("SELECT 1 FROM enemigos WHERE usuario = ?1 AND enemigo = ?2");
    s.enlazar(1, usuario).enlazar(2, otro);
    return s.paso();
}

std::vector<Usuario> AlmacenUsuarios::amigos(int usuario) {
    std::vector<Usuario> r;
    // The columns are written out with the prefix u because the join brings in a second table;
    // their order is still the one leer expects.
    auto& s = m_db.sql("SELECT u.id, u.nombre, u.mail, IFNULL(u.id_fb, ''), u.invitado, u.bot FROM amigos a"
                       " JOIN usuarios u ON u.id = a.amigo WHERE a.usuario = ?1 ORDER BY u.nombre");
    s.enlazar(1, usuario);
    while (s.paso()) r.push_back(leer(s));
    return r;
}

std::vector<Usuario> AlmacenUsuarios::enemigos(int usuario) {
    std::vector<Usuario> r;
    auto& s = m_db.sql("SELECT u.id, u.nombre, u.mail, IFNULL(u.id_fb, ''), u.invitado, u.bot FROM enemigos e"
                       " JOIN usuarios u ON u.id = e.enemigo WHERE e.usuario = ?1 ORDER BY u.nombre");
    s.enlazar(1, usuario);
    while (s.paso()) r.push_back(leer(s));
    return r;
}

std::vector<Usuario> AlmacenUsuarios::buscar(const std::string& texto, int salvo, int limite) {
    // The text is a value of LIKE, with its own wildcards escaped.
    std::string patron = "%";
    for (char c : texto) {
        // The backslash is escaped too, being the escape sign itself. Searching for a_b gives the
        // pattern %a\_b%, which finds a real underscore and not just any character.
        if (c == '%' || c == '_' || c == '\\') patron += '\\';
        patron += c;
    }
    patron += '%';
    std::vector<Usuario> r;
    // Shorter names come first, so an exact match leads the longer names that contain it. An empty
    // text matches every name, and then only limite bounds the result.
    auto& s =
        m_db.sql("SELECT " ZV_CAMPOS_USUARIO " FROM usuarios WHERE nombre LIKE ?1 ESCAPE '\\' AND id <> ?2"
                 " ORDER BY length(nombre), nombre LIMIT ?3");
    s.enlazar(1, patron).enlazar(2, salvo).enlazar(3, limite);
    while (s.paso()) r.push_back(leer(s));
    return r;
}

// Adds to the totals inside the statement, without reading them first. With ganada and perdida
// both false only the points move. Nothing here notices a repeat, so callers must count each
// result once.
void AlmacenUsuarios::sumarResultado(int usuario, bool ganada, bool perdida, int puntos) {
    m_db.sql("UPDATE usuarios SET ganadas = ganadas + ?2, perdidas = perdidas + ?3, puntos = puntos + ?4 "
             "WHERE id = ?1")
        .enlazar(1, usuario)
        .enlazar(2, ganada ? 1 : 0)
        .enlazar(3, perdida ? 1 : 0)
        .enlazar(4, puntos)
        .ejecutar();
}

void AlmacenUsuarios::sumarPanel(int usuario) {
    m_db.sql("UPDATE usuarios SET paneles = paneles + 1 WHERE id = ?1").enlazar(1, usuario).ejecutar();
}

} // namespace servidor
