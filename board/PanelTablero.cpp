/*
 * Lays out a round's panel as tiles and answers questions about them by scanning the tile list.
 * ponerPosiciones must run before ponerCasillas, which looks up each tile's place in the slot
 * table. The three try marks are separate sprites: ponerMarcas creates them once, the marcar
 * methods show them during a turn, and limpiarMarcas resets them for the next.
 */
#include "board/PanelTablero.h"

#include "board/TextoPanel.h"
#include "board/VistaTablero.h"
#include "core/Utilidades.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"
#include "eng/media/Sprite.h"

namespace {

const eng::Color3B kGris{166, 166, 166};

} // namespace

void PanelTablero::ponerPosiciones() {
    posiciones.clear();
    for (int i = 0; i < TextoPanel::CASILLAS; ++i) posiciones.push_back(TextoPanel::centroCasilla(i));
}

eng::Vec2 PanelTablero::damePos(int slot) const {
    // Also covers a table that has not been filled yet, when every slot gives (0, 0).
    if (slot < 0 || slot >= static_cast<int>(posiciones.size())) return {0, 0};
    return posiciones[static_cast<std::size_t>(slot)];
}

// A letter's slot is its word's first slot plus its index, so the third letter of a word starting
// at slot 10 goes to slot 12. Letters are lowered before the search, so `abiertas` must be in
// lower case. Tiles are added to the list without clearing it first.
void PanelTablero::ponerCasillas(eng::Node* pantalla, const std::string& abiertas) {
    for (const TextoPanel::Palabra& palabra : TextoPanel::palabras(textoPanel)) {
        for (std::size_t j = 0; j < palabra.texto.size(); ++j) {
            const char c = TextoPanel::minuscula(palabra.texto[j]);
            const bool abierta = abiertas.find(c) != std::string::npos || TextoPanel::esPuntuacion(c);
            Casilla* casilla = Casilla::createDePanel(c, abierta);
            if (!casilla) continue;
            casilla->setPosition(damePos(palabra.casilla + static_cast<int>(j)));
            pantalla->addChild(casilla, 0);
            casillas.emplace_back(casilla);
        }
    }
}

// A panel without tiles counts as complete.
bool PanelTablero::esPanelCompleto() const {
    if (const Casilla* cerrada = primeraCerrada()) {
        eng::log("panel no completo, falta la: %c", cerrada->letra);
        return false;
    }
    return true;
}

// The pointer is borrowed from the list and is valid while the list holds that tile.
const Casilla* PanelTablero::primeraCerrada() const {
    for (const auto& c : casillas)
        if (!c->abierta) return c.get();
    return nullptr;
}

int PanelTablero::casillasAbiertas() const {
    int n = 0;
    for (const auto& c : casillas)
        if (c->abierta) ++n;
    return n;
}

// Open tiles and vowels are skipped. With t and a closed, "t" in `dichas` gives false, while "s"
// gives true because t is still unsaid.
bool PanelTablero::quedanConsonantes(const std::string& dichas) const {
    for (const auto& c : casillas) {
        if (c->abierta || TextoPanel::esVocal(c->letra)) continue;
        eng::log("mira si consonante %c", c->letra);
        if (dichas.find(c->letra) == std::string::npos) {
            eng::log("no esta retorna true");
            return true;
        }
        eng::log("si esta");
    }
    eng::log("estan todas");
    return false;
}

std::string PanelTablero::textoEscrito() const {
    std::string texto;
    for (const auto& c : casillas) texto += c->letraEscrita;
    return texto;
}

std::string PanelTablero::mensajeResuelto() const {
    return Utilidades::obtenerCadenaIdioma("mensaje_panel_resuelto", TextoPanel::textoSolucion(textoPanel));
}

void PanelTablero::ponerMarcas(eng::Node* pantalla) {
    const float xs[3] = {200, 240, 280};
    for (int i = 0; i < 3; ++i) {
        // This picture is a placeholder: the marcar methods set the real frame before showing a
        // mark.
        marcasTirada[i] = VistaTablero::sprite(pantalla, "letra_grande_a.png", {xs[i], 393}, false);
        marcasTirada[i]->setScale(0.7f);
        marcasTirada[i]->setVisible(false);
        marcasTirada[i]->setName("marcaTirada" + std::to_string(i + 1));
    }
}

// Tries count from 1 and the array from 0; a number outside 1 to 3, or a mark whose node is gone,
// is ignored.
void PanelTablero::marcarTirada(int tirada, char letra, bool encontrada) {
    if (tirada < 1 || tirada > 3) return;
    eng::Sprite* marca = marcasTirada[tirada - 1];
    if (!marca) return;
    marca->setSpriteFrame(TextoPanel::marcoAbierto(letra));
    marca->setVisible(true);
    // The grey is applied by an action, which is why limpiarMarcas has to stop actions as well as
    // reset the colour.
    if (!encontrada) marca->runAction(eng::TintTo::create(0, kGris));
}

void PanelTablero::marcarTiradaPerdida(int tirada) {
    if (tirada < 1 || tirada > 3) return;
    eng::Sprite* marca = marcasTirada[tirada - 1];
    if (!marca) return;
    marca->setSpriteFrame("cross.png");
    marca->setVisible(true);
}

void PanelTablero::limpiarMarcas() {
    for (eng::Sprite* marca : marcasTirada) {
        if (!marca) continue;
        marca->setVisible(false);
        marca->setOpacity(255);
        // A missed try's grey goes with its turn.
        marca->stopAllActions();
        // Comes after the actions are stopped, so a tint still running cannot grey the mark again.
        marca->setColor(eng::Color3B::WHITE);
    }
}
