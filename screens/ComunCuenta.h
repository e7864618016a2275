#pragma once

#include <string>

#include "eng/base/Types.h"
#include "eng/media/TextAlignment.h"

namespace eng {
class Label;
class Node;
struct HttpResponse;
} // namespace eng
class BaseBean;
class Usuario;

// Pieces the account screens share: their labels of looked-up texts and what
// a log-in reply must hold. Images, replies' texts and the way on to another
// screen are the shared pieces of screens/base/Piezas.h.
namespace cuenta {

// Silent resends of a log-in or account request before the alert.
inline constexpr int MAX_REENVIOS = 20;

// A label of the looked-up text of `clave` on `padre` at `posicion` (its
// centre); a box of 0 x 0 makes a single line. nullptr when no font opens.
eng::Label* etiqueta(eng::Node* padre, const std::string& clave, float tamano, eng::Vec2 posicion,
                     eng::Size caja, eng::TextHAlignment horizontal, eng::TextVAlignment vertical,
                     eng::Color4B color);

// The account an accepted log-in reply names. A reply without a positive user
// id names none: storing it would leave the player signed in to nothing.
bool tieneCuenta(const BaseBean& respuesta);

// What the reply of a log-in or account request came to.
enum class Lectura {
    // It names an account.
    Cuenta,
    // Refused, or lost on the way: the request may go again.
    Fallo,
    // Accepted, but naming no account. Sending it again would make the
    // server open one more account each time: the player is told at once.
    SinCuenta,
};
// Reads the reply of a log-in or account request into `respuesta`. Unless it
// names an account, `aviso` holds the alert's text: the server's message for
// a refusal, "ERROR_CONEXION" for anything else.
Lectura leerCuenta(const eng::HttpResponse* response, Usuario& respuesta, const char*& aviso);

// The body of a log-in or sign-up request of the account `nombre` / `pass`
// (and `mail`, when given) from this device.
std::string peticionCuenta(const std::string& nombre, const std::string& pass, const std::string* mail,
                           const char* accion);

} // namespace cuenta
