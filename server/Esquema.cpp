#include "server/Esquema.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "server/BaseDatos.h"

namespace servidor {

namespace {

// Each step moves the schema from version i to i + 1. Steps are never edited
// once shipped: a change is a new step.
const char* const kPasos[] = {
    // 1: accounts, sessions, friends, games, chat, reports.
    R"sql(
CREATE TABLE usuarios (
    id INTEGER PRIMARY KEY,
    nombre TEXT NOT NULL UNIQUE COLLATE NOCASE,
    mail TEXT NOT NULL DEFAULT '',
    clave_hash BLOB,
    clave_sal BLOB,
    clave_vueltas INTEGER NOT NULL DEFAULT 0,
    invitado INTEGER NOT NULL DEFAULT 0,
    bot INTEGER NOT NULL DEFAULT 0,
    id_fb TEXT UNIQUE,
    dispositivo_fb TEXT NOT NULL DEFAULT '',
    ganadas INTEGER NOT NULL DEFAULT 0,
    perdidas INTEGER NOT NULL DEFAULT 0,
    paneles INTEGER NOT NULL DEFAULT 0,
    puntos INTEGER NOT NULL DEFAULT 0,
    creado INTEGER NOT NULL
);
CREATE TABLE sesiones (
    usuario INTEGER NOT NULL REFERENCES usuarios(id),
    dispositivo TEXT NOT NULL,
    token TEXT NOT NULL UNIQUE,
    anterior TEXT,
    usado INTEGER NOT NULL DEFAULT 0,
    fecha INTEGER NOT NULL,
    PRIMARY KEY (usuario, dispositivo)
);
CREATE INDEX sesiones_anterior ON sesiones(anterior);
CREATE TABLE amigos (
    usuario INTEGER NOT NULL REFERENCES usuarios(id),
    amigo INTEGER NOT NULL REFERENCES usuarios(id),
    PRIMARY KEY (usuario, amigo)
);
CREATE TABLE enemigos (
    usuario INTEGER NOT NULL REFERENCES usuarios(id),
    enemigo INTEGER NOT NULL REFERENCES usuarios(id),
    PRIMARY KEY (usuario, enemigo)
);
CREATE TABLE partidas (
    id INTEGER PRIMARY KEY,
    jugador1 INTEGER NOT NULL REFERENCES usuarios(id),
    jugador2 INTEGER REFERENCES usuarios(id),
    aleatoria INTEGER NOT NULL DEFAULT 0,
    estado INTEGER NOT NULL,
    turno INTEGER NOT NULL DEFAULT 0,
    ronda INTEGER NOT NULL DEFAULT 1,
    ganador INTEGER NOT NULL DEFAULT -1,
    idioma TEXT NOT NULL,
    categoria1 TEXT NOT NULL, panel1 TEXT NOT NULL,
    categoria2 TEXT NOT NULL, panel2 TEXT NOT NULL,
    categoria3 TEXT NOT NULL, panel3 TEXT NOT NULL,
    letras TEXT NOT NULL DEFAULT '',
    creada INTEGER NOT NULL,
    movida INTEGER NOT NULL
);
CREATE INDEX partidas_jugador1 ON partidas(jugador1);
CREATE INDEX partidas_jugador2 ON partidas(jugador2);
CREATE INDEX partidas_espera ON partidas(aleatoria, estado, jugador2);
CREATE TABLE lados (
    partida INTEGER NOT NULL REFERENCES partidas(id),
    jugador INTEGER NOT NULL REFERENCES usuarios(id),
    puntos1 INTEGER NOT NULL DEFAULT 0,
    puntos2 INTEGER NOT NULL DEFAULT 0,
    puntos3 INTEGER NOT NULL DEFAULT 0,
    bombas TEXT NOT NULL DEFAULT '',
    comodin0 INTEGER NOT NULL DEFAULT 1,
    comodin1 INTEGER NOT NULL DEFAULT 1,
    comodin2 INTEGER NOT NULL DEFAULT 1,
    comodin3 INTEGER NOT NULL DEFAULT 1,
    panel_res INTEGER NOT NULL DEFAULT 0,
    robado INTEGER NOT NULL DEFAULT 0,
    borrada INTEGER NOT NULL DEFAULT 0,
    ultima_jugada TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (partida, jugador)
);
CREATE INDEX lados_jugador ON lados(jugador);
CREATE TABLE chat (
    id INTEGER PRIMARY KEY,
    de INTEGER NOT NULL REFERENCES usuarios(id),
    para INTEGER NOT NULL REFERENCES usuarios(id),
    texto TEXT NOT NULL,
    fecha INTEGER NOT NULL,
    leido INTEGER NOT NULL DEFAULT 0,
    huella TEXT NOT NULL DEFAULT ''
);
CREATE INDEX chat_pareja ON chat(de, para);
CREATE TABLE reportes (
    id INTEGER PRIMARY KEY,
    de INTEGER NOT NULL,
    sobre INTEGER NOT NULL DEFAULT 0,
    motivo TEXT NOT NULL,
    detalle TEXT NOT NULL DEFAULT '',
    fecha INTEGER NOT NULL
);
)sql",
    // 2: the request that made a game, so that its resend finds it.
    R"sql(
ALTER TABLE partidas ADD COLUMN peticion TEXT NOT NULL DEFAULT '';
)sql",
    // 3: a game's count of saves, so that a turn worked out on what was read
    // is stored only if the game has not changed since.
    R"sql(
ALTER TABLE partidas ADD COLUMN version INTEGER NOT NULL DEFAULT 0;
)sql",
    // 4: each side's play in the game's own row, so that a turn writes one
    // row; the sides' rows keep who plays and whether the game is off their
    // finished list (their other columns are no longer written).
    R"sql(
ALTER TABLE partidas ADD COLUMN lado1_puntos1 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado1_puntos2 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado1_puntos3 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado1_bombas TEXT NOT NULL DEFAULT '';
ALTER TABLE partidas ADD COLUMN lado1_comodin0 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado1_comodin1 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado1_comodin2 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado1_comodin3 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado1_panel_res INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado1_robado INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado1_ultima_jugada TEXT NOT NULL DEFAULT '';
ALTER TABLE partidas ADD COLUMN lado2_puntos1 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado2_puntos2 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado2_puntos3 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado2_bombas TEXT NOT NULL DEFAULT '';
ALTER TABLE partidas ADD COLUMN lado2_comodin0 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado2_comodin1 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado2_comodin2 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado2_comodin3 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE partidas ADD COLUMN lado2_panel_res INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado2_robado INTEGER NOT NULL DEFAULT 0;
ALTER TABLE partidas ADD COLUMN lado2_ultima_jugada TEXT NOT NULL DEFAULT '';
UPDATE partidas SET (lado1_puntos1, lado1_puntos2, lado1_puntos3, lado1_bombas, lado1_comodin0, lado1_comodin1, lado1_comodin2, lado1_comodin3, lado1_panel_res, lado1_robado, lado1_ultima_jugada) =
    (SELECT puntos1, puntos2, puntos3, bombas, comodin0, comodin1, comodin2, comodin3, panel_res, robado, ultima_jugada
     FROM lados WHERE lados.partida = partidas.id AND lados.jugador = partidas.jugador1)
    WHERE EXISTS (SELECT 1 FROM lados WHERE lados.partida = partidas.id AND lados.jugador = partidas.jugador1);
UPDATE partidas SET (lado2_puntos1, lado2_puntos2, lado2_puntos3, lado2_bombas, lado2_comodin0, lado2_comodin1, lado2_comodin2, lado2_comodin3, lado2_panel_res, lado2_robado, lado2_ultima_jugada) =
    (SELECT puntos1, puntos2, puntos3, bombas, comodin0, comodin1, comodin2, comodin3, panel_res, robado, ultima_jugada
     FROM lados WHERE lados.partida = partidas.id AND lados.jugador = partidas.jugador2)
    WHERE EXISTS (SELECT 1 FROM lados WHERE lados.partida = partidas.id AND lados.jugador = partidas.jugador2);
)sql",
    // 5: a session's tokens of the form "<session>.<secret>", kept as the
    // secret's hash, current and previous, without an index: the session is
    // found by its row. The rows' own `token`/`anterior` keep serving tokens
    // of the earlier form until they are rotated.
    R"sql(
ALTER TABLE sesiones ADD COLUMN clave TEXT;
ALTER TABLE sesiones ADD COLUMN clave_anterior TEXT;
)sql",
};

} // namespace

int Esquema::versionActual() { return static_cast<int>(std::size(kPasos)); }

void Esquema::crearOMigrar(BaseDatos& db) {
    const int actual = db.versionEsquema();
    if (actual > versionActual())
        throw std::runtime_error("the database was made by a newer server (schema " + std::to_string(actual) +
                                 ")");
    for (int v = actual; v < versionActual(); ++v) {
        db.ejecutarGuion("BEGIN IMMEDIATE");
        try {
            db.ejecutarGuion(kPasos[v]);
            db.ejecutarGuion(("PRAGMA user_version=" + std::to_string(v + 1)).c_str());
            db.ejecutarGuion("COMMIT");
        } catch (...) {
            db.deshacer();
            throw;
        }
    }
}

} // namespace servidor
