// The panel's tiles and the board's small marks: dimmed keys, bomb badges
// and the try marks.
#include "board/PantallaTablero.h"
#include "board/TextoPanel.h"
#include "eng/action/IntervalActions.h"
#include "eng/base/Log.h"

namespace {

constexpr std::uint8_t OPACIDAD_NO_DISPONIBLE = 100;
const eng::Color3B kGris{166, 166, 166};

} // namespace

// A slot outside the table gives the origin instead of reading past the end.
eng::Vec2 PantallaTablero::damePos(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(posiciones.size())) return {0, 0};
    return posiciones[static_cast<std::size_t>(slot)];
}

// Builds the tiles in phrase order, and the solving code relies on that order in casillas.
// Punctuation starts open because no key could open it.
void PantallaTablero::ponerPanel() {
    const std::string& abiertas = datosPartida->letrasAbiertas;
    for (const TextoPanel::Palabra& palabra : TextoPanel::palabras(textoPanel)) {
        for (std::size_t j = 0; j < palabra.texto.size(); ++j) {
            const char c = TextoPanel::minuscula(palabra.texto[j]);
            const bool abierta = abiertas.find(c) != std::string::npos || TextoPanel::esPuntuacion(c);
            Casilla* casilla = Casilla::createDePanel(c, abierta);
            if (!casilla) continue;
            // palabra.casilla is the slot of the word's first letter: in a word starting at slot
            // 14, the third letter (j = 2) goes to slot 16.
            casilla->setPosition(damePos(palabra.casilla + static_cast<int>(j)));
            addChild(casilla, 0);
            casillas.emplace_back(casilla);
        }
    }
}

void PantallaTablero::marcarLetrasYaAbiertas() {
    // While a bomb is being placed the keys aren't dimmed for opened letters.
    if (poniendoBomba) return;
    for (char c : datosPartida->letrasAbiertas) {
        if (!TextoPanel::esLetra(c)) continue;
        auto& teclas = TextoPanel::esVocal(c) ? teclasVocales : teclasConsonantes;
        if (auto it = teclas.find(c); it != teclas.end()) it->second->setOpacity(OPACIDAD_NO_DISPONIBLE);
        if (auto it = teclasResolver.find(c); it != teclasResolver.end())
            it->second->setOpacity(OPACIDAD_NO_DISPONIBLE);
    }
}

// Puts a badge on the consonant keys that carry the player's own bombs. A key already dimmed gets
// none, so the dimming of opened letters has to come first for them to be left out.
void PantallaTablero::marcarBombasMias() {
    for (char c : datosPartida->letrasBombasMias) {
        eng::Sprite* badge = eng::Sprite::create("bomba_consonantes.png");
        if (!badge) continue;
        badge->setPosition(26, 24);
        auto it = teclasConsonantes.find(c);
        if (it != teclasConsonantes.end() && it->second->getOpacity() > OPACIDAD_NO_DISPONIBLE) {
            badge->setName("bombaMia");
            it->second->addChild(badge);
        }
    }
}

void PantallaTablero::ponerLetraPeque(char letter, bool found) {
    if (numTirada < 1 || numTirada > 3) return;
    // Tries count from 1 and the array from 0, so try 1 uses marcasTirada[0].
    eng::Sprite* marca = marcasTirada[numTirada - 1];
    if (!marca) return;
    marca->setSpriteFrame(TextoPanel::marcoAbierto(letter));
    marca->setVisible(true);
    // A duration of 0 makes the tint immediate; grey tells a miss from a hit.
    if (!found) marca->runAction(eng::TintTo::create(0, kGris));
}

bool PantallaTablero::letraYaAbierta(char letter) const {
    return datosPartida->letrasAbiertas.find(letter) != std::string::npos;
}

// Goes by the abierta flag alone. Letters typed while solving set escrita instead, so they don't
// make the panel complete.
bool PantallaTablero::esPanelCompleto() const {
    for (const auto& c : casillas) {
        if (!c->abierta) {
            eng::log("panel no completo, falta la: %c", c->letra);
            return false;
        }
    }
    return true;
}

void PantallaTablero::transparentSprite(eng::Node* sprite) {
    if (sprite && !poniendoBomba) sprite->setOpacity(OPACIDAD_NO_DISPONIBLE);
}

void PantallaTablero::graySprite(eng::Node* sprite) {
    if (sprite) sprite->runAction(eng::TintTo::create(0, kGris));
}
