#pragma once

#include <string>
#include <vector>

#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class Label;
class Node;
} // namespace eng
class Alertas;

// Small pieces shared by the game screen, the panel result screen and the
// finished-games screen; images and the way on to another screen are the
// shared pieces of screens/base/Piezas.h.
namespace comun {

// A label in `fuente` on `padre` at `posicion`, centred in its box; a box of
// 0 x 0 makes a single line. nullptr when no font opens (nothing is added then).
eng::Label* etiqueta(eng::Node* padre, const std::string& texto, const char* fuente, float tamano,
                     eng::Vec2 posicion, eng::Size caja = eng::Size(0, 0),
                     eng::TextHAlignment alineacion = eng::TextHAlignment::Center,
                     eng::Color4B color = eng::Color4B::WHITE, int z = 0);

// Shares the screen under the game's header; with no social account the
// player logs in first.
void compartir(Alertas& pantalla);

// The sum of the first `rondas` entries of a round score list.
int sumaPuntos(const std::vector<int>& puntos, int rondas = 3);

// The player's or the rival's picture: the profile picture of `idFB` on
// `placeholder` at `escalaFoto` under the frame `marco` (at `posMarco`,
// scale `escalaMarco`), or the letter avatar of `nombre` at `escalaLetra`.
void ponerAvatar(eng::Node* padre, const std::string& idFB, const std::string& nombre,
                 const std::string& placeholder, const std::string& marco, eng::Vec2 posicion,
                 eng::Vec2 posMarco, float escalaFoto, float escalaMarco, float escalaLetra);

} // namespace comun
