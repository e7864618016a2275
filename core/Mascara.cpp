#include "core/Mascara.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::string_view, 4> kSecretos = {"pass", "passNuevo", "token", "newToken"};

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int valorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position just past the quoted text that starts at `i` (an opening quote),
// or the end of the text when it is never closed. With `nombre`, the text is
// decoded into it, so that an escaped member name ("\u0074oken") is still
// recognised; characters that no secret name holds decode to a NUL.
std::size_t finDeTexto(std::string_view t, std::size_t i, std::string* nombre) {
    ++i;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"') return i + 1;
        if (c != '\\') {
            if (nombre) *nombre += c;
            ++i;
            continue;
        }
        if (i + 1 >= t.size()) return t.size();
        const char e = t[i + 1];
        if (e == 'u') {
            int v = 0;
            std::size_t k = i + 2;
            for (; k < i + 6 && k < t.size(); ++k) {
                const int h = valorHex(t[k]);
                if (h < 0) break;
                v = v * 16 + h;
            }
            if (nombre) *nombre += (k == i + 6 && v > 0 && v < 0x80) ? static_cast<char>(v) : '\0';
            i = k;
        } else {
            if (nombre) *nombre += (e == '"' || e == '\\' || e == '/') ? e : '\0';
            i += 2;
        }
    }
    return t.size();
}

// Position just past the value that starts at `i`: a quoted text, a nested
// object or array (brackets counted outside quoted texts), or a bare word.
std::size_t finDeValor(std::string_view t, std::size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') return finDeTexto(t, i, nullptr);
    if (t[i] == '{' || t[i] == '[') {
        std::size_t profundidad = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '"') {
                i = finDeTexto(t, i, nullptr);
                continue;
            }
            if (c == '{' || c == '[') ++profundidad;
            if (c == '}' || c == ']') {
                if (--profundidad == 0) return i + 1;
            }
            ++i;
        }
        return t.size();
    }
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !esBlanco(t[i])) ++i;
    return i;
}

bool esSecreto(const std::string& nombre) {
    for (std::string_view s : kSecretos)
        if (nombre == s) return true;
    return false;
}

} // namespace

std::string Mascara::paraRegistro(std::string_view texto) {
    std::string t = enmascarar(texto);
    if (t.size() <= kLargoRegistro) return t;
    std::size_t corte = kLargoRegistro;
    // Back to the first byte of the character the cut falls in.
    while (corte > 0 && (static_cast<unsigned char>(t[corte]) & 0xC0) == 0x80) --corte;
    const std::size_t total = t.size();
    t.resize(corte);
    t += " [cortado: " + std::to_string(corte) + " de " + std::to_string(total) + " bytes]";
    return t;
}

std::string Mascara::enmascarar(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '"') {
            out += t[i++];
            continue;
        }
        std::string nombre;
        const std::size_t finNombre = finDeTexto(t, i, &nombre);
        out.append(t.substr(i, finNombre - i));
        i = finNombre;

        // A quoted text followed by a colon is a member name.
        std::size_t j = i;
        while (j < t.size() && esBlanco(t[j])) ++j;
        if (j >= t.size() || t[j] != ':' || !esSecreto(nombre)) continue;
        ++j;
        while (j < t.size() && esBlanco(t[j])) ++j;
        out.append(t.substr(i, j - i));
        const std::size_t finValor = finDeValor(t, j);
        if (finValor > j) out.append(kMascara);
        i = finValor;
    }
    return out;
}
