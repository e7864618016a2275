// The match record: what the starters send, what a reply brings, and the
// state the lobby and the boards share.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/ReglasLectura.h"
#include "eng/base/Log.h"
#include "eng/base/Ref.h"
#include "live/PartidaLive.h"
#include "tests/unit/ContextoDePrueba.h"

namespace {

using Partida = eng::RefPtr<PartidaLive>;

Partida nueva() { return Partida::adopt(new PartidaLive()); }

// Builds a record holding what a reply brings. The outcome of the parse is not checked here, so a
// test sees it only through the getters.
Partida leida(const char* respuesta) {
    Partida p = nueva();
    p->deserialize(respuesta);
    return p;
}

// The document's member names, in order.
std::string nombres(PartidaLive& p) {
    // Walks the members by position, not by name, so a name held twice is listed twice. The order
    // is the one the members have in the document, which is what the replacing setters change.
    std::string s;
    const auto& d = p.getDocument();
    for (rapidjson::SizeType i = 0; i < d.MemberCount(); ++i) {
        if (!s.empty()) s += ",";
        // The member iterator takes a signed offset, hence the cast from the unsigned index.
        s += d.MemberBegin()[static_cast<std::ptrdiff_t>(i)].name.GetString();
    }
    return s;
}

TEST(PartidaLive, UnRegistroNuevoLeeCerosYTextosVaciosSinRegistrarNada) {
    eng::LogCapture log;
    Partida p = nueva();
    // Creating a record logs exactly one line. It is cleared next, so that the last check covers
    // the getters alone: reading an absent member must add nothing to the log.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"PartidaLive()"});
    log.clear();

    EXPECT_EQ(p->getRonda(), 0);
    EXPECT_EQ(p->getMiTurno(), 0);
    EXPECT_EQ(p->getNumComodin3(), 0);
    EXPECT_EQ(p->getHayRoboPuntos(), 0);
    EXPECT_EQ(p->getNombre(), "");
    EXPECT_EQ(p->getPanel2(), "");
    EXPECT_EQ(p->getCategoria3(), "");
    EXPECT_EQ(p->countPuntosPartida2(), 0);
    EXPECT_EQ(p->getPuntosPartida2(0), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST(PartidaLive, ElCuerpoDeLaPeticionLlevaLosMiembrosEnSuOrden) {
    ContextoDePrueba ctx;
    Partida p = nueva();
    p->setIdioma("es");
    p->setIdUsuario(7);
    p->setRonda(1);
    p->setMiTurno(1);
    p->setAccion("dame_paneles");
    // The setters' members come first, in call order. Serializing then adds the two point lists,
    // written as [] when no points were added, and after them the version, device and token.
    EXPECT_EQ(p->serialize(),
              R"({"idioma":"es","idUsuario":7,"ronda":1,"miTurno":1,"accion":"dame_paneles",)"
              R"("puntosPartida1":[],"puntosPartida2":[],"version":"1","deviceID":"dev-1","token":"T1"})");
}

TEST(PartidaLive, LosQueReemplazanDejanUnMiembroAlFinalYLosQueAnadenOtroMas) {
    ContextoDePrueba ctx;
    Partida p = nueva();
    // The slots go from ronda, es, en, 5, 6 to 6, es, en, 5 when the second setRonda removes the
    // old ronda, and the new ronda 3 is then appended.
    p->setRonda(2);
    p->setIdioma("es");
    p->setIdioma("en");
    p->setIdJugador2(5);
    p->setIdJugador2(6);
    p->setRonda(3);
    // The last member ("idJugador2" 6) took the old "ronda" slot.
    EXPECT_EQ(nombres(*p), "idJugador2,idioma,idioma,idJugador2,ronda");
    EXPECT_EQ(p->getRonda(), 3);
    EXPECT_EQ(p->getIdioma(), "es") << "the first of two members is read";

    // This setter adds, so both values are sent and the getter gives the first. The setter for
    // nombre below replaces, so only "Bea" is left.
    p->setGanador(1);
    p->setGanador(2);
    EXPECT_EQ(p->getGanador(), 1);
    p->setNombre("Ana");
    p->setNombre("Bea");
    EXPECT_EQ(p->getNombre(), "Bea");
    EXPECT_EQ(p->serialize(),
              R"({"idJugador2":6,"idioma":"es","idioma":"en","idJugador2":5,"ronda":3,"ganador":1,)"
              R"("ganador":2,"nombre":"Bea","puntosPartida1":[],"puntosPartida2":[],)"
              R"("version":"1","deviceID":"dev-1","token":"T1"})");
}

TEST(PartidaLive, LosTextosLeidosSiguenBienTrasReemplazarOtrosMiembros) {
    // Short texts live inside the document's member slots, which move when a
    // member is replaced: what a getter gave before must not change.
    Partida p = leida(R"({"correcto":"true","nombre":"Ana","miTurno":0,"letrasBombasSuyas":"rs",)"
                      R"("ronda":2,"letrasBombasMias":"tv"})");
    const std::string nombre = p->getNombre();
    // Replacing miTurno moves the last member, letrasBombasMias, into its slot. That is the move
    // the later check for "tv" is after.
    p->setMiTurno(1);
    p->setRonda(1);
    p->setLetrasBombasSuyas("");
    p->setNumComodin0(2);
    EXPECT_EQ(nombre, "Ana");
    EXPECT_EQ(p->getNombre(), "Ana");
    EXPECT_EQ(p->getLetrasBombasMias(), "tv");
    // Had the setter added a second member, the getter would still find the first one, "rs". An
    // empty result shows that the old text was replaced.
    EXPECT_EQ(p->getLetrasBombasSuyas(), "");
    EXPECT_EQ(p->getMiTurno(), 1);
    EXPECT_EQ(p->getRonda(), 1);
    EXPECT_EQ(p->getNumComodin0(), 2);
}

TEST(PartidaLive, UnaRespuestaSeLeeComoLaEnviaElServidor) {
    ContextoDePrueba ctx;
    // Differs from the 900 in the reply, so the later check tells the record's own user id from
    // the context's.
    ctx.idUsuario = 77;
    Partida p = leida(R"({"correcto":"true","panel1":"0#sol#4#luna","panel2":"p2","panel3":"p3",)"
                      R"("categoria1":"Cielo","categoria2":"c2","categoria3":"c3","nombre":"Rival",)"
                      R"("idUsuario":"900","letrasBombasMias":"rs","letrasBombasSuyas":"t",)"
                      R"("numComodin0":1,"numComodin1":"2","numComodin2":3,"numComodin3":"4x",)"
                      R"("ordenPublicidad":"abc","ronda":"3","miTurno":"sin cifras","hayRoboPuntos":true,)"
                      R"("idPartida":2.5,"puntosPartida1":[100,0],"puntosPartida2":[5]})");
    EXPECT_EQ(p->getPanel1(), "0#sol#4#luna");
    EXPECT_EQ(p->getPanel2(), "p2");
    EXPECT_EQ(p->getPanel3(), "p3");
    EXPECT_EQ(p->getCategoria1(), "Cielo");
    EXPECT_EQ(p->getCategoria2(), "c2");
    EXPECT_EQ(p->getCategoria3(), "c3");
    EXPECT_EQ(p->getNombre(), "Rival");
    EXPECT_EQ(p->getIdUsuario(), 900);
    EXPECT_EQ(p->getLetrasBombasMias(), "rs");
    EXPECT_EQ(p->getLetrasBombasSuyas(), "t");
    EXPECT_EQ(p->getNumComodin0(), 1);
    EXPECT_EQ(p->getNumComodin1(), 2);
    EXPECT_EQ(p->getNumComodin2(), 3);
    EXPECT_EQ(p->getNumComodin3(), 4) << "a numeric text is read up to its first other character";
    // This getter gives a C string, so the characters are compared and not the pointers.
    EXPECT_STREQ(p->getOrdenPublicidad(), "abc");
    EXPECT_EQ(p->getRonda(), 3);
    EXPECT_EQ(p->getMiTurno(), 0) << "a text without leading digits";
    EXPECT_EQ(p->getHayRoboPuntos(), 0) << "another JSON kind reads as absent";
    // 2.5 is a number but not an integer, and it reads as 0 instead of being cut to 2.
    EXPECT_EQ(p->getIdPartida(), 0);
    // Point lists in a reply are never read: the record keeps its own.
    EXPECT_EQ(p->countPuntosPartida1(), 0);
    EXPECT_EQ(p->countPuntosPartida2(), 0);
}

TEST(PartidaLive, ListaDePuntosPorRonda) {
    Partida p = nueva();
    p->addPuntosPartida2(700);
    p->addPuntosPartida2(0);
    p->addPuntosPartida1(-40);
    EXPECT_EQ(p->countPuntosPartida2(), 2);
    EXPECT_EQ(p->countPuntosPartida1(), 1);
    // Two entries are stored, so 0 and 1 are the valid indexes. Those past the end and the
    // negative one give 0, the same as the real 0 stored at index 1: only the count tells an
    // absent round from one without points.
    const struct { int i, esperado; } casos[] = {{0, 700}, {1, 0}, {2, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : casos) EXPECT_EQ(p->getPuntosPartida2(c.i), c.esperado) << c.i;
    EXPECT_EQ(p->getPuntosPartida1(0), -40);

    // A reply read into the record later leaves its lists as they were.
    p->deserialize(R"({"correcto":"true","puntosPartida2":[1,2,3]})");
    EXPECT_EQ(p->countPuntosPartida2(), 2);
    EXPECT_EQ(p->getPuntosPartida2(0), 700);
}

// Once sent, a list is no longer an array in the record. The first call that touches it, whether
// it counts, reads or adds, logs this and starts an empty list. Each kind of first use gets its
// own fresh record.
TEST(PartidaLive, TrasSerializarLasListasEmpiezanDeNuevo) {
    ContextoDePrueba ctx;
    const struct {
        const char* nombre;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*usar)(PartidaLive&);
    } primerUso[] = {
        {"count", [](PartidaLive& p) { EXPECT_EQ(p.countPuntosPartida1(), 0); }},
        {"get", [](PartidaLive& p) { EXPECT_EQ(p.getPuntosPartida1(0), 0); }},
        {"add", [](PartidaLive& p) { p.addPuntosPartida1(9); }},
    };
    for (const auto& uso : primerUso) {
        SCOPED_TRACE(uso.nombre);
        eng::LogCapture log;
        Partida p = nueva();
        p->addPuntosPartida1(3);
        p->addPuntosPartida2(4);
        EXPECT_NE(p->serialize().find(R"("puntosPartida1":[3],"puntosPartida2":[4])"), std::string::npos);
        // Drops the lines logged so far, so that those counted below come only from the uses after
        // serializing.
        log.clear();

        uso.usar(*p);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"no es array"});
        p->addPuntosPartida1(5);
        // The list is [5] after a count or a read but [9,5] after an add, so the last index is
        // worked out from the count.
        EXPECT_EQ(p->getPuntosPartida1(p->countPuntosPartida1() - 1), 5);
        // This is the first touch of the second list since it was sent: the 4 is gone, and its
        // reset logs the second line counted below.
        EXPECT_EQ(p->countPuntosPartida2(), 0);
        EXPECT_EQ(log.lines().size(), 2u) << "each list is reset once";
        // The entries sent stay in the body only.
        EXPECT_EQ(ReglasLectura::cuentaLista(p->getDocument(), "puntosPartida1"), 1);
    }
}

} // namespace
