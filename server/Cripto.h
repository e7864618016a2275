#pragma once

#include <string>
#include <string_view>

namespace servidor {

// Passwords and login tokens, on OpenSSL. Passwords are kept as a salted
// PBKDF2-HMAC-SHA256 hash; tokens are random and kept as their SHA-256, so a
// copy of the database holds no usable secret.
class Cripto {
public:
    // `n` random bytes from the system's generator, as lower-case hex.
    static std::string aleatorioHex(std::size_t n);
    // A new login token: 32 random bytes (256 bits) as hex.
    static std::string tokenNuevo() { return aleatorioHex(32); }
    static std::string sha256Hex(std::string_view datos);
    // PBKDF2-HMAC-SHA256 of the password with the salt, 32 bytes as hex.
    static std::string hashClave(std::string_view clave, std::string_view sal, int vueltas);
    // Equal texts, compared in a time that does not depend on where they differ.
    static bool iguales(std::string_view a, std::string_view b);
};

} // namespace servidor
