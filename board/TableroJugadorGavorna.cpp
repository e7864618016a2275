// The player's wheel: its nodes and bodies, the push and hand spins, the poll
// that slows it and finds its stop, and the player's result of a spin.
#include <cmath>

#include "board/TableroJugador.h"
#include "board/ValoresGavorna.h"
#include "board/VistaTablero.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/physics/PhysicsBody.h"
#include "screens/base/Alertas.h"

namespace {

// The tag lets the pulse be stopped on its own, leaving other actions of the button alone.
constexpr int TAG_PULSO = 9301;

// One cycle lasts a second: 0.5 s of rest, then two beats up to 1.1 and back to 1, with 0.1 s
// between them. The scales are absolute, so repeating the cycle can't make the button grow.
eng::Action* pulso() {
    auto* ciclo = eng::Sequence::create(eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.1f, 1.1f),
                                        eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(0.1f),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f));
    eng::Action* accion = eng::RepeatForever::create(ciclo);
    accion->setTag(TAG_PULSO);
    return accion;
}

} // namespace

void TableroJugador::ponerGavorna() {
    // Rounds 1 and 2 have their own image; every other value falls to the third.
    const int ronda = rondaDelTablero();
    const char* fichero = ronda == 1 ? "gavorna_1.png" : ronda == 2 ? "gavorna_2.png" : "gavorna_3.png";
    // The sprite starts without a parent. It goes to montar together with the screen and the
    // physics world, and the body that comes back is the one whose angular velocity the spin code
    // sets and reads.
    spriteGavorna = VistaTablero::sprite(nullptr, fichero, {240, 180}, true);
    spriteGavorna->setName("spriteGavorna");
    spriteGavorna->setTag(TAG_GAVORNA);
    spriteGavorna->setVisible(false);
    cuerpoGavorna =
        rueda.montar(&pantalla, mundoFisico, spriteGavorna, pantalla.tamanoVisible(), TAG_GAVORNA);

    marcoGavorna = VistaTablero::sprite(&pantalla, "gavorna_marco.png", {240, 350}, false);
    marcoGavorna->setName("marcoGavorna");
    marcoGavorna->setVisible(false);
    btEmpujar = VistaTablero::sprite(&pantalla, "bt_gavorna.png", {240, 180}, false);
    btEmpujar->setName("btEmpujar");
    btEmpujar->setScale(1.1f);
    btEmpujar->setVisible(false);
    VistaTablero::etiqueta(btEmpujar, Utilidades::obtenerCadenaIdioma("girar"), 60, {81, 90}, {},
                           eng::TextHAlignment::Center, "Authentic Ratatouille.ttf");
}

void TableroJugador::ponerListenerGavorna() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarGavorna(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { moverGavorna(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { soltarGavorna(t, e); };
    // A touch the system takes away ends the drag like a release, so that
    // no anchor stays pinned to the wheel.
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { soltarGavorna(t, e); };
    // Both nodes get the same listener, so tocarGavorna has to tell wheel from button by the
    // event's current target.
    pantalla.ponerListener(spriteGavorna, listener);
    pantalla.ponerListener(btEmpujar, listener);
}

void TableroJugador::mostrarGavorna() {
    // Lets the wheel take touches again: the flag stays up from one spin until the wheel is next
    // shown.
    gavornaEmpujada = false;
    for (const auto& b : {btGirar, btVocales, btResolver}) {
        b->setVisible(false);
        b->setPositionY(Y_BOTONES_OCULTOS);
    }
    spriteGavorna->setVisible(true);
    marcoGavorna->setVisible(true);
    marcoGavorna->setPositionY(350);
    btEmpujar->setVisible(true);
    btEmpujar->setPositionY(180);
    // Stopping the old pulse first keeps two of them from running at once when the wheel is shown
    // twice.
    btEmpujar->stopActionByTag(TAG_PULSO);
    btEmpujar->runAction(pulso());
    // Locks the letter keys while the wheel is up, since tocarTecla tests this flag;
    // ocultarGavorna unlocks them.
    dejamosPulsarPartida = false;
}

bool TableroJugador::tocarGavorna(eng::Touch* toque, eng::Event* evento) {
    if (gavornaEmpujada || !spriteGavorna->isVisible() || pantalla.hayPopup() || giroConBoton) return false;
    eng::Node* nodo = evento->getCurrentTarget();
    const eng::Vec2 punto = toque->getLocation();
    if (!nodo || !nodo->hitTest(punto)) return false;

    if (nodo == btEmpujar) {
        // A finger may be holding the wheel at this moment, and its anchor would work against the
        // speed set below.
        rueda.quitarAnclas();
        giroConBoton = true;
        btEmpujar->stopActionByTag(TAG_PULSO);
        cuerpoGavorna->setAngularVelocity(velocidadEmpuje());
        gavornaEmpujada = true;
        // A push by button starts with a fixed 1.0, while a hand spin derives this argument from
        // its release speed.
        rueda.empezar(1.0f);
        empezarGiro();
        // A push needs no drag, so the touch is not claimed and no move or release follows for it.
        // Should the same touch reach the wheel beneath, gavornaEmpujada is already set and turns
        // it down.
        return false;
    }

    btEmpujar->stopActionByTag(TAG_PULSO);
    giroConBoton = false;
    // The answer of anclar decides whether the touch is claimed, and so whether moverGavorna and
    // soltarGavorna will hear of this finger.
    return rueda.anclar(toque->getId(), punto);
}

void TableroJugador::moverGavorna(eng::Touch* toque, eng::Event*) {
    if (!spriteGavorna->isVisible() || pantalla.hayPopup() || giroConBoton) return;
    rueda.mover(toque->getId(), toque->getLocation());
}

void TableroJugador::soltarGavorna(eng::Touch* toque, eng::Event*) {
    // The finger's anchor goes whatever else happens: a stale one would keep
    // the wheel pinned.
    if (!rueda.soltar(toque->getId())) return;
    // With giroConBoton set the button has already started a spin, and this release must not start
    // a second one.
    if (!spriteGavorna->isVisible() || pantalla.hayPopup() || giroConBoton) return;
    rueda.ultimaRotacion = 0;
    // The sign is dropped so that a spin in either direction counts.
    const float w = std::fabs(cuerpoGavorna->getAngularVelocity());
    // Too slow a release is no spin: nothing is saved, no poll starts, and the wheel can be
    // grabbed again.
    if (w <= ValoresGavorna::VELOCIDAD_MINIMA) {
        gavornaEmpujada = false;
        return;
    }
    gavornaEmpujada = true;
    rueda.empezar(ValoresGavorna::amortiguacionSoltar(w));
    rueda.quitarAnclas();
    empezarGiro();
}

// Both the button and the hand spin end here, after the wheel has been set moving. The poll runs
// under CLAVE_GIRO until comprobarGiro removes it.
void TableroJugador::empezarGiro() {
    Sonidos::sonarEmpujarGavorna();
    pantalla.schedule([this](float dt) { comprobarGiro(dt); }, INTERVALO_GIRO, CLAVE_GIRO);
    // Left now, the spin counts as a lost try until its result replaces it.
    std::vector<int> conPerdida = tiradas;
    // The loss goes into a copy, so tiradas stays free for the real result. With {300} in tiradas,
    // {300, PIERDE_TURNO} is saved now, and a stop on 200 later saves {300, 200}.
    conPerdida.push_back(ValoresGavorna::PIERDE_TURNO);
    guardarJugada(numTirada + 3, conPerdida, letrasTirada + "0");
}

void TableroJugador::comprobarGiro(float) {
    if (rueda.sigueGirando(spriteGavorna->getRotation())) return;
    // The poll is removed before the stop is handled, so one spin gives one result.
    pantalla.unschedule(CLAVE_GIRO);
    pararGavorna();
}

void TableroJugador::obtenerPuntosRonda(int code) {
    // All that a former spin, joker or bomb left behind is cleared before the new value is read;
    // puntuarLetra would otherwise score the next letter by old flags.
    valorTirada = 0;
    esDoblar = esDividir = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    esSegmentoComodin = false;
    comodinSorteado = -1;
    const int ronda = rondaDelTablero();
    eng::log("%s %d", registro.nombreRonda, ronda);
    const ValoresGavorna::Valor v =
        ValoresGavorna::valorRonda(code, ronda, [] { return eng::random::next(); });
    valorTirada = v.valor;
    esDoblar = v.doblar;
    esDividir = v.dividir;
    esSegmentoComodin = v.segmentoComodin;
}

// Turns the final rotation into a segment and a value, saves the play at once, and only then lets
// the wheel settle and the result show. Leaving during the animation therefore doesn't lose the
// result.
void TableroJugador::pararGavorna() {
    alPararGavorna();
    const int codigo = ValoresGavorna::codigoSegmento(rueda.ultimaRotacion);
    obtenerPuntosRonda(codigo);
    eng::log("gavorna parada en %f, segmento %d, valor %d", static_cast<double>(rueda.ultimaRotacion), codigo,
             valorTirada);
    if (valorTirada == ValoresGavorna::BANCARROTA) {
        Sonidos::sonarFalloBancarrota();
        // A lost try is complete, so its entry goes into tiradas itself and the play is saved with
        // numTirada + 3, as for a finished letter. The "0" stands where the letter would be.
        tiradas.push_back(ValoresGavorna::BANCARROTA);
        guardarJugada(numTirada + 3, tiradas, letrasTirada + "0");
    } else if (valorTirada == ValoresGavorna::PIERDE_TURNO) {
        Sonidos::sonarFalloPierdeTurno();
        tiradas.push_back(ValoresGavorna::PIERDE_TURNO);
        guardarJugada(numTirada + 3, tiradas, letrasTirada + "0");
    } else {
        ocultarIconosComodin();
        if (valorTirada == ValoresGavorna::DIVIDIR)
            Sonidos::sonarFalloDivide();
        else
            Sonidos::sonarGavornaSelecLetra();
        std::vector<int> conValor = tiradas;
        // The value is still waiting for its letter, so just a copy holds it and numTirada is
        // saved as it is. A 300 is saved as 300 here; if the letter then opens two tiles,
        // puntuarLetra adds 600 to tiradas instead.
        conValor.push_back(valorTirada);
        guardarJugada(numTirada, conValor, letrasTirada + "0");
        RuedaTablero::mostrarValor(&pantalla, pantalla.tamanoVisible(),
                                   esDoblar    ? "X2"
                                   : esDividir ? "%2"
                                               : std::to_string(valorTirada));
    }
    giroConBoton = false;
    // The segment has already been read, so turning to its exact angle can't change the result.
    // The turn takes 0.3 s and is over before the result hides the wheel.
    spriteGavorna->runAction(eng::Sequence::create(
        eng::RotateTo::create(0.3f, ValoresGavorna::anguloSnap(codigo, rondaDelTablero())),
        eng::CallFunc::create(&pantalla, [this] { animarSeleccionadoValorGavorna(spriteGavorna); })));
    // The result belongs to the turn of the spin: once the turn has passed
    // it leads nowhere.
    const int turno = numeroDeTurno;
    despues(1.f, [this, turno] {
        if (turno == numeroDeTurno) mostrarResultadoGavorna(&pantalla);
    });
}

void TableroJugador::animarSeleccionadoValorGavorna(eng::Node*) {}

void TableroJugador::mostrarResultadoGavorna(eng::Node*) {
    ocultarGavorna();
    resultadoJugador();
}

// Undoes mostrarGavorna, except that the three buttons it hid come back through ocultarPaneles.
// Anchors go first, so no finger keeps hold of a hidden wheel.
void TableroJugador::ocultarGavorna() {
    rueda.quitarAnclas();
    spriteGavorna->setVisible(false);
    btEmpujar->stopActionByTag(TAG_PULSO);
    for (const auto& s : {marcoGavorna, btEmpujar}) {
        s->setVisible(false);
        s->setPositionY(-1000);
    }
    dejamosPulsarPartida = true;
}

void TableroJugador::resultadoJugador() {
    if (valorTirada >= 1 || valorTirada == ValoresGavorna::DOBLAR || valorTirada == ValoresGavorna::DIVIDIR) {
        txtValor->setString(valorTirada >= 1                        ? std::to_string(valorTirada)
                            : valorTirada == ValoresGavorna::DOBLAR ? std::string("X 2")
                                                                    : std::string());
        mostrarConsonantes();
    } else if (valorTirada == ValoresGavorna::PIERDE_TURNO || valorTirada == ValoresGavorna::BANCARROTA) {
        // The mark must come before ocultarPaneles, which moves numTirada on to the next try.
        marcarTiradaPerdida(numTirada);
        const bool bancarrota = valorTirada == ValoresGavorna::BANCARROTA;
        ocultarPaneles(&pantalla);
        // Bankruptcy wipes the round's points, while a lost turn keeps them.
        if (bancarrota) {
            puntosRonda = 0;
            txtMisPuntos->setString("0");
        }
        valorTirada = 0;
        // Brings letrasTirada level with what pararGavorna already saved; tiradas got its entry
        // there.
        letrasTirada += "0";
    }
}
