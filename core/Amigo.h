#pragma once

#include <string>
#include <utility>

#include "eng/base/Ref.h"

// One entry of a user list: a server user (by id) or a social-network friend
// (by social id, to be challenged or invited).
class Amigo : public eng::Ref {
public:
    Amigo() = default;
    Amigo(int idUsuario_, std::string nombre_) : idUsuario(idUsuario_), nombre(std::move(nombre_)) {}

    int idUsuario = 0;
    std::string idFB;
    std::string nombre;
    bool invitar = false;
};
