#pragma once

#include <array>
#include <string>

namespace servidor {

// Every `mensaje` the server sends. Each is a key of both language tables
// (a test checks it), shown translated by the client.
struct Mensajes {
    static constexpr const char* kPeticion = "error_peticion"; // unknown action, bad body or member
    static constexpr const char* kCampos = "error_campos";     // an empty field
    static constexpr const char* kTokenViejo = "old_token";    // stale or unknown login token
    static constexpr const char* kLogin = "error_login";       // wrong name or password
    static constexpr const char* kUsuarioExiste = "error_usuario_existe";
    static constexpr const char* kNombreCorto = "error_usuario_corto_largo";
    static constexpr const char* kMail = "ERROR_LOCAL_MAIL";
    static constexpr const char* kRecuperar = "error_recuperar"; // no account with that name and e-mail
    static constexpr const char* kUsuarioNoEncontrado = "error_buscar_usuario";
    static constexpr const char* kEnemigo = "error_enemigo";      // the other player blocks this one
    static constexpr const char* kPartida = "error_info_partida"; // no such game, or not in play
    static constexpr const char* kFb = "error_fb";
    static constexpr const char* kEstadis = "error_obtener_estadis_totales";
    static constexpr const char* kServidor = "ERROR_CONEXION";        // the server failed; the client resends
    static constexpr const char* kCampanaEnviada = "campana_enviada"; // text of the "ding" reply
    static constexpr const char* kRecuperarEnviado = "texto_recuperar_pass";

    static constexpr std::array<const char*, 16> todos() {
        return {kPeticion, kCampos,    kTokenViejo,          kLogin,           kUsuarioExiste, kNombreCorto,
                kMail,     kRecuperar, kUsuarioNoEncontrado, kEnemigo,         kPartida,       kFb,
                kEstadis,  kServidor,  kCampanaEnviada,      kRecuperarEnviado};
    }
};

} // namespace servidor
