// The jokers as a player uses them: the icons and their counts, the
// confirmation, each joker's effect on the turn, the bombs, and the prize
// joker won on a joker segment.
#include <gtest/gtest.h>

#include "eng/physics/PhysicsBody.h"
#include "tests/flows/TableroJugadaPrueba.h"
#include "tests/flows/TableroPrueba.h"

namespace {

// Its consonants are c, r and j. With 500 on the wheel, picking "r" scores 3 × 500 = 1500, the
// amount the stored moves below expect.
const char* const kPanel = "0#carro#6#rojo"; // "r" on three tiles, no "s"
// The same angle means different things by round: in round 2 it stops on the double segment, so
// tests that use it must build the game with ronda = 2.
constexpr float kDoblarRonda2 = -10.f;
constexpr float kJokerRonda1 = 258.75f;

// c0 to c3 are the counts of joker types 0 to 3. The board changes this same object when a joker
// is spent or won, so a test that checks counts afterwards keeps the RefPtr instead of passing a
// temporary.
eng::RefPtr<DatosPartida> partida(int c0, int c1, int c2, int c3, int ronda = 1, const char* panel = kPanel) {
    auto d = TableroPrueba::partida(ronda, panel);
    d->numComodin0 = c0;
    d->numComodin1 = c1;
    d->numComodin2 = c2;
    d->numComodin3 = c3;
    return d;
}

// Taps the icon and accepts the question.
::testing::AssertionResult usar(TableroPrueba& p, int tipo) {
    // Each step runs only if the one before it succeeded, so the caller gets the first failure.
    // The final 0.3 s lets the question close before the next tap.
    auto r = p.h.tap("comodin" + std::to_string(tipo));
    if (r) r = p.h.tap("btConfirmar");
    if (r) p.h.advance(0.3);
    return r;
}

// A mine shows as a child node of the letter's key. The lookup uses at(), so a letter without a
// consonant key throws instead of reading as "no bomb".
bool tieneBomba(const PantallaTablero* t, char letra) {
    for (const eng::Node* hijo : t->teclasConsonantes.at(letra)->getChildren())
        if (hijo->getName() == "bombaMia") return true;
    return false;
}

TEST(TableroComodines, LosIconosMuestranSusCuentas) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(partida(1, 0, 2, 0).get()));
    PantallaTablero* t = p.tablero;
    // A joker with count 0 is not just hidden: its icon is parked at y = -300 and its text is
    // empty, not "0".
    const struct {
        int tipo;
        bool visible;
        float y;
        const char* cuenta;
    } casos[] = {{0, true, 60, "1"}, {1, false, -300, ""}, {2, true, 60, "2"}, {3, false, -300, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(t->iconosComodin[c.tipo]->isVisible(), c.visible);
        EXPECT_EQ(t->iconosComodin[c.tipo]->getPositionY(), c.y);
        EXPECT_EQ(t->txtComodines[c.tipo]->getString(), c.cuenta);
    }
    EXPECT_EQ(TableroPrueba::cara(t->iconosComodin[0]), "comodin_3_p.png");
    // A value from the wheel hides them until the try ends.
    ASSERT_TRUE(p.girarA(326.25f));
    EXPECT_FALSE(t->iconosComodin[0]->isVisible());
    ASSERT_TRUE(p.h.tap("consonante_s"));
    p.h.advance(1.1);
    EXPECT_TRUE(t->iconosComodin[0]->isVisible());
    EXPECT_EQ(t->iconosComodin[0]->getPositionY(), 60);
}

TEST(TableroComodines, SinLetrasQueAbrirOMinarSeNiega) {
    // Each case leaves its joker nothing to act on. In the third, the eleven open letters b to n
    // and the ten mined ones p to z cover the whole consonant keyboard, so a mined letter counts
    // as taken just like an open one.
    const struct {
        const char* caso;
        int tipo;
        const char* panel;
        const char* abiertas;
        const char* bombas;
        const char* aviso;
    } casos[] = {
        {"vocales abiertas", 0, kPanel, "aeiou", "", "comodin_no_vocales"},
        {"consonantes del panel abiertas", 1, "0#cara", "cr", "", "comodin_no_consonantes"},
        {"nada que minar", 2, kPanel, "bcdfghjklmn", "pqrstvwxyz", "comodin_no_consonantes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TableroPrueba p;
        auto d = partida(1, 1, 1, 1, 1, c.panel);
        d->letrasAbiertas = c.abiertas;
        d->letrasBombasMias = c.bombas;
        ASSERT_TRUE(p.abrir(d.get()));
        // The dialog has to go before the icon can be tapped. It depends on the case: with "c" and
        // "r" open on "cara" no consonant is left to find, while the vowel case still has some.
        if (p.hayDialogo()) { // the board's own notice that no consonant is left
            ASSERT_TRUE(p.h.tap("btVolver"));
            p.h.advance(0.3);
        }
        ASSERT_TRUE(p.h.tap("comodin" + std::to_string(c.tipo)));
        EXPECT_NE(p.h.findByText(p.texto(c.aviso)), nullptr);
        EXPECT_EQ(p.h.find("btConfirmar"), nullptr);
        // The game starts with one joker of each type, so a sum of 4 shows that the refusal spent
        // none of them.
        EXPECT_EQ(d->numComodin0 + d->numComodin1 + d->numComodin2 + d->numComodin3, 4);
    }
}

// The joker is taken on accepting the question, not on tapping the icon, so leaving through
// btVolver must keep both the count and the icon.
TEST(TableroComodines, CancelarLaPreguntaNoGastaNada) {
    TableroPrueba p;
    auto d = partida(0, 0, 0, 1);
    ASSERT_TRUE(p.abrir(d.get()));
    ASSERT_TRUE(p.h.tap("comodin3"));
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_EQ(d->numComodin3, 1);
    EXPECT_TRUE(p.tablero->iconosComodin[3]->isVisible());
}

TEST(TableroComodines, LaBombaMinaDosConsonantesYDevuelveLaTirada) {
    TableroPrueba p;
    auto d = partida(0, 0, 1, 0);
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(usar(p, 2));
    EXPECT_TRUE(t->panelConsonantes->isVisible());
    EXPECT_EQ(t->txtValor->getString(), "Bomba");
    // Using the joker steps the try counter back from 1 to 0. When the bombs are planted the usual
    // end of a try adds one again, so the player is back at try 1 and has lost nothing.
    EXPECT_EQ(t->numTirada, 0);
    EXPECT_EQ(d->numComodin2, 0);
    EXPECT_FALSE(t->iconosComodin[2]->isVisible());
    // The fields are step, amounts, letters, theft flag and the four joker counts. The count of
    // type 2 is already 0 here, so leaving the app before planting does not give the joker back.
    EXPECT_EQ(jugada::fichero(p.h), "2#@##@##@#0#@#0#@#0#@#0#@#0");

    ASSERT_TRUE(p.h.tap("consonante_k"));
    EXPECT_EQ(d->letrasBombasMias, "k");
    p.h.advance(0.3);
    ASSERT_TRUE(p.h.tap("consonante_k")); // already mined: nothing planted
    p.h.advance(0.3);
    EXPECT_EQ(d->letrasBombasMias, "k");
    EXPECT_TRUE(t->panelConsonantes->isVisible());
    // The repeated "k" did not count, so this is the second bomb, and it is the one that closes
    // the panel. The string keeps the order of planting: "k" then "r".
    ASSERT_TRUE(p.h.tap("consonante_r"));
    EXPECT_EQ(d->letrasBombasMias, "kr");
    p.h.advance(0.3);
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_EQ(t->numTirada, 1);
    EXPECT_TRUE(tieneBomba(t, 'k'));
    EXPECT_TRUE(tieneBomba(t, 'r'));
    // Mined letters are not opened, not played and score nothing.
    EXPECT_EQ(d->letrasAbiertas, "");
    EXPECT_EQ(t->letrasTirada, "");
    EXPECT_TRUE(t->tiradas.empty());
    // The key keeps full opacity, since a mined letter is still closed and can be played later.
    EXPECT_EQ(t->teclasConsonantes.at('r')->getOpacity(), 255);
}

// With "c" open and nineteen letters mined, "r" is the one consonant left. The joker normally
// waits for two bombs, so without this early end the panel would stay up with no key that could
// finish it.
TEST(TableroComodines, ConUnaSolaConsonanteLibreLaBombaTerminaEnseguida) {
    TableroPrueba p;
    auto d = partida(0, 0, 1, 0);
    d->letrasAbiertas = "c";
    d->letrasBombasMias = "bdfghjklmnpqstvwxyz";
    ASSERT_TRUE(p.abrir(d.get()));
    ASSERT_TRUE(usar(p, 2));
    ASSERT_TRUE(p.h.tap("consonante_r"));
    p.h.advance(0.3);
    EXPECT_FALSE(p.tablero->panelConsonantes->isVisible());
    EXPECT_EQ(p.tablero->numTirada, 1);
    EXPECT_EQ(d->letrasBombasMias, "bdfghjklmnpqstvwxyzr");
}

TEST(TableroComodines, VocalGratisSinPuntos) {
    TableroPrueba p;
    auto d = partida(1, 0, 0, 0);
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(usar(p, 0));
    EXPECT_TRUE(t->panelVocales->isVisible());
    EXPECT_FALSE(t->btCancelarVocales->isVisible());
    // The player has 0 points here, less than the 300 a bought vowel costs, yet every vowel stays
    // at full opacity because the joker charges nothing.
    for (const auto& [vocal, tecla] : t->teclasVocales) EXPECT_EQ(tecla->getOpacity(), 255) << vocal;
    ASSERT_TRUE(p.h.tap("vocal_a"));
    EXPECT_EQ(t->puntosRonda, 0);
    // The letter is recorded but no amount is, so letrasTirada and tiradas may differ in length.
    // Code that walks both lists must not pair them by index.
    EXPECT_TRUE(t->tiradas.empty());
    EXPECT_EQ(t->letrasTirada, "a");
    p.h.advance(1.3);
    EXPECT_EQ(t->numTirada, 1);
    EXPECT_FALSE(t->marcasTirada[0]->isVisible());
    EXPECT_EQ(d->numComodin0, 0);
}

TEST(TableroComodines, ConsonanteGratisQueNoEstaDevuelveLaTirada) {
    TableroPrueba p;
    ASSERT_TRUE(p.abrir(partida(0, 1, 0, 0).get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(usar(p, 1));
    EXPECT_EQ(t->txtValor->getString(), "Comodín");
    ASSERT_TRUE(p.h.tap("consonante_s"));
    // The error sign is on screen at 0.8 s and the try ends by 1.1 s, so the check for the sign
    // has to come between the two waits.
    p.h.advance(0.8);
    EXPECT_NE(p.h.find("errorLetra"), nullptr);
    p.h.advance(0.3);
    EXPECT_EQ(t->numTirada, 1);
    EXPECT_TRUE(t->tiradas.empty());
    EXPECT_FALSE(t->marcasTirada[0]->isVisible());
}

// The double turns 700 into 1400 and records the gain of 700, although "s" is not on the panel.
// The free "r" then opens three tiles and must leave both values alone; a double still in force
// would raise the score again.
TEST(TableroComodines, UnaLetraDeComodinNoDoblaTrasUnDoble) {
    TableroPrueba p;
    auto d = partida(0, 1, 0, 0, 2);
    d->puntosPartida1[1] = 700;
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(p.girarA(kDoblarRonda2));
    ASSERT_TRUE(p.h.tap("consonante_s"));
    p.h.advance(1.1);
    ASSERT_EQ(t->puntosRonda, 1400);
    ASSERT_TRUE(usar(p, 1));
    ASSERT_TRUE(p.h.tap("consonante_r"));
    p.h.advance(2.7);
    EXPECT_EQ(t->puntosRonda, 1400);
    EXPECT_EQ(t->tiradas, std::vector<int>{700});
}

TEST(TableroComodines, RoboDeLosPuntosDelRival) {
    TableroPrueba p;
    auto d = partida(0, 0, 0, 1, 2);
    // Points are indexed by round minus one, so index 1 is round 2, the round being played.
    d->puntosPartida2[1] = 850;
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(usar(p, 3));
    EXPECT_EQ(t->puntosRonda, 850);
    EXPECT_EQ(t->txtMisPuntos->getString(), "850");
    EXPECT_EQ(t->txtPuntosRival->getString(), "0");
    // The stolen points enter the turn as an ordinary amount, and hayRoboPuntos tells where they
    // came from. Both are in the stored move: 850 in the amounts and 1 in the theft field.
    EXPECT_EQ(t->tiradas, std::vector<int>{850});
    EXPECT_EQ(d->hayRoboPuntos, 1);
    EXPECT_EQ(d->puntosPartida2[1], 0);
    EXPECT_EQ(t->numTirada, 1);
    EXPECT_TRUE(t->dejamosPulsarPartida);
    EXPECT_FALSE(t->iconosComodin[3]->isVisible());
    EXPECT_EQ(p.sonidos("yeah"), 1u);
    EXPECT_EQ(jugada::fichero(p.h), "3#@#850#@##@#1#@#0#@#0#@#0#@#0");

    // A rival without points: the joker is spent, nothing changes.
    TableroPrueba q;
    auto sin = partida(0, 0, 0, 1, 2);
    ASSERT_TRUE(q.abrir(sin.get()));
    ASSERT_TRUE(usar(q, 3));
    EXPECT_EQ(sin->numComodin3, 0);
    EXPECT_TRUE(q.tablero->tiradas.empty());
    EXPECT_EQ(sin->hayRoboPuntos, 0);
}

// A spin on a joker segment and a pick of "r" on three tiles: the try ends
// at 2.6 s and the prize shows at 2.8 s.
::testing::AssertionResult pararEnComodin(TableroPrueba& p) { return p.girarA(kJokerRonda1, 0); }

::testing::AssertionResult ganarPremio(TableroPrueba& p) {
    auto r = pararEnComodin(p);
    if (r) r = p.h.tap("consonante_r");
    if (r) p.h.advance(2.6);
    return r;
}

TEST(TableroComodines, PremioDeComodinAlAcertarEnUnSegmentoComodin) {
    TableroPrueba p;
    auto d = partida(0, 0, 0, 1);
    d->puntosPartida2[0] = 300;
    ASSERT_TRUE(p.abrir(d.get()));
    PantallaTablero* t = p.tablero;
    ASSERT_TRUE(ganarPremio(p));
    // The try is already counted here, but the prize box comes 0.2 s later. In that gap the board
    // looks idle, so it has to refuse jokers by itself.
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(p.h.find("cuadroComodin"), nullptr);
    // Between the end of the try and the prize no joker can be asked for.
    p.h.tap("comodin3");
    EXPECT_EQ(p.h.find("btConfirmar"), nullptr);
    p.h.advance(0.2);
    ASSERT_NE(p.h.find("cuadroComodin"), nullptr);
    EXPECT_TRUE(t->hayPopup());

    // The draw is queued just before the tap because the type is drawn when the box is tapped, not
    // when it appears.
    p.h.random().push(6); // type 2
    ASSERT_TRUE(p.h.tap("cuadroComodin"));
    EXPECT_EQ(p.h.find("cuadroComodin"), nullptr);
    EXPECT_EQ(t->comodinSorteado, 2);
    EXPECT_NE(p.h.findByText(p.texto("bomba_contrario")), nullptr);
    ASSERT_TRUE(p.h.tap("btAceptarComodin"));
    p.h.advance(0.3);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_EQ(d->numComodin2, 1);
    EXPECT_TRUE(t->iconosComodin[2]->isVisible());
    EXPECT_EQ(t->txtComodines[2]->getString(), "1");
    EXPECT_EQ(t->comodinSorteado, -1);
    // The prize is written at once: type 2 now counts 1, next to the 1 of type 3 that the game
    // started with. The 1500 is "r" at 500 on three tiles.
    EXPECT_EQ(jugada::fichero(p.h), "5#@#1500#@#r#@#0#@#0#@#0#@#1#@#1");
}

TEST(TableroComodines, AtrasCierraElPremioSinSortear) {
    TableroPrueba p;
    auto d = partida(0, 0, 0, 0);
    ASSERT_TRUE(p.abrir(d.get()));
    ASSERT_TRUE(ganarPremio(p));
    p.h.advance(0.2);
    ASSERT_NE(p.h.find("cuadroComodin"), nullptr);
    // The count is taken after the spin, which uses draws of its own, so the later comparison
    // covers just the closing of the prize.
    const int sorteos = p.h.random().draws();
    p.h.pressBack();
    p.h.advance(0.3);
    EXPECT_EQ(p.h.find("cuadroComodin"), nullptr);
    EXPECT_FALSE(p.tablero->hayPopup());
    EXPECT_EQ(p.h.random().draws(), sorteos);
    EXPECT_EQ(d->numComodin0 + d->numComodin1 + d->numComodin2 + d->numComodin3, 0);
}

// "l" is the last closed letter of "sol". Completing the panel sends the turn straight away, so
// the prize that the joker segment would give must not appear over it.
TEST(TableroComodines, SinPremioCuandoLaLetraCompletaElPanel) {
    TableroPrueba p;
    auto d = partida(0, 0, 0, 0, 1, "0#sol");
    d->letrasAbiertas = "so";
    ASSERT_TRUE(p.abrir(d.get()));
    ASSERT_TRUE(pararEnComodin(p));
    ASSERT_TRUE(p.tablero->esSegmentoComodin);
    ASSERT_TRUE(p.h.tap("consonante_l"));
    p.h.advance(1.5);
    EXPECT_EQ(p.h.find("cuadroComodin"), nullptr);
    EXPECT_EQ(jugada::turnos(p.h).size(), 1u);
}

} // namespace
