// The match starters on a running screen: the request each sends, the
// opponent drawn, and what a failing server gets.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "core/BDLocal.h"
#include "core/ContextoRegistros.h"
#include "core/TablaPantallas.h"
#include "eng/base/Context.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/scene/Director.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"
#include "live/OponentesAuto.h"
#include "live/PartidaLive.h"
#include "screens/base/PantallaBase.h"

namespace {

using Intercambio = eng::FakeHttpTransport::Exchange;

// `correcto` is the text "true", not a JSON boolean, as in the refusals below.
constexpr const char* kAceptada = R"({"correcto":"true","panel1":"0#sol","nombre":"Rival","idUsuario":900})";

// How a reply can fail; each one makes the starter send again.
struct Fallo {
    const char* nombre;
    long estado; // 0: no reply at all
    const char* cuerpo;
};
// Tests pick entries by index (0 no reply, 1 server error, 4 refused), so a new one goes at the
// end. Each fails at a different point: no status, a bad status with valid JSON, no body, JSON cut
// short, and two well-formed refusals.
const Fallo kFallos[] = {
    {"no reply", 0, "timeout"},
    {"server error", 500, "{}"},
    {"empty body", 200, ""},
    {"not JSON", 200, "{\"correcto\":"},
    {"refused", 200, R"({"correcto":"false","mensaje":"error_campos"})"},
    {"stale login", 200, R"({"correcto":"false","mensaje":"old_token"})"},
};

// Puts a screen with a stored account on a running scene and records the lobbies that replies
// open. `h` is declared first, so it is built before the constructor body uses it and destroyed
// last, after the references to the screen and the records are released.
class LiveArranque : public ::testing::Test {
protected:
    LiveArranque() {
        BDLocal::instalar();
        // This id is looked for in the request bodies: as `idJugador2` in a live start and as
        // `idUsuario` in an automatic one.
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 77);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, "dev-1");
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "T1");
        // The lobbies an accepted reply opens are stand-ins that keep what they were given.
        auto& tabla = eng::Context::current().install(std::make_unique<TablaPantallas>());
        for (Pantalla p : {Pantalla::PartidaLive, Pantalla::PartidaAuto}) {
            tabla.registrar(p, [this](const DestinoPantalla& d) {
                lobbies.push_back(d.pantalla);
                // Takes a reference, so a test can read the record after the call that opened the
                // lobby has returned.
                registros.emplace_back(d.partidaLive);
                auto* escena = eng::Scene::create();
                escena->addChild(eng::Layer::create());
                return escena;
            });
        }
        eng::Scene* escena = eng::Scene::create();
        pantalla = eng::createAutoreleased<PantallaBase>();
        // The starters may be called again after a reply moved the game on.
        sujeta = eng::RefPtr<PantallaBase>(pantalla);
        escena->addChild(pantalla);
        h.runScene(escena);
        h.frame();
    }
    // The body runs before the members are destroyed, so the harness still exists during the
    // reset.
    ~LiveArranque() override { ContextoRegistros::restablecer(); }

    // Gives the one request in flight. A wrong count is recorded as a failure but doesn't stop the
    // test, since an assertion that returns can't be used in a function with a result. With
    // nothing pending it gives the last request sent, so at least one must have been made.
    const Intercambio& unicaPendiente() {
        const auto pendientes = h.http().pending();
        EXPECT_EQ(pendientes.size(), 1u);
        return pendientes.empty() ? h.http().requests().back() : *pendientes.front();
    }
    // Ends a request in the given way and runs one frame. The resend goes out within that frame,
    // so `unicaPendiente` finds the new copy right after this call.
    void fallar(const Intercambio& e, const Fallo& f) {
        if (f.estado == 0)
            h.http().fail(e.id, f.cuerpo);
        else
            h.http().answer(e.id, f.estado, f.cuerpo);
        h.frame();
    }

    eng::testing::Harness h;
    PantallaBase* pantalla = nullptr;
    eng::RefPtr<PantallaBase> sujeta;
    std::vector<Pantalla> lobbies;
    std::vector<eng::RefPtr<PartidaLive>> registros;
};

TEST_F(LiveArranque, LaPartidaEnVivoPideLosPanelesConLosDosJugadores) {
    // The id passed in travels as `idUsuario` and the stored account, 77, as `idJugador2`; the
    // automatic start sends them the other way round.
    pantalla->crearPartida(42, "Ana", "fb9");
    EXPECT_EQ(pantalla->reintentos, 0);
    const Intercambio& e = unicaPendiente();
    EXPECT_NE(e.request.url.find("peticion.php"), std::string::npos);
    // The whole text is compared, so the order of the fields counts as well as their values.
    EXPECT_EQ(e.bodyText(),
              R"({"idioma":"es","idUsuario":42,"ronda":1,"miTurno":1,"idJugador2":77,"nombre":"Ana",)"
              R"("idFB":"fb9","accion":"dame_paneles","puntosPartida1":[],"puntosPartida2":[],)"
              R"("version":"1","deviceID":"dev-1","token":"T1"})");
    const auto* evento = h.javaSide().last("trackGoogleAnalytics");
    ASSERT_NE(evento, nullptr);
    EXPECT_EQ(evento->value.asValueMap().at("myId").asString(), "PARTIDA AUTO");
    EXPECT_TRUE(h.logs().contains("empezamos partida auto"));
}

TEST_F(LiveArranque, ContraElAutomataSorteaElRivalConLaHoraComoSemilla) {
    // The draw is taken modulo 15, so 0, 7 and 14 pick themselves, while 15 wraps to the first
    // opponent and 31 to the second (31 % 15 = 1).
    for (int sorteo : {0, 7, 14, 15, 31}) {
        SCOPED_TRACE(sorteo);
        // Queues the next number drawn, so the opponent is known while the seed is still checked
        // below.
        h.random().push(sorteo);
        pantalla->crearPartidaAuto(nullptr);
        EXPECT_EQ(h.random().lastSeed(), static_cast<unsigned>(h.clock().now()));
        const OponenteAuto& rival = OPONENTES_AUTO[static_cast<std::size_t>(sorteo) % 15];
        const Intercambio& e = unicaPendiente();
        EXPECT_EQ(e.bodyText(), R"({"idioma":"es","idUsuario":77,"ronda":1,"miTurno":1,"idJugador2":)" +
                                    std::to_string(rival.idUsuario) + R"(,"nombre":")" +
                                    std::string(rival.nombre) +
                                    R"(","accion":"dame_paneles","puntosPartida1":[],"puntosPartida2":[],)"
                                    R"("version":"1","deviceID":"dev-1","token":"T1"})");
        // Each pass must close its request, or the next `unicaPendiente` would see two.
        h.http().answer(e.id, 200, kAceptada);
        h.frame();
    }
    EXPECT_EQ(h.javaSide().count("trackGoogleAnalytics"), 5u);
}

TEST_F(LiveArranque, DosArranquesEnElMismoSegundoTraenAlMismoRival) {
    // Both starts fall within one second of the wall clock: it is set to the
    // start of a second here, and the second start comes half a second later.
    h.clock().set(eng::testing::ManualWallClock::kStart);
    pantalla->crearPartidaAuto(nullptr);
    const std::string primero = unicaPendiente().bodyText();
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    // Half a second stays within the same whole second, so the seed and with it the opponent are
    // unchanged. It also gives the accepted reply the frames it needs to arrive.
    h.advance(0.5);
    pantalla->crearPartidaAuto(nullptr);
    EXPECT_EQ(unicaPendiente().bodyText(), primero);
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    h.frame();

    const unsigned semilla = h.random().lastSeed();
    h.clock().advance(1);
    pantalla->crearPartidaAuto(nullptr);
    // The wall clock alone moved here, by one second, and the seed follows it one for one.
    EXPECT_EQ(h.random().lastSeed(), semilla + 1);
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    h.frame();

    // Time passing on screen moves the seed on just the same.
    h.advance(2.0);
    pantalla->crearPartidaAuto(nullptr);
    // Seeds count whole seconds: 0.5 + 1 + 2 = 3.5 since the start, plus a few frames, which gives
    // 3.
    EXPECT_EQ(h.random().lastSeed(), semilla + 3);
}

TEST_F(LiveArranque, UnaRespuestaAceptadaNoVuelveAPedir) {
    pantalla->crearPartida(42, "Ana", "");
    fallar(unicaPendiente(), kFallos[0]);
    fallar(unicaPendiente(), kFallos[4]);
    // Cleared after the failures, so the line looked for below can only come from the accepted
    // reply.
    h.logs().clear();
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    h.frame();
    EXPECT_TRUE(h.logs().contains("Soy master"));
    // The first send plus one resend for each of the two failures.
    EXPECT_EQ(h.http().count(), 3u);
    EXPECT_EQ(h.http().pendingCount(), 0u);
    // `reintentos` is not the number of resends: each failure that sends again adds two, so two
    // failures make 4.
    EXPECT_EQ(pantalla->reintentos, 4);
    EXPECT_EQ(lobbies, std::vector<Pantalla>{Pantalla::PartidaLive});
}

TEST_F(LiveArranque, UnaRespuestaAceptadaAbreElLobbyDeSuPartida) {
    const struct {
        const char* nombre;
        // A plain function pointer is enough because the lambdas below capture nothing; the screen
        // is passed in.
        void (*empezar)(PantallaBase*);
        Pantalla lobby;
    } arranques[] = {
        {"live", [](PantallaBase* p) { p->crearPartida(42, "Ana", "fb9"); }, Pantalla::PartidaLive},
        {"auto", [](PantallaBase* p) { p->crearPartidaAuto(nullptr); }, Pantalla::PartidaAuto},
    };
    for (const auto& a : arranques) {
        SCOPED_TRACE(a.nombre);
        a.empezar(pantalla);
        // `ronda` 3 and `miTurno` 0 differ on purpose from what a new match starts with, to show
        // which side wins.
        h.http().answer(unicaPendiente().id, 200,
                        R"({"correcto":"true","panel1":"0#sol","categoria1":"Astro","nombre":"Rival",)"
                        R"("idUsuario":900,"ronda":3,"miTurno":0,"ordenPublicidad":"o-5"})");
        h.frame();
        // Must hold before `back()` is used on either list.
        ASSERT_EQ(registros.size(), 1u);
        EXPECT_EQ(lobbies.back(), a.lobby);
        PartidaLive& r = *registros.back();
        // Round and turn keep the values of the request, 1 and 1, and ignore the reply's 3 and 0.
        // The panel, category, opponent and `ordenPublicidad` are taken from the reply.
        EXPECT_EQ(r.getRonda(), 1);
        EXPECT_EQ(r.getMiTurno(), 1);
        EXPECT_EQ(r.getPanel1(), "0#sol");
        EXPECT_EQ(r.getCategoria1(), "Astro");
        EXPECT_EQ(r.getNombre(), "Rival");
        EXPECT_EQ(r.getIdUsuario(), 900);
        EXPECT_STREQ(r.getOrdenPublicidad(), "o-5");
        EXPECT_NE(h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA), pantalla);
        // Emptied so the check for exactly one record holds in the next pass too. `r` refers into
        // `registros` and is dead after this.
        lobbies.clear();
        registros.clear();
    }
}

TEST_F(LiveArranque, CadaFalloReenviaLaMismaPeticion) {
    for (const Fallo& f : kFallos) {
        SCOPED_TRACE(f.nombre);
        pantalla->crearPartidaAuto(nullptr);
        // A copy, because the resend adds to the transport's list while this text is still needed.
        const std::string enviado = unicaPendiente().bodyText();
        fallar(unicaPendiente(), f);
        // Back to 2 in each pass, not growing, so every start begins its count from zero.
        EXPECT_EQ(pantalla->reintentos, 2);
        // The opponent is not drawn again for a resend; a different one would change the body.
        EXPECT_EQ(unicaPendiente().bodyText(), enviado);
        h.http().answer(unicaPendiente().id, 200, kAceptada);
        h.frame();
    }
}

TEST_F(LiveArranque, UnServidorQueSiempreFallaRecibeOnceEnviosYNadaSeMuestra) {
    const struct {
        const char* nombre;
        void (*empezar)(PantallaBase*);
    } arranques[] = {
        {"live", [](PantallaBase* p) { p->crearPartida(42, "Ana", "fb9"); }},
        {"auto", [](PantallaBase* p) { p->crearPartidaAuto(nullptr); }},
    };
    for (const auto& a : arranques) {
        SCOPED_TRACE(a.nombre);
        // The transport keeps the requests of both passes, so sends are counted from here.
        const std::size_t antes = h.http().count();
        a.empezar(pantalla);
        const std::string enviado = unicaPendiente().bodyText();
        // Ends when nothing is pending any more. The limit of 30 is there so that a starter that
        // never gives up fails the test and does not hang it. The remainder runs through the six
        // kinds of failure in turn, so the limit on sends doesn't depend on the kind.
        for (int i = 0; h.http().pendingCount() > 0 && i < 30; ++i)
            fallar(unicaPendiente(), kFallos[static_cast<std::size_t>(i) % std::size(kFallos)]);
        // One send and ten resends.
        EXPECT_EQ(h.http().count() - antes, 11u);
        // Ten resends at two each make 20, and the last failure, which sends nothing, adds one.
        EXPECT_EQ(pantalla->reintentos, 21);
        for (std::size_t k = antes; k < h.http().count(); ++k)
            EXPECT_EQ(h.http().requests()[k].bodyText(), enviado) << k;
        // Gives a delayed resend or alert time to show up before the checks that there is none.
        h.advance(1.0);
        EXPECT_EQ(h.http().pendingCount(), 0u);
        // Giving up leaves the player on the same screen.
        EXPECT_EQ(h.scene()->getChildByTag(PantallaBase::TAG_PANTALLA), pantalla);
        EXPECT_EQ(h.scene()->getChildrenCount(), 1u) << "no alert, no indicator";
    }
}

TEST_F(LiveArranque, UnTurnoPendienteGuardadoNiSeReenviaNiSePierde) {
    const std::string turno = R"({"accion":"toma_jugada","idPartida":"12"})";
    BDLocal::setStringForKey("HAY_PETICION", turno);
    pantalla->crearPartidaAuto(nullptr);
    const std::string enviado = unicaPendiente().bodyText();
    // Changed while the request is in flight. If the resend were read from this key, its body
    // would now differ from the one first sent.
    BDLocal::setStringForKey("HAY_PETICION", R"({"accion":"otra"})");
    fallar(unicaPendiente(), kFallos[1]);
    EXPECT_EQ(unicaPendiente().bodyText(), enviado);
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    h.frame();
    // Neither the failure nor the accepted reply writes or clears the key: it still holds what the
    // test last stored.
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), R"({"accion":"otra"})");

    // The same check for the live starter, this time with a reply accepted at once.
    BDLocal::setStringForKey("HAY_PETICION", turno);
    pantalla->crearPartida(1, "Ana", "fb9");
    h.http().answer(unicaPendiente().id, 200, kAceptada);
    h.frame();
    EXPECT_EQ(BDLocal::getStringForKey("HAY_PETICION"), turno);
}

TEST_F(LiveArranque, CadaArranqueReenviaLoQueEnvioEl) {
    pantalla->crearPartidaAuto(nullptr);
    pantalla->crearPartida(42, "Ana", "fb9");
    ASSERT_EQ(h.http().pendingCount(), 2u);
    const std::string automata = h.http().requests()[0].bodyText();
    const std::string enVivo = h.http().requests()[1].bodyText();
    // With equal bodies the checks below could not tell whose resend is whose.
    ASSERT_NE(automata, enVivo);

    // Failed in the opposite order to the sends and within one frame. The resends come out live
    // first, then automatic, each with its own text, so a body kept in one place for the whole
    // screen would fail here.
    h.http().fail(h.http().requests()[1].id, "timeout");
    h.http().fail(h.http().requests()[0].id, "timeout");
    h.frame();
    ASSERT_EQ(h.http().count(), 4u);
    EXPECT_EQ(h.http().requests()[2].bodyText(), enVivo);
    EXPECT_EQ(h.http().requests()[3].bodyText(), automata);
}

TEST_F(LiveArranque, UnaRespuestaQueLlegaSinPantallaNoReenvia) {
    pantalla->crearPartidaAuto(nullptr);
    // Copied now, as the request must be ended after the screen has gone.
    const auto id = unicaPendiente().id;
    // Drops the test's own hold on the screen. Without this it would outlive its scene and the
    // case would not be reached. `pantalla` must not be used from here on.
    sujeta.reset();
    eng::Scene* otra = eng::Scene::create();
    otra->addChild(eng::Layer::create());
    h.director().replaceScene(otra);
    h.frame();
    h.frame();
    // The reply comes to a screen that no longer exists, so it must neither touch it nor send
    // again.
    h.http().fail(id, "timeout");
    h.frame();
    EXPECT_EQ(h.http().count(), 1u);
}

} // namespace
