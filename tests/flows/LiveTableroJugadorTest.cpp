// The player's side of the match boards, on both boards: the controls and the
// share button, spins and letters, vowels, the jokers and the prize joker,
// solving right and wrong, the last tile, and the hand-over of the turn.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/TextoPanel.h"
#include "core/BDLocal.h"
#include "core/ImagenFB.h"
#include "core/Utilidades.h"
#include "eng/bridge/FakeJavaSide.h"
#include "eng/net/FakeHttpTransport.h"
#include "eng/physics/PhysicsBody.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

using segmento::k1000;
using segmento::k300;
using segmento::kComodin;

// The two fields must agree: `pantalla` decides which board opens and `live` decides what the
// tests expect of it.
struct CasoTablero {
    Pantalla pantalla;
    bool live;
};

// Runs each test on both boards. The fixture holds the reference to the record because the board
// is opened with a raw pointer, and the tests read the record again after the board has changed
// it.
class JugadorDePartida : public ::testing::TestWithParam<CasoTablero> {
protected:
    TableroLivePrueba p;
    eng::RefPtr<PartidaLive> partida;

    // Opens the board for a round-1 match on `panel`, the player to play.
    PantallaTableroBase* abrir(const std::string& panel = "0#sol#4#mar", const std::string& minas = "t") {
        // In a panel text each number is the position where the next word starts: "0#sol#4#mar"
        // puts "sol" at 0 to 2 and "mar" at 4 to 6, with position 3 left blank.
        partida = TableroLivePrueba::registro(1, panel);
        // The mines go into the record before the board opens. The default "t" is in neither word
        // of the default panel.
        partida->setLetrasBombasMias(minas.c_str());
        return abrirRegistro();
    }
    // For tests that prepare the record themselves, for example with joker counts; abrir() would
    // replace it with a new one. Returns null if the board does not open, so callers check before
    // using it.
    PantallaTableroBase* abrirRegistro() {
        return p.abrir(GetParam().pantalla, partida.get()) ? p.tablero : nullptr;
    }
    // The automatic board draws the push's speed, the live one does not.
    void sinEmpuje() {
        // Queued numbers are taken in the order of the draws. Without this one, the automatic
        // board's push would use up the number meant for the next draw, while on the live board an
        // extra number would be left for the wrong draw.
        if (!GetParam().live) p.h.random().push(0);
    }
    bool automatico() const { return !GetParam().live; }
};

TEST_P(JugadorDePartida, AbreConSusControlesYElBotonDeCompartirTrasElPermiso) {
    partida = TableroLivePrueba::registro(1);
    partida->setNumComodin0(2);
    PantallaTableroBase* t = abrirRegistro();
    ASSERT_NE(t, nullptr);
    // The casts give the list a single element type, which the loop needs because the controls are
    // of different classes.
    for (eng::Node* b : {static_cast<eng::Node*>(t->btGirar), static_cast<eng::Node*>(t->btVocales),
                         static_cast<eng::Node*>(t->btResolver)}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FLOAT_EQ(b->getPositionY(), 250.f);
    }
    for (eng::Node* panel :
         {static_cast<eng::Node*>(t->panelConsonantes), static_cast<eng::Node*>(t->panelVocales),
          static_cast<eng::Node*>(t->panelResolver)})
        EXPECT_FALSE(panel->isVisible());
    EXPECT_NE(p.h.find("fondoTablero"), nullptr);
    EXPECT_NE(p.h.find("avatarMio"), nullptr);
    EXPECT_NE(p.h.find("avatarRival"), nullptr);
    // The joker icons wait for the first count check, whatever the record holds.
    EXPECT_FALSE(t->iconosComodin[0]->isVisible());
    // The random numbers are seeded with the time when the board is built.
    EXPECT_EQ(p.h.random().lastSeed(), static_cast<unsigned>(p.h.clock().now()));

    eng::Node* compartir = p.h.find("btCompartir");
    ASSERT_NE(compartir, nullptr);
    EXPECT_FALSE(compartir->isVisible());
    ASSERT_EQ(p.h.javaSide().count("tienePermisoFB"), 1u);
    // The button stays hidden until the Java side grants the permission, and the reply takes
    // effect on the next frame, so the frame must run before the check.
    p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
    p.h.frame();
    EXPECT_TRUE(compartir->isVisible());
    // Without a social account the share button starts the social log-in.
    ASSERT_TRUE(p.h.tap("btCompartir"));
    EXPECT_EQ(p.h.javaSide().count("loginFB"), 1u);
    EXPECT_TRUE(p.h.logs().contains("BASE: hayPopup NO hayCargando NO !dejamosPulsarPartida NO "));
}

TEST_P(JugadorDePartida, ConCuentaSocialSuFotoSaleYCompartirMandaLaCaptura) {
    // The account id is stored before the board opens, because the avatar is chosen while the
    // board is being built.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "1234");
    ASSERT_NE(abrir(), nullptr);
    // The player's own picture comes from the social network; the opponent's
    // is always its letter.
    EXPECT_TRUE(p.h.logs().contains("pone imagen"));
    EXPECT_TRUE(p.h.logs().contains("/1234/picture?type=square"));
    EXPECT_NE(dynamic_cast<ImagenFB*>(p.h.find("avatarMio")), nullptr);
    EXPECT_EQ(dynamic_cast<ImagenFB*>(p.h.find("avatarRival")), nullptr);

    p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
    p.h.frame();
    ASSERT_TRUE(p.h.tap("btCompartir"));
    // The share call does not come at once with the tap, so the test waits for it for up to a
    // second.
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.javaSide().count("compartirFBcaptura") == 1; }, 1.0, "the share"));
    EXPECT_EQ(p.h.javaSide().count("loginFB"), 0u);
    // The whole map is compared, so an extra or missing key in the message to the Java side fails
    // the test.
    EXPECT_EQ(p.h.javaSide().last("compartirFBcaptura")->value,
              eng::Value(eng::ValueMap{
                  {"texto", eng::Value(Utilidades::obtenerCadenaIdioma("TXT_COMPARTIR_RESULTADO"))}}));
    // The Java side's answer is what ends the share: it brings the notice and leaves no loading
    // sign over the board.
    p.h.javaSide().reply("compartidoCorrecto", eng::Value(eng::ValueMap{{"ok", eng::Value("1")}}));
    p.h.frame();
    EXPECT_NE(p.h.find("avisoCompartido"), nullptr);
    EXPECT_FALSE(p.tablero->hayCargando());
    // Sharing leaves the turn as it was.
    EXPECT_TRUE(p.tablero->btGirar->isVisible());
    EXPECT_EQ(partida->getMiTurno(), 1);
}

// The spin made with the finger and not with the push button: hold, drag, release, slow down, read
// the value.
TEST_P(JugadorDePartida, ArrastrarLaRuedaConElDedoLaGiraHastaSuValor) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.h.tap("btGirar"));
    ASSERT_TRUE(t->spriteGavorna->isVisible());
    const eng::Vec2 sobreLaRueda{240, 330};
    // The finger holds the wheel through one anchor, which must be gone after the release or the
    // wheel would stay held.
    p.h.touchDown(sobreLaRueda);
    ASSERT_EQ(t->rueda.numAnclas(), 1u);
    // Five moves of 30 to the right and 8 down go from (240, 330) to (390, 290), the point of the
    // release, so the finger is still moving fast when it lets go.
    for (int i = 1; i <= 5; ++i)
        p.h.touchMove({240.f + 30.f * static_cast<float>(i), 330.f - 8.f * static_cast<float>(i)});
    p.h.touchUp({390, 290});
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_TRUE(t->gavornaEmpujada);
    // A fast release starts the slowing at its strongest step.
    EXPECT_FLOAT_EQ(t->rueda.amortiguacion, 0.8f);
    EXPECT_TRUE(t->isScheduled(PantallaTableroBase::CLAVE_GIRO));
    // The scheduled spin step doubles as the sign that the wheel is turning: it is there after the
    // release and goes away when the wheel has stopped and its value is read.
    ASSERT_TRUE(p.h.advanceUntil([&] { return !t->isScheduled(PantallaTableroBase::CLAVE_GIRO); }, 120.0,
                                 "the wheel stops"));
    EXPECT_TRUE(p.h.logs().contains("giro datosPartidaLive->getMiTurno() 1"));
    p.h.advance(1.0);
    // Round 1 has no lose turn: every stop leads to a consonant.
    EXPECT_TRUE(t->panelConsonantes->isVisible());
    EXPECT_FALSE(t->spriteGavorna->isVisible());
}

TEST_P(JugadorDePartida, ElAvisoDeTrampasSaleUnaVezPorInstalacion) {
    // A false flag means the notice has not been shown yet. Opening the board shows it and sets
    // the flag, so a later opening finds it true.
    BDLocal::setFalseForKey("MSJ_TRAMPAS");
    ASSERT_NE(abrir(), nullptr);
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("trampas")), nullptr);
    EXPECT_TRUE(BDLocal::getBoolForKey("MSJ_TRAMPAS"));
}

// The push speed differs by board: the queued 3 gives -10 on the automatic board, while the live
// board pushes at -15 without a draw.
TEST_P(JugadorDePartida, UnEmpujonGiraLaRuedaALaVelocidadDeSuTablero) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.h.tap("btGirar"));
    EXPECT_TRUE(t->spriteGavorna->isVisible());
    EXPECT_FALSE(t->btGirar->isVisible());
    // Taps wait for the spin's result.
    EXPECT_FALSE(t->dejamosPulsarPartida);
    p.h.random().push(3);
    ASSERT_TRUE(p.h.tap("btEmpujar"));
    // One frame of the wheel's damping later.
    EXPECT_NEAR(t->cuerpoGavorna->getAngularVelocity(), automatico() ? -10.f : -15.f, 0.1f);
    // This log line comes from a tap made while no popup, loading sign or tap lock was in the way.
    EXPECT_TRUE(p.h.logs().contains("hayPopup NO hayCargando NO !dejamosPulsarPartida NO "));
}

// Follows one try from the wheel to its end. The panel has three s tiles, one in each word, so a
// 1000 segment is worth 3 x 1000 = 3000.
TEST_P(JugadorDePartida, UnaTiradaPuntuaCadaCasillaYTraeLosComodines) {
    partida = TableroLivePrueba::registro(1, "0#sol#4#mas#8#es");
    partida->setNumComodin1(2);
    PantallaTableroBase* t = abrirRegistro();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(k1000)));
    EXPECT_TRUE(t->panelConsonantes->isVisible());
    EXPECT_FLOAT_EQ(t->panelConsonantes->getPositionY(), 235.f);
    EXPECT_EQ(t->txtValor->getString(), "1000");
    ASSERT_TRUE(p.tocarLetra('s'));
    EXPECT_EQ(t->letrasDichas, "s");
    // The try's total is noted as soon as the letter is said, while the score on screen grows tile
    // by tile.
    EXPECT_EQ(t->tiradas, (std::vector<int>{3000}));
    // The tiles turn 0.7 s apart, each adding its points.
    p.h.advance(0.75);
    EXPECT_EQ(p.misPuntos(), "1000");
    // The clock is now at 2.15 s, just past the third tile at 3 x 0.7 = 2.1 s.
    p.h.advance(1.4);
    EXPECT_EQ(p.misPuntos(), "3000");
    EXPECT_EQ(p.susPuntos(), "0");
    // The try ends a little after its last tile; only then does the try number move on and the
    // board take taps again.
    p.h.advance(0.5);
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_TRUE(t->dejamosPulsarPartida);
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    // The mark of a try that hit shows the letter that was said.
    EXPECT_EQ(TableroLivePrueba::cara(t->marcasTirada[0]), "letra_grande_s.png");
    // The first try's end brings the joker icons with their counts.
    EXPECT_TRUE(t->iconosComodin[1]->isVisible());
    EXPECT_EQ(t->txtComodines[1]->getString(), "2");
    EXPECT_FALSE(t->iconosComodin[0]->isVisible());
    // The letter said is no longer offered.
    EXPECT_EQ(t->teclasConsonantes['s']->getOpacity(), 100);
    // Nothing of the turn is kept in a file.
    for (const auto& entrada : std::filesystem::directory_iterator(p.h.writablePath()))
        EXPECT_NE(entrada.path().extension(), ".plist") << entrada.path();
}

// The panel has a single s, so the first try gives 1000 and the vowel's price of 300 leaves 700.
// The price is noted among the tries as -300, and the vowel uses up a try just as a consonant
// does.
TEST_P(JugadorDePartida, UnaVocalSeCompraConLosPuntosDeLaRonda) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
    ASSERT_TRUE(p.h.tap("btVocales"));
    EXPECT_TRUE(t->panelVocales->isVisible());
    EXPECT_EQ(t->teclasVocales['u']->getOpacity(), 255);
    ASSERT_TRUE(p.tocarLetra('a'));
    EXPECT_EQ(p.misPuntos(), "700");
    EXPECT_EQ(t->tiradas.back(), -300);
    // The tap lock is lifted at the end of the try, so it tells when the next control can be
    // tapped.
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the end of the try"));
    EXPECT_EQ(t->numTirada, 3);
    EXPECT_EQ(t->letrasDichas, "sa");
    // With 700 points every vowel is offered; a said one refuses.
    ASSERT_TRUE(p.h.tap("btVocales"));
    ASSERT_TRUE(p.tocarLetra('a'));
    // The refused vowel costs nothing and leaves the board ready for another tap.
    EXPECT_EQ(p.misPuntos(), "700");
    EXPECT_TRUE(t->dejamosPulsarPartida);
}

// Covers the send after three tries: the same button that spins the wheel then hands over the
// turn, and the rest of the controls go away with it.
TEST_P(JugadorDePartida, TrasTresIntentosEnviarPasaElTurnoSinMandarNada) {
    PantallaTableroBase* t = abrir("0#sol#4#mar#8#nube");
    ASSERT_NE(t, nullptr);
    // Three different letters that are all in the panel, so each try succeeds and none ends in a
    // loss.
    for (char c : {'s', 'l', 'm'}) ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), c));
    EXPECT_EQ(TableroLivePrueba::cara(t->btGirar), "bt_enviar.png");
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("enviar")), nullptr);
    EXPECT_EQ(t->btVocales->getOpacity(), 100);
    ASSERT_TRUE(p.h.tap("btGirar"));
    // The hand-over changes the record only: no network request is waiting after it.
    EXPECT_EQ(p.h.http().pendingCount(), 0u);
    EXPECT_EQ(partida->getMiTurno(), 0);
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    for (eng::Node* n :
         {static_cast<eng::Node*>(t->btGirar), static_cast<eng::Node*>(t->btVocales),
          static_cast<eng::Node*>(t->btResolver), static_cast<eng::Node*>(t->iconosComodin[0])})
        EXPECT_FALSE(n->isVisible());
    // The player's mines now wait for the opponent.
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "t");
    // The two waits add up to 2.1 s and bracket the opponent's delay: no spin at 1.9 s, and a spin
    // at 2.1 s on the automatic board alone.
    p.h.advance(1.9);
    EXPECT_FALSE(p.h.logs().contains("tiradaAuto"));
    p.h.advance(0.2);
    // Comparing with automatico() checks both boards in one line: the spin must come on one and
    // must not come on the other.
    EXPECT_EQ(p.h.logs().contains("tiradaAuto"), automatico());
    p.h.advance(5.0);
    EXPECT_EQ(partida->getMiTurno(), 0);
}

// Follows a mine from the joker that plants it, through the hand-over of the turn, to the
// opponent's letter that sets it off.
TEST_P(JugadorDePartida, LaBombaPlantadaCuestaAlRivalCuandoDiceLaLetra) {
    partida = TableroLivePrueba::registro(1, "0#sol#4#mar#10#trenes");
    // The record starts with no mines, so the "nt" found later can only come from the letters
    // planted here.
    partida->setLetrasBombasMias("");
    partida->setNumComodin2(1);
    PantallaTableroBase* t = abrirRegistro();
    ASSERT_NE(t, nullptr);
    // The joker icons appear at the end of the first try, so one try has to be played before a
    // joker can be used.
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
    ASSERT_TRUE(p.usarComodin(2));
    EXPECT_EQ(t->txtValor->getString(), "Bomba");
    EXPECT_EQ(partida->getNumComodin2(), 0);
    ASSERT_TRUE(p.tocarLetra('n'));
    p.h.advance(0.4);
    ASSERT_TRUE(p.tocarLetra('t'));
    // Two letters are planted with one joker, and the second one closes the panel.
    ASSERT_TRUE(p.h.advanceUntil([&] { return !t->panelConsonantes->isVisible(); }, 1.0, "the try's end"));
    // The mines are kept in alphabetical or planting order alike here, n before t; the record
    // itself stays empty until the turn is handed over.
    EXPECT_EQ(t->letrasBombasMias, "nt");
    EXPECT_TRUE(p.h.logs().contains("letras bombas mias despues: nt"));
    EXPECT_EQ(t->teclasConsonantes['n']->getChildByName("bombaMia") != nullptr, true);
    // Planting gives the try back and opens nothing.
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(t->letrasDichas, "s");
    EXPECT_EQ(partida->getLetrasBombasMias(), "");

    // A wrong solution hands the turn over; the opponent then says a mine.
    ASSERT_TRUE(p.teclear("xxxxxxxxxx"));
    // The ten x fill what is still open: the panel has 3 + 3 + 6 = 12 tiles and the two s are
    // already turned.
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    // The hand-over moves the mines to the opponent's side of the record.
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "nt");
    if (automatico()) {
        // The numbers must be queued in the order of the opponent's draws, starting with the speed
        // of its push; one missing or extra would shift all the later choices.
        p.h.random().push(0);
        ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(k1000)));
        p.h.random().push(1); // a guess ...
        p.h.random().push(0); // ... of "r", the first unsaid common consonant
        p.h.random().push(0);
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->letrasDichas.size() == 2; }, 4.0, "the opponent's r"));
        p.h.advance(2.0);
        // The r is in "mar" and in "trenes", so it gives 2 x 1000 = 2000, which leaves the
        // opponent with points to lose.
        EXPECT_EQ(p.susPuntos(), "2000");
        p.h.random().push(0);
        ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(k1000)));
        p.h.random().push(1);
        p.h.random().push(2); // "n": the third of m l n t d c
        p.h.random().push(0);
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->letrasDichas.size() == 3; }, 4.0, "the opponent's n"));
    } else {
        auto* live = dynamic_cast<PantallaTableroLive*>(t);
        ASSERT_NE(live, nullptr);
        // No one plays the other side here, so the test gives the live board each step by hand:
        // the spin, the rest angle and then the letter, with time for the wheel's result in
        // between.
        live->tiradaGavorna();
        live->resultadoGavorna(TableroLivePrueba::anguloDe(k1000));
        p.h.advance(2.0);
        p.h.random().push(0);
        live->gestionarMovimiento('r');
        p.h.advance(3.0);
        EXPECT_EQ(p.susPuntos(), "2000");
        live->tiradaGavorna();
        live->resultadoGavorna(TableroLivePrueba::anguloDe(k1000));
        p.h.advance(2.0);
        p.h.random().push(0);
        live->gestionarMovimiento('n');
    }
    EXPECT_EQ(t->letrasDichas.back(), 'n');
    // The mine takes 500 from the 2000 as soon as the letter is said, hence 1500 on both boards.
    EXPECT_EQ(p.susPuntos(), "1500");
    EXPECT_TRUE(p.h.logs().contains("bomba suya en letra: n"));
}

// The first theft takes all the rival's points, 300 + 850 = 1150, and the second finds nothing to
// take.
TEST_P(JugadorDePartida, ElRoboSeLlevaLosPuntosDelRivalYLoApuntaEnElRegistro) {
    partida = TableroLivePrueba::registro(1);
    partida->setNumComodin3(2);
    PantallaTableroBase* t = abrirRegistro();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    // Setting the label is enough: the joker takes the amount that the rival's score shows.
    t->txtPuntosRival->setString("850");
    ASSERT_TRUE(p.usarComodin(3));
    EXPECT_EQ(p.misPuntos(), "1150");
    EXPECT_EQ(p.susPuntos(), "0");
    EXPECT_EQ(t->tiradas.back(), 850);
    // The record keeps a mark of the theft as well as the lower joker count.
    EXPECT_EQ(partida->getHayRoboPuntos(), 1);
    EXPECT_EQ(partida->getNumComodin3(), 1);
    // The icons wait for the next count check; the try is not used up.
    EXPECT_FALSE(t->iconosComodin[3]->isVisible());
    EXPECT_EQ(t->numTirada, 2);
    // The l is in the panel once and adds 300, so the score is 1150 + 300 = 1450 before the second
    // joker. The end of this try is also what brings the icons back.
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 'l'));
    ASSERT_TRUE(t->iconosComodin[3]->isVisible());
    // With the rival at 0 the joker is spent and changes nothing.
    ASSERT_TRUE(p.usarComodin(3));
    EXPECT_EQ(p.misPuntos(), "1450");
    EXPECT_EQ(partida->getNumComodin3(), 0);
}

// Uses the free vowel and the free consonant within the same try: the score stays at the 300 of
// the first spin and the try number stays at 2.
TEST_P(JugadorDePartida, LasLetrasRegaladasNoCuestanNiGastanIntento) {
    partida = TableroLivePrueba::registro(1);
    partida->setNumComodin0(1);
    partida->setNumComodin1(1);
    PantallaTableroBase* t = abrirRegistro();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    ASSERT_TRUE(p.usarComodin(0));
    EXPECT_TRUE(t->panelVocales->isVisible());
    // The vowel panel cannot be cancelled when a joker opened it, unlike the panel of bought
    // vowels.
    EXPECT_FALSE(t->btCancelarVocales->isVisible());
    ASSERT_TRUE(p.tocarLetra('o'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the vowel"));
    EXPECT_EQ(p.misPuntos(), "300");
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(partida->getNumComodin0(), 0);
    ASSERT_TRUE(p.usarComodin(1));
    EXPECT_EQ(t->txtValor->getString(), "Comodín");
    ASSERT_TRUE(p.tocarLetra('m'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the consonant"));
    EXPECT_EQ(p.misPuntos(), "300");
    EXPECT_EQ(t->numTirada, 2);
    EXPECT_EQ(partida->getNumComodin1(), 0);
    // The second try's mark stays hidden because neither free letter counts as a try.
    EXPECT_FALSE(t->marcasTirada[1]->isVisible());
    // Free letters still join the letters said, after the s of the spin.
    EXPECT_EQ(t->letrasDichas, "som");
}

TEST_P(JugadorDePartida, UnaLetraEnElSegmentoComodinGanaUnComodinParaElRegistro) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    // The push's number goes first, then the one for the segment's value; in the other order the
    // automatic board would swap them.
    sinEmpuje();
    p.h.random().push(2); // the segment is worth 600
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(kComodin)));
    EXPECT_EQ(t->txtValor->getString(), "600");
    ASSERT_TRUE(p.tocarLetra('m'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.find("cuadroComodin") != nullptr; }, 2.0, "the prize"));
    // The prize is drawn when the box is tapped: a 1 gives the joker of the free consonant, which
    // is why its count and its icon are the ones checked below.
    p.h.random().push(1);
    ASSERT_TRUE(p.h.tap("cuadroComodin"));
    ASSERT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("consonante_regalo")), nullptr);
    ASSERT_TRUE(p.h.tap("btAceptarComodin"));
    p.h.advance(0.3);
    EXPECT_EQ(partida->getNumComodin1(), 1);
    EXPECT_TRUE(t->iconosComodin[1]->isVisible());
    EXPECT_EQ(t->txtComodines[1]->getString(), "1");
    // The prize comes on top of the points: the single m still adds the segment's 600.
    EXPECT_EQ(p.misPuntos(), "600");
}

TEST_P(JugadorDePartida, LaSolucionAcertadaGanaLaRondaYVuelveAlLobby) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    // Read before solving, because the round's points are appended to the list and this count is
    // then the index of the new entry.
    const int rondas = partida->countPuntosPartida1();
    // Only the open tiles are typed: the s is already turned, so "olmar" completes "solmar".
    ASSERT_TRUE(p.teclear("olmar"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_TRUE(p.h.logs().contains("acertado el panel"));
    EXPECT_EQ(partida->getRonda(), 2);
    // Winning the round still gives the turn to the opponent, who starts round 2.
    EXPECT_EQ(partida->getMiTurno(), 0);
    EXPECT_EQ(partida->countPuntosPartida1(), rondas + 1);
    // The winner's entry holds the 300 of the one try, and the rival's list gets a 0 at the same
    // index, so the two lists stay in step.
    EXPECT_EQ(partida->getPuntosPartida1(rondas), 300);
    EXPECT_EQ(partida->getPuntosPartida2(rondas), 0);
    EXPECT_EQ(t->accionPendiente, "GANAMOS");
    // The turn's clock must stop with the round, or it could still run out while the alert is
    // open.
    EXPECT_FALSE(t->isScheduled(PantallaTableroBase::CLAVE_TIEMPO));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "solmar")), nullptr);
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("enhorabuena")), nullptr);
    // The lobby opens between 3.0 and 3.5 s after the solution, without a tap on the alert.
    p.h.advance(3.0);
    EXPECT_TRUE(p.destinos.empty());
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 0.5, "the lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, GetParam().live ? Pantalla::PartidaLive : Pantalla::PartidaAuto);
}

TEST_P(JugadorDePartida, LaSolucionErradaPasaElTurnoYElAvisoSeCierraSolo) {
    PantallaTableroBase* t = abrir();
    ASSERT_NE(t, nullptr);
    // No letter has been said, so all six tiles are open and the whole text is typed, without the
    // blank. The alert shows the words apart, as "sol mxr".
    ASSERT_TRUE(p.teclear("solmxr"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_TRUE(p.h.logs().contains("fallado el panel"));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", "sol mxr")), nullptr);
    EXPECT_EQ(partida->getMiTurno(), 0);
    // A wrong solution costs the turn but not the round, so the match stays in round 1.
    EXPECT_EQ(partida->getRonda(), 1);
    EXPECT_FALSE(t->panelResolver->isVisible());
    // The typed letters are cleared from the tiles, so the failed text does not stay on the panel.
    for (const auto& c : t->casillas) EXPECT_FALSE(c->escrita);
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    p.h.advance(3.5);
    EXPECT_FALSE(p.hayDialogo());
    EXPECT_TRUE(p.destinos.empty());
    // The automatic opponent spins 4 s after the wrong solution.
    EXPECT_FALSE(p.h.logs().contains("tiradaAuto"));
    // The clock goes from 3.5 s to 4.1 s, just past the opponent's delay of 4 s.
    p.h.advance(0.6);
    EXPECT_EQ(p.h.logs().contains("tiradaAuto"), automatico());
}

// The round can be won without solving: the three s are the whole panel, so one letter fills it
// and 3 x 300 = 900 goes into the record.
TEST_P(JugadorDePartida, LaUltimaCasillaDelJugadorGanaLaRonda) {
    PantallaTableroBase* t = abrir("0#ss#3#s");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(k300)));
    ASSERT_TRUE(p.tocarLetra('s'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.hayDialogo(); }, 3.0, "the round's alert"));
    EXPECT_TRUE(p.h.logs().contains("ganadoTodasRellenas!!!"));
    EXPECT_EQ(partida->getRonda(), 2);
    // The new entry is the last one, so its index is the count less one.
    EXPECT_EQ(partida->getPuntosPartida1(partida->countPuntosPartida1() - 1), 900);
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "sss")), nullptr);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 3.5, "the lobby"));
}

// Each test above runs twice, and the suffix Auto or Live tells in the results which board failed.
INSTANTIATE_TEST_SUITE_P(Tableros, JugadorDePartida,
                         ::testing::Values(CasoTablero{Pantalla::TableroAuto, false},
                                           CasoTablero{Pantalla::TableroLive, true}),
                         [](const ::testing::TestParamInfo<CasoTablero>& caso) {
                             return std::string(caso.param.live ? "Live" : "Auto");
                         });

// With no consonant left, the automatic opponent solves instead of
// spinning: 3 to 5 s after the send, 5 to 7 s after a wrong solution; the
// live board waits for the other side.
TEST(JugadorDePartidaRelevo, SinConsonantesElAutomataResuelveTrasElRelevo) {
    // All four combinations run in one test, with a new harness and record for each, so none
    // starts from what the one before it left. The trace names the combination in a failure's
    // message.
    for (bool automatico : {true, false})
        for (bool enviar : {true, false}) {
            SCOPED_TRACE(std::string(automatico ? "auto " : "live ") + (enviar ? "send" : "wrong solution"));
            TableroLivePrueba q;
            // The word has just two consonants, s and l; once both are said there is nothing left
            // to spin for.
            auto registro = TableroLivePrueba::registro(1, "0#sola");
            ASSERT_TRUE(q.abrir(automatico ? Pantalla::TableroAuto : Pantalla::TableroLive, registro.get()));
            PantallaTableroBase* t = q.tablero;
            if (enviar) {
                ASSERT_TRUE(q.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
                ASSERT_TRUE(q.tirada(TableroLivePrueba::anguloDe(k1000), 'l'));
                // The notice that no consonant is left, then a vowel for the third try.
                ASSERT_TRUE(q.h.tap("btVolver"));
                q.h.advance(0.3);
                ASSERT_TRUE(q.h.tap("btVocales"));
                ASSERT_TRUE(q.tocarLetra('o'));
                ASSERT_TRUE(q.h.advanceUntil([&] { return t->dejamosPulsarPartida; }, 2.0, "the third try"));
                ASSERT_EQ(TableroLivePrueba::cara(t->btGirar), "bt_enviar.png");
                // A draw of 0 picks the shortest wait of the range, 3 s after the send and 5 s
                // after a wrong solution. It is queued before the action that starts the wait.
                q.h.random().push(0);
                ASSERT_TRUE(q.h.tap("btGirar"));
            } else {
                ASSERT_TRUE(q.tirada(TableroLivePrueba::anguloDe(k1000), 's'));
                ASSERT_TRUE(q.tirada(TableroLivePrueba::anguloDe(k1000), 'l'));
                ASSERT_TRUE(q.h.tap("btVolver"));
                q.h.advance(0.3);
                q.h.random().push(0);
                // The s and the l are turned, so two letters fill the o and the a.
                ASSERT_TRUE(q.teclear("xx"));
                ASSERT_TRUE(q.h.tap("btAceptarResolver"));
            }
            EXPECT_EQ(registro->getMiTurno(), 0);
            const double espera = enviar ? 3.0 : 5.0;
            // The checks stand 0.1 s on each side of the expected moment, so a wait that is too
            // short or too long fails. On the live board the round must still be open at the
            // second check.
            q.h.advance(espera - 0.1);
            EXPECT_FALSE(t->rondaAcabada);
            q.h.advance(0.2);
            EXPECT_EQ(t->rondaAcabada, automatico);
            EXPECT_FALSE(q.h.logs().contains("tiradaAuto"));
            if (automatico) {
                EXPECT_EQ(registro->getRonda(), 2);
                // The opponent solved without a spin, so the round enters its list with 0 points.
                EXPECT_EQ(registro->getPuntosPartida2(registro->countPuntosPartida2() - 1), 0);
            }
        }
}

// The turn's way back to the player: the board opens on the opponent's turn with the controls
// hidden, and the end of that turn must bring them all out again.
TEST(JugadorDePartidaLive, ElTurnoQueVuelveTraeLosControlesYApagaLoDicho) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1);
    partida->setMiTurno(0);
    partida->setNumComodin0(1);
    ASSERT_TRUE(p.abrir(Pantalla::TableroLive, partida.get()));
    auto* t = dynamic_cast<PantallaTableroLive*>(p.tablero);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->btGirar->isVisible());
    EXPECT_FALSE(t->btResolver->isVisible());
    // The share button still answers on the opponent's turn.
    p.h.javaSide().reply("tienePermisoFB", eng::Value(eng::ValueMap{{"permiso", eng::Value(1)}}));
    p.h.frame();
    ASSERT_TRUE(p.h.tap("btCompartir"));
    EXPECT_EQ(p.h.javaSide().count("loginFB"), 1u);
    p.h.javaSide().reply("loginFBCompleto");
    p.h.frame();
    // The letters are set directly, as if they had been said during the opponent's turn, so the
    // end of the turn has keys to dim.
    t->letrasDichas = "rs";
    t->finTurno(false);
    EXPECT_EQ(partida->getMiTurno(), 1);
    for (eng::Node* b : {static_cast<eng::Node*>(t->btGirar), static_cast<eng::Node*>(t->btVocales),
                         static_cast<eng::Node*>(t->btResolver)}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FLOAT_EQ(b->getPositionY(), 250.f);
    }
    // The button has two faces, spin and send; a new turn must start with the spin face.
    EXPECT_EQ(TableroLivePrueba::cara(t->btGirar), "bt_gavorna.png");
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("girar")), nullptr);
    EXPECT_TRUE(t->iconosComodin[0]->isVisible());
    // Both keyboards are checked, the consonants' and the solving one, as each has its own keys;
    // an unsaid letter stays at full opacity.
    EXPECT_EQ(t->teclasConsonantes['r']->getOpacity(), 100);
    EXPECT_EQ(t->teclasResolver['s']->getOpacity(), 100);
    EXPECT_EQ(t->teclasConsonantes['m']->getOpacity(), 255);
    // A complete spin shows that the controls work again and are not just visible.
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(k300)));
    EXPECT_TRUE(t->panelConsonantes->isVisible());
}

} // namespace
