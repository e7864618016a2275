/*
 * Runs one round on the board, from building it out of the record, through alternating timed
 * turns, to the alert that closes it. iniciar must store the record before ponerDatosRonda builds
 * the screen and starts the timer. esMiTurno and reiniDatosParaJugadaAuto pass the turn, and each
 * raises numeroDeTurno, so steps delayed by despuesEnTurno in an earlier turn lapse. However the
 * round is won by the player, acabarRonda is the gate: it lets one caller through, and that caller
 * writes the result into the record.
 */
#include "live/PantallaTableroBase.h"

#include "board/TextoPanel.h"
#include "board/VistaTablero.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"

namespace {

// A label's text read as a number, 0 when it holds none.
int numeroDe(const eng::Label* etiqueta) {
    if (!etiqueta) return 0;
    return TextoPanel::leerCasilla(etiqueta->getString());
}

TableroJugador::Registro registroDePartida() {
    TableroJugador::Registro r;
    r.prefijoBotones = "BASE: ";
    r.nombreRonda = "datosPartidaLive->getRonda()";
    r.letrasMarcadas = true;
    return r;
}

} // namespace

PantallaTableroBase::PantallaTableroBase() : TableroJugador(*this, accionPendiente, registroDePartida()) {}
// The tiles go with the two lists and the record with its handle.
PantallaTableroBase::~PantallaTableroBase() = default;

bool PantallaTableroBase::iniciar(PartidaLive* record, eng::physics::PhysicsWorld* world, bool live,
                                  const char* nombre) {
    // A null record is refused before anything is built; the methods below dereference
    // datosPartidaLive without checking it again.
    if (!record) return false;
    iniciarTablero(nombre, world);
    esLive = live;
    datosPartidaLive = record;
    return true;
}

void PantallaTableroBase::ponerDatosRonda(const std::function<void()>& alEmpezarRival) {
    // The qualified name picks this class's set-up. The automatic board has a method of the same
    // name that calls ponerDatosRonda, so reaching that one from here would go round in circles.
    PantallaTableroBase::ponerDatosPartida();
    txtMisPuntos->setString("0");
    txtPuntosRival->setString("0");
    puntosRonda = 0;
    // Set-up may already have ended the round, when the panel has no tile left to open.
    // accionPendiente then holds ACCION_GANAMOS and must not be cleared, and neither a turn nor
    // the timer may start.
    if (!rondaAcabada) {
        accionPendiente.clear();
        if (datosPartidaLive->getMiTurno() == 0) {
            // The turn is changed before the opponent's first step is scheduled. The change raises
            // numeroDeTurno, so a step scheduled earlier would carry the old number and never act.
            reiniDatosParaJugadaAuto();
            if (alEmpezarRival) alEmpezarRival();
        } else {
            // Where every turn of the player has it: clear of the joker icons.
            etiquetaTurno->setPositionY(Y_TURNO_JUGADOR);
        }
    }
    // The spin and accept buttons act through the same buttons handler,
    // with the plain log line; then the wheel's input.
    ponerListenerBotones("", {btGirar, btAceptarResolver});
    ponerListenerGavorna();
    if (!rondaAcabada) empezarTiempo(SEGUNDOS_TURNO);
}

void PantallaTableroBase::ponerDatosPartida() {
    PartidaLive& p = *datosPartidaLive;
    reiniciarTurno();
    accionPendiente.clear();
    // Working copy of the player's mines. anotarBomba adds to it, and it goes back into the
    // record, as the list esBombaSuya searches, when the opponent's turn begins.
    letrasBombasMias = p.getLetrasBombasMias();

    Utilidades::crearFicheroPlist("img_tablero.plist");
    ponerCabecera();
    pedirPermisoCompartir();
    ponerTiempo();

    ponerPosiciones();
    Utilidades::crearFicheroPlist("letras_tablero.plist");
    // Rounds count from 1 and the points from 0, so round 1 reads index 0.
    const int ronda = p.getRonda() - 1;
    // The opponent has no social-network picture: always its letter avatar.
    ponerMarcador(p.getPuntosPartida1(ronda), p.getNombre(), p.getPuntosPartida2(ronda), "");
    ponerBotones();
    ponerTeclados();

    textoPanel.clear();
    std::string categoria;
    // A round outside 1 to 3 leaves both the category and the panel text empty.
    switch (p.getRonda()) {
    case 1:
        categoria = p.getCategoria1();
        textoPanel = p.getPanel1();
        break;
    case 2:
        categoria = p.getCategoria2();
        textoPanel = p.getPanel2();
        break;
    case 3:
        categoria = p.getCategoria3();
        textoPanel = p.getPanel3();
        break;
    default:
        break;
    }
    txtCategoria->setString(categoria);
    eng::log("panel: %s", textoPanel.c_str());
    letrasDichas.clear();

    ponerPanel();
    casillaActual = nullptr;
    puntosRonda = 0;
    // The icons stay hidden until the first count check.
    ponerComodines();
    ponerListeners(false);
    ponerGavorna();
    eng::log("datosPartidaLive->getRonda() %d", p.getRonda());
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));

    avisarTrampasUnaVez();

    // This comes last because it may end the round and open its alert, which needs the labels and
    // the panel text set above.
    if (esPanelCompleto()) ganadoTodasRellenas();
}

void PantallaTableroBase::ponerTiempo() {
    segundosTurno = SEGUNDOS_TURNO;
    cuadroTiempo = VistaTablero::sprite(this, "tiempo_cuadro.png", {240, 750}, false);
    cuadroTiempo->setName("cuadroTiempo");
    etiquetaTiempo = VistaTablero::etiqueta(cuadroTiempo, std::to_string(segundosTurno), 34, {47, 35});
    etiquetaTiempo->setName("etiquetaTiempo");
    etiquetaTiempo->enableShadow(eng::Color4B::BLACK, {2, -2});
    etiquetaTurno = VistaTablero::etiqueta(this, Utilidades::obtenerCadenaIdioma("tu_turno"), 34, {240, 100});
    etiquetaTurno->setName("etiquetaTurno");
    etiquetaTurno->enableShadow(eng::Color4B::BLACK, {2, -2});
}

eng::Label* PantallaTableroBase::etiquetaDelTurno() const { return etiquetaDe(turnoDelJugador); }

void PantallaTableroBase::despuesEnTurno(float segundos, std::function<void()> paso) {
    // The turn number is kept at scheduling time and compared when the delay is over. A step
    // scheduled in turn 4 is dropped if the turn is 5 by then, or if the round has ended, so
    // callers need not cancel anything.
    const int turno = numeroDeTurno;
    despues(segundos, [this, turno, paso = std::move(paso)] {
        if (turno == numeroDeTurno && !rondaAcabada) paso();
    });
}

// --- what the board keeps

bool PantallaTableroBase::esBombaSuya(char letra) const {
    // The list follows the turn: reiniDatosParaJugadaAuto fills it with the player's mines, and
    // esMiTurno and acabarRonda empty it.
    for (char c : datosPartidaLive->getLetrasBombasSuyas()) {
        eng::log("bomba suya en letra: %c", c);
        if (c == letra) return true;
    }
    return false;
}

void PantallaTableroBase::anotarBomba(char letra) {
    eng::log("letras bombas mias antes: %s", letrasBombasMias.c_str());
    letrasBombasMias += letra;
    eng::log("letras bombas mias despues: %s", letrasBombasMias.c_str());
}

int PantallaTableroBase::numComodin(int tipo) const {
    const PartidaLive& p = *datosPartidaLive;
    switch (tipo) {
    case 0:
        return p.getNumComodin0();
    case 1:
        return p.getNumComodin1();
    case 2:
        return p.getNumComodin2();
    case 3:
        return p.getNumComodin3();
    default:
        return 0;
    }
}

void PantallaTableroBase::ponerNumComodin(int tipo, int n) {
    PartidaLive& p = *datosPartidaLive;
    switch (tipo) {
    case 0:
        p.setNumComodin0(n);
        break;
    case 1:
        p.setNumComodin1(n);
        break;
    case 2:
        p.setNumComodin2(n);
        break;
    case 3:
        p.setNumComodin3(n);
        break;
    default:
        break;
    }
}

void PantallaTableroBase::anotarRobo(int) {
    PartidaLive& p = *datosPartidaLive;
    // Round 1 clears index 0. This has to happen while getRonda still names the round being
    // played, because a won round raises it by one.
    p.setHayRoboPuntos(1);
    p.setPuntosPartida2(p.getRonda() - 1, 0);
}

void PantallaTableroBase::alPararGavorna() {
    eng::log("giro datosPartidaLive->getMiTurno() %d", datosPartidaLive->getMiTurno());
}

// --- the timer

void PantallaTableroBase::empezarTiempo(int primero) {
    // The label is not rewritten here; it changes on the first tick, a second later. That is why
    // the turn changes pass SEGUNDOS_TURNO + 1: the first tick then shows the full SEGUNDOS_TURNO.
    // At set-up the label already shows it, so the plain value is passed.
    segundosTurno = primero;
    schedule([this](float dt) { bajarTiempo(dt); }, 1.0f, CLAVE_TIEMPO);
}

void PantallaTableroBase::pararTiempo() {
    segundosTurno = 0;
    unschedule(CLAVE_TIEMPO);
    if (cuadroTiempo) {
        // A pulse cut off halfway would leave the square enlarged, so its scale is put back by
        // hand.
        cuadroTiempo->stopAllActions();
        cuadroTiempo->setScale(1);
    }
}

void PantallaTableroBase::bajarTiempo(float) {
    if (rondaAcabada) {
        unschedule(CLAVE_TIEMPO);
        return;
    }
    segundosTurno -= 1;
    if (etiquetaTiempo) etiquetaTiempo->setString(std::to_string(segundosTurno));
    if (segundosTurno == 10 && cuadroTiempo) {
        // A new action is made on each call, since the sequence below needs two separate pulses.
        auto latido = [] {
            return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.3f), eng::ScaleTo::create(0.1f, 1.f));
        };
        // One round of this lasts 0.1 + 0.2 + 0.1 + 0.2 + 0.1 = 0.7 s, and 14 of them take 9.8 s,
        // which fits the ten seconds left.
        auto* dos =
            eng::Sequence::create(eng::DelayTime::create(0.1f), latido(), eng::DelayTime::create(0.1f),
                                  latido(), eng::DelayTime::create(0.1f));
        cuadroTiempo->runAction(eng::Repeat::create(dos, 14));
    }
    if (segundosTurno >= 1) return;
    eng::log("SE ACABO EL TIEMPO");
    if (!turnoDelJugador && esPanelCompleto()) {
        // The opponent's letter opened the last tile in time: its round, even
        // if the step that would have said so was still to come.
        ganaElRivalConSuPanel();
        return;
    }
    dejamosPulsarPartida = false;
    mostrarTimeUP();
    // The timer has to stop before the branches below: when the player's time is up,
    // reiniDatosParaJugadaAuto starts it again for the opponent, and stopping it afterwards would
    // leave that turn without a clock.
    unschedule(CLAVE_TIEMPO);
    if (datosPartidaLive->getMiTurno() != 0) {
        reiniDatosParaJugadaAuto();
        // The automatic board remembers that the player's time ran out.
        datosPartidaLive->setMiTurno(esLive ? 0 : 1);
    } else {
        // The opponent's turn is over: what it still had under way stops.
        ++numeroDeTurno;
        quitarGavorna();
    }
    // Scheduled after both branches because each of them raises numeroDeTurno; from above them the
    // step would be dropped as belonging to an old turn. The two seconds match the time the sign
    // stands still. A live board schedules nothing here.
    if (!esLive) despuesEnTurno(2.f, [this] { tiempoAcabado(nullptr); });
}

void PantallaTableroBase::mostrarTimeUP() {
    eng::Sprite* aviso = eng::Sprite::create("time_up.png");
    if (!aviso) return;
    aviso->setName("timeUp");
    aviso->setPosition(240, 400);
    addChild(aviso, 10);
    // The sign stays for 2 s, drops off the screen in 0.5 s and then removes itself, so nobody has
    // to keep a pointer to it.
    aviso->runAction(eng::Sequence::create(eng::DelayTime::create(2.f),
                                           eng::EaseBackOut::create(eng::MoveTo::create(0.5f, {240, -600})),
                                           eng::RemoveSelf::create()));
}

// --- turns

void PantallaTableroBase::esMiTurno(eng::Node*) {
    // A call that arrives after the end of the round must not restart the timer or bring the
    // buttons back.
    if (rondaAcabada) return;
    if (!turnoDelJugador && esPanelCompleto()) {
        // The opponent's try opened the last tile: the round is the opponent's.
        ganaElRivalConSuPanel();
        return;
    }
    eng::log("ES MI TURNO");
    pararTiempo();
    empezarTiempo(SEGUNDOS_TURNO + 1);
    ++numeroDeTurno;
    // A spin of the opponent's still turning goes with its turn.
    quitarGavorna();
    datosPartidaLive->setMiTurno(1);
    turnoDelJugador = true;
    // puntosRonda serves whoever is playing, and the two labels keep each side's points between
    // turns. With 150 on the player's label and 75 on the opponent's, it goes from 150 to 75 and
    // back to 150 as the turn passes.
    puntosRonda = numeroDe(txtMisPuntos);
    reiniciarTurno();
    accionPendiente.clear();
    limpiarMarcas();
    btVocales->setVisible(true);
    btVocales->setOpacity(255);
    btVocales->setPositionY(Y_BOTONES);
    btResolver->setVisible(true);
    btResolver->setPositionY(Y_BOTONES);
    btGirar->setVisible(true);
    btGirar->setPositionY(Y_BOTONES);
    btGirar->setSpriteFrame("bt_gavorna.png");
    btGirar->stopAllActions();
    // The old caption goes before the new one is added; otherwise captions would pile up on the
    // button with every turn.
    btGirar->removeAllChildren();
    VistaTablero::etiqueta(btGirar, Utilidades::obtenerCadenaIdioma("girar"), 60, {81, 90}, {},
                           eng::TextHAlignment::Center, "Authentic Ratatouille.ttf");
    // The player's own mines must not count against the player, so the list is emptied for this
    // turn; letrasBombasMias still keeps them.
    datosPartidaLive->setLetrasBombasSuyas("");
    etiquetaTurno->setString(Utilidades::obtenerCadenaIdioma("tu_turno"));
    etiquetaTurno->setPositionY(Y_TURNO_JUGADOR);
    comprobarComodines();
    marcarLetrasYaAbiertas();
}

void PantallaTableroBase::reiniDatosParaJugadaAuto() {
    // Gives the turn to the opponent but schedules none of its moves. Callers do that afterwards,
    // so that their steps carry the new numeroDeTurno.
    if (rondaAcabada) return;
    pararTiempo();
    empezarTiempo(SEGUNDOS_TURNO + 1);
    ++numeroDeTurno;
    // The player's spin, if one still turns, goes with the turn.
    quitarGavorna();
    datosPartidaLive->setMiTurno(0);
    turnoDelJugador = false;
    puntosRonda = numeroDe(txtPuntosRival);
    reiniciarTurno();
    accionPendiente.clear();
    for (const auto& s : {btVocales, btResolver, btGirar}) s->setVisible(false);
    ocultarIconosComodin();
    limpiarMarcas();
    TeclasTablero::ocultarPaneles();
    panelResolver->setVisible(false);
    panelResolver->setPositionY(Y_PANEL_OCULTO);
    // The time may run out with a solution half written, so the solving panel is put away and its
    // letters are taken off together with the turn.
    quedanPorEscribir = true;
    quitarTodasLetrasResolver();
    // From here on esBombaSuya finds the player's mines, so they count in the opponent's turn.
    datosPartidaLive->setLetrasBombasSuyas(letrasBombasMias.c_str());
    etiquetaTurno->setString(Utilidades::obtenerCadenaIdioma("pensando", datosPartidaLive->getNombre()));
    etiquetaTurno->setPositionY(Y_TURNO_RIVAL);
    eng::log("letras ya abiertas %s", letrasDichas.c_str());
}

// --- the player's spin, hand-over and solution

void PantallaTableroBase::pulsarGirar() {
    // Below 4 the button opens the wheel; from 4 on the same button hands the turn over.
    if (numTirada < 4) {
        mostrarGavorna();
        return;
    }
    // The send face after the third try: the turn passes, nothing is sent.
    reiniDatosParaJugadaAuto();
    empezarRival(2.f, 3);
}

void PantallaTableroBase::empezarRival(float espera, int esperaGana) {
    // Nothing is scheduled in a live match, where no automatic opponent plays. Otherwise the
    // opponent spins while consonants remain, and takes the round when there are none.
    if (esLive) return;
    if (getHayMasConsonantes()) {
        despuesEnTurno(espera, [this] { tiradaAuto(this); });
    } else {
        // With esperaGana at 3, a non-negative draw gives a wait of 3, 4 or 5 s; with 5 it gives
        // 5, 6 or 7 s.
        despuesEnTurno(static_cast<float>(eng::random::next() % 3 + esperaGana),
                       [this] { mandarDatosGanaAutomata(this); });
    }
}

void PantallaTableroBase::aceptarResolver() {
    const std::string texto = textoEscrito();
    const std::string solucion = TextoPanel::textoSolucion(textoPanel);
    eng::log("texto: \"%s\"", texto.c_str());
    eng::log("textoReal: \"%s\"", solucion.c_str());
    if (texto == solucion) {
        eng::log("acertado el panel");
        // If the round has already ended, its result is in the record, and going on would raise
        // the round and add the points a second time.
        if (!acabarRonda()) return;
        PartidaLive& p = *datosPartidaLive;
        // Solving round 3 leaves the record at 4, the value from which the lobby treats the match
        // as finished.
        p.setRonda(p.getRonda() + 1);
        p.addPuntosPartida1(numeroDe(txtMisPuntos));
        p.addPuntosPartida2(0);
        // A board built on this record as it stands gives the first turn to the opponent.
        p.setMiTurno(0);
        alertaFinRonda(mensajeResuelto(), "panel_resuelto_si.png", "enhorabuena", 3.f);
        return;
    }
    eng::log("fallado el panel");
    const std::string fallido = TextoPanel::textoFallido(texto, textoPanel);
    quedanPorEscribir = true;
    quitarTodasLetrasResolver();
    comprobarComodines();
    reiniDatosParaJugadaAuto();
    // The alert below closes itself after 3 s when no other dialog holds it back, so the
    // opponent's first step, after 4 s or 5 to 7 s, comes once it has gone.
    empezarRival(4.f, 5);
    Sonidos::sonarPanelFallado();
    alertaQueSeCierra(Utilidades::obtenerCadenaIdioma("mensaje_panel_fallido", fallido),
                      "panel_resuelto_no.png", "OUCH!", 3.f);
}

// --- end of the round

bool PantallaTableroBase::acabarRonda() {
    // Only the first caller gets true. Raising numeroDeTurno also drops the steps still waiting,
    // so no late move can touch a finished round.
    if (rondaAcabada) return false;
    rondaAcabada = true;
    ++numeroDeTurno;
    pararTiempo();
    accionPendiente = ACCION_GANAMOS;
    datosPartidaLive->setLetrasBombasSuyas("");
    return true;
}

void PantallaTableroBase::alertaFinRonda(const std::string& mensaje, const char* imagen, const char* titulo,
                                         float espera) {
    accionPendiente = ACCION_GANAMOS;
    alertaQueSeCierra(mensaje, imagen, titulo, espera, true);
}

bool PantallaTableroBase::vuelveAlLobby() const {
    // An alert other than the closing one can also shut after the round has ended. The answer is
    // therefore true only once the closing alert was opened and has left the screen.
    return rondaAcabada && alertaDeFin && alertaDeFin->getParent() == nullptr;
}

void PantallaTableroBase::alertaQueSeCierra(const std::string& mensaje, const char* imagen,
                                            const char* titulo, float espera, bool deFinDeRonda) {
    if (hayPopup()) {
        // A dialog or the mine's blast is up: the alert waits for it, so that
        // the way back to the lobby is never lost.
        despues(0.1f, [this, mensaje, imagen, titulo, espera, deFinDeRonda] {
            // Tries again every 0.1 s until no dialog is up. The message is copied into the
            // waiting step, but imagen and titulo are kept as bare pointers, so callers must pass
            // text that outlives the wait, as the literals in this class do.
            alertaQueSeCierra(mensaje, imagen, titulo, espera, deFinDeRonda);
        });
        return;
    }
    mostrarAlerta(mensaje.c_str(), imagen, titulo);
    // Taken right after mostrarAlerta, while fondoAlerta still gives this alert's node;
    // vuelveAlLobby later checks whether that node has left the screen.
    if (deFinDeRonda) alertaDeFin = fondoAlerta();
    if (eng::Node* panel = panelAlerta()) {
        // The delay is an action of the panel itself, so it belongs to this alert and not to the
        // screen. It closes with the cancel code, the one onCancel answers.
        panel->runAction(eng::Sequence::create(
            eng::DelayTime::create(espera),
            eng::CallFunc::create(this, [this] { cerrarAlerta(CodigoCierre::Cancelar, 0.2f, false); })));
    }
}

void PantallaTableroBase::ganadoTodasRellenas() {
    // Both the set-up of a panel with nothing to open and a late try that opened the last tiles
    // lead here, so the round may already be over.
    if (!acabarRonda()) return;
    eng::log("ganadoTodasRellenas!!!");
    PartidaLive& p = *datosPartidaLive;
    p.setRonda(p.getRonda() + 1);
    p.addPuntosPartida1(numeroDe(txtMisPuntos));
    p.addPuntosPartida2(0);
    p.setMiTurno(0);
    const std::string solucion = TextoPanel::textoSolucion(textoPanel);
    eng::log("textoReal: \"%s\"", solucion.c_str());
    alertaFinRonda(mensajeResuelto(), "panel_resuelto_si.png", "enhorabuena", 3.f);
}

// When the try did not complete the panel nothing is left to do, as the turn has already passed.
void PantallaTableroBase::tiradaAcabadaFueraDeTurno(bool completo) {
    // The try's letter was said in time: when it opened the last tiles the
    // round is the player's.
    if (completo) ganadoTodasRellenas();
}

void PantallaTableroBase::onAceptarComodin() {
    // The prize was won in the player's try: it is the player's even when the
    // turn has passed since, but its icon waits for the player's turn.
    const int premio = premioSorteado;
    // The prize is cleared before it is counted, so a second call adds nothing. With prize 2 and
    // one such joker, the count becomes 2; the next call finds -1, which fails the range test
    // below.
    premioSorteado = -1;
    if (premio == 2) eng::log("num comodines bomba antes %d", numComodin(2));
    if (premio >= 0 && premio <= 3) ponerNumComodin(premio, numComodin(premio) + 1);
    if (premio == 2) eng::log("num comodines bomba despues %d", numComodin(2));
    if (comodinesEnJuego()) comprobarComodines();
}
