// What happens on the match boards when the turn passes while a try is still
// under way, and when a round ends close to the timer's end: tiles that turn
// late score for the side that said their letter, a spin whose turn has
// passed leads nowhere, the round's end stops the timer and nothing undoes
// it, the player's own mines never cost the player, and a missed try's grey
// mark goes with its turn. The timer counts on the manual clock; nothing here
// reads the wall clock.
#include <gtest/gtest.h>

#include <string>

#include "core/Utilidades.h"
#include "eng/base/Log.h"
#include "eng/physics/PhysicsBody.h"
#include "live/PantallaTableroAuto.h"
#include "live/PantallaTableroLive.h"
#include "tests/flows/LiveTableroPrueba.h"

namespace {

std::size_t lineas(const eng::LogCapture& log, const std::string& linea) {
    std::size_t n = 0;
    for (const std::string& l : log.lines())
        if (l == linea) ++n;
    return n;
}

using segmento::k1000;
using segmento::k300;

struct CasoTablero {
    Pantalla pantalla;
    bool live;
};

class RelevoDelTurno : public ::testing::TestWithParam<CasoTablero> {
protected:
    TableroLivePrueba p;
    eng::RefPtr<PartidaLive> partida;

    PantallaTableroBase* abrir(const std::string& panel, int miTurno = 1) {
        partida = TableroLivePrueba::registro(1, panel);
        partida->setMiTurno(miTurno);
        return p.abrir(GetParam().pantalla, partida.get()) ? p.tablero : nullptr;
    }
    bool automatico() const { return !GetParam().live; }
    ::testing::AssertionResult esperarSegundos(const char* segundos, double limite = 95.0) {
        return p.h.advanceUntil([&] { return p.tiempo() == segundos; }, limite, segundos);
    }
    bool controlesDelJugador() const {
        PantallaTableroBase* t = p.tablero;
        return t->btGirar->isVisible() || t->btVocales->isVisible() || t->btResolver->isVisible();
    }

    // When the prize of a letter said at `decirEn` s left is drawn and
    // accepted, the turn having passed: the free consonant is the player's,
    // and its icon waits for the player's next turn.
    void premioTrasElTurno(const char* decirEn, bool sorteoAntesDelFin) {
        PantallaTableroBase* t = abrir("0#sol#4#mas#8#es");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(partida->getNumComodin1(), 0);
        ASSERT_TRUE(esperarSegundos("8"));
        if (automatico()) p.h.random().push(0); // the push
        p.h.random().push(2);                   // the segment is worth 600
        ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(segmento::kComodin)));
        ASSERT_EQ(t->txtValor->getString(), "600");
        ASSERT_TRUE(esperarSegundos(decirEn, 6.0));
        ASSERT_TRUE(p.tocarLetra('s'));
        auto finDelTiempo = [&] {
            return p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 6.0,
                                    "time-out");
        };
        if (!sorteoAntesDelFin) { ASSERT_TRUE(finDelTiempo()); }
        ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.find("cuadroComodin") != nullptr; }, 3.0, "the prize"));
        p.h.random().push(1); // the free consonant
        ASSERT_TRUE(p.h.tap("cuadroComodin"));
        ASSERT_NE(p.h.find("btAceptarComodin"), nullptr);
        if (sorteoAntesDelFin) { ASSERT_TRUE(finDelTiempo()); }
        ASSERT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
        ASSERT_TRUE(p.h.tap("btAceptarComodin"));
        p.h.advance(0.3);
        EXPECT_EQ(partida->getNumComodin1(), 1);
        // Off the player's turn no icon shows to be tapped.
        for (eng::Sprite* icono : t->iconosComodin) EXPECT_TRUE(icono && !icono->isVisible());
        EXPECT_FALSE(controlesDelJugador());
        EXPECT_EQ(p.misPuntos(), "1800");
        EXPECT_EQ(t->puntosRonda, 0);
        // Back on the player's turn the joker is there to use.
        t->esMiTurno(t);
        EXPECT_TRUE(t->iconosComodin[1]->isVisible());
        EXPECT_EQ(t->txtComodines[1]->getString(), "1");
    }
};

// Panel "sol mas es": three tiles of s.
TEST_P(RelevoDelTurno, LasCasillasQueGiranTrasAcabarseElTiempoPuntuanParaElJugador) {
    PantallaTableroBase* t = abrir("0#sol#4#mas#8#es");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(esperarSegundos("4"));
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(k1000)));
    ASSERT_TRUE(t->panelConsonantes->isVisible());
    // The letter is said in the turn's last second; its tiles turn 0.7 s apart.
    ASSERT_TRUE(esperarSegundos("1", 3.0));
    ASSERT_TRUE(p.tocarLetra('s'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 1.0, "time-out"));
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    p.h.advance(2.5);
    EXPECT_EQ(p.misPuntos(), "3000");
    EXPECT_EQ(p.susPuntos(), "0");
    // The opponent's round points are not touched, nor its count of tries.
    EXPECT_EQ(t->puntosRonda, 0);
    EXPECT_EQ(t->numTirada, 1);
    // The try's end came after the turn had passed: the player's controls stay hidden.
    EXPECT_FALSE(controlesDelJugador());
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_FALSE(t->iconosComodin[0]->isVisible());
    EXPECT_EQ(partida->getRonda(), 1);
}

TEST_P(RelevoDelTurno, UnGiroQueSeParaTrasAcabarseElTiempoNoLlevaANada) {
    PantallaTableroBase* t = abrir("0#sol#4#mar");
    ASSERT_NE(t, nullptr);
    // The wheel stops just before the time-out and its result would show just after.
    ASSERT_TRUE(esperarSegundos("1"));
    ASSERT_TRUE(p.h.tap("btGirar"));
    ASSERT_TRUE(p.h.tap("btEmpujar"));
    t->cuerpoGavorna->setAngularVelocity(0);
    t->spriteGavorna->setRotation(TableroLivePrueba::anguloDe(k1000));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 1.0, "time-out"));
    p.h.advance(1.5);
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_FALSE(t->spriteGavorna->isVisible());
    EXPECT_FALSE(controlesDelJugador());
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("pensando", "Rival"));
    EXPECT_TRUE(t->letrasDichas.empty());
}

TEST_P(RelevoDelTurno, UnDedoSobreLaRuedaAlAcabarseElTiempoLaSuelta) {
    PantallaTableroBase* t = abrir("0#sol#4#mar");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(esperarSegundos("2"));
    ASSERT_TRUE(p.h.tap("btGirar"));
    p.h.touchDown({240, 330});
    ASSERT_EQ(t->rueda.numAnclas(), 1u);
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 3.0, "time-out"));
    EXPECT_EQ(t->rueda.numAnclas(), 0u);
    EXPECT_FALSE(t->spriteGavorna->isVisible());
    // The finger lifted later spins nothing.
    p.h.touchMove({300, 300});
    p.h.touchUp({330, 290});
    p.h.advance(1.5);
    EXPECT_FALSE(t->isScheduled(PantallaTableroBase::CLAVE_GIRO));
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_FALSE(t->spriteGavorna->isVisible());
}

// Panel "ss s": one letter opens every tile.
TEST_P(RelevoDelTurno, LaLetraDichaATiempoQueAbreLaUltimaCasillaGanaLaRonda) {
    PantallaTableroBase* t = abrir("0#ss#3#s");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(esperarSegundos("4"));
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(k300)));
    ASSERT_TRUE(esperarSegundos("1", 3.0));
    ASSERT_TRUE(p.tocarLetra('s'));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.hayDialogo(); }, 4.0, "the round's alert"));
    EXPECT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", "sss")), nullptr);
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getPuntosPartida1(partida->countPuntosPartida1() - 1), 900);
    EXPECT_EQ(partida->getPuntosPartida2(partida->countPuntosPartida2() - 1), 0);
    EXPECT_EQ(partida->getMiTurno(), 0);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 4.0, "the lobby"));
    EXPECT_EQ(p.destinos[0].pantalla, GetParam().live ? Pantalla::PartidaLive : Pantalla::PartidaAuto);
    // Round over: the opponent never got to play it.
    EXPECT_FALSE(p.h.logs().contains("tiradaAuto"));
    EXPECT_FALSE(p.h.logs().contains("texto panel ganado automata"));
}

// The opponent solves with a few seconds left on its turn's timer; its alert
// stays up for 7 s, past the timer's end.
TEST_P(RelevoDelTurno, LaRondaQueGanaElRivalCercaDelFinDelTiempoVuelveAlLobby) {
    PantallaTableroBase* t = abrir("0#ss#3#s", 0);
    ASSERT_NE(t, nullptr);
    if (automatico()) {
        // Its wheel is kept turning until 12 s are left, then stops on 1000.
        ASSERT_TRUE(p.avanzarConLaRuedaRivalGirando([&] { return p.tiempo() == "12"; }, 90.0, "12 s left"));
        p.h.random().push(0); // the pick comes 1 s after the result
        p.h.random().push(2); // a sure hit ...
        p.h.random().push(0); // ... of the panel's s
        p.h.random().push(0); // the try's end 1 s after its tiles
        p.h.random().push(0); // the solution 3 s after that
        ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(k1000), 0.5));
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->rondaAcabada; }, 10.0, "the opponent's solution"));
    } else {
        auto* live = dynamic_cast<PantallaTableroLive*>(t);
        ASSERT_NE(live, nullptr);
        ASSERT_TRUE(esperarSegundos("8"));
        live->tiradaGavorna();
        live->resultadoGavorna(TableroLivePrueba::anguloDe(k1000));
        p.h.advance(1.5);
        p.h.random().push(0);
        live->gestionarMovimiento('s');
        p.h.advance(2.5);
        ASSERT_EQ(p.tiempo(), "4");
        live->finTurno(true);
    }
    const std::string quedan = p.tiempo();
    EXPECT_NE(quedan, "0");
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_EQ(partida->getPuntosPartida2(partida->countPuntosPartida2() - 1), 3000);
    EXPECT_TRUE(p.hayDialogo());
    p.h.advance(6.5);
    // The timer stood still: no time-out came to hand the turn over.
    EXPECT_EQ(p.tiempo(), quedan);
    EXPECT_FALSE(p.h.logs().contains("SE ACABO EL TIEMPO"));
    EXPECT_EQ(p.h.find("timeUp"), nullptr);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_EQ(t->accionPendiente, "GANAMOS");
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 1.0, "the lobby"));
    EXPECT_EQ(partida->countPuntosPartida1(), 4);
}

TEST_P(RelevoDelTurno, LaRondaQueGanaElJugadorParaElTiempoYNadaLaDeshace) {
    PantallaTableroBase* t = abrir("0#sol#4#mar");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(esperarSegundos("2"));
    ASSERT_TRUE(p.teclear("solmar"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    ASSERT_TRUE(t->rondaAcabada);
    // A hand-over asked for now changes nothing.
    t->reiniDatosParaJugadaAuto();
    t->esMiTurno(t);
    EXPECT_EQ(partida->getMiTurno(), 0);
    EXPECT_EQ(t->accionPendiente, "GANAMOS");
    p.h.advance(2.5);
    EXPECT_FALSE(p.h.logs().contains("SE ACABO EL TIEMPO"));
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 1.0, "the lobby"));
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->countPuntosPartida1(), 4);
}

// The player's mine ("d") waits for the opponent after the hand-over; the
// opponent then wins the round and the next board, on the same record, opens
// on the player's turn with a panel that has a d.
TEST_P(RelevoDelTurno, LasMinasDelJugadorNoLeCuestanEnLaRondaSiguiente) {
    partida = TableroLivePrueba::registro(1, "0#oia");
    partida->setLetrasBombasMias("d");
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    PantallaTableroBase* t = p.tablero;
    ASSERT_TRUE(p.teclear("xxx"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "d");
    if (automatico()) {
        // No consonant is left: the opponent solves 5 to 7 s later.
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->rondaAcabada; }, 8.0, "the opponent's solution"));
    } else {
        p.h.advance(3.5);
        auto* live = dynamic_cast<PantallaTableroLive*>(t);
        ASSERT_NE(live, nullptr);
        live->finTurno(true);
    }
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 8.0, "the lobby"));
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_EQ(partida->getLetrasBombasSuyas(), "");

    // Round 2 ("dos"), as its lobby opens it.
    ASSERT_TRUE(p.abrir(GetParam().pantalla, partida.get()));
    ASSERT_EQ(p.tablero->textoPanel, "0#dos");
    ASSERT_TRUE(p.girarA(TableroLivePrueba::anguloDe(11)));
    ASSERT_TRUE(p.tocarLetra('d'));
    p.h.advance(2.0);
    // 2500 for the d: the player's own mine is no mine for the player.
    EXPECT_EQ(p.misPuntos(), "2500");
    EXPECT_FALSE(p.h.logs().contains("hayBombaEnLetra"));
}

TEST_P(RelevoDelTurno, LaMarcaGrisDeUnIntentoFalladoNoPasaAlTurnoSiguiente) {
    PantallaTableroBase* t = abrir("0#sol#4#mar");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 'b'));
    eng::Sprite* marca = t->marcasTirada[0];
    ASSERT_NE(marca, nullptr);
    ASSERT_TRUE(marca->isVisible());
    EXPECT_EQ(marca->getColor().r, 166);
    // The turn passes and comes back; the same mark now shows a hit.
    ASSERT_TRUE(p.teclear("xxxxxx"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    EXPECT_FALSE(marca->isVisible());
    EXPECT_EQ(marca->getColor().r, 255);
    p.h.advance(3.5);
    t->esMiTurno(t);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    EXPECT_TRUE(marca->isVisible());
    EXPECT_EQ(TableroLivePrueba::cara(marca), "letra_grande_s.png");
    EXPECT_EQ(marca->getColor().r, 255);
    EXPECT_EQ(marca->getColor().b, 255);
}

// Panel "sol mas es": three tiles of s, 0.7 s apart; the prize comes 0.7 s
// after the last.
TEST_P(RelevoDelTurno, UnPremioQueSaleTrasAcabarseElTiempoEsDelJugador) { premioTrasElTurno("1", false); }

TEST_P(RelevoDelTurno, UnPremioQueSeAceptaTrasAcabarseElTiempoEsDelJugador) { premioTrasElTurno("5", true); }

// A dialog with a cancel of its own (here the notice that no consonant is
// left) is up when the opponent's solution ends the round: closing it leads
// to the round's alert, and that alert to the lobby.
TEST_P(RelevoDelTurno, OtroDialogoAbiertoAlAcabarLaRondaNoSeSaltaSuAviso) {
    PantallaTableroBase* t = abrir("0#sol");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 'l'));
    ASSERT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("no_hay_consonantes")), nullptr);
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 90.0, "time-out"));
    if (automatico()) {
        ASSERT_TRUE(p.h.advanceUntil([&] { return t->rondaAcabada; }, 10.0, "the opponent's solution"));
    } else {
        p.h.advance(1.0);
        auto* live = dynamic_cast<PantallaTableroLive*>(t);
        ASSERT_NE(live, nullptr);
        live->finTurno(true);
    }
    const std::string aviso = Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido_2", "sol");
    EXPECT_EQ(p.h.findByText(aviso), nullptr);
    ASSERT_TRUE(p.h.tap("btVolver"));
    ASSERT_TRUE(p.h.advanceUntil([&] { return p.h.findByText(aviso) != nullptr; }, 1.0, "the round's alert"));
    EXPECT_TRUE(p.destinos.empty());
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 8.0, "the lobby"));
    EXPECT_EQ(p.destinos.size(), 1u);
}

// The opponent's letter opens the panel's last tile; the step that would end
// its try is still to come when its turn ends.
TEST_P(RelevoDelTurno, ElPanelQueCompletaElRivalEsSuyoAunqueSeAcabeSuTurno) {
    PantallaTableroBase* t = abrir("0#ss#3#s", 0);
    ASSERT_NE(t, nullptr);
    if (automatico()) {
        // Its wheel is kept turning until 5 s are left, then stops on 1000;
        // the time runs out before its try's end.
        ASSERT_TRUE(p.avanzarConLaRuedaRivalGirando([&] { return p.tiempo() == "5"; }, 90.0, "5 s left"));
        p.h.random().push(0); // the pick comes 1 s after the result
        p.h.random().push(2); // a sure hit ...
        p.h.random().push(0); // ... of the panel's s
        p.h.random().push(2); // the try's end 3 s after its tiles
        ASSERT_TRUE(p.sujetarRuedaRival(TableroLivePrueba::anguloDe(k1000), 0.5));
        ASSERT_TRUE(
            p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 6.0, "time-out"));
        EXPECT_FALSE(p.h.logs().contains("ocultarPanelesAuto numTirada: 1"));
    } else {
        auto* live = dynamic_cast<PantallaTableroLive*>(t);
        ASSERT_NE(live, nullptr);
        live->tiradaGavorna();
        live->resultadoGavorna(TableroLivePrueba::anguloDe(k1000));
        p.h.advance(1.5);
        p.h.random().push(0);
        live->gestionarMovimiento('s');
        // Its turn ends as the last tile is still to turn: the round is the
        // other side's once that tile has scored.
        p.h.advance(2.0);
        live->finTurno(false);
        EXPECT_FALSE(t->isScheduled(PantallaTableroBase::CLAVE_TIEMPO));
        EXPECT_FALSE(controlesDelJugador());
        p.h.advance(0.2);
    }
    EXPECT_TRUE(t->rondaAcabada);
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getPuntosPartida1(partida->countPuntosPartida1() - 1), 0);
    EXPECT_EQ(partida->getPuntosPartida2(partida->countPuntosPartida2() - 1), 3000);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_FALSE(p.h.logs().contains("ganadoTodasRellenas!!!"));
    ASSERT_TRUE(p.h.advanceUntil(
        [&] { return p.h.findByText(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido_2", "ss s")); },
        1.0, "the round's alert"));
    p.h.advance(10.0);
    EXPECT_FALSE(p.h.logs().contains("ganadoTodasRellenas!!!"));
    ASSERT_EQ(p.destinos.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tableros, RelevoDelTurno,
                         ::testing::Values(CasoTablero{Pantalla::TableroAuto, false},
                                           CasoTablero{Pantalla::TableroLive, true}),
                         [](const ::testing::TestParamInfo<CasoTablero>& caso) {
                             return std::string(caso.param.live ? "Live" : "Auto");
                         });

// The other side ends its turn while its letter's tiles still turn: they
// score for it, not for the player who now plays.
TEST(RelevoDelTurnoLive, LasCasillasDelRivalTrasDevolverElTurnoPuntuanParaElRival) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1, "0#sol#4#mas#8#es");
    partida->setMiTurno(0);
    ASSERT_TRUE(p.abrir(Pantalla::TableroLive, partida.get()));
    auto* t = dynamic_cast<PantallaTableroLive*>(p.tablero);
    ASSERT_NE(t, nullptr);
    t->tiradaGavorna();
    t->resultadoGavorna(TableroLivePrueba::anguloDe(k1000));
    p.h.advance(1.5);
    p.h.random().push(0);
    t->gestionarMovimiento('s');
    t->finTurno(false);
    EXPECT_EQ(p.turno(), Utilidades::obtenerCadenaIdioma("tu_turno"));
    p.h.advance(2.5);
    EXPECT_EQ(p.susPuntos(), "3000");
    EXPECT_EQ(p.misPuntos(), "0");
    EXPECT_EQ(t->puntosRonda, 0);
    // The other side's try step that was still to come stays the other side's:
    // the player's turn goes on.
    p.h.advance(4.0);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_TRUE(t->btGirar->isVisible());
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 'l'));
    EXPECT_EQ(p.misPuntos(), "300");
    EXPECT_EQ(p.susPuntos(), "3000");
}

// The other side's moves that arrive after the player solved the panel
// change neither the record's turn nor the panel.
TEST(RelevoDelTurnoLive, LosMovimientosDelRivalTrasAcabarLaRondaNoCambianNada) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1, "0#sol#4#mar");
    ASSERT_TRUE(p.abrir(Pantalla::TableroLive, partida.get()));
    auto* t = dynamic_cast<PantallaTableroLive*>(p.tablero);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(p.teclear("solmar"));
    ASSERT_TRUE(p.h.tap("btAceptarResolver"));
    ASSERT_TRUE(t->rondaAcabada);
    ASSERT_EQ(partida->getMiTurno(), 0);
    partida->setLetrasBombasSuyas("m");
    t->finTurno(false);
    t->gestionarMovimiento('m');
    p.h.advance(2.0);
    EXPECT_EQ(partida->getMiTurno(), 0);
    EXPECT_FALSE(p.h.logs().contains("ES MI TURNO"));
    EXPECT_TRUE(t->letrasDichas.empty());
    EXPECT_EQ(p.susPuntos(), "0");
    EXPECT_EQ(p.misPuntos(), "0");
    EXPECT_EQ(t->accionPendiente, "GANAMOS");
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 2.0, "the lobby"));
    EXPECT_EQ(partida->getRonda(), 2);
    EXPECT_EQ(partida->getPuntosPartida1(partida->countPuntosPartida1() - 1), 0);
}

// The automatic opponent's own time runs out while its wheel still turns:
// the spin leads nowhere and the turn comes back once, 2 s plus 3 to 5 s later.
TEST(RelevoDelTurnoAuto, ElTiempoDelRivalSeAcabaConSuRuedaGirando) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1, "0#sol#4#mar");
    partida->setMiTurno(0);
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    PantallaTableroBase* t = p.tablero;
    ASSERT_TRUE(p.avanzarConLaRuedaRivalGirando([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); },
                                                95.0, "the opponent's time-out"));
    EXPECT_NE(p.h.find("timeUp"), nullptr);
    EXPECT_FALSE(t->spriteGavorna->isVisible());
    EXPECT_FALSE(t->isScheduled(PantallaTableroBase::CLAVE_GIRO));
    EXPECT_EQ(partida->getMiTurno(), 0);
    p.h.random().push(0); // 3 s after the time-out's step
    p.h.advance(4.9);
    EXPECT_FALSE(p.h.logs().contains("ES MI TURNO"));
    p.h.advance(0.2);
    EXPECT_EQ(lineas(p.h.logs(), "ES MI TURNO"), 1u);
    EXPECT_EQ(partida->getMiTurno(), 1);
    EXPECT_TRUE(t->btGirar->isVisible());
    EXPECT_FALSE(t->panelConsonantes->isVisible());
    EXPECT_TRUE(t->letrasDichas.empty());
    // Nothing of the opponent's turn comes after: the player plays on.
    p.h.advance(10.0);
    EXPECT_EQ(lineas(p.h.logs(), "tiradaAuto"), 1u);
    EXPECT_EQ(lineas(p.h.logs(), "ES MI TURNO"), 1u);
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    EXPECT_EQ(p.misPuntos(), "300");
}

// The player's time runs out with no consonant left on the panel: the
// automatic opponent solves 5 to 7 s after its time-out step.
TEST(RelevoDelTurnoAuto, SinConsonantesTrasElTiempoDelJugadorElRivalResuelve) {
    TableroLivePrueba p;
    auto partida = TableroLivePrueba::registro(1, "0#sol");
    ASSERT_TRUE(p.abrir(Pantalla::TableroAuto, partida.get()));
    PantallaTableroBase* t = p.tablero;
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 's'));
    ASSERT_TRUE(p.tirada(TableroLivePrueba::anguloDe(k300), 'l'));
    // The notice that no consonant is left, taken away by the player.
    ASSERT_NE(p.h.findByText(Utilidades::obtenerCadenaIdioma("no_hay_consonantes")), nullptr);
    ASSERT_TRUE(p.h.tap("btVolver"));
    p.h.advance(0.3);
    ASSERT_FALSE(p.hayDialogo());
    ASSERT_TRUE(
        p.h.advanceUntil([&] { return p.h.logs().contains("SE ACABO EL TIEMPO"); }, 90.0, "time-out"));
    p.h.random().push(0); // b % 3 == 0: 5 s
    p.h.advance(2.0);
    EXPECT_EQ(partida->getMiTurno(), 0);
    p.h.advance(4.9);
    EXPECT_FALSE(t->rondaAcabada);
    p.h.advance(0.2);
    EXPECT_TRUE(t->rondaAcabada);
    EXPECT_FALSE(p.h.logs().contains("tiradaAuto"));
    EXPECT_TRUE(p.h.logs().contains("texto panel ganado automata: \"sol\""));
    EXPECT_EQ(partida->getPuntosPartida1(partida->countPuntosPartida1() - 1), 0);
    EXPECT_EQ(partida->getMiTurno(), 1);
    ASSERT_TRUE(p.h.advanceUntil([&] { return !p.destinos.empty(); }, 7.5, "the lobby"));
}

} // namespace
