// The database under the dispatcher: savepoints inside a batch, reading
// connections beside the writer, and a write-ahead log that stays bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/Partidas.h"
#include "core/Usuario.h"
#include "server/AlmacenUsuarios.h"
#include "server/BaseDatos.h"
#include "server/Cripto.h"
#include "server/Respuesta.h"
#include "server/Transaccion.h"
#include "server/Volcador.h"
#include "server/tests/ClienteDePrueba.h"

namespace {

using servidor::BaseDatos;

struct Base : ::testing::Test {
    ServidorDePrueba s; // a fresh folder and schema
    std::string ruta = ServidorDePrueba::configuracion(s.carpeta, 0).baseDatos;

    static int cuantos(BaseDatos& db) {
        auto& q = db.sql("SELECT COUNT(*) FROM reportes");
        return q.paso() ? q.entero(0) : -1;
    }
    static void reporte(BaseDatos& db, const char* motivo) {
        db.sql("INSERT INTO reportes (de, motivo, detalle, fecha) VALUES (0, ?1, '', 0)")
            .enlazar(1, motivo)
            .ejecutar();
    }
};

TEST_F(Base, ASavepointUndoesOnlyWhatCameAfterIt) {
    BaseDatos db(ruta);
    {
        servidor::Transaccion t(db);
        reporte(db, "antes");
        {
            BaseDatos::Marca m(db);
            reporte(db, "deshecho");
            m.volver();
        }
        {
            BaseDatos::Marca m(db);
            reporte(db, "guardado");
            m.soltar();
        }
        {
            // Left without either: undone.
            BaseDatos::Marca m(db);
            reporte(db, "abandonado");
        }
        t.confirmar();
    }
    auto& q = db.sql("SELECT group_concat(motivo, ',') FROM (SELECT motivo FROM reportes ORDER BY rowid)");
    ASSERT_TRUE(q.paso());
    EXPECT_EQ(q.texto(0), "antes,guardado");
}

// The opponent's account is kept in mind once read, but never past an undo
// that may have taken it away: its id must always be a row that exists.
TEST_F(Base, TheServersOpponentMadeInAnUndoneStepIsMadeAgain) {
    BaseDatos db(ruta);
    servidor::AlmacenUsuarios usuarios(db, 1000);
    const auto existe = [&db](int id) {
        auto& q = db.sql("SELECT COUNT(*) FROM usuarios WHERE id = ?1 AND bot = 1");
        q.enlazar(1, id);
        return q.paso() && q.entero(0) == 1;
    };
    {
        servidor::Transaccion t(db);
        {
            BaseDatos::Marca m(db);
            EXPECT_TRUE(existe(usuarios.bot(0)));
            m.volver(); // the account made above is gone
        }
        const int bot = usuarios.bot(0);
        EXPECT_TRUE(existe(bot));
        EXPECT_EQ(usuarios.bot(0), bot);
        // Left without a commit: rolled back, this account too.
    }
    servidor::Transaccion t(db);
    EXPECT_TRUE(existe(usuarios.bot(0)));
    t.confirmar();
}

TEST_F(Base, AReadingConnectionRefusesWritesAndSeesEachCommitInItsNextTransaction) {
    BaseDatos escritor(ruta);
    BaseDatos lector(ruta, BaseDatos::Modo::Lectura);
    {
        servidor::Transaccion t(lector);
        EXPECT_EQ(cuantos(lector), 0);
        EXPECT_THROW(reporte(lector, "no"), servidor::NecesitaEscritura);
        t.confirmar();
    }
    // A statement left at a row must not keep the old snapshot alive.
    {
        servidor::Transaccion t(lector);
        auto& q = lector.sql("SELECT 1 FROM usuarios UNION ALL SELECT 2 UNION ALL SELECT 3");
        ASSERT_TRUE(q.paso());
        t.confirmar();
    }
    {
        servidor::Transaccion t(escritor);
        reporte(escritor, "uno");
        t.confirmar();
    }
    servidor::Transaccion t(lector);
    EXPECT_EQ(cuantos(lector), 1);
    t.confirmar();
}

// A reading connection can record the writes an action would make; the
// writer runs them later, each one having to change a row.
TEST_F(Base, WritesRecordedOnAReadingConnectionRunOnTheWriterOnlyWhileEachChangesARow) {
    BaseDatos escritor(ruta);
    {
        servidor::Transaccion t(escritor);
        reporte(escritor, "uno");
        t.confirmar();
    }
    BaseDatos lector(ruta, BaseDatos::Modo::Lectura);
    servidor::Grabacion bien, mal;
    {
        servidor::Transaccion t(lector);
        lector.grabar(&bien);
        reporte(lector, "dos");
        lector.sql("UPDATE reportes SET detalle = ?2 WHERE motivo = ?1")
            .enlazar(1, "uno")
            .enlazar(2, "visto")
            .ejecutar();
        // Nothing ran here, and what depends on a write's outcome is not known.
        EXPECT_THROW(lector.cambios(), servidor::NecesitaEscritura);
        EXPECT_THROW(lector.ultimoId(), servidor::NecesitaEscritura);
        EXPECT_THROW(lector.sql("DELETE FROM reportes RETURNING id").paso(), servidor::NecesitaEscritura);
        lector.grabar(&mal);
        reporte(lector, "tres");
        lector.sql("UPDATE reportes SET detalle = 'x' WHERE motivo = ?1").enlazar(1, "nadie").ejecutar();
        lector.grabar(nullptr);
        EXPECT_EQ(cuantos(lector), 1);
        EXPECT_THROW(reporte(lector, "cuatro"), servidor::NecesitaEscritura);
        t.confirmar();
    }
    ASSERT_EQ(bien.pasos.size(), 2u);
    ASSERT_EQ(mal.pasos.size(), 2u);

    servidor::Transaccion t(escritor);
    {
        BaseDatos::Marca m(escritor);
        escritor.reproducir(bien);
        m.soltar();
    }
    {
        // The second statement changes nothing: what the first did goes too.
        BaseDatos::Marca m(escritor);
        EXPECT_THROW(escritor.reproducir(mal), servidor::Conflicto);
        m.volver();
    }
    t.confirmar();
    EXPECT_EQ(cuantos(escritor), 2);
    auto& q = escritor.sql("SELECT motivo, detalle FROM reportes ORDER BY id");
    ASSERT_TRUE(q.paso());
    EXPECT_EQ(q.texto(0), "uno");
    EXPECT_EQ(q.texto(1), "visto");
    ASSERT_TRUE(q.paso());
    EXPECT_EQ(q.texto(0), "dos");
    EXPECT_FALSE(q.paso());
}

// A database of an earlier schema (games that did not count their saves,
// each side's play in the sides' rows) is moved on at start, keeping what the
// sides had, and its games are played on.
TEST_F(Base, ADatabaseOfAnEarlierSchemaIsMigratedWithItsGamesAndPlayedOn) {
    ClienteDePrueba ana = s.cliente("dispositivo-ana");
    ASSERT_TRUE(ana.entrarComoInvitado());
    std::string mensaje;
    const auto d = ana.nuevaAleatoria("listaJugadasMias", &mensaje);
    ASSERT_TRUE(d) << mensaje;
    s.despachador.reset();
    {
        // What that schema held: the sides' play in their rows, nothing of it
        // in the game's.
        BaseDatos db(ruta);
        db.sql("UPDATE lados SET puntos1 = 1234, comodin2 = 3, bombas = 'k' WHERE jugador = ?1")
            .enlazar(1, ana.idUsuario)
            .ejecutar();
        db.sql("UPDATE lados SET puntos1 = 55, puntos2 = 0 WHERE jugador <> ?1")
            .enlazar(1, ana.idUsuario)
            .ejecutar();
        std::string guion = "ALTER TABLE partidas DROP COLUMN version;";
        for (const char* lado : {"lado1_", "lado2_"})
            for (const char* c : {"puntos1", "puntos2", "puntos3", "bombas", "comodin0", "comodin1",
                                  "comodin2", "comodin3", "panel_res", "robado", "ultima_jugada"})
                guion += std::string("ALTER TABLE partidas DROP COLUMN ") + lado + c + ";";
        // Sessions of that schema: tokens of the earlier form only.
        const std::string antiguo(64, 'a');
        db.sql("UPDATE sesiones SET token = ?1, anterior = NULL, usado = 1 WHERE usuario = ?2")
            .enlazar(1, servidor::Cripto::sha256Hex(antiguo))
            .enlazar(2, ana.idUsuario)
            .ejecutar();
        ana.token = antiguo;
        guion += "ALTER TABLE sesiones DROP COLUMN clave; ALTER TABLE sesiones DROP COLUMN clave_anterior;";
        db.ejecutarGuion((guion + "PRAGMA user_version=2;").c_str());
    }
    s.reiniciar();
    {
        BaseDatos db(ruta, BaseDatos::Modo::Lectura);
        EXPECT_GE(db.versionEsquema(), 4);
    }
    Partidas l;
    Partidas pl;
    pl.setIdUsuario(ana.idUsuario);
    pl.setAccion("datos_principal");
    ASSERT_TRUE(ana.enviar(pl, l)) << l.getMensaje();
    const auto m = ClienteDePrueba::partidaDeLista(l, "listaJugadasMias", 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->puntosPartida1[0], 1234);
    EXPECT_EQ(m->puntosPartida2[0], 55);
    EXPECT_EQ(m->numComodin2, 3);
    EXPECT_EQ(m->letrasBombasMias, "k");
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        Partidas r;
        EXPECT_TRUE(ana.pasarTurno(*m, r)) << vuelta << ": " << r.getMensaje();
    }
}

TEST_F(Base, TheLogIsCheckpointedEvenWithAStatementLeftAtARow) {
    BaseDatos db(ruta);
    const std::string texto(2000, 'x');
    for (int i = 0; i < 4000; ++i) {
        servidor::Transaccion t(db);
        db.sql("INSERT INTO reportes (de, motivo, detalle, fecha) VALUES (0, 'carga', ?1, 0)")
            .enlazar(1, texto)
            .ejecutar();
        // As a lookup does: the first row read, the statement left there.
        auto& q = db.sql("SELECT rowid FROM reportes");
        ASSERT_TRUE(q.paso());
        t.confirmar();
    }
    // Some 8 MB went through the log; checkpoints moved it to the file and
    // the log went back to its start instead of growing.
    EXPECT_GT(std::filesystem::file_size(ruta), 6'000'000u);
    EXPECT_LT(std::filesystem::file_size(ruta + "-wal"), 6'000'000u);
}

// With the checkpoints left to another connection, the writer still keeps the
// log within its bound when that one does nothing; and the other one does
// copy the log into the file without the writer.
TEST_F(Base, TheLogLeftToACheckpointerBesideTheWriterStaysBounded) {
    struct Caso {
        bool conVolcador;
        int limite; // frames past which the writer checkpoints itself
    };
    const Caso casos[] = {{false, 300}, {true, 1'000'000}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conVolcador);
        BaseDatos db(ruta);
        auto& p = db.sql("PRAGMA page_size");
        ASSERT_TRUE(p.paso());
        const auto pagina = static_cast<std::uintmax_t>(p.entero(0));
        std::unique_ptr<servidor::Volcador> volcador;
        if (caso.conVolcador) volcador = std::make_unique<servidor::Volcador>(ruta, 100);
        int mayor = 0;
        db.volcarAparte(
            [&](int frames) {
                mayor = std::max(mayor, frames);
                if (volcador) volcador->anotar(frames);
            },
            caso.limite);
        const auto antes = std::filesystem::file_size(ruta);
        const std::string texto(2000, 'y');
        for (int i = 0; i < 3000; ++i) {
            servidor::Transaccion t(db);
            db.sql("INSERT INTO reportes (de, motivo, detalle, fecha) VALUES (0, 'carga', ?1, 0)")
                .enlazar(1, texto)
                .ejecutar();
            t.confirmar();
        }
        EXPECT_GT(mayor, 0);
        if (!caso.conVolcador) {
            // ~6 MB went through the log, and it never held much more than the bound.
            EXPECT_LT(std::filesystem::file_size(ruta + "-wal"),
                      static_cast<std::uintmax_t>(caso.limite + 50) * (pagina + 24));
            EXPECT_GT(std::filesystem::file_size(ruta), antes + 5'000'000u);
        } else {
            // The writer never checkpointed; what reached the file came through the other connection.
            for (int i = 0; i < 500 && std::filesystem::file_size(ruta) < antes + 5'000'000u; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_GT(std::filesystem::file_size(ruta), antes + 5'000'000u);
            EXPECT_GT(volcador->volcados(), 0);
        }
        db.volcarAparte([](int) {}, caso.limite);
    }
}

} // namespace

// Members handed over to be built later keep their place in the reply: they
// are built before any member added after them, or when the reply is written.
TEST(RespuestaDiferida, MembersBuiltLaterKeepTheirPlace) {
    struct Caso {
        bool otroDespues;
        const char* esperado;
    };
    const Caso casos[] = {
        {false, R"({"correcto":"true","mensaje":"","newToken":"t","a":1,"b":"x"})"},
        {true, R"({"correcto":"true","mensaje":"","newToken":"t","a":1,"b":"x","c":2})"},
    };
    for (const Caso& caso : casos) {
        servidor::Respuesta r;
        r.nuevoToken("t");
        int veces = 0;
        r.despues([&veces](servidor::Respuesta& rr) {
            ++veces;
            rr.entero("a", 1);
            rr.texto("b", "x");
        });
        if (caso.otroDespues) r.entero("c", 2);
        EXPECT_EQ(r.escribir(), caso.esperado);
        EXPECT_EQ(r.escribir(), caso.esperado);
        EXPECT_EQ(veces, 1);
    }
}

// An object's members join the reply as if added one by one: one whose name
// is there already takes its value in its place, the others come last.
TEST(RespuestaDiferida, AnObjectsMembersReplaceOnesSetBefore) {
    servidor::Respuesta r;
    r.entero("a", 1);
    rapidjson::Value o(rapidjson::kObjectType);
    o.AddMember("b", 2, r.asignador());
    o.AddMember("mensaje", r.cadena("m"), r.asignador());
    o.AddMember("a", 3, r.asignador());
    r.miembros(o);
    r.entero("b", 4);
    EXPECT_EQ(r.escribir(), R"({"correcto":"true","mensaje":"m","a":3,"b":4})");
}
