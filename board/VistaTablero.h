#pragma once

#include <string>

#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"

// How the boards make their nodes: a missing picture or font still leaves a
// node in its place, so a board never holds a null button or label.
namespace VistaTablero {

// A sprite of an image file (`deFichero`) or of a sheet frame, added to
// `padre` when there is one.
eng::Sprite* sprite(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, bool deFichero);
// A white label of the boards' font (or `fuente`), added to `padre` when
// there is one; a box of 0 x 0 makes a single line.
eng::Label* etiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                     eng::Size caja = eng::Size(0, 0),
                     eng::TextHAlignment alineacion = eng::TextHAlignment::Center,
                     const char* fuente = nullptr);
// Sheet frame of the key and the open tile of a letter.
std::string marcoLetra(char c);

} // namespace VistaTablero
