#pragma once

#include <functional>
#include <string>

// What the records need from the stored settings: the device id and the login
// token that every request carries, where a rotated token goes, and the stored
// user id that `getIdUsuario` falls back to. The settings store plugs its
// getters and setters in here; until then the defaults are the values of a
// fresh install (empty texts, user id -1, the token dropped).
class ContextoRegistros {
public:
    struct Proveedores {
        std::function<std::string()> deviceID;
        std::function<std::string()> token;
        std::function<void(const std::string&)> guardarToken;
        std::function<int()> idUsuario;
    };

    // Replaces the providers; an empty function keeps that provider's default.
    static void instalar(Proveedores proveedores);
    static void restablecer();

    static std::string deviceID();
    static std::string token();
    static void guardarToken(const std::string& token);
    static int idUsuario();
};
