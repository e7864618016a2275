#pragma once

#include <functional>

#include "eng/base/Types.h"

namespace eng {
class Node;
}

// The board effects both the turn-based and the match boards play on their
// layer: a tile found, a mined letter going off and a letter that is not on
// the panel.
namespace EfectosTablero {

// The sound of a found letter and, for a value above 0, the flower that flies
// from the tile to `destino` and, when `conValor`, the value over the tile.
void acierto(eng::Node* capa, eng::Vec2 casilla, int valor, eng::Vec2 destino, bool conValor);
// The flower burst that flies from `desde` to `hasta` in 0.2 s.
void flor(eng::Node* capa, eng::Vec2 desde, eng::Vec2 hasta);
// The blast of a mine; `alAcabar` runs when its picture goes.
void bomba(eng::Node* capa, std::function<void()> alAcabar);
// The mark of a letter that is not on the panel.
void fallo(eng::Node* capa);

} // namespace EfectosTablero
