// Solving the panel: the solve keyboard fills the closed tiles one by one in
// panel order, letters can be taken back, a check box marks the panel as
// wrong, and the typed phrase is sent with whether it matches.
#include "board/PantallaTablero.h"
#include "board/TextoPanel.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"

namespace {

constexpr float Y_ACEPTAR_RESOLVER = 140;
constexpr float X_CANCELAR_SOLO = 240;
constexpr float X_CANCELAR_CON_ACEPTAR = 350;

// Stopping the swing midway would leave the tile tilted, so the rotation is set back as well.
void quietaYDerecha(eng::Node* casilla) {
    if (!casilla) return;
    casilla->stopAllActions();
    casilla->setRotation(0);
}

} // namespace

// Opens the solving keyboard in its starting state: no accept button, cancel centred, the check
// box off. The picture and panelMal are reset together because pulsarCheckPanelMal picks the next
// picture from the flag.
void PantallaTablero::abrirPanelResolver() {
    panelResolver->setVisible(true);
    panelResolver->setPositionY(Y_PANEL_VISIBLE);
    btAceptarResolver->setPositionY(Y_PANEL_OCULTO);
    btAceptarResolver->setVisible(false);
    txtAceptarResolver->setVisible(false);
    btCancelarResolver->setPositionX(X_CANCELAR_SOLO);
    txtCancelarResolver->setPositionX(X_CANCELAR_SOLO);
    checkPanelMal->setTexture("bt_check_off.png");
    panelMal = false;
    animarImgLetraTocaResolver();
}

// Makes the first tile that is neither open nor written the current one and sets it swinging.
// Returns false when none is left; casillaActual then still points at the last tile chosen.
bool PantallaTablero::animarImgLetraTocaResolver() {
    for (const auto& c : casillas) {
        if (c->abierta || c->escrita) continue;
        casillaActual = c.get();
        auto* vaiven =
            eng::Sequence::create(eng::RotateTo::create(0.2f, 35.f), eng::RotateTo::create(0.2f, 0.f),
                                  eng::RotateTo::create(0.2f, -35.f), eng::RotateTo::create(0.2f, 0.f));
        // Clears any swing already running on the tile, so two of them don't fight over its
        // rotation.
        casillaActual->stopAllActions();
        casillaActual->runAction(eng::RepeatForever::create(vaiven));
        return true;
    }
    return false;
}

// Writes the tapped letter into the current tile and moves on to the next. Letters already open
// are refused, since all their tiles are showing. When no tile is left, the accept button appears
// and cancel moves right to make room.
void PantallaTablero::tocarTeclaResolver(eng::Node* tecla) {
    const char letra = letraDeTecla(teclasResolver, tecla);
    bool completa = !quedanPorEscribir;
    if (quedanPorEscribir && letra && !letraYaAbierta(letra) && casillaActual && !casillaActual->abierta &&
        !casillaActual->escrita) {
        // The tile is recorded before animarImgLetraTocaResolver changes casillaActual, as the
        // list is what lets letters be taken back in reverse order.
        casillasEscritas.emplace_back(casillaActual);
        casillaActual->setSpriteFrame(TextoPanel::marcoAbierto(letra));
        casillaActual->escrita = true;
        casillaActual->letraEscrita = letra;
        quietaYDerecha(casillaActual);
        quedanPorEscribir = animarImgLetraTocaResolver();
        completa = !quedanPorEscribir;
    }
    if (completa) {
        btAceptarResolver->setPositionY(Y_ACEPTAR_RESOLVER);
        btAceptarResolver->setVisible(true);
        txtAceptarResolver->setVisible(true);
        btCancelarResolver->setPositionX(X_CANCELAR_CON_ACEPTAR);
        txtCancelarResolver->setPositionX(X_CANCELAR_CON_ACEPTAR);
    }
    // The delete key isn't in teclasResolver, so it writes no letter above. It is handled last
    // because on a full panel the block above has just shown the accept button again, and
    // retrocederLetra must hide it.
    if (tecla == teclaBorrar) {
        retrocederLetra();
        quedanPorEscribir = true;
    }
}

// Takes back the last letter written. Tiles are filled in panel order, so the emptied tile is
// again the first free one and starts to swing: after writing tiles 1 to 3, deleting returns to
// tile 3. With nothing written it changes nothing.
void PantallaTablero::retrocederLetra() {
    if (casillasEscritas.empty()) return;
    btAceptarResolver->setPositionY(Y_PANEL_OCULTO);
    btAceptarResolver->setVisible(false);
    txtAceptarResolver->setVisible(false);
    btCancelarResolver->setPositionX(X_CANCELAR_SOLO);
    txtCancelarResolver->setPositionX(X_CANCELAR_SOLO);
    quietaYDerecha(casillaActual);
    Casilla* ultima = casillasEscritas.back().get();
    ultima->escrita = false;
    ultima->letraEscrita = ' ';
    ultima->setSpriteFrame(TextoPanel::MARCO_CERRADO);
    casillasEscritas.pop_back();
    animarImgLetraTocaResolver();
}

// Empties all typed tiles but leaves opened ones alone. With casillaActual null, key taps write
// nothing until abrirPanelResolver picks a tile again.
void PantallaTablero::quitarTodasLetrasResolver() {
    for (const auto& c : casillas) {
        if (!c->escrita) continue;
        quietaYDerecha(c.get());
        c->escrita = false;
        c->letraEscrita = ' ';
        c->setSpriteFrame(TextoPanel::MARCO_CERRADO);
    }
    casillasEscritas.clear();
    quietaYDerecha(casillaActual);
    casillaActual = nullptr;
}

void PantallaTablero::quitarAnimarImgLetraTocaResolver() { quietaYDerecha(casillaActual); }

void PantallaTablero::cancelarResolver() {
    // If this stayed false after a fully typed phrase, the keyboard would accept no letters when
    // opened again.
    quedanPorEscribir = true;
    panelResolver->setPositionY(Y_PANEL_OCULTO);
    panelResolver->setVisible(false);
    quitarTodasLetrasResolver();
    comprobarComodines();
}

void PantallaTablero::pulsarCheckPanelMal() {
    // The picture is chosen from the old value, so this line must come before the flip.
    checkPanelMal->setTexture(panelMal ? "bt_check_off.png" : "bt_check_on.png");
    panelMal = !panelMal;
}

// Joins the letters in casillas order, without spaces between words. A tile whose letter was taken
// back contributes a blank.
std::string PantallaTablero::textoEscrito() const {
    std::string texto;
    for (const auto& c : casillas) texto += c->letraEscrita;
    return texto;
}

// Sends the phrase the player typed. The true passed to mandarPanel tells it apart from
// ganadoTodasRellenas, where the panel was filled by opening letters.
void PantallaTablero::aceptarResolver() {
    eng::log("texto: \"%s\"", textoEscrito().c_str());
    eng::log("textoReal: \"%s\"", TextoPanel::textoSolucion(textoPanel).c_str());
    mandarPanel(true);
}

void PantallaTablero::ganadoTodasRellenas() {
    eng::log("texto: \"%s\"", textoEscrito().c_str());
    eng::log("textoReal: \"%s\"", TextoPanel::textoSolucion(textoPanel).c_str());
    mandarPanel(false);
}
