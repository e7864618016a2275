#pragma once

#include <string>
#include <string_view>

namespace servidor {

// Checks on the texts players type.
class Texto {
public:
    static std::string recortar(std::string_view s);
    // A user name: 3 to 20 bytes after trimming, no control characters.
    static bool nombreValido(const std::string& nombre);
    // An e-mail address of the plain form local@domain.tld.
    static bool mailValido(const std::string& mail);
    // Valid UTF-8 without control characters (chat, names).
    static bool imprimible(std::string_view s);
    // At most `bytes` bytes of `s`, never ending inside a UTF-8 character.
    static std::string cortar(std::string_view s, std::size_t bytes);
};

} // namespace servidor
