#pragma once

#include <string>

#include "core/Cifrado.h"
#include "eng/net/HttpResponse.h"

class BaseBean;

// Shared helpers of every screen: texts, formats, small widgets and the reply gate.
class Utilidades {
public:
    // The text cipher of the stored settings.
    static std::string encriptar(const std::string& texto) { return Cifrado::encriptar(texto); }
    static std::string desencriptar(const std::string& texto) { return Cifrado::desencriptar(texto); }

    // The reply gate: true when the server accepted the action; otherwise
    // throws the text to show (or returns false when throwOnRefusal is false).
    // `response` is null when no reply came at all.
    static bool recibirDatos(const eng::HttpResponse* response, BaseBean* record, bool throwOnRefusal);
};
