// Arbitrary stored text through the settings decipher; what enciphers must
// come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Cifrado.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Cifrado::intentarDesencriptar(text);
    (void)Cifrado::desencriptar(text);

    // Round trip of the text up to its first NUL, which is where a stored text ends.
    const std::string plain = text.substr(0, text.find('\0'));
    const auto back = Cifrado::intentarDesencriptar(Cifrado::encriptar(plain));
    if (!back || *back != plain) std::abort();
    return 0;
}
