// The panel layout text and the texts derived from it.
#include <gtest/gtest.h>

#include "board/TextoPanel.h"

namespace {

TEST(TextoPanel, CadaPalabraEmpiezaEnLaCasillaQueLaPrecede) {
    const auto palabras = TextoPanel::palabras("0#la#3#casa#10#grande");
    ASSERT_EQ(palabras.size(), 3u);
    EXPECT_EQ(palabras[0].casilla, 0);
    EXPECT_EQ(palabras[0].texto, "la");
    EXPECT_EQ(palabras[1].casilla, 3);
    EXPECT_EQ(palabras[1].texto, "casa");
    EXPECT_EQ(palabras[2].casilla, 10);
    EXPECT_EQ(palabras[2].texto, "grande");
}

TEST(TextoPanel, ItemsRarosNoRompenLaLectura) {
    const struct {
        const char* texto;
        std::size_t palabras;
        int primeraCasilla;
    } casos[] = {
        {"0#sol#", 1, 0},                    // trailing separator: no extra word
        {"", 0, 0},                          // nothing at all
        {"#sol", 1, 0},                      // empty slot item reads 0
        {"x#sol", 1, 0},                     // non-numeric slot reads 0
        {"12abc#sol", 1, 12},                // leading digits only
        {"-3#sol", 1, -3},                   // a sign is read
        {"99999999999999#a", 1, 2147483647}, // saturates instead of overflowing
        {"38#luna", 1, 38},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto palabras = TextoPanel::palabras(c.texto);
        ASSERT_EQ(palabras.size(), c.palabras);
        if (!palabras.empty()) { EXPECT_EQ(palabras[0].casilla, c.primeraCasilla); }
    }
}

TEST(TextoPanel, CentrosDeLaRejilla) {
    const struct {
        int casilla;
        float x, y;
    } casos[] = {{0, 30, 686},   {9, 451, 686}, {10, 30, 638}, {15, 263, 638}, {30, 30, 542},
                 {39, 451, 542}, {40, 0, 0},    {-1, 0, 0},    {1000, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.casilla);
        EXPECT_EQ(TextoPanel::centroCasilla(c.casilla), eng::Vec2(c.x, c.y));
    }
}

TEST(TextoPanel, CarasDeLasCasillasAbiertas) {
    const struct {
        char c;
        const char* marco;
    } casos[] = {{'a', "letra_grande_a.png"},     {'Q', "letra_grande_q.png"},
                 {'&', "letra_grande_amper.png"}, {',', "letra_grande_coma.png"},
                 {'-', "letra_grande_-.png"},     {'.', "letra_grande_punto.png"}};
    for (const auto& c : casos) EXPECT_EQ(TextoPanel::marcoAbierto(c.c), c.marco) << c.c;
    EXPECT_TRUE(TextoPanel::esPuntuacion('&'));
    EXPECT_FALSE(TextoPanel::esPuntuacion('7'));
    EXPECT_EQ(TextoPanel::minuscula('Z'), 'z');
    EXPECT_EQ(TextoPanel::minuscula('7'), '7');
}

TEST(TextoPanel, TextosDerivados) {
    const std::string panel = "0#la#3#casa#10#grande";
    EXPECT_EQ(TextoPanel::textoSolucion(panel), "lacasagrande");
    EXPECT_EQ(TextoPanel::textoMostrar(panel), "la casa grande");
    EXPECT_EQ(TextoPanel::textoFallido("lxcasagrandy", panel), "lx casa grandy");
    // A short typed text never reads past its end.
    EXPECT_EQ(TextoPanel::textoFallido("lac", panel), "la c ");
    EXPECT_EQ(TextoPanel::textoMostrar("0#R&B#5#Sr."), "R&B Sr.");
}

TEST(TextoPanel, LaSolucionConMayusculasCoincideConLoTecleado) {
    // Tiles and typed letters are lower case; a panel sent with capitals
    // must still be found solved.
    EXPECT_EQ(TextoPanel::textoSolucion("0#La#3#Casa"), "lacasa");
    EXPECT_EQ(TextoPanel::textoMostrar("0#La#3#Casa"), "La Casa");
}

} // namespace
