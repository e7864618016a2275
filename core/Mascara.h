#pragma once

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

    static std::string enmascarar(std::string_view texto);
};
