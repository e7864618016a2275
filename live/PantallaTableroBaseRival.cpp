// The opponent's side of a round on the match board: its letters, the step
// after each of its tries and its solution.
#include <algorithm>

#include "board/EfectosTablero.h"
#include "board/TextoPanel.h"
#include "board/ValoresGavorna.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "live/PantallaTableroBase.h"

// The letter is recorded before the tiles open, so elegirConsonante cannot pick it again. A mine
// is paid at once, and the letter then scores nothing.
void PantallaTableroBase::letraDelRival(char c) {
    letrasDichas += c;
    letrasTirada += c;
    const bool mina = esBombaSuya(c);
    if (mina) pagarMina(etiquetaDelTurno());
    dejamosPulsarPartida = false;
    float d = 0;
    const Apertura apertura =
        aperturaDe(c, turnoDelJugador, mina, turnoDelJugador ? eng::Vec2(130, 740) : eng::Vec2(350, 740));
    const int n = abrirCasillas(
        c, d, [this, apertura](Casilla* casilla) { ponerLetraAnimandoAuto(this, casilla, apertura); });
    casillasDelRivalPorGirar += n;
    // d stays 0 when no tile opens, and half a second stands in for it. A miss then shows its
    // animation at 0.8 s and the next step comes 2 to 4 s after the letter, so the animation
    // starts first.
    const float h = d == 0 ? 0.5f : d;
    despuesEnTurno(h + 0.5f + static_cast<float>(eng::random::next() % 3 + 1),
                   [this] { ocultarPanelesAuto(this); });
    // The opponent wins no prize joker.
    if (!mina) puntuarLetra(n);
    etiquetaDelTurno()->setString(std::to_string(puntosRonda));
    if (valorTirada != ValoresGavorna::LETRA_COMODIN) ponerLetraPeque(c, n > 0);
    if (n == 0 && !mina) despues(h + 0.3f, [this] { mostrarAnimacionFallo(this); });
    numTirada += 1;
}

// Counts down the tiles that letraDelRival added. With three pending and rivalGanaAlGirar set, the
// calls go 3, 2, 1, 0 and the last one ends the round. The test above zero keeps the count from
// going negative.
void PantallaTableroBase::ponerLetraAnimandoAuto(eng::Node*, Casilla* casilla, const Apertura& apertura) {
    abrirCasilla(casilla, apertura);
    if (casillasDelRivalPorGirar > 0 && --casillasDelRivalPorGirar == 0 && rivalGanaAlGirar) ganaElRival();
}

// With tiles still to turn, the win is only flagged and ponerLetraAnimandoAuto completes it.
// Ending at once would read the score and show the closing alert over tiles still turning.
void PantallaTableroBase::ganaElRivalConSuPanel() {
    if (casillasDelRivalPorGirar == 0) {
        ganaElRival();
        return;
    }
    pararTiempo();
    rivalGanaAlGirar = true;
}

// Decides what follows a try. A full panel is solved after 3 to 5 s. Before the fourth try the
// opponent spins again while consonants remain and otherwise solves. On the live board tiradaAuto
// and mandarDatosGanaAutomata are empty, so there the other side's hooks move the round on.
void PantallaTableroBase::ocultarPanelesAuto(eng::Node*) {
    eng::log("ocultarPanelesAuto numTirada: %d", numTirada);
    auto gana = [this](int base) {
        despuesEnTurno(static_cast<float>(eng::random::next() % 3 + base),
                       [this] { mandarDatosGanaAutomata(this); });
    };
    const Casilla* cerrada = primeraCerrada();
    const int abiertas = casillasAbiertas();
    if (!cerrada) {
        gana(3);
    } else if (numTirada < 4) {
        eng::log("panel no completo, falta la: %c", cerrada->letra);
        if (getHayMasConsonantes())
            despuesEnTurno(2.f, [this] { tiradaAuto(this); });
        else
            gana(3);
    } else {
        eng::log("panel no completo, falta la: %c", cerrada->letra);
        const int b = eng::random::next();
        const long total = static_cast<long>(casillas.size());
        const float ratio = static_cast<float>(abiertas) / static_cast<float>(total);
        const bool quedan = getHayMasConsonantes();
        eng::log("letrasPuestas: %ld letrasTotal: %ld %f y gana %d y quedan consonantes: %s",
                 static_cast<long>(abiertas), total, static_cast<double>(ratio), b % 3, quedan ? "SI" : "NO");
        // With consonants left, solving takes more than 70% of the tiles open and two chances in
        // three: 15 of 20 gives 0.75, and b % 3 must be 1 or 2. Otherwise the automatic board
        // hands the turn over after 3 to 5 s, and the live board waits for finTurno.
        if (!quedan || (ratio > 0.7f && b % 3 > 0))
            gana(1);
        else if (!esLive)
            despuesEnTurno(static_cast<float>(eng::random::next() % 3 + 3), [this] { esMiTurno(this); });
    }
    dejamosPulsarPartida = true;
}

// acabarRonda lets only the first call through, so a second path to the win cannot add the points
// or advance the round twice.
void PantallaTableroBase::ganaElRival() {
    if (!acabarRonda()) return;
    Sonidos::sonarPanelPerdido();
    const std::string texto = TextoPanel::textoMostrar(textoPanel);
    eng::log("texto panel ganado automata: \"%s\"", texto.c_str());
    PartidaLive& p = *datosPartidaLive;
    p.setRonda(p.getRonda() + 1);
    // The player's zero is stored too, so both lists gain one entry for this round and the same
    // index means the same round in each.
    p.addPuntosPartida1(0);
    p.addPuntosPartida2(TextoPanel::leerCasilla(txtPuntosRival->getString()));
    p.setMiTurno(1);
    alertaFinRonda(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido_2", texto), "panel_resuelto_no.png",
                   "OUCH!", 7.f);
}

void PantallaTableroBase::elegirConsonante(eng::Node*) {
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    const int a = eng::random::next();
    auto noDichas = [this](const char* letras) {
        std::string v;
        for (const char* c = letras; *c; ++c)
            if (letrasDichas.find(*c) == std::string::npos) v += *c;
        return v;
    };
    // Letters of closed tiles that nobody has said, without vowels or punctuation. A letter on two
    // closed tiles enters twice and so is twice as likely to be drawn.
    auto seguras = [this] {
        std::string v;
        for (const auto& c : casillas) {
            if (c->abierta || letrasDichas.find(c->letra) != std::string::npos) continue;
            if (std::string(",-.aeiou").find(c->letra) != std::string::npos) continue;
            v += c->letra;
        }
        return v;
    };
    // One try in three draws from the panel itself. The others take an unsaid letter of the short
    // list, or of the remaining consonants once that list is used up, and may still hit by chance.
    const bool acierto = a % 3 == 2;
    std::string candidatas;
    if (!acierto) {
        candidatas = noDichas("rsmlntdc");
        if (candidatas.empty()) candidatas = noDichas("bfghjkpqvwxyz");
    } else {
        candidatas = seguras();
    }
    // Every consonant said already: there is no letter to say, so the try
    // ends instead of picking from an empty list.
    if (candidatas.empty()) {
        eng::log("sin consonante que elegir");
        numTirada += 1;
        ocultarPanelesAuto(this);
        return;
    }
    const char letra = candidatas[static_cast<std::size_t>(eng::random::next()) % candidatas.size()];
    if (acierto)
        eng::log("letra elegida acertada %c", letra);
    else
        eng::log("letra elegida fallada %c", letra);
    ponerLetraNuevaAuto(letra);
}

// When the record gives the turn to the player, it passes to the opponent, who spins after 2 s or,
// with no consonant left, solves after 5 to 7 s. When it was already the opponent's, the player's
// turn starts after 3 to 5 s.
void PantallaTableroBase::tiempoAcabado(eng::Node*) {
    if (datosPartidaLive->getMiTurno() != 0) {
        datosPartidaLive->setMiTurno(0);
        const int b = eng::random::next();
        if (getHayMasConsonantes())
            despuesEnTurno(2.f, [this] { tiradaAuto(this); });
        else
            despuesEnTurno(static_cast<float>(b % 3 + 5), [this] { mandarDatosGanaAutomata(this); });
        return;
    }
    despuesEnTurno(static_cast<float>(eng::random::next() % 3 + 3), [this] { esMiTurno(this); });
}
