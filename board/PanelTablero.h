#pragma once

#include <string>
#include <vector>

#include "board/Casilla.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/scene/WeakNode.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

// The round's panel on a board: its tiles on the grid, what can be read from
// them (a closed tile, a consonant still to say, the typed text), and the
// three small marks that show each try's letter.
class PanelTablero {
public:
    // The panel layout text of the round.
    std::string textoPanel;
    // The panel's tiles in panel order, each held by the list.
    std::vector<eng::RefPtr<Casilla>> casillas;
    // The tiles typed so far in the solve panel, in typing order.
    std::vector<eng::RefPtr<Casilla>> casillasEscritas;
    // The tile waiting for the next typed letter.
    eng::WeakNode<Casilla> casillaActual;
    // The centres of the 40 slots.
    std::vector<eng::Vec2> posiciones;
    // One mark per try of the turn.
    eng::WeakNode<eng::Sprite> marcasTirada[3];

    void ponerPosiciones();
    // The centre of slot 0 to 39; (0, 0) for any other slot.
    eng::Vec2 damePos(int slot) const;
    // The tiles of `textoPanel` on `pantalla`, open for the letters of
    // `abiertas` and for punctuation.
    void ponerCasillas(eng::Node* pantalla, const std::string& abiertas);
    // Every tile is open; otherwise logs the first closed one.
    bool esPanelCompleto() const;
    const Casilla* primeraCerrada() const;
    int casillasAbiertas() const;
    // A closed tile holds a consonant that is not among `dichas`.
    bool quedanConsonantes(const std::string& dichas) const;
    // Every tile's typed letter in panel order.
    std::string textoEscrito() const;
    // The solved alert's text: "mensaje_panel_resuelto" filled with the
    // solution text, on every board.
    std::string mensajeResuelto() const;

    // The three marks on `pantalla`, hidden.
    void ponerMarcas(eng::Node* pantalla);
    // The mark of try `tirada` (1 to 3) shows the letter, greyed when missed.
    void marcarTirada(int tirada, char letra, bool encontrada);
    // The mark of try `tirada` shows the cross of a try without a letter.
    void marcarTiradaPerdida(int tirada);
    // A new turn's marks: hidden, at full opacity and in their own colours.
    void limpiarMarcas();
};
