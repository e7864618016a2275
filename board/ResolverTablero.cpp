/*
 * Keeps the typing of a solution on state held by the PanelTablero passed in: `casillaActual` is
 * the cursor and `casillasEscritas` a stack of typed tiles. ponerPanelResolver() has to run first,
 * since opening, typing and closing use the nodes it makes. abrirResolver() then places the
 * cursor, teclear() fills a tile and moves the cursor on, and borrarUltima() pops the stack. The
 * flags for the wrong-panel box and for tiles left to type belong to the caller and are updated by
 * reference.
 */
#include "board/ResolverTablero.h"

#include "board/PanelTablero.h"
#include "board/TeclasTablero.h"
#include "board/TextoPanel.h"
#include "board/VistaTablero.h"
#include "core/Utilidades.h"
#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"

namespace {

constexpr float Y_OCULTO = -300;
constexpr float Y_VISIBLE = 235;
constexpr float Y_ACEPTAR = 140;
constexpr float X_CANCELAR_SOLO = 240;
constexpr float X_CANCELAR_CON_ACEPTAR = 350;

// A wobble stopped halfway would leave the tile tilted, so the angle is reset as well. Null is
// accepted because borrarTodas() leaves `casillaActual` null.
void quietaYDerecha(eng::Node* casilla) {
    if (!casilla) return;
    casilla->stopAllActions();
    casilla->setRotation(0);
}

} // namespace

void ResolverTablero::ponerPanelResolver(eng::Node* pantalla) {
    panelResolver = VistaTablero::sprite(pantalla, "panel_resolver.jpg", {240, Y_OCULTO}, true);
    panelResolver->setName("panelResolver");
    panelResolver->setVisible(false);
    btCancelarResolver = VistaTablero::sprite(panelResolver, "bt_rojo.png", {240, 140}, true);
    btCancelarResolver->setName("btCancelarResolver");
    txtCancelarResolver =
        VistaTablero::etiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("cancelar"), 34, {240, 145});
    // The button waits off screen while its text already has its final height: mostrarAceptar()
    // moves the button but only shows or hides the text.
    btAceptarResolver = VistaTablero::sprite(panelResolver, "bt_verde.png", {130, Y_OCULTO}, true);
    btAceptarResolver->setName("btAceptarResolver");
    txtAceptarResolver =
        VistaTablero::etiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("aceptar"), 34, {130, 145});
    checkPanelMal = VistaTablero::sprite(panelResolver, "bt_check_off.png", {56, 57}, true);
    checkPanelMal->setName("checkPanelMal");
    VistaTablero::etiqueta(panelResolver, Utilidades::obtenerCadenaIdioma("txt_panel_mal"), 34, {270, 50},
                           {340, 60});
    const float xs[7] = {45, 110, 175, 240, 305, 370, 435};
    const float ys[4] = {424, 361, 295, 230};
    // Seven keys to a row: 'j' has index 9, so column 2 of row 1, at (175, 361). 'z' has index 25
    // and lands at (305, 230), which leaves the end of the last row to the take-back key.
    for (char c = 'a'; c <= 'z'; ++c) {
        const int i = c - 'a';
        eng::Sprite* t =
            VistaTablero::sprite(panelResolver, VistaTablero::marcoLetra(c), {xs[i % 7], ys[i / 7]}, false);
        t->setScale(1.2f);
        t->setName(std::string("resolver_") + c);
        teclasResolver[c] = t;
    }
    teclaBorrar = VistaTablero::sprite(panelResolver, "letra_grande_borrar.png", {403, 230}, false);
    teclaBorrar->setScale(1.2f);
    teclaBorrar->setName("teclaBorrar");
}

void ResolverTablero::mostrarAceptar(bool visible) {
    btAceptarResolver->setPositionY(visible ? Y_ACEPTAR : Y_OCULTO);
    btAceptarResolver->setVisible(visible);
    txtAceptarResolver->setVisible(visible);
    // Cancel stands in the middle while it is alone and moves right to make room for accept at x
    // 130.
    const float x = visible ? X_CANCELAR_CON_ACEPTAR : X_CANCELAR_SOLO;
    btCancelarResolver->setPositionX(x);
    txtCancelarResolver->setPositionX(x);
}

void ResolverTablero::abrirResolver(PanelTablero& panel, bool& panelMal) {
    panelResolver->setVisible(true);
    panelResolver->setPositionY(Y_VISIBLE);
    // Closing does not hide the accept button, so one left from a full panel has to be hidden on
    // opening.
    mostrarAceptar(false);
    checkPanelMal->setTexture("bt_check_off.png");
    panelMal = false;
    apuntarSiguiente(panel);
}

void ResolverTablero::cerrarResolver(PanelTablero& panel) {
    panelResolver->setPositionY(Y_OCULTO);
    panelResolver->setVisible(false);
    borrarTodas(panel);
}

bool ResolverTablero::apuntarSiguiente(PanelTablero& panel) {
    for (const auto& c : panel.casillas) {
        if (c->abierta || c->escrita) continue;
        panel.casillaActual = c.get();
        auto* vaiven =
            eng::Sequence::create(eng::RotateTo::create(0.2f, 35.f), eng::RotateTo::create(0.2f, 0.f),
                                  eng::RotateTo::create(0.2f, -35.f), eng::RotateTo::create(0.2f, 0.f));
        // Stopping first keeps a second call on the same tile from stacking two wobbles.
        panel.casillaActual->stopAllActions();
        panel.casillaActual->runAction(eng::RepeatForever::create(vaiven));
        return true;
    }
    // The cursor stays on the last typed tile here; its `escrita` flag keeps teclear() from
    // writing over it.
    return false;
}

void ResolverTablero::teclear(eng::Node* tecla, PanelTablero& panel, bool& quedanPorEscribir,
                              const std::string& abiertas) {
    const char letra = TeclasTablero::letraDeTecla(teclasResolver, tecla);
    Casilla* actual = panel.casillaActual;
    bool completa = !quedanPorEscribir;
    if (quedanPorEscribir && letra && abiertas.find(letra) == std::string::npos && actual &&
        !actual->abierta && !actual->escrita) {
        panel.casillasEscritas.emplace_back(actual);
        actual->setSpriteFrame(TextoPanel::marcoAbierto(letra));
        actual->escrita = true;
        actual->letraEscrita = letra;
        quietaYDerecha(actual);
        // The tile must be marked `escrita` before this search, or the search would stop on it
        // again.
        quedanPorEscribir = apuntarSiguiente(panel);
        completa = !quedanPorEscribir;
    }
    if (completa) mostrarAceptar(true);
    // Tested after the accept button is shown: on a full panel the line above shows it and
    // borrarUltima() then hides it again.
    if (tecla == teclaBorrar) {
        borrarUltima(panel);
        quedanPorEscribir = true;
    }
}

void ResolverTablero::borrarUltima(PanelTablero& panel) {
    if (panel.casillasEscritas.empty()) return;
    mostrarAceptar(false);
    quietaYDerecha(panel.casillaActual);
    Casilla* ultima = panel.casillasEscritas.back().get();
    ultima->escrita = false;
    ultima->letraEscrita = ' ';
    ultima->setSpriteFrame(TextoPanel::MARCO_CERRADO);
    panel.casillasEscritas.pop_back();
    // Tiles are filled in panel order, so the one just emptied is the first free one and becomes
    // the cursor again.
    apuntarSiguiente(panel);
}

// Goes by each tile's `escrita` flag and empties the stack afterwards, so that both agree.
void ResolverTablero::borrarTodas(PanelTablero& panel) {
    for (const auto& c : panel.casillas) {
        if (!c->escrita) continue;
        quietaYDerecha(c.get());
        c->escrita = false;
        c->letraEscrita = ' ';
        c->setSpriteFrame(TextoPanel::MARCO_CERRADO);
    }
    panel.casillasEscritas.clear();
    quietaYDerecha(panel.casillaActual);
    panel.casillaActual = nullptr;
}

void ResolverTablero::pararVaiven(PanelTablero& panel) { quietaYDerecha(panel.casillaActual); }

void ResolverTablero::marcarPanelMal(bool& panelMal) {
    // The picture is chosen from the old value, before the flip: a false `panelMal` gets the
    // ticked box and then turns true.
    checkPanelMal->setTexture(panelMal ? "bt_check_off.png" : "bt_check_on.png");
    panelMal = !panelMal;
}

// Changes only the look of the key; teclear() refuses a letter because it is in `abiertas`, not
// because it is dimmed.
void ResolverTablero::atenuar(char c) {
    if (auto it = teclasResolver.find(c); it != teclasResolver.end())
        it->second->setOpacity(TeclasTablero::OPACIDAD_NO_DISPONIBLE);
}
