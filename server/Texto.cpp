/*
 * Checks and trims byte strings without allocating until a result is returned. The name check is
 * built on `imprimible` and `recortar`; the address check stands alone. Sizes are counted in
 * bytes, not characters.
 */
#include "server/Texto.h"

namespace servidor {

std::string Texto::recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

bool Texto::imprimible(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // such as 0x80 gives 0 and is refused.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n == 1 && (c < 0x20 || c == 0x7f)) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

std::string Texto::cortar(std::string_view s, std::size_t bytes) {
    // This return also keeps `s[bytes]` below in range.
    if (s.size() <= bytes) return std::string(s);
    // Step back over continuation bytes to the start of the character cut.
    while (bytes > 0 && (static_cast<unsigned char>(s[bytes]) >> 6) == 2) --bytes;
    return std::string(s.substr(0, bytes));
}

bool Texto::nombreValido(const std::string& nombre) {
    // Outer blanks make a name invalid; they are not removed here.
    return nombre.size() >= 3 && nombre.size() <= 20 && imprimible(nombre) && recortar(nombre) == nombre;
}

bool Texto::mailValido(const std::string& mail) {
    const auto arroba = mail.find('@');
    if (arroba == std::string::npos || arroba == 0 || mail.find('@', arroba + 1) != std::string::npos)
        return false;
    const auto punto = mail.rfind('.');
    if (punto == std::string::npos || punto < arroba + 2 || punto + 2 > mail.size()) return false;
    if (mail.size() > 100) return false;
    for (char c : mail)
        if (c == ' ' || static_cast<unsigned char>(c) < 0x21) return false;
    return true;
}

} // namespace servidor
