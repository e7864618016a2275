#pragma once

#include <string>

#include "app/TablaPantallas.h"
#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng
class BaseBean;

// Pieces the account screens share: their labels and images, the way on to
// another screen, and what a log-in reply must hold.
namespace cuenta {

inline constexpr const char* FUENTE = "Arial Rounded MT Bold.ttf";
// Silent resends of a log-in or account request before the alert.
inline constexpr int MAX_REENVIOS = 20;

// A label of the looked-up text of `clave` on `padre` at `posicion` (its
// centre); a box of 0 x 0 makes a single line. nullptr when no font opens.
eng::Label* etiqueta(eng::Node* padre, const std::string& clave, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment horizontal, eng::TextVAlignment vertical,
                     eng::Color4B color);
// A sprite of an image file on `padre`; nullptr (logged, nothing added) when missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion);

// Replaces the running scene, without a transition, with a new screen; the
// running one stays when the table cannot make it.
void irA(Pantalla pantalla);

// A text member of the reply; empty when it is missing or no text.
std::string textoDe(const BaseBean& respuesta, const char* nombre);
// The account an accepted log-in reply names. A reply without a positive user
// id names none: storing it would leave the player signed in to nothing.
bool tieneCuenta(const BaseBean& respuesta);

} // namespace cuenta
