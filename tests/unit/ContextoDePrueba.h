/*
 * Installs hooks that serve its own fields to the records and collect the tokens they save, then
 * resets them on destruction.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ContextoRegistros.h"

// Stored settings as the records see them, for one test.
struct ContextoDePrueba {
    std::string deviceID = "dev-1";
    std::string token = "T1";
    int idUsuario = 77;
    std::vector<std::string> tokensGuardados;

    ContextoDePrueba() {
        // The hooks capture this, so the object must stay in place; hence no copying.
        ContextoRegistros::instalar({
            [this] { return deviceID; },
            [this] { return token; },
            [this](const std::string& t) { tokensGuardados.push_back(t); },
            [this] { return idUsuario; },
        });
    }
    ~ContextoDePrueba() { ContextoRegistros::restablecer(); }
    ContextoDePrueba(const ContextoDePrueba&) = delete;
    ContextoDePrueba& operator=(const ContextoDePrueba&) = delete;
};
