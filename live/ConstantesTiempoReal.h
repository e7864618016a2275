#pragma once

#include <cstddef>
#include <ctime>
#include <string_view>

#include "live/TiempoReal.h"

// Connection settings of the real-time service, made when the game library is
// loaded. Nothing connects with them yet.
class ConstantesTiempoReal {
public:
    // "u" and the Unix time in seconds at load modulo 1000 ("u0" .. "u999").
    static const tiemporeal::Texto ID_USUARIO;
    // The service's application id, a build setting (ZV_REALTIME_APP_ID).
    static const tiemporeal::Texto ID_APLICACION;
    static const tiemporeal::Texto VERSION_APLICACION;
    // Names of the session properties.
    static const tiemporeal::Texto PROPIEDAD_NOMBRES;
    static const tiemporeal::Texto PROPIEDAD_TURNO;
    static const tiemporeal::Texto PROPIEDAD_NOMBRE;
    static const tiemporeal::Texto PROPIEDAD_TIPO;

    // The user id for a time: "u" and (segundos modulo 1000) in decimal.
    static tiemporeal::Texto crearIdUsuario(std::time_t segundos);

    // A 36-character id of hexadecimal digits in groups of 8-4-4-4-12,
    // separated by hyphens.
    static constexpr bool esIdAplicacion(std::string_view id) {
        if (id.size() != 36) return false;
        for (std::size_t i = 0; i < id.size(); ++i) {
            const char c = id[i];
            const bool guion = i == 8 || i == 13 || i == 18 || i == 23;
            if (guion) {
                if (c != '-') return false;
            } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
                return false;
            }
        }
        return true;
    }
};
