/*
 * Tests the text cipher layer by layer: the XXTEA block routine on 32-bit words, the Base64 codec,
 * and Cifrado, which joins them. Cifrado packs text into words, adds a length word, enciphers and
 * encodes; reading back reverses this and checks the length word. Fixed vectors pin the exact
 * output, so text enciphered earlier stays readable, while round trips and damaged inputs cover
 * the edges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/Cifrado.h"
#include "core/Xxtea.h"

namespace {

// Block vectors computed once with an independent Python implementation of the
// corrected block algorithm. The first (zero key, two zero words ->
// 053704ab 575d8c80) also agrees with the value commonly published for it.
struct VectorBloque {
    Xxtea::Clave clave;
    std::vector<std::uint32_t> claro;
    std::vector<std::uint32_t> cifrado;
};

const Xxtea::Clave kCero{0, 0, 0, 0};
const Xxtea::Clave kK2{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0};

// Word i repeats the byte i, so i = 5 gives 0x05050505, and byte order within a word cannot affect
// this input.
std::vector<std::uint32_t> palabras13() {
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = 0; i < 13; ++i) v.push_back(i * 0x01010101u);
    return v;
}

const std::vector<VectorBloque>& vectoresBloque() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<VectorBloque> v = {
        {kCero, {0, 0}, {0x053704ab, 0x575d8c80}},
        {kCero, {0x04030201, 0x08070605}, {0x7d6dda95, 0xc7e9a446}},
        {kK2, {0, 0}, {0xe28be7d1, 0x8a7246c7}},
        {kK2, {0, 1, 2, 3, 4}, {0x3858ad0b, 0xf589e7c1, 0xabcb1da5, 0x5a09349c, 0x0e62f0c8}},
        {kK2,
         palabras13(),
         {0x0a8edb04, 0xfdadd1a2, 0xbb953c43, 0x23054de9, 0xb4476774, 0xf683c327, 0x76abbb28, 0x179afefd,
          0x2ea4ce5e, 0x30ab275d, 0x8b1fc2e6, 0x40ea7cba, 0x0faa5a92}},
    };
    return v;
}

TEST(Xxtea, MatchesReferenceVectorsBothWays) {
    for (const auto& t : vectoresBloque()) {
        // Works on a copy because cifrar and descifrar change the vector in place, and t.claro is
        // needed again for the comparison.
        std::vector<std::uint32_t> v = t.claro;
        Xxtea::cifrar(v, t.clave);
        EXPECT_EQ(v, t.cifrado);
        Xxtea::descifrar(v, t.clave);
        EXPECT_EQ(v, t.claro);
    }
}

// The algorithm mixes each word with its neighbours and needs at least two, so shorter blocks must
// come back unchanged.
TEST(Xxtea, LeavesBlocksShorterThanTwoWordsAlone) {
    std::vector<std::uint32_t> uno{42};
    Xxtea::cifrar(uno, kK2);
    EXPECT_EQ(uno, std::vector<std::uint32_t>{42});
    std::vector<std::uint32_t> vacio;
    Xxtea::descifrar(vacio, kK2); // must not touch anything
}

std::string comoTexto(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }
std::vector<std::uint8_t> comoBytes(const std::string& s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

// RFC 4648, section 10.
TEST(Base64, Rfc4648Vectors) {
    // The lengths cover every remainder modulo three: one leftover byte gives two padding signs,
    // two give one, none gives none.
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [claro, codificado] : casos) {
        EXPECT_EQ(Base64::codificar(comoBytes(claro)), codificado);
        const auto vuelta = Base64::decodificar(codificado);
        // Stops the test here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(vuelta.has_value()) << codificado;
        EXPECT_EQ(comoTexto(*vuelta), claro);
    }
}

TEST(Base64, UsesTheStandardAlphabetForHighBytes) {
    // The 24 bits split into the six-bit groups 62, 63, 62, 63, the two values where the standard
    // and URL-safe alphabets differ.
    const std::vector<std::uint8_t> b{0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::codificar(b), "+/+/");
    EXPECT_EQ(Base64::decodificar("+/+/"), b);
}

// Covers wrong lengths, white space, misplaced or surplus padding and URL-safe characters. The
// decoder must refuse them instead of skipping or repairing.
TEST(Base64, RejectsMalformedText) {
    for (const char* malo :
         {"Zg=", "Zg", "Z", "Zm9v\n", "Zm 9", "Zg=a", "=Zg=", "Z===", "====", "Zm-_", "Zm9v===="})
        EXPECT_FALSE(Base64::decodificar(malo).has_value()) << malo;
}

// Key of 32 characters; the last 16 must never matter.
constexpr const char* kClave = "0123456789abcdefGHIJKLMNOPQRSTUV";

// Whole-cipher vectors computed once with the same Python reference (UTF-8
// bytes, zero-filled last word, length word, XXTEA, Base64).
TEST(Cifrado, MatchesReferenceTexts) {
    const std::pair<const char*, const char*> casos[] = {
        {"a", "WyGLdHPu7LY="},
        {"abcd", "T4mbBx4gNns="},
        {"abcde", "iYu2OYGspxiQRY94"},
        {"HAY_PETICION", "IMtTw29swHaE7VxGQrJ+ew=="},
        {"true", "oRPC+jH6nDU="},
        {"-1", "lowo0JLm/oU="},
        {"\xc3\xb1"
         "and\xc3\xba \xe2\x82\xac",
         "rpFQIDYDinaCzdBDS6zMFg=="},
    };
    for (const auto& [claro, cifrado] : casos) {
        EXPECT_EQ(Cifrado::encriptar(claro, kClave), cifrado) << claro;
        // The comparison holds only when the optional has a value, so a refusal fails the case
        // too.
        EXPECT_EQ(Cifrado::intentarDesencriptar(cifrado, kClave), std::string(claro)) << claro;
    }
}

TEST(Cifrado, OnlyTheFirstSixteenKeyCharactersCount) {
    EXPECT_EQ(Cifrado::encriptar("BD_LOCAL_TOKEN", kClave),
              Cifrado::encriptar("BD_LOCAL_TOKEN", "0123456789abcdefxxxxxxxxxxxxxxxx"));
    // This key differs in its very first character, so the output must change.
    EXPECT_NE(Cifrado::encriptar("BD_LOCAL_TOKEN", kClave),
              Cifrado::encriptar("BD_LOCAL_TOKEN", "1123456789abcdefGHIJKLMNOPQRSTUV"));
}

TEST(Cifrado, EmptyTextStaysEmpty) {
    EXPECT_EQ(Cifrado::encriptar(""), "");
    EXPECT_EQ(Cifrado::desencriptar(""), "");
    // Empty text is a valid result holding "", unlike damaged input, which holds no value.
    EXPECT_EQ(Cifrado::intentarDesencriptar(""), std::string());
}

TEST(Cifrado, OutputSizeIsDataWordsPlusLengthWord) {
    // 1 and 4 characters: 8 bytes (12 Base64 characters); 5 characters: 12 bytes.
    EXPECT_EQ(Cifrado::encriptar("x").size(), 12u);
    EXPECT_EQ(Cifrado::encriptar("xxxx").size(), 12u);
    // Five characters need two data words, plus the length word: 12 bytes, or 16 Base64
    // characters.
    EXPECT_EQ(Cifrado::encriptar("xxxxx").size(), 16u);
}

TEST(Cifrado, RoundTripsEveryLengthUpToForty) {
    // Mixed ASCII and two- and three-byte UTF-8 sequences, cut at every length
    // (so also in the middle of a sequence).
    const std::string fuente = "Zorvel \xc3\xb1\xc3\xa1\xc3\xa9 \xe2\x82\xac panel #1 categor\xc3\xad"
                               "a y m\xc3\xa1s";
    // substr clips silently at the end of the text, so a shorter source would repeat one length
    // instead of testing up to 40.
    ASSERT_GE(fuente.size(), 40u);
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string claro = fuente.substr(0, n);
        const std::string cifrado = Cifrado::encriptar(claro);
        EXPECT_EQ(Cifrado::desencriptar(cifrado), claro) << n;
        EXPECT_EQ(Cifrado::encriptar(claro), cifrado) << "deterministic " << n;
        // Data words rounded up, plus one length word. For n = 5: (8 / 4 + 1) * 4 = 12 bytes, then
        // (12 + 2) / 3 * 4 = 16 characters.
        const std::size_t bytes = n == 0 ? 0 : ((n + 3) / 4 + 1) * 4;
        EXPECT_EQ(cifrado.size(), (bytes + 2) / 3 * 4) << n;
    }
}

TEST(Cifrado, TextEndsAtItsFirstNul) {
    // The explicit length 5 keeps the NUL and what follows it; built from the literal alone, the
    // string would already end at "ab".
    const std::string conNul("ab\0cd", 5);
    EXPECT_EQ(Cifrado::desencriptar(Cifrado::encriptar(conNul)), "ab");
}

// Enciphers raw words, for damaged length words.
std::string cifrarPalabras(std::vector<std::uint32_t> v) {
    // Zeroed first because the key bytes are combined with |= below.
    Xxtea::Clave k{};
    const std::string clave = kClave;
    // Packs four characters per word, lowest byte first: "0123" becomes 0x33323130. The layout
    // must match the one Cifrado uses, or none of the valid cases below would decipher.
    for (std::size_t i = 0; i < 16; ++i)
        k[i / 4] |= std::uint32_t{static_cast<unsigned char>(clave[i])} << (8 * (i % 4));
    Xxtea::cifrar(v, k);
    std::vector<std::uint8_t> b;
    for (std::uint32_t w : v)
        for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>(w >> s));
    return Base64::codificar(b);
}

TEST(Cifrado, LengthWordMustFitTheDataWords) {
    // The bytes of "abcd" with the lowest first.
    const std::uint32_t abcd = 0x64636261;
    // Two words (one data word): lengths 1 to 4 are valid.
    EXPECT_EQ(Cifrado::intentarDesencriptar(cifrarPalabras({abcd, 4}), kClave), std::string("abcd"));
    EXPECT_EQ(Cifrado::intentarDesencriptar(cifrarPalabras({abcd, 1}), kClave), std::string("a"));
    // 0 is too short for a data word, 5 and 8 run past it, and the two huge values would be -1 and
    // -7 if taken as signed.
    for (std::uint32_t malo : {0u, 5u, 8u, 0xFFFFFFFFu, 0xFFFFFFF9u})
        EXPECT_FALSE(Cifrado::intentarDesencriptar(cifrarPalabras({abcd, malo}), kClave).has_value()) << malo;
    // Three words: 5 to 8.
    EXPECT_FALSE(Cifrado::intentarDesencriptar(cifrarPalabras({abcd, abcd, 4}), kClave).has_value());
    // Five bytes reach one byte into the second data word. A length of 4 is refused above because
    // it would leave that word unused.
    EXPECT_EQ(Cifrado::intentarDesencriptar(cifrarPalabras({abcd, abcd, 5}), kClave), std::string("abcda"));
}

TEST(Cifrado, GarbageGivesNoValueAndTheEmptyText) {
    // 19 characters make five data words plus the length word: 24 bytes, 32 Base64 characters.
    // Dropping four characters leaves 21 bytes, which is no whole number of words.
    const std::string bueno = Cifrado::encriptar("BD_LOCAL_ID_USUARIO");
    const std::string casos[] = {
        "no es base64!",
        "Zg==",                            // one byte: no whole word
        "AAAAAA==",                        // four bytes: no length word
        "AAAAAAAAAAA=",                    // not a multiple of four bytes
        bueno.substr(0, bueno.size() - 4), // truncated by one group
        bueno.substr(0, bueno.size() - 1), // truncated inside a group
        std::string(bueno).replace(2, 1, "*"),
        std::string(4096, 'A'),
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(Cifrado::intentarDesencriptar(c).has_value()) << c;
        // desencriptar turns a failure into "", so callers who must tell damage from an empty text
        // need intentarDesencriptar.
        EXPECT_EQ(Cifrado::desencriptar(c), "") << c;
    }
}

TEST(Cifrado, WrongKeyDoesNotReadBack) {
    const std::string cifrado = Cifrado::encriptar("1234567890", kClave);
    const auto leido = Cifrado::intentarDesencriptar(cifrado, "ffffffffffffffffffffffffffffffff");
    // A wrong key may give no value or, if the length word happens to fit, some other text. Either
    // satisfies this check.
    EXPECT_NE(leido, std::string("1234567890"));
}

} // namespace
