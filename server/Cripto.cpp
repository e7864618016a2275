/*
 * Makes the random tokens and salted or plain hashes as lower-case hex through OpenSSL, throwing
 * when the library reports failure so that no half-made value is returned.
 */
#include "server/Cripto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace servidor {

namespace {
std::string hex(const unsigned char* p, std::size_t n) {
    static const char* const kDigitos = "0123456789abcdef";
    std::string s(n * 2, '0');
    for (std::size_t i = 0; i < n; ++i) {
        // High four bits first: 0xA7 gives 'a', then '7'.
        s[2 * i] = kDigitos[p[i] >> 4];
        s[2 * i + 1] = kDigitos[p[i] & 15];
    }
    return s;
}
} // namespace

std::string Cripto::aleatorioHex(std::size_t n) {
    std::vector<unsigned char> b(n);
    // Without this check a failure could pass off the zero-filled buffer as random.
    if (RAND_bytes(b.data(), static_cast<int>(n)) != 1) throw std::runtime_error("no random bytes");
    return hex(b.data(), n);
}

std::string Cripto::sha256Hex(std::string_view datos) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(datos.data(), datos.size(), d, &n, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sha256 failed");
    return hex(d, n);
}

// The salt's characters go in as they stand, not decoded from hex; changing that would stop stored
// hashes from matching.
std::string Cripto::hashClave(std::string_view clave, std::string_view sal, int vueltas) {
    unsigned char d[32];
    if (PKCS5_PBKDF2_HMAC(clave.data(), static_cast<int>(clave.size()),
                          reinterpret_cast<const unsigned char*>(sal.data()), static_cast<int>(sal.size()),
                          vueltas, EVP_sha256(), sizeof d, d) != 1)
        throw std::runtime_error("pbkdf2 failed");
    return hex(d, sizeof d);
}

bool Cripto::iguales(std::string_view a, std::string_view b) {
    // Sizes first, since CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace servidor
