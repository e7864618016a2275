#include <gtest/gtest.h>

#include <string>

#include "core/Mascara.h"

namespace {

TEST(Mascara, HidesTheSecretMembersAndNothingElse) {
    const std::pair<const char*, const char*> casos[] = {
        {R"({"nombre":"ana","pass":"hunter2","accion":"login"})",
         R"({"nombre":"ana","pass":"***","accion":"login"})"},
        {R"({"pass":"a","passNuevo":"b","token":"c","newToken":"d"})",
         R"({"pass":"***","passNuevo":"***","token":"***","newToken":"***"})"},
        // Only exact member names; the same words as values or inside other names stay.
        {R"({"password":"x","tokens":"y","mytoken":"z","accion":"accion_token","t":"token"})",
         R"({"password":"x","tokens":"y","mytoken":"z","accion":"accion_token","t":"token"})"},
        // At any depth, and every time a name comes back.
        {R"({"a":[{"token":"1"},{"b":{"newToken":"2"}}],"token":"3"})",
         R"({"a":[{"token":"***"},{"b":{"newToken":"***"}}],"token":"***"})"},
        // Escaped quotes and backslashes inside the secret do not end it early.
        {R"({"pass":"a\"b\\\",\"c","x":1})", R"({"pass":"***","x":1})"},
        // A member name written with escapes is still that name.
        {R"({"\u0074oken":"s3cret","to\u006ben":"s3cret"})", R"({"\u0074oken":"***","to\u006ben":"***"})"},
        {"{ \"token\" :\n \"s3cret\" , \"n\":2 }", "{ \"token\" :\n \"***\" , \"n\":2 }"},
        // Values of other types are hidden whole.
        {R"({"token":12345,"pass":null,"newToken":{"v":"s","w":["}"]},"x":0})",
         R"({"token":"***","pass":"***","newToken":"***","x":0})"},
        {R"({"token":["a","b"]})", R"({"token":"***"})"},
        // A quoted text that only looks like a member inside another text.
        {R"({"mensaje":"\"token\":\"x\""})", R"({"mensaje":"\"token\":\"x\""})"},
        // Cut-off and damaged texts: whatever follows the name is hidden.
        {R"({"token":"abc)", R"({"token":"***")"},
        {R"({"token":"abc\)", R"({"token":"***")"},
        {R"({"token":)", R"({"token":)"},
        {R"({"token")", R"({"token")"},
        {R"({"pass":{"a":"b")", R"({"pass":"***")"},
        {"", ""},
        {"<html>502 Bad Gateway</html>", "<html>502 Bad Gateway</html>"},
        {R"("token")", R"("token")"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(Mascara::enmascarar(texto), esperado) << texto;
}

TEST(Mascara, ALongTextIsLoggedCutWithTheCutSaid) {
    const std::size_t n = Mascara::kLargoRegistro;
    const std::string corto = R"({"token":"s3cret","x":")" + std::string(n - 30, 'a') + "\"}";
    ASSERT_LE(Mascara::enmascarar(corto).size(), n);
    EXPECT_EQ(Mascara::paraRegistro(corto), Mascara::enmascarar(corto)) << "nothing said when nothing is cut";

    // Masked before the cut: a secret past it, or the cut itself, reveals nothing.
    const std::string largo = R"({"x":")" + std::string(n, 'a') + R"(","token":"s3cret"})";
    const std::string visto = Mascara::paraRegistro(largo);
    const std::string total = std::to_string(Mascara::enmascarar(largo).size());
    EXPECT_EQ(visto, R"({"x":")" + std::string(n - 6, 'a') + " [cortado: " + std::to_string(n) + " de " +
                         total + " bytes]");
    EXPECT_EQ(visto.find("s3cret"), std::string::npos);

    // A cut that falls inside a two-byte character keeps it whole or leaves it out.
    const std::string acentos = std::string(n - 1, 'a') + "\xC3\xB1" + "fin";
    EXPECT_EQ(Mascara::paraRegistro(acentos), std::string(n - 1, 'a') +
                                                  " [cortado: " + std::to_string(n - 1) + " de " +
                                                  std::to_string(n + 4) + " bytes]");
}

} // namespace
