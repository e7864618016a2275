/*
 * Runs the board for one turn of a game record. init stores the record and calls
 * ponerDatosPartida, which checks that the round can be played, fills the screen, sends an
 * abandoned turn and, if the panel is already complete, sends it at once. The small overrides let
 * the shared board read and write joker counts, bombs and stolen points in the record, which is
 * the state they have in common. Choosing another category and panel changes that record and
 * builds the screen again through the same ponerDatosPartida.
 */
#include "board/PantallaTablero.h"

#include "board/CrearTablero.h"
#include "board/TextoPanel.h"
#include "core/TablaPantallas.h"
#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/bridge/Bridge.h"
#include "eng/input/Touch.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/scene/Director.h"
#include "eng/scene/Scene.h"

eng::Scene* PantallaTablero::createScene(DatosPartida* record) {
    return CrearTablero::escena<PantallaTablero>(record);
}

PantallaTablero* PantallaTablero::create(DatosPartida* record, eng::physics::PhysicsWorld* world) {
    return CrearTablero::tablero<PantallaTablero>(record, world);
}

PantallaTablero::PantallaTablero() : TableroJugador(*this, accionPendiente, Registro{}) {}

// The tiles go with the two lists and the record with its handle; a bridge
// handler still registered for this screen is dropped by the bridge.
PantallaTablero::~PantallaTablero() = default;

bool PantallaTablero::init(DatosPartida* record, eng::physics::PhysicsWorld* world) {
    // Refused before anything is built, because the later methods read datosPartida without a null
    // check.
    if (!record) return false;
    iniciarTablero("PantallaTablero", world);
    datosPartida = record;
    ponerDatosPartida();
    return true;
}

// Both point lists need three entries whatever the round: round 2 with two entries is refused,
// although index 1 exists. One non-empty word in the round's panel is enough.
bool PantallaTablero::partidaJugable() const {
    const DatosPartida* d = datosPartida.get();
    if (!d || d->ronda < 1 || d->ronda > 3) return false;
    if (d->puntosPartida1.size() < 3 || d->puntosPartida2.size() < 3) return false;
    const std::string& panel = d->ronda == 1 ? d->panel1 : d->ronda == 2 ? d->panel2 : d->panel3;
    for (const TextoPanel::Palabra& p : TextoPanel::palabras(panel))
        if (!p.texto.empty()) return true;
    return false;
}

// Runs from init and again from onEscogidoCatPanel, so it resets the turn's state itself instead
// of relying on a new object.
void PantallaTablero::ponerDatosPartida() {
    reiniciarTurno();
    salirAlCerrar = false;
    accionPendiente.clear();

    Utilidades::crearFicheroPlist("img_tablero.plist");
    ponerCabecera();

    // A round outside 1 to 3, missing points or a panel without tiles cannot
    // be played: the board would read past its lists or stall. Say so and go
    // back to the game screen.
    tableroValido = partidaJugable();
    if (!tableroValido) {
        eng::log("partida no jugable: ronda %d", datosPartida->ronda);
        // Set before the alert opens, so that closing it makes onCancel leave the board.
        salirAlCerrar = true;
        mostrarAlerta("error_info_partida", "", "");
        return;
    }

    pedirPermisoCompartir();
    ponerPosiciones();
    Utilidades::crearFicheroPlist("letras_tablero.plist");

    const DatosPartida& d = *datosPartida;
    // Rounds count from 1 and the point lists from 0, so round 3 reads index 2. The subtraction
    // relies on partidaJugable having refused round 0.
    const std::size_t ronda = static_cast<std::size_t>(d.ronda - 1);
    ponerMarcador(d.puntosPartida1[ronda], d.nombreContrincante, d.puntosPartida2[ronda], d.fbContrincante);
    ponerBotones();
    ponerTeclados();

    // Round 1's category is the starting text; rounds 2 and 3 replace it in the switch.
    txtCategoria->setString(d.categoria1);
    textoPanel.clear();
    switch (d.ronda) {
    case 1:
        textoPanel = d.panel1;
        break;
    case 2:
        textoPanel = d.panel2;
        txtCategoria->setString(d.categoria2);
        break;
    case 3:
        textoPanel = d.panel3;
        txtCategoria->setString(d.categoria3);
        break;
    default:
        break;
    }
    eng::log("panel: %s", textoPanel.c_str());

    ponerPanel();
    marcarLetrasYaAbiertas();
    marcarBombasMias();

    if (!getHayMasConsonantes()) {
        btGirar->setVisible(false);
        btGirar->removeAllChildren();
        // The flag drops before the alert, so building the board again does not repeat the notice
        // while it stays down.
        if (avisarSinConsonantes) {
            avisarSinConsonantes = false;
            mostrarAlerta("no_hay_consonantes", "", "");
        }
    }

    casillaActual = nullptr;
    puntosRonda = d.puntosPartida1[ronda];

    // The icons are created hidden and without a number; comprobarComodines then shows those whose
    // count is at least 1.
    ponerComodines();
    comprobarComodines();
    ponerListeners(true);
    ponerGavorna();
    eng::log("datosPartida->ronda %d", d.ronda);
    // Seeds the draws used for the wheel's push and for the prize joker.
    eng::random::seed(static_cast<unsigned>(eng::wallClock::now()));
    ponerListenerGavorna();

    // An abandoned turn of this game is sent first; while it is on its way
    // the complete-panel send below is refused, so one turn goes out.
    mandarDatosTrampas();

    avisarTrampasUnaVez();

    if (esPanelCompleto()) ganadoTodasRellenas();
}

// --- what this board keeps in the game record

bool PantallaTablero::esBombaSuya(char letter) const {
    return datosPartida->letrasBombasSuyas.find(letter) != std::string::npos;
}

// A kind outside 0 to 3 counts as none, and ponerNumComodin ignores it likewise.
int PantallaTablero::numComodin(int tipo) const {
    const DatosPartida& d = *datosPartida;
    const int cuentas[4] = {d.numComodin0, d.numComodin1, d.numComodin2, d.numComodin3};
    return tipo >= 0 && tipo < 4 ? cuentas[tipo] : 0;
}

void PantallaTablero::ponerNumComodin(int tipo, int n) {
    DatosPartida& d = *datosPartida;
    // Pointers to the record's own fields, so the write lands in the record and not in a copy.
    int* cuentas[4] = {&d.numComodin0, &d.numComodin1, &d.numComodin2, &d.numComodin3};
    if (tipo >= 0 && tipo < 4) *cuentas[tipo] = n;
}

// The amount is not used: the rival's points for this round drop to zero, and hayRoboPuntos goes
// out with the turn.
void PantallaTablero::anotarRobo(int) {
    DatosPartida& d = *datosPartida;
    d.hayRoboPuntos = 1;
    d.puntosPartida2[static_cast<std::size_t>(d.ronda - 1)] = 0;
}

// A non-negative draw leaves a remainder of 0 to 99, giving -7 to -106: a draw of 250 leaves 50
// and returns -57. The push is therefore never zero.
float PantallaTablero::velocidadEmpuje() { return static_cast<float>(-(eng::random::next() % 100) - 7); }

void PantallaTablero::pulsarGirar() {
    // The same button opens the wheel while numTirada is below 4 and sends the turn from 4 on.
    if (numTirada < 4)
        mostrarGavorna();
    else
        mandarRespuesta();
}

void PantallaTablero::aceptarResolver() {
    eng::log("texto: \"%s\"", textoEscrito().c_str());
    eng::log("textoReal: \"%s\"", TextoPanel::textoSolucion(textoPanel).c_str());
    // True marks a typed solution, whose request also carries panelMal; ganadoTodasRellenas passes
    // false and leaves that member out.
    mandarPanel(true);
}

void PantallaTablero::ganadoTodasRellenas() {
    eng::log("texto: \"%s\"", textoEscrito().c_str());
    eng::log("textoReal: \"%s\"", TextoPanel::textoSolucion(textoPanel).c_str());
    mandarPanel(false);
}

void PantallaTablero::onAceptarComodin() {
    eng::log("onaceptarcomodin");
    // A prize is credited while a draw is pending; the -1 below makes a second call add nothing.
    if (comodinSorteado >= 0 && comodinSorteado <= 3)
        ponerNumComodin(comodinSorteado, numComodin(comodinSorteado) + 1);
    comodinSorteado = -1;
    comprobarComodines();
    guardarJugada(numTirada + 3, tiradas, letrasTirada);
}

// --- dialog callbacks

void PantallaTablero::onCancel() {
    if (salirAlCerrar) irPantallaPartida();
}

void PantallaTablero::irPantallaPartida() {
    // The new scene receives the current record, so a reply that replaces datosPartida must do so
    // before this call.
    eng::Scene* escena =
        TablaPantallas::actual().crear(DestinoPantalla{Pantalla::Partida, {}, datosPartida.get()});
    if (escena) eng::Director::getInstance()->replaceScene(escena);
}

void PantallaTablero::onEscogidoCatPanel(const char* category, const char* panel) {
    DatosPartida* d = datosPartida.get();
    const std::string categoria = category ? category : "";
    const std::string texto = panel ? panel : "";
    // The choice goes into the fields of the current round, where ponerDatosPartida reads it back.
    switch (d->ronda) {
    case 1:
        d->panel1 = texto;
        d->categoria1 = categoria;
        break;
    case 2:
        d->panel2 = texto;
        d->categoria2 = categoria;
        break;
    case 3:
        d->panel3 = texto;
        d->categoria3 = categoria;
        break;
    default:
        break;
    }
    // Built again from a clear screen: the old tiles, keys, listeners and the
    // wheel's bodies would otherwise stay under the new ones.
    rueda.quitarAnclas();
    unschedule(CLAVE_GIRO);
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    marcarPopup(false);
    casillas.clear();
    casillasEscritas.clear();
    tiradas.clear();
    teclasConsonantes.clear();
    teclasVocales.clear();
    teclasResolver.clear();
    // The icons and labels went with the children, and comprobarComodines skips a null icon.
    for (auto& icono : iconosComodin) icono = nullptr;
    for (auto& txt : txtComodines) txt = nullptr;
    spriteGavorna = nullptr;
    cuerpoGavorna = nullptr;
    giroConBoton = false;
    eng::Context::current().get<eng::Bridge>().removeGroup(GRUPO_PERMISO, this);
    ponerDatosPartida();
}
