// The jokers: their icons and counts, using one (free vowel, free consonant,
// bombs against the rival, theft of the rival's round points), planting the
// bombs, and the prize joker won on a joker segment.
#include <cstdlib>

#include "board/PantallaTablero.h"
#include "board/TextoPanel.h"
#include "board/ValoresGavorna.h"
#include "core/Particulas.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/media/TextureCache.h"
#include "eng/scene/Director.h"

namespace {

// One row for each kind of joker. The row's index is the kind used for the record's counts, the
// icons and the prize draw.
struct TipoComodin {
    const char* icono;
    const char* imagen;
    const char* pregunta;
    const char* premio;
    // Copied to accionPendiente and compared with literals in onConfirmar. A text changed here
    // alone would still pass as a joker there, but would fall into the last branch and run the
    // theft.
    const char* accion;
    float x;
    // Relative to the icon, since the number is its child and moves and hides with it.
    eng::Vec2 posCuenta;
};

// The order is vowel, consonant, bomb, theft, matching numComodin0 to numComodin3. The image
// numbers follow another order: row 0 uses comodin_3 and row 3 uses comodin_4.
const TipoComodin kTipos[4] = {
    {"comodin_3_p.png",
     "comodin_3.png",
     "quieres_usar_comodin_vocal",
     "vocal_regalo",
     "COMODIN_VOCAL",
     70,
     {16, 70}},
    {"comodin_1_p.png",
     "comodin_1.png",
     "quieres_usar_comodin_consonante",
     "consonante_regalo",
     "COMODIN_CONSONANTE",
     180,
     {16, 70}},
    {"comodin_2_p.png",
     "comodin_2.png",
     "quieres_usar_comodin_bomba",
     "bomba_contrario",
     "COMODIN_BOMBA",
     300,
     {15, 70}},
    {"comodin_4_p.png",
     "comodin_4.png",
     "quieres_usar_comodin_robo",
     "robamos_puntos",
     "COMODIN_ROBO",
     410,
     {17, 70}},
};

constexpr float Y_COMODINES = 60;

// Points into the record, so callers can change the count through it. Other kinds give null, which
// the callers do not test: they must pass 0 to 3.
int* cuenta(DatosPartida& d, int tipo) {
    switch (tipo) {
    case 0:
        return &d.numComodin0;
    case 1:
        return &d.numComodin1;
    case 2:
        return &d.numComodin2;
    case 3:
        return &d.numComodin3;
    default:
        return nullptr;
    }
}

} // namespace

void PantallaTablero::ponerComodines() {
    Utilidades::crearFicheroPlist("comodin.plist");
    for (int i = 0; i < 4; ++i) {
        const TipoComodin& t = kTipos[i];
        eng::Sprite* icono = ponerSprite(this, t.icono, {t.x, Y_PANEL_OCULTO}, true);
        icono->setName("comodin" + std::to_string(i));
        icono->setVisible(false);
        eng::Label* numero = ponerEtiqueta(icono, "", 26, t.posCuenta, {100, 50});
        numero->setTextColor(eng::Color4B::BLACK);
        numero->setName("txtComodin" + std::to_string(i));
        iconosComodin[i] = icono;
        txtComodines[i] = numero;
    }
}

// Brings the icons in line with the record and must run after a count changes while they are on
// show. A count of 0 hides the icon and parks it at the hidden height; a count of 2 shows it with
// "2".
void PantallaTablero::comprobarComodines() {
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* icono = iconosComodin[i];
        if (!icono) continue;
        const int n = *cuenta(*datosPartida, i);
        if (n < 1) {
            icono->setVisible(false);
            icono->setPositionY(Y_PANEL_OCULTO);
            continue;
        }
        icono->setPositionY(Y_COMODINES);
        icono->setVisible(true);
        txtComodines[i]->setString(std::to_string(n));
    }
}

// The kind indexes kTipos directly, so it must be 0 to 3. Nothing is spent here: the joker is
// deducted in onConfirmar, once the player agrees.
void PantallaTablero::tocarIconoComodin(int tipo) {
    const TipoComodin& t = kTipos[tipo];
    bool sePuede = true;
    const char* negativa = "comodin_no_consonantes";
    switch (tipo) {
    case 2:
        // A bomb needs a consonant that has none yet, which is stricter than the consonant joker's
        // test. The theft has no condition and is always offered.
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
        mostrarAlerta(negativa, "", "");
        return;
    }
    // Stored before the dialog opens, because onConfirmar learns from it which joker was accepted.
    accionPendiente = t.accion;
    mostrarAlertaConfirmacion(t.pregunta, t.imagen, "");
}

void PantallaTablero::onConfirmar() {
    const std::string accion = accionPendiente;
    // Only the jokers ask for a confirmation here; with none pending the
    // board stays as it is.
    bool esComodin = false;
    for (const TipoComodin& t : kTipos) esComodin = esComodin || accion == t.accion;
    if (!esComodin) return;

    esSegmentoComodin = false;
    poniendoBomba = false;
    // A joker letter neither doubles nor halves: the last spin's flags must
    // not apply to it.
    esDoblar = esDividir = false;
    ocultarIconosComodin();
    DatosPartida& d = *datosPartida;

    // The theft opens no tiles, so an open solve panel keeps what was typed.
    const bool abreLetras = accion != "COMODIN_ROBO";
    // Tiles a joker opens must not keep letters typed on them: the typing
    // of an open solve panel is given up first, as its cancel does.
    if (abreLetras && panelResolver->isVisible()) {
        quedanPorEscribir = true;
        panelResolver->setPositionY(Y_PANEL_OCULTO);
        panelResolver->setVisible(false);
        quitarTodasLetrasResolver();
    }

    if (accion == "COMODIN_VOCAL") {
        d.numComodin0 -= 1;
        valorTirada = ValoresGavorna::LETRA_COMODIN;
        // Letter jokers take one off the counter and the theft does not, which also shifts the
        // step saved at the end: from 2, a vowel joker saves 1 + 2 = 3 and a theft saves 2 + 2 =
        // 4.
        numTirada -= 1;
        panelVocales->setVisible(true);
        panelVocales->setPositionY(Y_PANEL_VISIBLE);
        // The joker is already deducted, so the vowel panel opens without its cancel button.
        btCancelarVocales->setVisible(false);
        txtPuntosVocales->setVisible(false);
        for (const auto& [vocal, tecla] : teclasVocales)
            if (!letraYaAbierta(vocal)) tecla->setOpacity(255);
    } else if (accion == "COMODIN_CONSONANTE" || accion == "COMODIN_BOMBA") {
        // Bomb and consonant share one key panel; poniendoBomba tells them apart, and
        // bombasPuestas starts at 0 for ponerBomba to count from.
        if (accion == "COMODIN_BOMBA") {
            bombasPuestas = 0;
            poniendoBomba = true;
            d.numComodin2 -= 1;
            txtValor->setString("Bomba");
        } else {
            d.numComodin1 -= 1;
            txtValor->setString("Comodín");
        }
        valorTirada = ValoresGavorna::LETRA_COMODIN;
        numTirada -= 1;
        panelConsonantes->setVisible(true);
        panelConsonantes->setPositionY(Y_PANEL_VISIBLE);
    } else {
        d.numComodin3 -= 1;
        // The amount comes from the rival's label on screen, not from the record. A label without
        // a number gives 0: no points move, yet the joker is spent.
        const int robados = std::atoi(txtPuntosRival->getString().c_str());
        if (robados > 0) {
            // The stolen points join the turn's list of spins, so they are saved and sent with it.
            // With 300 of one's own and 450 for the rival, the list gains 450 and the labels
            // become 750 and 0.
            tiradas.push_back(robados);
            puntosRonda += robados;
            txtMisPuntos->setString(std::to_string(puntosRonda));
            txtPuntosRival->setString("0");
            d.hayRoboPuntos = 1;
            d.puntosPartida2[static_cast<std::size_t>(d.ronda - 1)] = 0;
        }
        // The effect is optional: if it cannot be created, the theft still stands.
        if (Particulas* flor = Particulas::createFlower()) {
            if (eng::TextureCache* cache = eng::TextureCache::getInstance())
                flor->setTexture(cache->addImage("stars.png"));
            flor->setAutoRemoveOnFinish(true);
            flor->setDuration(0.5f);
            flor->setLife(0.5f);
            flor->setPosition(400, 740);
            flor->runAction(eng::MoveTo::create(0.2f, {130, 740}));
            addChild(flor, 10);
        }
        comodinSorteado = -1;
        Sonidos::sonarRobarPuntos();
        // The theft leaves no letter panel open, so the icons are refreshed here at once.
        comprobarComodines();
    }
    // Saved after the deduction, so a replay of this turn sends the reduced joker counts.
    guardarJugada(numTirada + 2, tiradas, letrasTirada);
    accionPendiente.clear();
}

// One joker plants up to two bombs. A letter that already has one is not counted, and the player
// can press again after 0.3 seconds.
void PantallaTablero::ponerBomba(char letra) {
    std::string& mias = datosPartida->letrasBombasMias;
    if (mias.find(letra) != std::string::npos) {
        despues(0.3f, [this] { dejamosPulsarPartidaSI(this); });
        return;
    }
    mias += letra;
    marcarBombasMias();
    // Holds the number planted before this one. The first bomb gives 0 and keeps the panel open if
    // another consonant is free; the second gives 1 and goes on to close it.
    const int puestas = bombasPuestas++;
    if (puestas == 0 && getHayMasConsonantesSinBomba() >= 1) {
        despues(0.3f, [this] { dejamosPulsarPartidaSI(this); });
        return;
    }
    // Reached after the second bomb, or after the first when no consonant is left for another.
    bombasPuestas = 0;
    despues(0.3f, [this] { ocultarPaneles(this); });
}

// --- the prize joker

void PantallaTablero::mostramosAnimComodin(eng::Node*) {
    premioPendiente = false;
    dejamosPulsarPartida = true;
    // A complete panel ends the turn, so no prize is offered.
    if (esPanelCompleto()) return;
    // Another dialog is up: the prize waits for it instead of taking over
    // its layers.
    if (hayPopup) {
        // Tries again every 0.2 seconds until the other dialog has gone; premioPendiente stays set
        // meanwhile.
        premioPendiente = true;
        dejamosPulsarPartida = false;
        despues(0.2f, [this] { mostramosAnimComodin(this); });
        return;
    }
    // Held during the whole animation and released in mostramosComodin, just before the prize
    // dialog opens.
    hayPopup = true;
    crearFondoAlerta(230);
    eng::Layer* panel = panelAlerta;
    ponerSprite(panel, "comodin_letras.png", {240, 720}, true);
    eng::Sprite* cuadro = ponerSprite(panel, "comodin_cuadro.png", {240, 500}, true);
    cuadro->setName("cuadroComodin");
    ponerEtiqueta(panel, Utilidades::obtenerCadenaIdioma("toca_para_parar"), 26, {240, 180}, {420, 300});

    auto* toque = eng::EventListenerTouchOneByOne::create();
    toque->setSwallowTouches(true);
    toque->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return tocarCuadroComodin(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(toque, cuadro);

    Utilidades::crearFicheroPlist("comodin.plist");
    Utilidades::mostrarAnimacionInfinita(panel, "comodin", {240, 500}, 4, 0.2f, 1);
    ponerFondoAlerta();
}

bool PantallaTablero::tocarCuadroComodin(eng::Touch* touch, eng::Event* event) {
    eng::Node* cuadro = event->getCurrentTarget();
    // A touch outside the square is not claimed and the animation goes on.
    if (!cuadro || !cuadro->hitTest(touch->getLocation())) return false;
    // A back key already closing the animation keeps it from drawing a prize.
    if (cerrandose(cuadro)) return true;
    if (eng::Layer* panel = panelAlerta.get()) panel->removeFromParentAndCleanup(true);
    mostramosComodin(this);
    return true;
}

// Takes down the animation's layers and drops the references to them before the prize dialog
// builds its own.
void PantallaTablero::mostramosComodin(eng::Node*) {
    if (eng::LayerColor* fondo = fondoAlerta.get()) fondo->removeFromParentAndCleanup(true);
    fondoAlerta.soltar();
    panelAlerta.soltar();
    hayPopup = false;
    // The remainder gives a kind from 0 to 3: a draw of 10 gives 2, the bomb. The joker is not
    // credited until onAceptarComodin.
    comodinSorteado = eng::random::next() % 4;
    const TipoComodin& t = kTipos[comodinSorteado];
    mostrarAlertaComodin(t.premio, t.imagen);
}

void PantallaTablero::onAceptarComodin() {
    eng::log("onaceptarcomodin");
    // Raised before the refresh and the save, so that both the icon and the pending move include
    // the prize.
    if (comodinSorteado >= 0 && comodinSorteado <= 3) *cuenta(*datosPartida, comodinSorteado) += 1;
    comodinSorteado = -1;
    comprobarComodines();
    guardarJugada(numTirada + 3, tiradas, letrasTirada);
}
