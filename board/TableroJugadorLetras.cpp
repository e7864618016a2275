// The player's letters: the letter keys, buying a vowel, opening the tiles of
// a letter and scoring them, the rival's mines, and the end of a try.
#include "board/EfectosTablero.h"
#include "board/TableroJugador.h"
#include "board/TextoPanel.h"
#include "board/ValoresGavorna.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/input/Touch.h"
#include "screens/base/Alertas.h"

namespace {

constexpr int TAG_PULSO_ENVIAR = 9302;

} // namespace

bool TableroJugador::letraYaAbierta(char letter) const {
    return letrasVistas().find(letter) != std::string::npos;
}

void TableroJugador::marcarLetrasYaAbiertas() {
    // While bombs are being planted no key is dimmed; transparentSprite and finTecla keep the same
    // rule.
    if (poniendoBomba) return;
    for (char c : letrasVistas()) {
        if (registro.letrasMarcadas) eng::log("letra ya puesta en el panel %c", c);
        // Characters that are no letters are skipped, since they have no key to dim on either
        // keyboard.
        if (!TextoPanel::esLetra(c)) continue;
        TeclasTablero::atenuar(c);
        ResolverTablero::atenuar(c);
    }
}

void TableroJugador::marcarBombasMias() {
    for (char c : bombasMias()) {
        if (registro.letrasMarcadas) eng::log("bomba mia en letra: %c", c);
        TeclasTablero::ponerBomba(c);
    }
}

void TableroJugador::ponerLetraPeque(char letter, bool found) { marcarTirada(numTirada, letter, found); }

void TableroJugador::transparentSprite(eng::Node* sprite) {
    if (sprite && !poniendoBomba) sprite->setOpacity(OPACIDAD_NO_DISPONIBLE);
}

void TableroJugador::graySprite(eng::Node* sprite) {
    if (sprite) sprite->runAction(eng::TintTo::create(0, eng::Color3B{166, 166, 166}));
}

// Hands a tap to the panel on show, tested in the order vowels, consonants, solution. A key that
// was hit claims the touch even if its letter is then refused.
bool TableroJugador::tocarTecla(eng::Touch* toque, eng::Event* evento) {
    if (pantalla.hayPopup() || pantalla.hayCargando() || !dejamosPulsarPartida) return false;
    eng::Node* tecla = evento->getCurrentTarget();
    if (!tecla || !tecla->hitTest(toque->getLocation())) return false;
    if (panelVocales->isVisible()) {
        // A zero from letraDeTecla counts as no key of this panel, and the tap does nothing.
        if (const char v = letraDeTecla(teclasVocales, tecla)) tocarVocal(v, tecla);
    } else if (panelConsonantes->isVisible()) {
        if (const char c = letraDeTecla(teclasConsonantes, tecla)) tocarConsonante(c, tecla);
    } else if (panelResolver->isVisible()) {
        teclear(tecla, *this, quedanPorEscribir, letrasVistas());
    }
    return true;
}

void TableroJugador::tocarVocal(char vocal, eng::Node* tecla) {
    if (letraYaAbierta(vocal)) return;
    // A joker's vowel is free, so the price is neither checked nor taken.
    if (valorTirada == ValoresGavorna::LETRA_COMODIN) {
        txtMisPuntos->setString(std::to_string(puntosRonda));
    } else {
        const int precio = precioVocal(vocal);
        // Too few points leave everything as it was. With a price of 250, 200 points refuse the
        // vowel, while 400 leave 150 and put -250 in tiradas.
        if (puntosRonda < precio) return;
        // The price must be taken before ponerLetraNueva, which saves tiradas.
        puntosRonda -= precio;
        tiradas.push_back(-precio);
        txtMisPuntos->setString(std::to_string(puntosRonda));
    }
    ponerLetraNueva(vocal);
    finTecla(vocal, tecla);
}

void TableroJugador::tocarConsonante(char consonante, eng::Node* tecla) {
    if (letraYaAbierta(consonante)) return;
    ponerLetraNueva(consonante);
    finTecla(consonante, tecla);
}

void TableroJugador::finTecla(char letra, eng::Node* tecla) {
    if (!poniendoBomba) ResolverTablero::atenuar(letra);
    // Locks the keys until the letter is dealt with. The unlock comes later from a delayed call:
    // ocultarPaneles at the end of the try, or dejamosPulsarPartidaSI 0.3 s after a bomb key.
    dejamosPulsarPartida = false;
    Utilidades::animacionBoton(tecla);
    Sonidos::sonarItemListaTocado();
    if (!poniendoBomba) tecla->setOpacity(OPACIDAD_NO_DISPONIBLE);
}

void TableroJugador::abrirPanelVocales() {
    abrirVocales(puntosRonda, letrasVistas());
    esDoblar = esDividir = false;
    // With the value at 0 and the flags down, puntuarLetra adds nothing for a bought vowel, so its
    // price stays its only entry in tiradas.
    valorTirada = 0;
    esSegmentoComodin = false;
    poniendoBomba = false;
    bombasPuestas = 0;
    comodinSorteado = -1;
    ocultarIconosComodin();
}

void TableroJugador::pagarMina(eng::Label* etiqueta) {
    // A mine costs 500 or whatever is left, so it can't push the points below zero: 1200 becomes
    // 700, and 300 becomes 0 with -300 noted.
    const int quitados = puntosRonda < 500 ? puntosRonda : 500;
    tiradas.push_back(-quitados);
    eng::log("hayBombaEnLetra pone aux %d", -quitados);
    eng::log("1 hay bomba en letra %d", puntosRonda);
    puntosRonda -= quitados;
    etiqueta->setString(std::to_string(puntosRonda));
    despues(0.8f, [this] { mostrarAnimacionBomba(&pantalla); });
    eng::log("2 hay bomba en letra %d", puntosRonda);
}

// Opens the tiles of a letter one after another and returns how many there are. Three tiles open
// after 0.7, 1.4 and 2.1 s, and espera comes back as 2.1; with no match both results are 0.
int TableroJugador::abrirCasillas(char letra, float& espera, const std::function<void(Casilla*)>& abrir) {
    espera = 0;
    int n = 0;
    for (const auto& casilla : casillas) {
        if (casilla->letra != letra) continue;
        // The tile counts as open at once, not when its animation is due, so checks made in the
        // meantime already see it.
        casilla->abierta = true;
        espera += 0.7f;
        ++n;
        // The reference keeps the tile alive until its delayed call has run.
        eng::RefPtr<Casilla> c = casilla;
        despues(espera, [abrir, c] { abrir(c.get()); });
    }
    return n;
}

// Notes the letter's result in tiradas and returns true only when a joker segment was hit by a
// letter on the panel, which earns the prize.
bool TableroJugador::puntuarLetra(int n) {
    if (esDoblar) {
        eng::log("es doblar %d", puntosRonda);
        // The entry is the gain, not the new total: 400 points note 400 and become 800.
        tiradas.push_back(puntosRonda);
        puntosRonda = 2 * puntosRonda;
    } else if (esDividir) {
        eng::log("es dvidir %d", puntosRonda);
        tiradas.push_back(puntosRonda / -2);
        puntosRonda = puntosRonda / 2;
    } else if (esSegmentoComodin) {
        if (n > 0) {
            tiradas.push_back(n * valorTirada);
            return true;
        }
    } else if (valorTirada > 0) {
        // Only the entry is made here; the points follow in sumarPuntos as each tile opens. Two
        // tiles at 300 note 600 now and add 300 twice. A miss notes 0.
        tiradas.push_back(n * valorTirada);
    }
    return false;
}

// Copies what a tile needs when it opens. The tiles open later, when valorTirada and the flags may
// already have changed.
TableroJugador::Apertura TableroJugador::aperturaDe(char letra, bool delJugador, bool mina,
                                                    eng::Vec2 destino) const {
    Apertura a;
    a.delJugador = delJugador;
    a.mina = mina;
    // Tiles add points only for a consonant at a spun value; mines, doubling, halving, joker
    // letters and vowels are settled elsewhere or give nothing.
    a.puntua = !mina && !esDoblar && !esDividir && valorTirada != ValoresGavorna::LETRA_COMODIN &&
               !TextoPanel::esVocal(letra);
    a.valor = valorTirada;
    a.destino = destino;
    return a;
}

void TableroJugador::sumarPuntos(bool delJugador, int puntos) {
    eng::Label* etiqueta = etiquetaDe(delJugador);
    // When the label belongs to the side whose points puntosRonda holds, that counter is changed
    // and shown. For the other side the label itself is the tally: "300" is read, 200 is added and
    // "500" is written back.
    if (delJugador == puntosDelJugador()) {
        puntosRonda += puntos;
        etiqueta->setString(std::to_string(puntosRonda));
        return;
    }
    etiqueta->setString(std::to_string(TextoPanel::leerCasilla(etiqueta->getString()) + puntos));
}

void TableroJugador::abrirCasilla(Casilla* casilla, const Apertura& a) {
    if (!casilla) return;
    if (a.puntua) sumarPuntos(a.delJugador, a.valor);
    casilla->abierta = true;
    casilla->setSpriteFrame(TextoPanel::marcoAbierto(casilla->letra));
    casilla->letraEscrita = casilla->letra;
    // A mined letter still opens its tiles, but without points or the success effect.
    if (a.mina) return;
    EfectosTablero::acierto(&pantalla, casilla->getPosition(), a.valor, a.destino, true);
}

void TableroJugador::acabarTiradaDespues(float segundos) {
    const int turno = numeroDeTurno;
    // Both the turn and the full panel are noted now, because the board may have moved on when the
    // call runs. Callers must have opened their tiles first. In a later turn ocultarPaneles would
    // advance the wrong try.
    const bool completo = primeraCerrada() == nullptr;
    despues(segundos, [this, turno, completo] {
        if (turno == numeroDeTurno)
            ocultarPaneles(&pantalla);
        else
            tiradaAcabadaFueraDeTurno(completo);
    });
}

// Carries a chosen letter through to the end of the try: record it, pay a mine, open the tiles,
// score, save. While a bomb is being planted the letter goes to ponerBomba instead and is not
// recorded as played.
void TableroJugador::ponerLetraNueva(char letter) {
    if (poniendoBomba) {
        ponerBomba(letter);
        return;
    }
    anotarLetra(letter);
    letrasTirada += letter;

    const bool bomba = esBombaSuya(letter);
    if (bomba) pagarMina(txtMisPuntos);
    dejamosPulsarPartida = false;

    float espera = 0;
    const Apertura apertura = aperturaDe(letter, true, bomba, {130, 740});
    const int n = abrirCasillas(letter, espera,
                                [this, apertura](Casilla* c) { ponerLetraAnimando(&pantalla, c, apertura); });
    // All later steps count from the last tile. Two tiles give 1.4, so the try ends at 1.9 s and a
    // prize comes at 2.1 s. A miss gives 0.5, with the miss animation at 0.8 s and the end at 1 s.
    const float e = n > 0 ? espera : 0.5f;
    acabarTiradaDespues(e + 0.5f);

    // A mined letter skips puntuarLetra altogether, so the amount paid is its only entry and no
    // prize can follow.
    if (!bomba && puntuarLetra(n)) {
        // Taps wait for the prize, which comes just after the try ends: a
        // dialog opened in between would be taken over.
        premioPendiente = true;
        despues(e + 0.7f, [this] { mostramosAnimComodin(&pantalla); });
    }
    txtMisPuntos->setString(std::to_string(puntosRonda));
    // Saved before any tile has visibly opened; tiradas already holds the letter's full score.
    guardarJugada(numTirada + 3, tiradas, letrasTirada);
    if (valorTirada != ValoresGavorna::LETRA_COMODIN) ponerLetraPeque(letter, n > 0);
    if (n == 0 && !bomba) despues(e + 0.3f, [this] { mostrarAnimacionFallo(&pantalla); });
}

void TableroJugador::ponerLetraAnimando(eng::Node*, Casilla* tile, const Apertura& apertura) {
    abrirCasilla(tile, apertura);
}

void TableroJugador::mostrarAnimacionBomba(eng::Node*) {
    if (esPanelCompleto()) return;
    // The popup mark makes tocarTecla refuse taps until the effect calls back and hayPopupNO
    // clears it.
    pantalla.marcarPopup(true);
    EfectosTablero::bomba(&pantalla, [this] { hayPopupNO(&pantalla); });
}

void TableroJugador::mostrarAnimacionFallo(eng::Node*) { EfectosTablero::fallo(&pantalla); }

void TableroJugador::dejamosPulsarPartidaSI(eng::Node*) { dejamosPulsarPartida = true; }

void TableroJugador::hayPopupNO(eng::Node*) { pantalla.marcarPopup(false); }

bool TableroJugador::getHayMasVocales() const {
    for (char v : {'a', 'e', 'i', 'o', 'u'})
        if (!letraYaAbierta(v)) return true;
    return false;
}

// A count and not a yes or no, though both callers just ask for at least one: the joker icon
// before it offers bombs, and ponerBomba before it waits for a second one.
int TableroJugador::getHayMasConsonantesSinBomba() const {
    int total = 0;
    const std::string& bombas = bombasMias();
    for (char c = 'a'; c <= 'z'; ++c) {
        if (TextoPanel::esVocal(c)) continue;
        if (bombas.find(c) == std::string::npos && !letraYaAbierta(c)) ++total;
    }
    eng::log("total letras sin bomba = %d", total);
    return total;
}

bool TableroJugador::getHayMasConsonantes() const { return quedanConsonantes(letrasVistas()); }

void TableroJugador::ponerEnviar() {
    btGirar->setSpriteFrame("bt_enviar.png");
    // The old caption must go first, or the new one would lie on top of it.
    btGirar->removeAllChildren();
    if (eng::Label* enviar =
            eng::Label::createWithTTF(Utilidades::obtenerCadenaIdioma("enviar"), Alertas::FUENTE, 30)) {
        enviar->setTextColor(eng::Color4B::WHITE);
        enviar->setPosition(81, 60);
        btGirar->addChild(enviar);
    }
    auto* ciclo = eng::Sequence::create(eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.1f, 1.1f),
                                        eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(0.1f),
                                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f));
    eng::Action* pulso = eng::RepeatForever::create(ciclo);
    pulso->setTag(TAG_PULSO_ENVIAR);
    // A repeated call replaces the pulse instead of adding a second one.
    btGirar->stopActionByTag(TAG_PULSO_ENVIAR);
    btGirar->runAction(pulso);
}

// Ends a try: shows the three buttons again, then adapts them to a full panel, the last try or a
// lack of consonants, in that order of priority.
void TableroJugador::ocultarPaneles(eng::Node*) {
    TeclasTablero::ocultarPaneles();
    for (const auto& boton : {btVocales, btResolver, btGirar}) {
        boton->setVisible(true);
        boton->setPositionY(Y_BOTONES);
    }
    const bool completo = esPanelCompleto();
    if (completo) {
        // The test uses numTirada before it is raised below, so the spin button turns into the
        // send button when the try numbered 3 ends.
        ganadoTodasRellenas();
    } else if (numTirada == 3) {
        if (!poniendoBomba) btVocales->setOpacity(OPACIDAD_NO_DISPONIBLE);
        ponerEnviar();
    } else if (!getHayMasConsonantes()) {
        btGirar->setVisible(false);
        btGirar->removeAllChildren();
        // The notice appears once. On a joker segment it is held back, with its flag still set, so
        // that it doesn't get in the way of the prize.
        if (avisarSinConsonantes && !esSegmentoComodin) {
            avisarSinConsonantes = false;
            pantalla.mostrarAlerta("no_hay_consonantes", "", "");
        }
    }
    // With a prize on its way taps stay locked, and mostramosAnimComodin unlocks them.
    dejamosPulsarPartida = !premioPendiente;
    // usarComodin lowers the count by one for a letter joker or the bombs, so this step restores
    // it and the joker uses up no try.
    ++numTirada;
    comprobarComodines();
}
