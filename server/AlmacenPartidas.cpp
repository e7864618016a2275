#include "server/AlmacenPartidas.h"

#include "server/BaseDatos.h"

namespace servidor {

std::optional<Partida> AlmacenPartidas::cargar(std::int64_t id) {
    auto& s = m_db.sql(
        "SELECT jugador1, IFNULL(jugador2, 0), aleatoria, estado, turno, ronda, ganador, idioma,"
        " categoria1, panel1, categoria2, panel2, categoria3, panel3, letras, creada, movida, version"
        " FROM partidas WHERE id = ?1");
    s.enlazar(1, id);
    if (!s.paso()) return std::nullopt;
    Partida p;
    p.id = id;
    p.lados[0].jugador = s.entero(0);
    p.lados[1].jugador = s.entero(1);
    p.aleatoria = s.entero(2);
    p.estado = s.entero(3);
    p.turno = s.entero(4);
    p.ronda = s.entero(5);
    p.ganador = s.entero(6);
    p.idioma = s.texto(7);
    for (int i = 0; i < 3; ++i) {
        p.categorias[static_cast<std::size_t>(i)] = s.texto(8 + 2 * i);
        p.paneles[static_cast<std::size_t>(i)] = s.texto(9 + 2 * i);
    }
    p.letras = s.texto(14);
    p.creada = s.entero64(15);
    p.movida = s.entero64(16);
    p.version = s.entero64(17);
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;

    auto& l =
        m_db.sql("SELECT jugador, puntos1, puntos2, puntos3, bombas, comodin0, comodin1, comodin2, comodin3,"
                 " panel_res, robado, borrada, ultima_jugada FROM lados WHERE partida = ?1");
    l.enlazar(1, id);
    while (l.paso()) {
        const int jugador = l.entero(0);
        Lado* lado = jugador == p.lados[0].jugador   ? &p.lados[0]
                     : jugador == p.lados[1].jugador ? &p.lados[1]
                                                     : nullptr;
        if (!lado) continue;
        for (int i = 0; i < 3; ++i) lado->puntos[static_cast<std::size_t>(i)] = l.entero(1 + i);
        lado->bombas = l.texto(4);
        for (int i = 0; i < 4; ++i) lado->comodines[static_cast<std::size_t>(i)] = l.entero(5 + i);
        lado->panelRes = l.entero(9);
        lado->robado = l.entero(10);
        lado->borrada = l.entero(11);
        lado->ultimaJugada = l.texto(12);
        lado->guardado = true;
    }
    return p;
}

void AlmacenPartidas::crear(Partida& p) {
    auto& s = m_db.sql(
        "INSERT INTO partidas (jugador1, jugador2, aleatoria, estado, turno, ronda, ganador, idioma,"
        " categoria1, panel1, categoria2, panel2, categoria3, panel3, letras, creada, movida, peticion)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)");
    s.enlazar(1, p.lados[0].jugador);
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
    s.ejecutar();
    p.id = m_db.ultimoId();
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;
    guardarLado(p.id, p.lados[0]);
    if (p.tieneRival()) guardarLado(p.id, p.lados[1]);
}

void AlmacenPartidas::guardarLado(std::int64_t partida, Lado& l) {
    if (l.guardado) {
        auto& s =
            m_db.sql("UPDATE lados SET puntos1 = ?3, puntos2 = ?4, puntos3 = ?5, bombas = ?6, comodin0 = ?7,"
                     " comodin1 = ?8, comodin2 = ?9, comodin3 = ?10, panel_res = ?11, robado = ?12,"
                     " borrada = ?13, ultima_jugada = ?14 WHERE partida = ?1 AND jugador = ?2");
        s.enlazar(1, partida).enlazar(2, l.jugador);
        for (int i = 0; i < 3; ++i) s.enlazar(3 + i, l.puntos[static_cast<std::size_t>(i)]);
        s.enlazar(6, l.bombas);
        for (int i = 0; i < 4; ++i) s.enlazar(7 + i, l.comodines[static_cast<std::size_t>(i)]);
        s.enlazar(11, l.panelRes).enlazar(12, l.robado).enlazar(13, l.borrada).enlazar(14, l.ultimaJugada);
        s.ejecutar();
        return;
    }
    auto& s =
        m_db.sql("INSERT INTO lados (partida, jugador, puntos1, puntos2, puntos3, bombas, comodin0, comodin1,"
                 " comodin2, comodin3, panel_res, robado, borrada, ultima_jugada)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"
                 " ON CONFLICT (partida, jugador) DO UPDATE SET puntos1 = ?3, puntos2 = ?4, puntos3 = ?5,"
                 " bombas = ?6, comodin0 = ?7, comodin1 = ?8, comodin2 = ?9, comodin3 = ?10, panel_res = ?11,"
                 " robado = ?12, borrada = ?13, ultima_jugada = ?14");
    s.enlazar(1, partida).enlazar(2, l.jugador);
    for (int i = 0; i < 3; ++i) s.enlazar(3 + i, l.puntos[static_cast<std::size_t>(i)]);
    s.enlazar(6, l.bombas);
    for (int i = 0; i < 4; ++i) s.enlazar(7 + i, l.comodines[static_cast<std::size_t>(i)]);
    s.enlazar(11, l.panelRes).enlazar(12, l.robado).enlazar(13, l.borrada).enlazar(14, l.ultimaJugada);
    s.ejecutar();
    l.guardado = true;
}

void AlmacenPartidas::guardar(Partida& p) {
    // The state and the second player are indexed: left out when unchanged.
    // On the writer nothing else runs meanwhile; a recorded save must find
    // the game as it was read.
    const bool indexados = p.estado != p.estadoGuardado || p.lados[1].jugador != p.jugador2Guardado;
    const bool grabando = m_db.grabando();
    auto& s = m_db.sql(
        indexados ? (grabando ? "UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8,"
                                " jugador2 = ?2, estado = ?3, version = ?9 + 1 WHERE id = ?1 AND version = ?9"
                              : "UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8,"
                                " jugador2 = ?2, estado = ?3, version = version + 1 WHERE id = ?1")
                  : (grabando ? "UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8,"
                                " version = ?9 + 1 WHERE id = ?1 AND version = ?9"
                              : "UPDATE partidas SET turno = ?4, ronda = ?5, ganador = ?6, letras = ?7, movida = ?8,"
                                " version = version + 1 WHERE id = ?1"));
    s.enlazar(1, p.id);
    if (indexados) {
        if (p.tieneRival())
            s.enlazar(2, p.lados[1].jugador);
        else
            s.enlazarNulo(2);
        s.enlazar(3, p.estado);
    }
    s.enlazar(4, p.turno).enlazar(5, p.ronda).enlazar(6, p.ganador).enlazar(7, p.letras).enlazar(8, p.movida);
    if (grabando) s.enlazar(9, p.version);
    s.ejecutar();
    ++p.version;
    p.estadoGuardado = p.estado;
    p.jugador2Guardado = p.lados[1].jugador;
    guardarLado(p.id, p.lados[0]);
    if (p.tieneRival()) guardarLado(p.id, p.lados[1]);
}

void AlmacenPartidas::borrar(std::int64_t id) {
    m_db.sql("DELETE FROM lados WHERE partida = ?1").enlazar(1, id).ejecutar();
    m_db.sql("DELETE FROM partidas WHERE id = ?1").enlazar(1, id).ejecutar();
}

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

std::optional<std::int64_t> AlmacenPartidas::invitacionPendiente(int de, int para) {
    auto& s =
        m_db.sql("SELECT id FROM partidas WHERE estado = 0 AND jugador1 = ?1 AND jugador2 = ?2 LIMIT 1");
    s.enlazar(1, de).enlazar(2, para);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

std::optional<std::int64_t> AlmacenPartidas::hechaPor(int de, int para, const std::string& peticion,
                                                      std::int64_t desde) {
    if (peticion.empty()) return std::nullopt;
    auto& s = m_db.sql("SELECT id FROM partidas WHERE jugador1 = ?1 AND jugador2 = ?2 AND peticion = ?3"
                       " AND creada >= ?4 ORDER BY id DESC LIMIT 1");
    s.enlazar(1, de).enlazar(2, para).enlazar(3, peticion).enlazar(4, desde);
    if (!s.paso()) return std::nullopt;
    return s.entero64(0);
}

} // namespace servidor
