#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/AlmacenPartidas.h"
#include "server/AlmacenUsuarios.h"
#include "server/Configuracion.h"
#include "server/Peticion.h"
#include "server/Respuesta.h"
#include "server/Sesiones.h"

namespace servidor {

class BaseDatos;
class Paneles;

// What a request needs worked out before its action runs, done on the
// request's own thread so that the writer only runs statements.
struct Preparado {
    std::string hashToken;      // the SHA-256 of the token sent, if any
    Sesiones::Visto visto;      // and the token split into session and secret
    std::string tokenNuevo;     // a fresh token's secret, for actions that hand one out
    std::string hashTokenNuevo; // and its SHA-256
    std::string huella;         // the SHA-256 of the body, for actions that spot resends
    // The stored form of a new password the request sets (salt and hash made
    // here), when it sets one.
    std::optional<ClaveGuardada> claveNueva;
    // The stored passwords the sent one was checked against, read on a
    // reading connection, with the outcome. The writer takes an outcome only
    // while the stored password is still the one it was checked against.
    std::vector<ClaveVista> clavesVistas;

    // Hashes a token sent with the request, and makes the new token when `rota`
    // and the body's hash when `huellaCuerpo`.
    static Preparado de(const Peticion& peticion, bool conToken, bool rota, bool huellaCuerpo);
};

// What an action handler works with: the request, the reply being built,
// the stores (inside the action's transaction) and the caller.
struct Contexto {
    BaseDatos& db;
    AlmacenUsuarios& usuarios;
    AlmacenPartidas& partidas;
    Sesiones& sesiones;
    const Configuracion& config;
    const Paneles& (*paneles)(const std::string& idioma, void* dueno);
    void* dueno;
    std::mt19937& azar;
    const Peticion& peticion;
    Respuesta& respuesta;
    std::int64_t ahora;
    int usuario = 0;   // the caller, once the token was checked
    std::string token; // the token the caller sent
    const Preparado& preparado;

    const Paneles& panelesDe(const std::string& idioma) const { return paneles(idioma, dueno); }
};

} // namespace servidor
