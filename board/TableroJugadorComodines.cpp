// The player's jokers: asking to use one, using it (free vowel, free
// consonant, bombs against the rival, theft of the rival's round points),
// planting the bombs, and the prize joker won on a joker segment.
#include <cstdlib>

#include "board/EfectosTablero.h"
#include "board/TableroJugador.h"
#include "board/ValoresGavorna.h"
#include "board/VistaTablero.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Director.h"
#include "screens/base/Alertas.h"

void TableroJugador::ponerComodines() { ponerIconos(&pantalla); }

void TableroJugador::comprobarComodines() {
    // No joker while a solution is typed: the icons' row lies over the solve
    // panel's check box, and a joker's letter would open typed tiles.
    if (panelResolver && panelResolver->isVisible()) {
        ocultarIconosComodin();
        return;
    }
    mostrarCuentas([this](int tipo) { return numComodin(tipo); });
}

void TableroJugador::tocarIconoComodin(int tipo) {
    if (!comodinesEnJuego()) return;
    bool sePuede = true;
    const char* negativa = "comodin_no_consonantes";
    switch (tipo) {
    case 2:
        sePuede = getHayMasConsonantesSinBomba() >= 1;
        break;
    case 1:
        sePuede = getHayMasConsonantes();
        break;
    case 0:
        sePuede = getHayMasVocales();
        negativa = "comodin_no_vocales";
        break;
    default:
        break;
    }
    if (!sePuede) {
        pantalla.mostrarAlerta(negativa, "", "");
        return;
    }
    const Tipo& t = ComodinesTablero::tipo(tipo);
    accion = t.accion;
    pantalla.mostrarAlertaConfirmacion(t.pregunta, t.imagen, "");
}

void TableroJugador::usarComodin() {
    // Only the jokers ask for a confirmation here; with none pending the
    // board stays as it is.
    const int tipo = tipoDeAccion(accion);
    if (tipo < 0) return;

    esSegmentoComodin = false;
    poniendoBomba = false;
    // A joker letter neither doubles nor halves: the last spin's flags must
    // not apply to it.
    esDoblar = esDividir = false;
    ocultarIconosComodin();

    if (tipo == 3) {
        ponerNumComodin(3, numComodin(3) - 1);
        const int robados = std::atoi(txtPuntosRival->getString().c_str());
        if (robados > 0) {
            tiradas.push_back(robados);
            puntosRonda += robados;
            txtMisPuntos->setString(std::to_string(puntosRonda));
            txtPuntosRival->setString("0");
            anotarRobo(robados);
        }
        EfectosTablero::flor(&pantalla, {400, 740}, {130, 740});
        comodinSorteado = -1;
        Sonidos::sonarRobarPuntos();
        if (comodinesTrasRobo()) comprobarComodines();
    } else {
        ponerNumComodin(tipo, numComodin(tipo) - 1);
        valorTirada = ValoresGavorna::LETRA_COMODIN;
        numTirada -= 1;
        if (tipo == 0) {
            abrirVocalesGratis(letrasVistas());
        } else {
            if (tipo == 2) {
                bombasPuestas = 0;
                poniendoBomba = true;
            }
            txtValor->setString(tipo == 2 ? "Bomba" : "Comodín");
            mostrarConsonantes();
        }
    }
    guardarJugada(numTirada + 2, tiradas, letrasTirada);
    accion.clear();
}

void TableroJugador::ponerBomba(char letra) {
    if (bombasMias().find(letra) != std::string::npos) {
        despues(0.3f, [this] { dejamosPulsarPartidaSI(&pantalla); });
        return;
    }
    anotarBomba(letra);
    marcarBombasMias();
    const int puestas = bombasPuestas++;
    if (puestas == 0 && getHayMasConsonantesSinBomba() >= 1) {
        despues(0.3f, [this] { dejamosPulsarPartidaSI(&pantalla); });
        return;
    }
    bombasPuestas = 0;
    acabarTiradaDespues(0.3f);
}

// --- the prize joker

void TableroJugador::mostramosAnimComodin(eng::Node*) {
    premioPendiente = false;
    dejamosPulsarPartida = true;
    if (esPanelCompleto() || jugadaEnviada()) return;
    // Another dialog is up: the prize waits for it instead of taking over
    // its layers.
    if (pantalla.hayPopup()) {
        premioPendiente = true;
        dejamosPulsarPartida = false;
        despues(0.2f, [this] { mostramosAnimComodin(&pantalla); });
        return;
    }
    pantalla.marcarPopup(true);
    pantalla.crearFondoAlerta(230);
    eng::Layer* panel = pantalla.panelAlerta();
    VistaTablero::sprite(panel, "comodin_letras.png", {240, 720}, true);
    eng::Sprite* cuadro = VistaTablero::sprite(panel, "comodin_cuadro.png", {240, 500}, true);
    cuadro->setName("cuadroComodin");
    VistaTablero::etiqueta(panel, Utilidades::obtenerCadenaIdioma("toca_para_parar"), 26, {240, 180},
                           {420, 300});

    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->setSwallowTouches(true);
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarCuadroComodin(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(toque, cuadro);

    Utilidades::crearFicheroPlist("comodin.plist");
    Utilidades::mostrarAnimacionInfinita(panel, "comodin", {240, 500}, 4, 0.2f, 1);
    pantalla.ponerFondoAlerta();
}

bool TableroJugador::tocarCuadroComodin(eng::Touch* toque, eng::Event* evento) {
    eng::Node* cuadro = evento->getCurrentTarget();
    if (!cuadro || !cuadro->hitTest(toque->getLocation())) return false;
    // A back key already closing the animation keeps it from drawing a prize.
    if (Alertas::cerrandose(cuadro)) return true;
    if (eng::Layer* panel = pantalla.panelAlerta()) panel->removeFromParentAndCleanup(true);
    mostramosComodin(&pantalla);
    return true;
}

void TableroJugador::mostramosComodin(eng::Node*) {
    pantalla.quitarAlerta();
    comodinSorteado = eng::random::next() % 4;
    premioSorteado = comodinSorteado;
    const Tipo& t = ComodinesTablero::tipo(comodinSorteado);
    pantalla.avisos().mostrarAlertaComodin(t.premio, t.imagen);
}
