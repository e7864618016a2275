// Picking consonants after a spin and buying vowels: tiles opening one by
// one, the round points, the turn's ledger, the rival's bombs and the end of
// each try.
#include <gtest/gtest.h>

#include "eng/physics/PhysicsBody.h"
#include "tests/flows/TableroPrueba.h"

namespace {

// Resting angles of the wheel and what they are worth.
constexpr float k500Ronda1 = 326.25f;   // 500 in round 1
constexpr float k700Ronda1 = 236.25f;   // 700 in round 1
constexpr float kJokerRonda1 = 258.75f; // a joker segment in round 1
constexpr float kDoblarRonda2 = -10.f;
constexpr float kDividirRonda3 = 343.625f;
constexpr float kPierdeRonda2 = 146.25f;

// "r" on three tiles, "s" on none.
const char* const kPanel = "0#carro#6#rojo";

// Rounds count from 1 and scores from index 0, so round 2 with 700 points fills puntosPartida1[1].
// The round has to be 1 or more: a 0 would wrap round to a huge index.
eng::RefPtr<DatosPartida> conPuntos(int ronda, int puntos, const char* panel = kPanel) {
    auto d = TableroPrueba::partida(ronda, panel);
    d->puntosPartida1[static_cast<std::size_t>(ronda - 1)] = puntos;
    return d;
}

// Counts by the picture on the tile and not by its abierta flag, so a tile counts once its face
// has turned.
std::size_t abiertas(const PantallaTablero* t, char letra) {
    std::size_t n = 0;
    for (const auto& c : t->casillas)
        if (c->letra == letra && TableroPrueba::cara(c.get()) != "letra_nisu.png") ++n;
    return n;
}

// The ledger and the label run at different speeds. The tap enters the full 3 x 500 = 1500 in
// tiradas at once and locks the board, while the label climbs by 500 as the tiles open.
TEST(TableroLetras, ConsonanteQueEstaAbreSusCasillasUnaTrasOtra) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(1, 0).get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.girarA(k500Ronda1));
    ASSERT_EQ(t->valorTirada, 500);
    ASSERT_TRUE(p.h.tap("consonante_r"));
    EXPECT_EQ(t->tiradas, std::vector<int>{1500});
    EXPECT_EQ(t->letrasTirada, "r");
    EXPECT_EQ(t->datosPartida->letrasAbiertas, "r");
    EXPECT_FALSE(t->dejamosPulsarPartida);
    EXPECT_EQ(t->teclasConsonantes.at('r')->getOpacity(), 100);
    EXPECT_EQ(t->teclasResolver.at('r')->getOpacity(), 100);
    EXPECT_EQ(TableroPrueba::cara(t->marcasTirada[0]), "letra_grande_r.png");

    // Times are seconds since the tap. They pin a tile about every 0.7 s: 0.65 and 0.75 stand on
    // both sides of the first, and 1.45 and 2.15 come just after the second and third.
    const struct {
        double hasta;
        std::size_t abiertas;
        const char* puntos;
    } pasos[] = {{0.65, 0, "0"}, {0.75, 1, "500"}, {1.45, 2, "1000"}, {2.15, 3, "1500"}};
    double ahora = 0;
    for (const auto& paso : pasos) {
        p.h.advance(paso.hasta - ahora);
        ahora = paso.hasta;
        SCOPED_TRACE(paso.hasta);
        EXPECT_EQ(abiertas(t, 'r'), paso.abiertas);
        EXPECT_EQ(t->txtMisPuntos->getString(), paso.puntos);
    }
    EXPECT_NE(p.h.find("puntosCasilla"), nullptr);
    EXPECT_EQ(p.sonidos("acierto_letra"), 3u);
    EXPECT_TRUE(t->panelConsonantes->isVisible());
    // The keyboard was still up at 2.15 s with the last tile open. Half a second later the try is
    // over and the board takes taps again.
    p.h.advance(2.65 - ahora);
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_TRUE(t->dejamosPulsarPartida);
    EXPECT_EQ(t->puntosRonda, 1500);
    EXPECT_EQ(p.h.find("errorLetra"), nullptr);
}

// A miss uses the try and is entered as 0, not left out. The mark is grey by 0.1 s, errorLetra
// comes up between 0.75 and 0.85 s, and the try count moves on between 0.85 and 1.05 s.
TEST(TableroLetras, ConsonanteQueNoEstaMarcaElFallo) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(1, 0).get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.girarA(k500Ronda1));
    ASSERT_TRUE(p.h.tap("consonante_s"));
    EXPECT_EQ(t->tiradas, std::vector<int>{0});
    p.h.advance(0.1);
    EXPECT_EQ(t->marcasTirada[0]->getColor(), (eng::Color3B{166, 166, 166}));
    p.h.advance(0.65);
    EXPECT_EQ(p.h.find("errorLetra"), nullptr);
    p.h.advance(0.1);
    EXPECT_NE(p.h.find("errorLetra"), nullptr);
    EXPECT_EQ(t->numTirada, 1);
    p.h.advance(0.2);
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(p.sonidos("fallo_letra"), 1u);
}

// The tap itself applies the wheel's effect, before time passes. apunte is the signed ledger entry
// and final the score left: doubling 700 enters +700 and leaves 1400. Halves are whole numbers, so
// 701 enters -350 and leaves 350, and 5 enters -2 and leaves 2.
TEST(TableroLetras, DoblarYDividirCuentanAunqueLaLetraNoEste) {
    const struct {
        const char* caso;
        int ronda, puntos;
        float angulo;
        int apunte, final;
    } casos[] = {
        {"doblar", 2, 700, kDoblarRonda2, 700, 1400},
        {"dividir", 3, 701, kDividirRonda3, -350, 350},
        {"dividir impar", 3, 5, kDividirRonda3, -2, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir(conPuntos(c.ronda, c.puntos).get()));
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.girarA(c.angulo));
        ASSERT_TRUE(p.h.tap("consonante_s"));
        EXPECT_EQ(t->tiradas, std::vector<int>{c.apunte});
        EXPECT_EQ(t->puntosRonda, c.final);
        EXPECT_EQ(t->txtMisPuntos->getString(), std::to_string(c.final));
        p.h.advance(1.0);
        EXPECT_EQ(t->puntosRonda, c.final);
        EXPECT_EQ(t->numTirada, 2);
    }
    // With the letter on the panel the tiles open without points of their own.
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(2, 700).get()));
    ASSERT_TRUE(p.girarA(kDoblarRonda2));
    ASSERT_TRUE(p.h.tap("consonante_r"));
    p.h.advance(2.7);
    EXPECT_EQ(p.tablero->puntosRonda, 1400);
    EXPECT_EQ(abiertas(p.tablero, 'r'), 3u);
    EXPECT_EQ(p.h.find("puntosCasilla"), nullptr);
}

// On a joker segment a missing letter leaves tiradas empty, where an ordinary 500 would have
// entered 0. The two results are different and must stay so.
TEST(TableroLetras, SegmentoComodinSoloApuntaLetrasQueEstan) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(1, 0).get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.girarA(kJokerRonda1, 4)); // the joker segment's value: 700
    ASSERT_TRUE(t->esSegmentoComodin);
    ASSERT_EQ(t->valorTirada, 700);
    ASSERT_TRUE(p.h.tap("consonante_s"));
    EXPECT_TRUE(t->tiradas.empty());
}

// The bomb takes the smaller of 500 and the score: 320 loses 320 and ends at 0, while 2000 keeps
// 1500. The ledger holds what was really taken, but the blast reads "-500" in both cases. The
// points go at the tap, before the popup opens.
TEST(TableroLetras, BombaDelRivalQuitaHastaQuinientosPuntos) {
    const struct { int puntos, quitados, quedan; } casos[] = {{320, 320, 0}, {2000, 500, 1500}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puntos);
        TableroPrueba p;
        // 's' stands twice in "casas" and once in "sol", which gives the three tiles expected
        // below.
        auto d = conPuntos(1, c.puntos, "0#casas#6#sol");
        d->letrasBombasSuyas = "s";
        ASSERT_TRUE(p.abrir(d.get()));
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.girarA(k500Ronda1));
        ASSERT_TRUE(p.h.tap("consonante_s"));
        EXPECT_EQ(t->tiradas, std::vector<int>{-c.quitados});
        EXPECT_EQ(t->txtMisPuntos->getString(), std::to_string(c.quedan));
        p.h.advance(0.75);
        EXPECT_FALSE(t->hayPopup());
        p.h.advance(0.1);
        EXPECT_TRUE(t->hayPopup());
        EXPECT_NE(p.h.find("boom"), nullptr);
        EXPECT_NE(p.h.findByText("-500"), nullptr);
        // The back key finds no dialog to close while the blast runs.
        p.h.pressBack();
        p.h.advance(1.5);
        EXPECT_EQ(abiertas(t, 's'), 3u);
        EXPECT_EQ(t->puntosRonda, c.quedan);
        EXPECT_EQ(p.sonidos("acierto_letra"), 0u);
        EXPECT_EQ(p.sonidos("bomba"), 2u);
        EXPECT_TRUE(t->hayPopup());
        p.h.advance(0.5);
        EXPECT_FALSE(t->hayPopup());
        EXPECT_EQ(p.h.find("errorLetra"), nullptr);
        EXPECT_EQ(t->numTirada, 2);
    }
}

// A vowel has one price however many tiles it opens: "o" is on three tiles here and 700 drops by
// 200 to 500. A score equal to the price is enough, as 100 for "u" shows. A refused purchase
// leaves the panel up, the board unlocked and the try unused.
TEST(TableroLetras, ComprarVocales) {
    const struct {
        const char* caso;
        int puntos;
        const char* vocal;
        bool comprada;
        int quedan;
    } casos[] = {
        {"u con 100 justos", 100, "vocal_u", true, 0},
        {"a con 299", 299, "vocal_a", false, 299},
        {"o con 700", 700, "vocal_o", true, 500},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir(conPuntos(1, c.puntos, "0#carro#6#rojo#12#luna").get()));
        PantallaTablero* t = p.tablero;
        ASSERT_TRUE(p.h.tap("btVocales"));
        EXPECT_TRUE(t->panelVocales->isVisible());
        EXPECT_EQ(t->panelVocales->getPositionY(), 235);
        ASSERT_TRUE(p.h.tap(c.vocal));
        EXPECT_EQ(t->puntosRonda, c.quedan);
        EXPECT_EQ(t->tiradas.empty(), !c.comprada);
        EXPECT_EQ(t->dejamosPulsarPartida, !c.comprada);
        p.h.advance(3.0);
        EXPECT_EQ(t->numTirada, c.comprada ? 2 : 1);
        EXPECT_EQ(t->panelVocales->isVisible(), !c.comprada);
    }
}

// The scores sit on either side of the prices: 100 lights "u", 199 still leaves "i" and "o" dim
// and 250 does not, and 300 lights the whole panel.
TEST(TableroLetras, ElPanelDeVocalesAtenuaLoQueNoSePuedePagar) {
    const struct {
        int puntos;
        const char* atenuadas;
    } casos[] = {{99, "aeiou"}, {100, "aeio"}, {199, "aeio"}, {250, "ae"}, {300, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puntos);
        TableroPrueba p;
        ASSERT_TRUE(p.abrir(conPuntos(1, c.puntos).get()));
        ASSERT_TRUE(p.h.tap("btVocales"));
        for (const auto& [vocal, tecla] : p.tablero->teclasVocales) {
            const bool atenuada = std::string(c.atenuadas).find(vocal) != std::string::npos;
            EXPECT_EQ(tecla->getOpacity(), atenuada ? 100 : 255) << vocal;
        }
        // Cancel puts the panel away and the try is not used.
        ASSERT_TRUE(p.h.tap("btCancelarVocales"));
        EXPECT_FALSE(p.tablero->panelVocales->isVisible());
        EXPECT_EQ(p.tablero->panelVocales->getPositionY(), -300);
        EXPECT_EQ(p.tablero->numTirada, 1);
    }
}

TEST(TableroLetras, LetrasYaAbiertasNoHacenNada) {
    TableroPrueba p;
    auto d = conPuntos(1, 1000);
    d->letrasAbiertas = "ao";
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.h.tap("btVocales"));
    ASSERT_TRUE(p.h.tap("vocal_a"));
    EXPECT_EQ(t->puntosRonda, 1000);
    EXPECT_TRUE(t->dejamosPulsarPartida);
    EXPECT_EQ(p.sonidos("item_lista_tocado"), 0u);
    ASSERT_TRUE(p.h.tap("btCancelarVocales"));
    ASSERT_TRUE(p.girarA(k700Ronda1));
    // The letter goes into the record after the spin is over, so the refusal has to come from what
    // letrasAbiertas holds at the moment of the tap.
    t->datosPartida->letrasAbiertas += "r";
    ASSERT_TRUE(p.h.tap("consonante_r"));
    EXPECT_TRUE(t->tiradas.empty());
    EXPECT_TRUE(t->panelConsonantes->isVisible());
}

// A lost spin is entered as -1 with a '0' in place of its letter, so tiradas and letrasTirada stay
// in step. A bought vowel uses a try like a spin does. After it numTirada stands at 4, past the
// last try, and the spin button becomes the send button.
TEST(TableroLetras, UnaVocalEnLaTerceraTiradaDejaElEnvio) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(2, 1000).get()));
    PantallaTablero* t = p.tablero;
    for (int i = 0; i < 2; ++i) { ASSERT_TRUE(p.girarA(kPierdeRonda2)); }
    ASSERT_EQ(t->numTirada, 3);
    ASSERT_TRUE(p.h.tap("btVocales"));
    ASSERT_TRUE(p.h.tap("vocal_o"));
    p.h.advance(3.0);
    EXPECT_EQ(t->numTirada, 4);
    EXPECT_EQ(t->tiradas, (std::vector<int>{-1, -1, -200}));
    EXPECT_EQ(t->letrasTirada, "00o");
    EXPECT_EQ(TableroPrueba::cara(t->btGirar), "bt_enviar.png");
    EXPECT_NE(p.h.findByText(p.texto("enviar")), nullptr);
    EXPECT_EQ(t->btVocales->getOpacity(), 100);
    ASSERT_TRUE(p.h.tap("btVocales"));
    EXPECT_FALSE(t->panelVocales->isVisible());
}

// 'r' is the one consonant in "rara" and "oro", so opening its three tiles uses up the consonants
// in the middle of a turn.
TEST(TableroLetras, LaUltimaConsonanteEscondeGirarYAvisaUnaVez) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(conPuntos(1, 0, "0#rara#5#oro").get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.girarA(k500Ronda1));
    ASSERT_TRUE(p.h.tap("consonante_r"));
    p.h.advance(3.0);
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_FALSE(t->btGirar->isVisible());
    EXPECT_EQ(t->btGirar->getChildrenCount(), 0u);
    EXPECT_NE(p.h.findByText(p.texto("no_hay_consonantes")), nullptr);
    EXPECT_FALSE(t->avisarSinConsonantes);
}

} // namespace
