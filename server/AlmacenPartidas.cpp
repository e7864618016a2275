/*
 * Stores a game as one row of partidas, holding both sides' play, plus one row in lados for each
 * seated player, and finds games by player or by waiting state. The side columns are generated
 * from a single list, so the texts that select, insert and update them share the order in which
 * enlazarLado and leerLado count. cargar takes a snapshot of the state, the second player and the
 * deletion marks; guardar compares against it to leave out what has not changed, then renews it.
 * The version read with a game travels in the Partida and guards saves made while the database is
 * recording. The finders return ids, not games, so callers load what they need through cargar.
 */
#include "server/AlmacenPartidas.h"

#include <iterator>
#include <string>

#include "server/BaseDatos.h"

namespace servidor {

namespace {

// Each side's play is kept in the game's row, in columns "lado1_..." (the
// first player's) and "lado2_..." (the second's), in this order.
constexpr const char* kCamposLado[] = {"puntos1",   "puntos2",  "puntos3",      "bombas",
                                       "comodin0",  "comodin1", "comodin2",     "comodin3",
                                       "panel_res", "robado",   "ultima_jugada"};
// It is 11, and it is also the distance between the two sides in a statement: in cargar the first
// side takes columns 18 to 28 and the second 29 to 39.
constexpr int kNumCamposLado = static_cast<int>(std::size(kCamposLado));

// "lado1_puntos1, ..., lado2_ultima_jugada"
std::string columnasLados() {
    // There is no leading comma here, so the text in front must bring its own, unlike the two
    // helpers below, whose results start with one.
    std::string r;
    for (int k = 1; k <= 2; ++k)
        for (const char* c : kCamposLado) {
            if (!r.empty()) r += ", ";
            r += "lado" + std::to_string(k) + "_" + c;
        }
    return r;
}

// "?desde, ?desde+1, ..." for both sides.
std::string parametrosLados(int desde) {
    // With desde = 19 this gives ", ?19" up to ", ?40": 19 to 29 for the first side and 30 to 40
    // for the second.
    std::string r;
    for (int i = 0; i < 2 * kNumCamposLado; ++i) r += ", ?" + std::to_string(desde + i);
    return r;
}

// "lado1_puntos1 = ?desde, ..." for both sides.
std::string asignacionesLados(int desde) {
    std::string r;
    // The number runs on across both sides without restarting, which keeps it in step with
    // enlazarLado called at desde and at desde + kNumCamposLado.
    int i = desde;
    for (int k = 1; k <= 2; ++k)
        for (const char* c : kCamposLado)
            r += ", lado" + std::to_string(k) + "_" + c + " = ?" + std::to_string(i++);
    return r;
}

// The offsets are positions in kCamposLado: points at 0 to 2, bombas at 3, comodines at 4 to 7,
// then 8, 9 and 10. A column added or moved there must be moved here and in leerLado as well, or
// values land in the wrong column.
void enlazarLado(Sentencia& s, int desde, const Lado& l) {
    for (int i = 0; i < 3; ++i) s.enlazar(desde + i, l.puntos[static_cast<std::size_t>(i)]);
    s.enlazar(desde + 3, l.bombas);
    for (int i = 0; i < 4; ++i) s.enlazar(desde + 4 + i, l.comodines[static_cast<std::size_t>(i)]);
    s.enlazar(desde + 8, l.panelRes).enlazar(desde + 9, l.robado).enlazar(desde + 10, l.ultimaJugada);
}

// Mirror of enlazarLado with the same offsets, but desde counts result columns, which start at 0,
// while parameters start at 1.
void leerLado(const Sentencia& s, int desde, Lado& l) {
    for (int i = 0; i < 3; ++i) l.puntos[static_cast<std::size_t>(i)] = s.entero(desde + i);
    l.bombas = s.texto(desde + 3);
    for (int i = 0; i < 4; ++i) l.comodines[static_cast<std::size_t>(i)] = s.entero(desde + 4 + i);
    l.panelRes = s.entero(desde + 8);
    l.robado = s.entero(desde + 9);
    l.ultimaJugada = s.texto(desde + 10);
}

// Parameters of a game's save: ?1 id, ?2 second player, ?3 state, ?4 to ?8
// the rest of the game, ?9 the version read, ?10 on the sides.
constexpr int kLadosEnGuardar = 10;

// The save's text: the indexed columns only when they change, and, while
// recording, only onto the version read.
const std::string& textoGuardar(bool indexados, bool comprobada) {
    // The four texts are built once, on the first call, and returned by reference. The checked
    // ones match no row when the stored version is no longer ?9, so a stale save changes nothing
    // in partidas instead of overwriting a newer one.
    static const std::string textos[2][2] = {
        {"UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8" +
             asignacionesLados(kLadosEnGuardar) + ", version = version + 1 WHERE id = ?1",
         "UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8" +
             asignacionesLados(kLadosEnGuardar) + ", version = ?9 + 1 WHERE id = ?1 AND version = ?9"},
        {"UPDATE partidas SET jugador2 = ?2, estado = ?3, turno = ?4, ronda = ?5, ganador = ?6, letras = ?7,"
         " movida = ?8" +
             asignacionesLados(kLadosEnGuardar) + ", version = version + 1 WHERE id = ?1",
         "UPDATE partidas SET jugador2 = ?2, estado = ?3, turno = ?4, ronda = ?5, ganador = ?6, letras = ?7,"
         " movida = ?8" +
             asignacionesLados(kLadosEnGuardar) + ", version = ?9 + 1 WHERE id = ?1 AND version = ?9"},
    };
    return textos[indexados ? 1 : 0][comprobada ? 1 : 0];
}

} // namespace

// The 18 columns of the game come first, numbered 0 to 17, and the sides follow from 18. The hash
// in peticion is not read back: only hechaPor looks at it, inside the database.
std::optional<Partida> AlmacenPartidas::cargar(std::int64_t id) {
    static const std::string texto =
        "SELECT jugador1, IFNULL(jugador2, 0), aleatoria, estado, turno, ronda, ganador, idioma,"
        " categoria1, panel1, categoria2, panel2, categoria3, panel3, letras, creada, movida, version, " +
        columnasLados() + " FROM partidas WHERE id = ?1";
    auto& s = m_db.sql(texto);
    s.enlazar(1, id);
    if (!s.paso()) return std::nullopt;
    Partida p;
    p.id = id;
    p.lados[0].jugador = s.entero(0);
    // A game without a second player holds NULL in jugador2, which the query turns into 0.
    p.lados[1].jugador = s.entero(1);
    p.aleatoria = s.entero(2);
    p.estado = s.entero(3);
    p.turno = s.entero(4);
    p.ronda = s.entero(5);
    p.ganador = s.entero(6);
    p.idioma = s.texto(7);
    for (int i = 0; i < 3; ++i) {
        // Category and panel alternate in the query: round index 2 reads the category from column
        // 12 and the panel from column 13.
        p.categorias[static_cast<std::size_t>(i)] = s.texto(8 + 2 * i);
        p.paneles[static_cast<std::size_t>(i)] = s.texto(9 + 2 * i);
    }
    p.letras = s.texto(14);
    p.creada = s.entero64(15);
    p.movida = s.entero64(16);
    p.version = s.entero64(17);
    leerLado(s, 18, p.lados[0]);
    // Without an opponent the second side keeps the values a fresh Lado has, whatever its columns
    // hold.
    if (p.tieneRival()) leerLado(s, 18 + kNumCamposLado, p.lados[1]);
    // These two copies are what guardar compares with to decide whether the indexed columns must
    // be written.
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;

    auto& l = m_db.sql("SELECT jugador, borrada FROM lados WHERE partida = ?1");
    l.enlazar(1, id);
    while (l.paso()) {
        const int jugador = l.entero(0);
        // Rows are matched by player and not by position, since the query sets no order; a row of
        // somebody who holds neither seat is skipped.
        Lado* lado = jugador == p.lados[0].jugador   ? &p.lados[0]
                     : jugador == p.lados[1].jugador ? &p.lados[1]
                                                     : nullptr;
        if (!lado) continue;
        // Both fields get the stored value, so guardarLado writes nothing until borrada is
        // changed. A side with no row here keeps its initial borradaGuardada.
        lado->borrada = lado->borradaGuardada = l.entero(1);
    }
    return p;
}

// Inserts the row of the game first and the rows in lados after it, because those need the new id.
// The game's peticion is written only here; guardar leaves it alone, as it does the language,
// categories, panels and creation time.
void AlmacenPartidas::crear(Partida& p) {
    static const std::string texto =
        "INSERT INTO partidas (jugador1, jugador2, aleatoria, estado, turno, ronda, ganador, idioma,"
        " categoria1, panel1, categoria2, panel2, categoria3, panel3, letras, creada, movida, peticion, " +
        columnasLados() +
        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18" +
        parametrosLados(19) + ")";
    auto& s = m_db.sql(texto);
    s.enlazar(1, p.lados[0].jugador);
    // An open seat must be stored as NULL and not as 0: esperandoRival and esperaPropia look for
    // jugador2 IS NULL.
    if (p.tieneRival())
        s.enlazar(2, p.lados[1].jugador);
    else
        s.enlazarNulo(2);
    s.enlazar(3, p.aleatoria)
        .enlazar(4, p.estado)
        .enlazar(5, p.turno)
        .enlazar(6, p.ronda)
        .enlazar(7, p.ganador);
    s.enlazar(8, p.idioma);
    for (int i = 0; i < 3; ++i) {
        s.enlazar(9 + 2 * i, p.categorias[static_cast<std::size_t>(i)]);
        s.enlazar(10 + 2 * i, p.paneles[static_cast<std::size_t>(i)]);
    }
    s.enlazar(15, p.letras).enlazar(16, p.creada).enlazar(17, p.movida).enlazar(18, p.peticion);
    enlazarLado(s, 19, p.lados[0]);
    // The second side's columns are filled even when the seat is open, since the text names them
    // in either case.
    enlazarLado(s, 19 + kNumCamposLado, p.lados[1]);
    s.ejecutar();
    // The id is taken before guardarLado runs, as that may insert into another table.
    p.id = m_db.ultimoId();
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;
    // dePlayer and paraListas start from lados, so a player without a row there would not see the
    // game.
    guardarLado(p.id, p.lados[0]);
    if (p.tieneRival()) guardarLado(p.id, p.lados[1]);
}

void AlmacenPartidas::guardarLado(std::int64_t partida, Lado& l) {
    // The side's row only says who plays and whether the game is off the
    // player's finished list: written when it is new or that changes.
    if (l.borradaGuardada == l.borrada) return;
    // A negative borradaGuardada means no row is known for this side. Should one exist after all,
    // the conflict clause turns the insert into an update.
    if (l.borradaGuardada < 0)
        m_db.sql("INSERT INTO lados (partida, jugador, borrada) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (partida, jugador) DO UPDATE SET borrada = ?3")
            .enlazar(1, partida)
            .enlazar(2, l.jugador)
            .enlazar(3, l.borrada)
            .ejecutar();
    else
        m_db.sql("UPDATE lados SET borrada = ?3 WHERE partida = ?1 AND jugador = ?2")
            .enlazar(1, partida)
            .enlazar(2, l.jugador)
            .enlazar(3, l.borrada)
            .ejecutar();
    // Remembering what was written lets a second save of the same object skip this row.
    l.borradaGuardada = l.borrada;
}

// Updates the row chosen by p.id, then the sides' rows, and brings the snapshot and the version in
// p up to date, so the same object can be changed and saved again without loading it anew.
void AlmacenPartidas::guardar(Partida& p) {
    // The state and the second player are indexed: left out when unchanged.
    // On the writer nothing else runs meanwhile; a recorded save must find
    // the game as it was read.
    const bool indexados = p.estado != p.estadoGuardado || p.lados[1].jugador != p.jugador2Guardado;
    // Asked once, so that the text chosen and the binding of ?9 below agree.
    const bool grabando = m_db.grabando();
    auto& s = m_db.sql(textoGuardar(indexados, grabando));
    s.enlazar(1, p.id);
    // ?2 and ?3 appear only in the texts with the indexed columns. This is the path taken when a
    // rival joins a waiting game or the state moves on.
    if (indexados) {
        if (p.tieneRival())
            s.enlazar(2, p.lados[1].jugador);
        else
            s.enlazarNulo(2);
        s.enlazar(3, p.estado);
    }
    s.enlazar(4, p.turno).enlazar(5, p.ronda).enlazar(6, p.ganador).enlazar(7, p.letras).enlazar(8, p.movida);
    if (grabando) s.enlazar(9, p.version);
    enlazarLado(s, kLadosEnGuardar, p.lados[0]);
    enlazarLado(s, kLadosEnGuardar + kNumCamposLado, p.lados[1]);
    s.ejecutar();
    // Keeps p in step with the row, which both kinds of text raise by one. A game read at version
    // 7 is saved onto 7 and leaves 8, and a further recorded save of p then asks for 8.
    ++p.version;
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;
    guardarLado(p.id, p.lados[0]);
    if (p.tieneRival()) guardarLado(p.id, p.lados[1]);
}

// The sides go first, so that no row in lados is left naming a game that is gone.
void AlmacenPartidas::borrar(std::int64_t id) {
    m_db.sql("DELETE FROM lados WHERE partida = ?1").enlazar(1, id).ejecutar();
    m_db.sql("DELETE FROM partidas WHERE id = ?1").enlazar(1, id).ejecutar();
}

// Finished games the player has already taken off the list are included; a caller that minds must
// look at borrada itself.
std::vector<std::int64_t> AlmacenPartidas::dePlayer(int usuario) {
    std::vector<std::int64_t> ids;
    auto& s = m_db.sql("SELECT p.id FROM lados l JOIN partidas p ON p.id = l.partida"
                       " WHERE l.jugador = ?1 ORDER BY p.movida DESC, p.id DESC");
    s.enlazar(1, usuario);
    while (s.paso()) ids.push_back(s.entero64(0));
    return ids;
}

std::vector<std::int64_t> AlmacenPartidas::paraListas(int usuario, int terminadas) {
    std::vector<std::int64_t> ids;
    // The limit counts finished games alone: with terminadas = 10, a player with 3 games open and
    // 25 finished gets 13 ids. The finished part sits in a subquery of its own because SQLite
    // takes no ORDER BY or LIMIT on one member of a UNION. The outer order then mixes both parts
    // by last move.
    auto& s =
        m_db.sql("SELECT id FROM ("
                 " SELECT p.id, p.movida FROM lados l JOIN partidas p ON p.id = l.partida"
                 "  WHERE l.jugador = ?1 AND p.estado < 2"
                 " UNION ALL"
                 " SELECT * FROM (SELECT p.id, p.movida FROM lados l JOIN partidas p ON p.id = l.partida"
                 "  WHERE l.jugador = ?1 AND p.estado >= 2 AND l.borrada = 0"
                 "  ORDER BY p.movida DESC, p.id DESC LIMIT ?2))"
                 " ORDER BY movida DESC, id DESC");
    s.enlazar(1, usuario).enlazar(2, terminadas);
    while (s.paso()) ids.push_back(s.entero64(0));
    return ids;
}

std::optional<std::int64_t> AlmacenPartidas::esperandoRival(int usuario) {
    // A block in either direction rules a game out, the same rule a direct challenge follows.
    // Equal creation times are settled by id, so the choice is repeatable.
    auto& s =
        m_db.sql("SELECT p.id FROM partidas p WHERE p.aleatoria = 1 AND p.estado = 0 AND p.jugador2 IS NULL"
                 " AND p.jugador1 <> ?1"
                 " AND NOT EXISTS (SELECT 1 FROM enemigos e WHERE (e.usuario = p.jugador1 AND e.enemigo = ?1)"
                 "   OR (e.usuario = ?1 AND e.enemigo = p.jugador1))"
                 " ORDER BY p.creada, p.id LIMIT 1");
    s.enlazar(1, usuario);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

std::optional<std::int64_t> AlmacenPartidas::esperaPropia(int usuario) {
    auto& s = m_db.sql("SELECT id FROM partidas WHERE aleatoria = 1 AND estado = 0 AND jugador2 IS NULL"
                       " AND jugador1 = ?1 ORDER BY id LIMIT 1");
    s.enlazar(1, usuario);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

// The direction counts: an invitation from para to de is not found.
std::optional<std::int64_t> AlmacenPartidas::invitacionPendiente(int de, int para) {
    auto& s =
        m_db.sql("SELECT id FROM partidas WHERE estado = 0 AND jugador1 = ?1 AND jugador2 = ?2 LIMIT 1");
    s.enlazar(1, de).enlazar(2, para);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

std::optional<std::int64_t> AlmacenPartidas::hechaPor(int de, int para, const std::string& peticion,
                                                      std::int64_t desde) {
    // Games made without a request hash, such as random ones, must not pass for the answer to a
    // request that has none.
    if (peticion.empty()) return std::nullopt;
    // The lower bound is inclusive: with desde = 940 a game made at 940 still counts. A desde of 0
    // in practice drops the time limit, as a rematch asks.
    auto& s = m_db.sql("SELECT id FROM partidas WHERE jugador1 = ?1 AND jugador2 = ?2 AND peticion = ?3"
                       " AND creada >= ?4 ORDER BY id DESC LIMIT 1");
    s.enlazar(1, de).enlazar(2, para).enlazar(3, peticion).enlazar(4, desde);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

} // namespace servidor
