#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Log form of a request or reply text: the values of the members `pass`,
// `passNuevo`, `token` and `newToken` are replaced by a fixed mask wherever
// they appear, at any depth. Works on any text, also one that is not valid
// JSON (a cut-off or damaged reply is logged too), and never changes
// anything else. Only for logging: the text sent or parsed stays as it was.
class Mascara {
public:
    static constexpr std::string_view kMascara = "\"***\"";
    // Longest text a log line shows of a request or a reply.
    static constexpr std::size_t kLargoRegistro = 8192;

    static std::string enmascarar(std::string_view texto);
    // The masked text as a log line shows it: past kLargoRegistro bytes it
    // is cut (never inside a UTF-8 character) and the line says so.
    static std::string paraRegistro(std::string_view texto);
};
