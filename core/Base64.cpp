/*
 * Turns bytes into Base64 text and back without any state beyond two compile-time tables. Encoding
 * takes three bytes at a time as a 24-bit group, while decoding feeds six bits per character into
 * an accumulator and emits a byte whenever eight are ready.
 */
#include "core/Base64.h"

#include <array>

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> tablaInversa() {
    std::array<std::int8_t, 256> t{};
    for (auto& x : t) x = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<std::int8_t>(i);
    return t;
}
// Maps a character code to its 6-bit value, or -1 outside the alphabet; "=" also maps to -1.
constexpr auto kInversa = tablaInversa();

} // namespace

std::string Base64::codificar(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t g =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlfabeto[(g >> 18) & 63];
        out += kAlfabeto[(g >> 12) & 63];
        out += kAlfabeto[(g >> 6) & 63];
        out += kAlfabeto[g & 63];
    }
    // One leftover byte 0x4D gives the values 19 and 16, so the output is "TQ==".
    const std::size_t resto = bytes.size() - i;
    if (resto > 0) {
        std::uint32_t g = std::uint32_t{bytes[i]} << 16;
        if (resto == 2) g |= std::uint32_t{bytes[i + 1]} << 8;
        out += kAlfabeto[(g >> 18) & 63];
        out += kAlfabeto[(g >> 12) & 63];
        out += resto == 2 ? kAlfabeto[(g >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::decodificar(std::string_view texto) {
    if (texto.size() % 4 != 0) return std::nullopt;
    std::size_t relleno = 0;
    // The length is a nonzero multiple of 4 here, so the second-last character exists.
    if (!texto.empty() && texto.back() == '=') relleno = (texto[texto.size() - 2] == '=') ? 2 : 1;
    std::vector<std::uint8_t> out;
    out.reserve(texto.size() / 4 * 3);
    const std::size_t utiles = texto.size() - relleno;
    std::uint32_t acumulado = 0;
    int bits = 0;
    for (std::size_t i = 0; i < utiles; ++i) {
        const std::int8_t v = kInversa[static_cast<unsigned char>(texto[i])];
        if (v < 0) return std::nullopt; // also an "=" before the end
        acumulado = (acumulado << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        // At most 12 bits are pending, so older bits may fall off the accumulator harmlessly.
        // "TQ==" collects 12 bits, emits 0x4D and drops the last 4.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acumulado >> bits) & 0xFFu));
        }
    }
    return out;
}
