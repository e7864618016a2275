#pragma once

#include <string>
#include <vector>

#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class Bridge;
class Label;
class Node;
class Sprite;
} // namespace eng
namespace eng::ui {
class Button;
}

// Small builders of the main screen's pieces.
namespace principal {

constexpr const char* FUENTE = "Arial Rounded MT Bold.ttf";

eng::Bridge& bridge();
int miId();

// A label on `padre` at `posicion`; a box of 0 x 0 makes one line. nullptr
// (nothing added) when no font opens.
eng::Label* etiqueta(eng::Node* padre, const std::string& texto, float tamano, eng::Vec2 posicion,
                     eng::Size caja = eng::Size(0, 0),
                     eng::TextHAlignment alineacion = eng::TextHAlignment::Center,
                     eng::Color4B color = eng::Color4B::WHITE, const char* fuente = FUENTE);

// A sprite of the image file, or of the loaded sheet frame (deSheet), on
// `padre`; nullptr (logged, nothing added) when missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, bool deSheet = false,
                    int z = 0);

// A list item: a button of the image with no zoom on press.
eng::ui::Button* itemLista(const std::string& imagen);

// The social network's square profile picture (85 x 85) of a user.
std::string direccionFotoPerfil(const std::string& idFB);

// The sum of the three rounds of a score list, kept inside the int range.
int sumaRondas(const std::vector<int>& puntos);

} // namespace principal
