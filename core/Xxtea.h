#pragma once

#include <array>
#include <cstdint>
#include <span>

// Corrected block TEA over a whole block of 32-bit words (at least two).
// Blocks of fewer than two words are left unchanged.
class Xxtea {
public:
    using Clave = std::array<std::uint32_t, 4>;

    static void cifrar(std::span<std::uint32_t> v, const Clave& clave);
    static void descifrar(std::span<std::uint32_t> v, const Clave& clave);
};
