// The match boards' wheel: the automatic opponent's spin, the live board's
// spin hooks, the stop poll and what the rest angle leads to on the
// opponent's turn.
#include <gtest/gtest.h>

#include <functional>

#include "board/ValoresGavorna.h"
#include "eng/physics/PhysicsBody.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

// A rest angle whose round-2 value passes `prueba` (round 2 has every kind
// of segment).
float anguloCon(const std::function<bool(const ValoresGavorna::Valor&)>& prueba) {
    // Half-degree steps from 1.5 to 359.5 keep a returned angle off whole-degree boundaries, so a
    // small rounding does not move it into the next segment. The first match wins, which makes the
    // angle the same on every run.
    for (int a = 1; a < 360; ++a) {
        // The third argument is a source that answers 0, so a segment whose value depends on it
        // gives the same value here each time.
        const auto v =
            ValoresGavorna::valorRonda(ValoresGavorna::codigoSegmento(a + 0.5), 2, [] { return 0; });
        if (prueba(v)) return static_cast<float>(a) + 0.5f;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function; the ASSERT macros
    // cannot be used here because they need a void return type.
    ADD_FAILURE() << "no such segment";
    return 0.f;
}

// The turn is set to 0, the opponent's, before the board opens. The result is null both when the
// board does not open and when it is of another type, so callers check it first. The record is
// passed as a raw pointer and the caller keeps its reference for the whole test.
PantallaTableroLive* abrirLiveEnSuTurno(TableroLivePrueba& p, PartidaLive* partida) {
    partida->setMiTurno(0);
    return p.abrir(Pantalla::TableroLive, partida) ? dynamic_cast<PantallaTableroLive*>(p.tablero) : nullptr;
}

// The rest angle is not fixed, so this test accepts either outcome and checks that what follows
// fits the one that came.
TEST(LiveTableroGavorna, ElAutomataGiraLaRuedaYSuResultadoSigueSuTirada) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    partida->setMiTurno(0);
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    PantallaTableroBase* t = p.tablero;
    EXPECT_FALSE(t->spriteGavorna->isVisible());
    // No tap is made: a little over two seconds on the clock is enough for the opponent to spin by
    // itself.
    p.h.advance(2.1);
    ASSERT_TRUE(p.h.logs().contains("tiradaAuto"));
    EXPECT_TRUE(t->spriteGavorna->isVisible());
    EXPECT_TRUE(t->marcoGavorna->isVisible());
    EXPECT_TRUE(t->gavornaEmpujada);
    // The wheel slows down in its own time, hence the long limit; its hiding is the sign that the
    // stop was handled.
    ASSERT_TRUE(p.h.advanceUntil([&] { return !t->spriteGavorna->isVisible(); }, 120.0, "the wheel's stop"));
    EXPECT_TRUE(p.h.logs().contains("giro datosPartidaLive->getMiTurno() 0"));
    EXPECT_EQ(t->marcoGavorna->getPositionY(), -1000.f);
    EXPECT_EQ(t->btEmpujar->getPositionY(), -1000.f);
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    // A try number already at 2 means the spin lost the try; a value leaves it at 1 until a letter
    // is said.
    if (t->numTirada == 2) {
        // Lost try: marked and the next step follows.
        EXPECT_TRUE(t->marcasTirada[0]->isVisible());
        EXPECT_EQ(t->letrasTirada, "0");
        ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.logs().contains("ocultarPanelesAuto numTirada: 2"); },
                                     2.0, "the step after the try"));
    } else {
        // A value: the opponent picks its consonant within 1 to 3 s.
        ASSERT_TRUE(p.h.advanceUntil([&] { return !t->letrasDichas.empty(); }, 3.5, "the opponent's letter"));
    }
}

// One kind of segment and what it must lead to. The name becomes the suffix of the test's name, so
// it must be unique and hold only letters, digits or underscores.
struct CasoResultado {
    const char* nombre;
    // Handed to anguloCon, which looks for an angle whose segment passes it.
    std::function<bool(const ValoresGavorna::Valor&)> segmento;
    bool perdida;
    bool bancarrota;
};

class LiveTableroResultado : public ::testing::TestWithParam<CasoResultado> {};

TEST_P(LiveTableroResultado, ElRivalDelLiveSeParaDondeDiceSuResultado) {
    const CasoResultado& c = GetParam();
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(2);
    PantallaTableroLive* t = abrirLiveEnSuTurno(p, partida.get());
    ASSERT_NE(t, nullptr);
    // The rival needs points for the two lost cases to differ: bankruptcy turns the 300 into 0, a
    // lost turn leaves it.
    t->txtPuntosRival->setString("300");
    t->puntosRonda = 300;
    const float angulo = anguloCon(c.segmento);

    t->tiradaGavorna();
    EXPECT_TRUE(t->spriteGavorna->isVisible());
    // With no damping the wheel keeps its speed until a result comes, so the -15 read below is
    // exact.
    EXPECT_FLOAT_EQ(t->cuerpoGavorna->getAngularDamping(), 0.f);
    p.h.advance(0.6);
    EXPECT_FLOAT_EQ(t->cuerpoGavorna->getAngularVelocity(), -15.f);
    // Without its result the wheel is never read.
    EXPECT_FALSE(p.h.logs().contains("giro datosPartidaLive->getMiTurno()"));

    t->resultadoGavorna(angulo);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !t->spriteGavorna->isVisible(); }, 3.0, "the wheel's result"));
    // Only a value gets the burst that shows it.
    EXPECT_EQ(p.h.find("overlayValor") != nullptr, !c.perdida);
    // Segment codes are compared and not angles, since the wheel may rest at another point of the
    // same segment.
    EXPECT_EQ(ValoresGavorna::codigoSegmento(t->rueda.ultimaRotacion),
              ValoresGavorna::codigoSegmento(angulo));
    p.h.advance(5.0);
    if (c.perdida) {
        EXPECT_TRUE(t->marcasTirada[0]->isVisible());
        EXPECT_EQ(t->numTirada, 2);
        EXPECT_EQ(t->valorTirada, 0);
        EXPECT_TRUE(p.h.logs().contains("ocultarPanelesAuto numTirada: 2"));
        EXPECT_EQ(t->txtPuntosRival->getString(), c.bancarrota ? "0" : "300");
    } else {
        // The live board waits for the other side's letter: it picks none.
        EXPECT_GE(t->valorTirada, 1);
        EXPECT_EQ(t->numTirada, 1);
        EXPECT_TRUE(t->letrasDichas.empty());
        EXPECT_FALSE(p.h.logs().contains("ocultarPanelesAuto"));
    }
}

// The value case leaves out the joker segment, so it covers a plain amount.
INSTANTIATE_TEST_SUITE_P(
    Segmentos, LiveTableroResultado,
    ::testing::Values(
        CasoResultado{"PierdeTurno",
                      [](const ValoresGavorna::Valor& v) { return v.valor == ValoresGavorna::PIERDE_TURNO; },
                      true, false},
        CasoResultado{"Bancarrota",
                      [](const ValoresGavorna::Valor& v) { return v.valor == ValoresGavorna::BANCARROTA; },
                      true, true},
        CasoResultado{"Valor",
                      [](const ValoresGavorna::Valor& v) { return v.valor >= 1 && !v.segmentoComodin; },
                      false, false}),
    [](const ::testing::TestParamInfo<CasoResultado>& i) { return std::string(i.param.nombre); });

// The result comes at 0.1 s, before the delayed push. The clock then reaches 0.7 s, past the 0.6 s
// at which the wheel turns at -15 in the test above, so a speed of 0 shows that the push was
// dropped and not just late.
TEST(LiveTableroGavorna, UnResultadoAntesDelImpulsoLoAnula) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(2);
    PantallaTableroLive* t = abrirLiveEnSuTurno(p, partida.get());
    ASSERT_NE(t, nullptr);
    t->tiradaGavorna();
    p.h.advance(0.1);
    t->resultadoGavorna(anguloCon([](const ValoresGavorna::Valor& v) { return v.valor >= 1; }));
    p.h.advance(0.6);
    EXPECT_FLOAT_EQ(t->cuerpoGavorna->getAngularVelocity(), 0.f);
}

// The turn data is reset right after the result, before a frame has run. Three seconds is the
// limit within which a result is read in the test above, so the missing log line shows that the
// poll had stopped.
TEST(LiveTableroGavorna, ElTurnoQuePasaAlRivalParaElSondeo) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(2);
    PantallaTableroLive* t = abrirLiveEnSuTurno(p, partida.get());
    ASSERT_NE(t, nullptr);
    t->tiradaGavorna();
    t->resultadoGavorna(anguloCon([](const ValoresGavorna::Valor& v) { return v.valor >= 1; }));
    t->reiniDatosParaJugadaAuto();
    p.h.advance(3.0);
    EXPECT_FALSE(t->spriteGavorna->isVisible());
    EXPECT_FALSE(t->marcoGavorna->isVisible());
    EXPECT_EQ(t->marcoGavorna->getPositionY(), -1000.f);
    EXPECT_FALSE(p.h.logs().contains("giro datosPartidaLive->getMiTurno()"));
}

} // namespace
