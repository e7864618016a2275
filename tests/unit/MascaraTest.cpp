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

} // namespace
