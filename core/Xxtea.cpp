/*
 * Encrypts and decrypts a block of words in place, mixing each word with its two neighbours in a
 * ring, the key and a running sum. descifrar undoes the steps of cifrar in exact reverse, so both
 * must keep the same mezcla and round count.
 */
#include "core/Xxtea.h"

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

inline std::uint32_t mezcla(std::uint32_t suma, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const Xxtea::Clave& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((suma ^ y) + (k[(p & 3u) ^ e] ^ z));
}

} // namespace

void Xxtea::cifrar(std::span<std::uint32_t> v, const Clave& clave) {
    const std::size_t n = v.size();
    if (n < 2) return;
    // Short blocks get more rounds: 2 words give 6 + 26 = 32, 53 or more give 6.
    std::size_t rondas = 6 + 52 / n;
    std::uint32_t suma = 0;
    std::uint32_t z = v[n - 1];
    do {
        suma += kDelta;
        const std::uint32_t e = (suma >> 2) & 3u;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t y = v[(p + 1) % n];
            v[p] += mezcla(suma, y, z, p, e, clave);
            z = v[p];
        }
    } while (--rondas);
}

void Xxtea::descifrar(std::span<std::uint32_t> v, const Clave& clave) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::size_t rondas = 6 + 52 / n;
    // The sum cifrar finished with, wrapped to 32 bits; the rounds step it back to 0.
    std::uint32_t suma = static_cast<std::uint32_t>(rondas) * kDelta;
    std::uint32_t y = v[0];
    do {
        const std::uint32_t e = (suma >> 2) & 3u;
        for (std::size_t p = n; p-- > 0;) {
            // Going downwards, the previous word still holds the value cifrar mixed in here.
            const std::uint32_t z = v[p == 0 ? n - 1 : p - 1];
            v[p] -= mezcla(suma, y, z, p, e, clave);
            y = v[p];
        }
        suma -= kDelta;
    } while (--rondas);
}
