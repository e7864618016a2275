/*
 * Lets the records obtain the device id, token and user id through replaceable functions, without
 * depending on where these are stored. A call before instalar, or after restablecer, gets a
 * neutral default.
 */
#include "core/ContextoRegistros.h"

#include <utility>

namespace {

// Created on first use, so static initialization order does not matter.
ContextoRegistros::Proveedores& actuales() {
    static ContextoRegistros::Proveedores p;
    return p;
}

} // namespace

void ContextoRegistros::instalar(Proveedores proveedores) { actuales() = std::move(proveedores); }

void ContextoRegistros::restablecer() { actuales() = Proveedores{}; }

std::string ContextoRegistros::deviceID() {
    const auto& f = actuales().deviceID;
    return f ? f() : std::string();
}

std::string ContextoRegistros::token() {
    const auto& f = actuales().token;
    return f ? f() : std::string();
}

void ContextoRegistros::guardarToken(const std::string& token) {
    const auto& f = actuales().guardarToken;
    if (f) f(token);
}

// Without a provider the answer is -1.
int ContextoRegistros::idUsuario() {
    const auto& f = actuales().idUsuario;
    return f ? f() : -1;
}
