#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text cipher of the stored settings: the text's bytes packed little-endian
// into 32-bit words plus one word with the byte length, enciphered with XXTEA,
// then Base64. Deterministic, so a key name always maps to the same store key.
//
// The key is a build setting (ZV_CIPHER_KEY): 32 letters and digits, of which
// only the first 16 bytes form the 128-bit XXTEA key.
class Cifrado {
public:
    static std::string encriptar(std::string texto);
    // Empty text when the text does not decipher (bad Base64, wrong length word).
    static std::string desencriptar(std::string texto);
    // No value when the text does not decipher; lets a reader fall back to its
    // own default instead of reading the empty text.
    static std::optional<std::string> intentarDesencriptar(std::string_view texto);

    // The same with an explicit key (only its first 16 bytes count; a shorter
    // key is filled with zero bytes).
    static std::string encriptar(std::string_view texto, std::string_view clave);
    static std::optional<std::string> intentarDesencriptar(std::string_view texto, std::string_view clave);
};
