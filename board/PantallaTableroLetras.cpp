// The letter keys and the end of a try.
#include "board/EfectosTablero.h"
#include "board/PantallaTablero.h"
#include "board/TextoPanel.h"
#include "board/ValoresGavorna.h"
#include "core/Particulas.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/input/Touch.h"
#include "eng/media/TextureCache.h"

namespace {

// The tag lets ocultarPaneles find a pulse already running on btGirar and stop it before starting
// another, so pulses don't pile up on the button.
constexpr int TAG_PULSO_ENVIAR = 9302;

} // namespace

// Queues paso as an action of this node: a delay followed by one call. Steps queued together run
// side by side, so their order comes only from the delays passed in.
void PantallaTablero::despues(float segundos, std::function<void()> paso) {
    runAction(eng::Sequence::create(eng::DelayTime::create(segundos),
                                    eng::CallFunc::create(this, std::move(paso))));
}

// Price in points of each vowel. Anything else costs 0.
int PantallaTablero::precioVocal(char vowel) {
    switch (vowel) {
    case 'a':
    case 'e':
        return 300;
    case 'i':
    case 'o':
        return 200;
    case 'u':
        return 100;
    default:
        return 0;
    }
}

// Finds the letter by comparing sprite pointers, so the node must be the very sprite stored in the
// map. Returns 0 when it isn't there, which callers use directly as a false condition.
char PantallaTablero::letraDeTecla(const std::map<char, eng::Sprite*>& teclas, const eng::Node* tecla) {
    for (const auto& [letra, sprite] : teclas)
        if (sprite == tecla) return letra;
    return 0;
}

// One handler serves all three keyboards, and the visible panel decides which map is searched.
// Taps are refused while a popup or loading is up or the try is locked. Once a key is hit the
// touch counts as taken, even if the letter turns out to be open already or too dear.
bool PantallaTablero::tocarTecla(eng::Touch* touch, eng::Event* event) {
    if (hayPopup || hayCargando || !dejamosPulsarPartida) return false;
    eng::Node* tecla = event->getCurrentTarget();
    if (!tecla || !tecla->hitTest(touch->getLocation())) return false;
    if (panelVocales->isVisible()) {
        if (const char v = letraDeTecla(teclasVocales, tecla)) tocarVocal(v, tecla);
    } else if (panelConsonantes->isVisible()) {
        if (const char c = letraDeTecla(teclasConsonantes, tecla)) tocarConsonante(c, tecla);
    } else if (panelResolver->isVisible()) {
        tocarTeclaResolver(tecla);
    }
    return true;
}

// Opens a vowel after charging for it, unless the spin gave LETRA_COMODIN, which makes it free.
// The price goes first because ponerLetraNueva works on what is left: with 450 points an 'a'
// leaves 150 and records -300, so a bomb on that letter can then take only 150.
void PantallaTablero::tocarVocal(char vocal, eng::Node* tecla) {
    if (letraYaAbierta(vocal)) return;
    if (valorTirada == ValoresGavorna::LETRA_COMODIN) {
        txtMisPuntos->setString(std::to_string(puntosRonda));
    } else {
        const int precio = precioVocal(vocal);
        // Too few points ends here, before finTecla, so the tap neither locks the board nor uses
        // up the try.
        if (puntosRonda < precio) return;
        puntosRonda -= precio;
        tiradas.push_back(-precio);
        txtMisPuntos->setString(std::to_string(puntosRonda));
    }
    ponerLetraNueva(vocal);
    finTecla(vocal, tecla);
}

// No price is charged for a consonant. While poniendoBomba is set the same tap places a bomb
// instead, since ponerLetraNueva branches on that flag.
void PantallaTablero::tocarConsonante(char consonante, eng::Node* tecla) {
    if (letraYaAbierta(consonante)) return;
    ponerLetraNueva(consonante);
    finTecla(consonante, tecla);
}

// Locks the board after an accepted letter; ocultarPaneles unlocks it when the try ends, unless a
// prize is pending. The letter is dimmed on its own keyboard and on the solving one, but not when
// it was chosen for a bomb, because that doesn't open it.
void PantallaTablero::finTecla(char letra, eng::Node* tecla) {
    if (!poniendoBomba)
        if (auto it = teclasResolver.find(letra); it != teclasResolver.end()) it->second->setOpacity(100);
    dejamosPulsarPartida = false;
    Utilidades::animacionBoton(tecla);
    Sonidos::sonarItemListaTocado();
    if (!poniendoBomba) tecla->setOpacity(100);
}

void PantallaTablero::abrirPanelVocales() {
    panelVocales->setVisible(true);
    panelVocales->setPositionY(Y_PANEL_VISIBLE);
    btCancelarVocales->setVisible(true);
    txtPuntosVocales->setVisible(true);
    // A bought vowel has no wheel segment, so whatever the last spin left is cleared. A stale
    // esDoblar, for instance, would make ponerLetraNueva double the points.
    esDoblar = esDividir = false;
    valorTirada = 0;
    esSegmentoComodin = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    comodinSorteado = -1;
    // Two passes, in this order: unopened vowels go back to full opacity, then those beyond the
    // current points are dimmed. With 250 points 'a' and 'e' (300) end up dim, while an unopened
    // 'i', 'o' or 'u' stays bright.
    for (const auto& [vocal, tecla] : teclasVocales)
        if (!letraYaAbierta(vocal)) tecla->setOpacity(255);
    for (const auto& [vocal, tecla] : teclasVocales)
        if (puntosRonda < precioVocal(vocal)) tecla->setOpacity(100);
    ocultarIconosComodin();
}

// Plays one letter. The game data, the tile flags and the list of scores change at once, while the
// pictures and the end of the try follow through despues. Code that runs before the animations
// finish therefore already sees the letter as open.
void PantallaTablero::ponerLetraNueva(char letter) {
    if (poniendoBomba) {
        ponerBomba(letter);
        return;
    }
    datosPartida->letrasAbiertas += letter;
    letrasTirada += letter;

    const bool bomba = esBombaSuya(letter);
    if (bomba) {
        // The bomb takes 500 points or whatever is left: 300 points lose 300, 800 lose 500. A
        // score that isn't negative can't drop below zero here.
        const int quitados = puntosRonda < 500 ? puntosRonda : 500;
        tiradas.push_back(-quitados);
        eng::log("hayBombaEnLetra pone aux %d", -quitados);
        eng::log("1 hay bomba en letra %d", puntosRonda);
        puntosRonda -= quitados;
        txtMisPuntos->setString(std::to_string(puntosRonda));
        despues(0.8f, [this] { mostrarAnimacionBomba(this); });
        eng::log("2 hay bomba en letra %d", puntosRonda);
    }
    dejamosPulsarPartida = false;

    // Tiles turn one after another, 0.7 s apart: three matches are shown at 0.7, 1.4 and 2.1 s.
    float espera = 0;
    int n = 0;
    for (const auto& casilla : casillas) {
        if (casilla->letra != letter) continue;
        casilla->abierta = true;
        espera += 0.7f;
        ++n;
        // The lambda holds its own counted reference, so the tile is still alive when the delayed
        // step runs.
        eng::RefPtr<Casilla> c = casilla;
        despues(espera, [this, c] { ponerLetraAnimando(this, c.get()); });
    }
    // The try ends half a second after the last tile: 2.6 s for three matches. With no match the
    // base is 0.5 s, so the miss effect starts at 0.8 s and the panels hide at 1.0 s.
    const float e = n > 0 ? espera : 0.5f;
    despues(e + 0.5f, [this] { ocultarPaneles(this); });

    // Hitting a bomb cancels the effect of the segment: no doubling, no halving and no wildcard
    // prize.
    if (!bomba) {
        if (esDoblar) {
            eng::log("es doblar %d", puntosRonda);
            tiradas.push_back(puntosRonda);
            puntosRonda = 2 * puntosRonda;
        } else if (esDividir) {
            eng::log("es dvidir %d", puntosRonda);
            tiradas.push_back(puntosRonda / -2);
            puntosRonda = puntosRonda / 2;
        } else if (esSegmentoComodin) {
            if (n > 0) {
                tiradas.push_back(n * valorTirada);
                // Taps wait for the prize, which comes just after the try
                // ends: a dialog opened in between would be taken over.
                premioPendiente = true;
                despues(e + 0.7f, [this] { mostramosAnimComodin(this); });
            }
        } else if (valorTirada > 0) {
            // Only the list gets the whole amount here. With a value of 150 and two matches it
            // records 300, while puntosRonda rises by 150 per tile in ponerLetraAnimando, so the
            // label set below still shows the old score.
            tiradas.push_back(n * valorTirada);
        }
    }
    txtMisPuntos->setString(std::to_string(puntosRonda));
    // numTirada still names the try being played; ocultarPaneles raises it later.
    guardarJugada(numTirada + 3, tiradas, letrasTirada);
    if (valorTirada != ValoresGavorna::LETRA_COMODIN) ponerLetraPeque(letter, n > 0);
    if (n == 0 && !bomba) despues(e + 0.3f, [this] { mostrarAnimacionFallo(this); });
}

// Turns one tile over and adds its share of the points, so the score climbs along with the
// animation. It reads esDoblar, esDividir and valorTirada when it runs, so they must keep their
// values until the last tile of the try has turned.
void PantallaTablero::ponerLetraAnimando(eng::Node*, Casilla* tile) {
    if (!tile) return;
    const char c = tile->letra;
    const bool bomba = esBombaSuya(c);
    // Vowels, bombed letters, doubling, halving and LETRA_COMODIN add nothing per tile.
    if (!bomba && !esDoblar && !esDividir && valorTirada != ValoresGavorna::LETRA_COMODIN &&
        !TextoPanel::esVocal(c)) {
        puntosRonda += valorTirada;
        txtMisPuntos->setString(std::to_string(puntosRonda));
    }
    tile->abierta = true;
    tile->setSpriteFrame(TextoPanel::marcoAbierto(c));
    // textoEscrito builds the phrase from letraEscrita, so an opened tile has to fill it too.
    tile->letraEscrita = tile->letra;
    if (bomba) return;
    EfectosTablero::acierto(this, tile->getPosition(), valorTirada, {130, 740}, true);
}

void PantallaTablero::mostrarAnimacionBomba(eng::Node*) {
    // The tiles were flagged open before this delayed step, so a letter that completes the panel
    // skips the effect, and no popup stands in the way of sending it.
    if (esPanelCompleto()) return;
    hayPopup = true;
    EfectosTablero::bomba(this, [this] { hayPopupNO(this); });
}

void PantallaTablero::mostrarAnimacionFallo(eng::Node*) { EfectosTablero::fallo(this); }

void PantallaTablero::dejamosPulsarPartidaSI(eng::Node*) { dejamosPulsarPartida = true; }

void PantallaTablero::hayPopupNO(eng::Node*) { hayPopup = false; }

bool PantallaTablero::esBombaSuya(char letter) const {
    return datosPartida->letrasBombasSuyas.find(letter) != std::string::npos;
}

// Asks about the five vowels and not about the panel: it is true while one of them is unopened,
// even if the phrase doesn't contain it.
bool PantallaTablero::getHayMasVocales() const {
    for (char v : {'a', 'e', 'i', 'o', 'u'})
        if (!letraYaAbierta(v)) return true;
    return false;
}

// Counts the consonants that are neither open nor already in letrasBombasMias, over the whole
// alphabet and not only the phrase.
int PantallaTablero::getHayMasConsonantesSinBomba() const {
    int total = 0;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (TextoPanel::esVocal(c)) continue;
        if (datosPartida->letrasBombasMias.find(c) == std::string::npos && !letraYaAbierta(c)) ++total;
    }
    eng::log("total letras sin bomba = %d", total);
    return total;
}

// Here only the panel's own tiles count: true when a closed tile holds a consonant that isn't
// among the opened letters.
bool PantallaTablero::getHayMasConsonantes() const {
    const std::string& abiertas = datosPartida->letrasAbiertas;
    for (const auto& c : casillas) {
        if (c->abierta || TextoPanel::esVocal(c->letra)) continue;
        eng::log("mira si consonante %c", c->letra);
        if (abiertas.empty() || abiertas.find(c->letra) == std::string::npos) {
            eng::log("no esta retorna true");
            return true;
        }
        eng::log("si esta");
    }
    eng::log("estan todas");
    return false;
}

// Ends the try: panels away, buttons back, then one of three outcomes. A full panel is tested
// first, so completing it on the third try wins instead of offering the send button.
void PantallaTablero::ocultarPaneles(eng::Node*) {
    for (eng::Sprite* panel : {panelConsonantes, panelVocales}) {
        panel->setVisible(false);
        panel->setPositionY(Y_PANEL_OCULTO);
    }
    for (eng::Sprite* boton : {btVocales, btResolver, btGirar}) {
        boton->setVisible(true);
        boton->setPositionY(Y_BOTONES);
    }
    const bool completo = esPanelCompleto();
    if (completo) {
        ganadoTodasRellenas();
    } else if (numTirada == 3) {
        if (!poniendoBomba) btVocales->setOpacity(100);
        btGirar->setSpriteFrame("bt_enviar.png");
        // The caption is a child of the button and has to go before the new one is added.
        btGirar->removeAllChildren();
        if (eng::Label* enviar =
                eng::Label::createWithTTF(Utilidades::obtenerCadenaIdioma("enviar"), FUENTE, 30)) {
            enviar->setTextColor(eng::Color4B::WHITE);
            enviar->setPosition(81, 60);
            btGirar->addChild(enviar);
        }
        auto* ciclo = eng::Sequence::create(
            eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f),
            eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f));
        eng::Action* pulso = eng::RepeatForever::create(ciclo);
        pulso->setTag(TAG_PULSO_ENVIAR);
        btGirar->stopActionByTag(TAG_PULSO_ENVIAR);
        btGirar->runAction(pulso);
    } else if (!getHayMasConsonantes()) {
        btGirar->setVisible(false);
        btGirar->removeAllChildren();
        // The flag is cleared on first use, so later tries don't repeat the alert.
        if (avisarSinConsonantes && !esSegmentoComodin) {
            avisarSinConsonantes = false;
            mostrarAlerta("no_hay_consonantes", "", "");
        }
    }
    // With a wildcard prize on its way the board stays locked past the end of the try.
    dejamosPulsarPartida = !premioPendiente;
    ++numTirada;
    comprobarComodines();
}
