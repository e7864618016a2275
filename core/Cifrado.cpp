/*
 * Converts settings text to an enciphered, printable form and back. Encryption packs bytes into
 * words, appends the length, runs Xxtea and then Base64; decryption reverses these steps and
 * checks the length word to detect a damaged text or another key. The overloads without a key use
 * the one compiled in.
 */
#include "core/Cifrado.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Base64.h"
#include "core/Xxtea.h"

#ifndef ZV_CIPHER_KEY
#error "ZV_CIPHER_KEY must be defined by the build (see core/core.cmake)"
#endif

namespace {

constexpr std::string_view kClaveCompilada = ZV_CIPHER_KEY;
static_assert(kClaveCompilada.size() == 32, "ZV_CIPHER_KEY must have 32 characters");

// Packs little-endian whatever the host's byte order: the bytes "ABCD" become the word 0x44434241.
Xxtea::Clave palabrasClave(std::string_view clave) {
    std::uint8_t bytes[16] = {};
    std::memcpy(bytes, clave.data(), clave.size() < 16 ? clave.size() : 16);
    Xxtea::Clave k{};
    for (std::size_t i = 0; i < 16; ++i) k[i / 4] |= std::uint32_t{bytes[i]} << (8 * (i % 4));
    return k;
}

} // namespace

std::string Cifrado::encriptar(std::string texto) {
    return encriptar(std::string_view(texto), kClaveCompilada);
}

std::string Cifrado::desencriptar(std::string texto) {
    // Failure and a stored empty text look alike here; intentarDesencriptar tells them apart.
    return intentarDesencriptar(std::string_view(texto), kClaveCompilada).value_or(std::string());
}

std::optional<std::string> Cifrado::intentarDesencriptar(std::string_view texto) {
    return intentarDesencriptar(texto, kClaveCompilada);
}

std::string Cifrado::encriptar(std::string_view texto, std::string_view clave) {
    if (texto.empty()) return {};
    // A settings text never comes near 4 GiB; the length word could not hold more.
    if (texto.size() > 0xFFFFFFF0u) return {};
    // Rounds up to whole words. Five bytes need 2 data words, so with the length word 12 bytes are
    // enciphered and the Base64 text has 16 characters.
    const std::size_t datos = (texto.size() + 3) / 4;
    std::vector<std::uint32_t> v(datos + 1, 0);
    for (std::size_t i = 0; i < texto.size(); ++i)
        v[i / 4] |= std::uint32_t{static_cast<unsigned char>(texto[i])} << (8 * (i % 4));
    v[datos] = static_cast<std::uint32_t>(texto.size());
    Xxtea::cifrar(v, palabrasClave(clave));

    std::vector<std::uint8_t> bytes(v.size() * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(v[i / 4] >> (8 * (i % 4)));
    return Base64::codificar(bytes);
}

std::optional<std::string> Cifrado::intentarDesencriptar(std::string_view texto, std::string_view clave) {
    if (texto.empty()) return std::string();
    const auto bytes = Base64::decodificar(texto);
    // Eight bytes are the smallest result encriptar produces: one data word and the length word.
    if (!bytes || bytes->size() < 8 || bytes->size() % 4 != 0) return std::nullopt;

    const std::size_t n = bytes->size() / 4;
    std::vector<std::uint32_t> v(n, 0);
    for (std::size_t i = 0; i < bytes->size(); ++i) v[i / 4] |= std::uint32_t{(*bytes)[i]} << (8 * (i % 4));
    Xxtea::descifrar(v, palabrasClave(clave));

    // The length word must fit the data words: 4n-7 <= m <= 4n-4.
    const std::size_t m = v[n - 1];
    // With n = 3 the length must be 5 to 8, since a shorter text would have needed fewer data
    // words. The check also keeps the loop below inside the data words.
    if (m + 7 < 4 * n || m > 4 * n - 4) return std::nullopt;
    std::string out;
    out.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        const char c = static_cast<char>(static_cast<std::uint8_t>(v[i / 4] >> (8 * (i % 4))));
        if (c == '\0') break; // the text ends at its first NUL
        out += c;
    }
    return out;
}
