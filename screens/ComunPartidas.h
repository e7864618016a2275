#pragma once

#include <string>
#include <vector>

#include "app/TablaPantallas.h"
#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng

// Small pieces shared by the game screen, the panel result screen and the
// finished-games screen.
namespace comun {

// The social network's square profile picture (85 x 85) of a user.
std::string direccionFotoPerfil(const std::string& idFB);

// A label in `fuente` on `padre` at `posicion`; a box of 0 x 0 makes a single
// line. nullptr when no font opens (nothing is added then).
eng::Label* etiqueta(eng::Node* padre, const std::string& texto, const char* fuente, float tamano,
                     eng::Vec2 posicion, eng::Size caja = eng::Size(0, 0),
                     eng::TextHAlignment alineacion = eng::TextHAlignment::Center,
                     eng::Color4B color = eng::Color4B::WHITE, int z = 0);

// A sprite of an image file on `padre`; nullptr (logged, nothing added) when missing.
eng::Sprite* imagen(eng::Node* padre, const std::string& fichero, eng::Vec2 posicion, int z = 0);
// A sprite of a loaded sheet frame (or the file of that name) on `padre`.
eng::Sprite* imagenDePlist(eng::Node* padre, const std::string& nombre, eng::Vec2 posicion, int z = 0);

// The sum of the first `rondas` entries of a round score list.
int sumaPuntos(const std::vector<int>& puntos, int rondas = 3);

// Replaces the running scene with the screen of `destino`; false (and the
// screen stays) when the table cannot make it.
bool irA(const DestinoPantalla& destino);
inline bool irA(Pantalla pantalla) { return irA(DestinoPantalla{pantalla, {}, nullptr}); }

// The player's or the rival's picture: the profile picture of `idFB` on
// `placeholder` at `escalaFoto` under the frame `marco` (at `posMarco`,
// scale `escalaMarco`), or the letter avatar of `nombre` at `escalaLetra`.
void ponerAvatar(eng::Node* padre, const std::string& idFB, const std::string& nombre,
                 const std::string& placeholder, const std::string& marco, eng::Vec2 posicion,
                 eng::Vec2 posMarco, float escalaFoto, float escalaMarco, float escalaLetra);

} // namespace comun
