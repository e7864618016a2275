// Segments of the wheel and the round value table.
#include <gtest/gtest.h>

#include <deque>

#include "board/ValoresGavorna.h"

namespace {

// Pins down the numbers behind the wheel: the segment an angle falls in, the angle the wheel
// settles on, what a segment is worth in each round and how a released wheel is damped. A resting
// angle gives a code from 2 to 18, and that code together with the round gives both the snap angle
// and the value. Random numbers come in through a callback, so each test fixes the draw itself.
TEST(ValoresGavorna, AnguloDeReposoASegmentoYAnguloDeAjuste) {
    const struct {
        double angulo;
        int codigo;
        float snap1, snap2;
    } casos[] = {
        {365, 16, 11.25f, 11.25f},      {-10, 18, 348.75f, 354.875f},      {22.5, 16, 11.25f, 11.25f},
        {22.6, 15, 33.75f, 33.75f},     {337.5, 2, 326.25f, 326.25f},      {348.75, 17, 348.75f, 343.625f},
        {348.8, 18, 348.75f, 354.875f}, {0, 16, 11.25f, 11.25f},           {180, 9, 168.75f, 168.75f},
        {-350, 16, 11.25f, 11.25f},     {720 + 100, 12, 101.25f, 101.25f}, {-360, 16, 11.25f, 11.25f},
    };
    // Angles wrap into one turn, and a sixteenth owns its upper edge: 22.5 is still code 16. For
    // 820, the wrapped angle is 100, which lies in the fifth sixteenth, so the code is 16 - 4 = 12
    // and the snap is its middle, 4.5 * 22.5 = 101.25.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.angulo);
        EXPECT_EQ(ValoresGavorna::codigoSegmento(c.angulo), c.codigo);
        EXPECT_FLOAT_EQ(ValoresGavorna::anguloSnap(c.codigo, 1), c.snap1);
        EXPECT_FLOAT_EQ(ValoresGavorna::anguloSnap(c.codigo, 2), c.snap2);
        EXPECT_FLOAT_EQ(ValoresGavorna::anguloSnap(c.codigo, 3), c.snap2);
    }
    EXPECT_NEAR(ValoresGavorna::porcentaje(365), 1.3889, 1e-3);
    EXPECT_NEAR(ValoresGavorna::porcentaje(-10), 97.222, 1e-3);
}

TEST(ValoresGavorna, CadaSnapCaeEnSuPropioSegmento) {
    for (int ronda = 1; ronda <= 3; ++ronda)
        for (int codigo = 2; codigo <= 18; ++codigo) {
            // Round 1's last sixteenth is one segment: 18 snaps into 17's half.
            EXPECT_EQ(ValoresGavorna::codigoSegmento(ValoresGavorna::anguloSnap(codigo, ronda)),
                      ronda == 1 && codigo == 18 ? 17 : codigo)
                << "ronda " << ronda << " codigo " << codigo;
        }
}

TEST(ValoresGavorna, TablaDeValoresPorRonda) {
    // Stands in for the random source and fails the test if asked, so a plain segment must get its
    // value without a draw.
    auto nunca = [] {
        ADD_FAILURE() << "no joker segment here";
        return 0;
    };
    // Columns are codes 2 to 18. A 0 marks a joker segment, left to the next test; -3 must set
    // dividir and -4 doblar.
    const int esperados[3][17] = {
        {500, 300, 400, 0, 700, 200, 600, 300, 400, 1000, 200, 500, 300, 800, 0, 600, 600},
        {500, 800, 400, 1000, 0, 700, 400, 900, -1, 2500, -2, 900, 500, 1000, 400, -3, -4},
        {900, 400, 2500, 400, 0, 700, 500, 900, -1, 5000, -2, 800, 400, 1000, 800, -3, -4},
    };
    for (int ronda = 1; ronda <= 3; ++ronda)
        for (int codigo = 2; codigo <= 18; ++codigo) {
            const int esperado = esperados[ronda - 1][codigo - 2];
            if (esperado == 0) continue;
            SCOPED_TRACE(testing::Message() << "ronda " << ronda << " codigo " << codigo);
            const auto v = ValoresGavorna::valorRonda(codigo, ronda, nunca);
            EXPECT_EQ(v.valor, esperado);
            EXPECT_EQ(v.doblar, esperado == -4);
            EXPECT_EQ(v.dividir, esperado == -3);
            EXPECT_FALSE(v.segmentoComodin);
        }
}

TEST(ValoresGavorna, SegmentosComodinSortean) {
    // The rows fit 500 + 50 * (azar mod 10) in round 1, so 19 pays 950 like 9, and 1000 + 100 *
    // (azar mod 15) in round 3, so 15 starts again at 1000.
    const struct {
        int ronda, codigo, azar, valor;
    } casos[] = {
        {1, 5, 0, 500},  {1, 16, 9, 950},  {1, 5, 19, 950},  {2, 6, 0, 1000},
        {2, 6, 9, 1900}, {3, 6, 14, 2400}, {3, 6, 15, 1000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "ronda " << c.ronda << " codigo " << c.codigo << " azar " << c.azar);
        int llamadas = 0;
        const auto v = ValoresGavorna::valorRonda(c.codigo, c.ronda, [&] {
            ++llamadas;
            return c.azar;
        });
        EXPECT_EQ(v.valor, c.valor);
        EXPECT_TRUE(v.segmentoComodin);
        EXPECT_EQ(llamadas, 1);
    }
}

TEST(ValoresGavorna, RondaFueraDeRangoNoValeNada) {
    // Code 11 is worth 1000, 2500 and 5000 in the real rounds, so a 0 here can only come from the
    // round.
    for (int ronda : {0, 4, -1}) {
        const auto v = ValoresGavorna::valorRonda(11, ronda, [] { return 0; });
        EXPECT_EQ(v.valor, 0);
        EXPECT_FALSE(v.doblar || v.dividir || v.segmentoComodin);
    }
}

TEST(ValoresGavorna, AmortiguacionAlSoltar) {
    const struct {
        float w, amortiguacion;
    } casos[] = {{3.5f, 0.2f}, {4.f, 0.2f}, {4.5f, 0.4f}, {5.f, 0.4f},
                 {5.5f, 0.6f}, {6.f, 0.6f}, {7.f, 0.8f}};
    // The steps include their upper edge: 4 still gives 0.2, while 4.5 already gives 0.4.
    for (const auto& c : casos)
        EXPECT_FLOAT_EQ(ValoresGavorna::amortiguacionSoltar(c.w), c.amortiguacion) << c.w;
    EXPECT_FLOAT_EQ(ValoresGavorna::VELOCIDAD_MINIMA, 3.f);
}

} // namespace
