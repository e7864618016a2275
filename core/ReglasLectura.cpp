/*
 * Reads JSON values defensively, so that callers need no type checks of their own. Lookups give a
 * pointer that may be null, and the value rules accept that null, so a lookup can be nested
 * straight inside a rule. Texts holding numbers all end in one saturating 64-bit parser, which the
 * 32-bit form then clamps.
 */
#include "core/ReglasLectura.h"

#include <cstring>
#include <limits>

std::int64_t ReglasLectura::enteroDeTexto64(const char* s, std::size_t n) {
    if (!s) return 0;
    std::size_t i = 0;
    while (i < n && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negativo = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    // Accumulate as a negative number so that the minimum reads exactly.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t v = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        const int d = s[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. With v at
        // -922337203685477580, a digit 8 still fits and gives exactly the minimum, while a 9
        // saturates. Once saturated, v stays at the minimum for all further digits.
        if (v < (kMin + d) / 10) {
            v = kMin;
            continue;
        }
        v = v * 10 - d;
    }
    if (negativo) return v;
    // The minimum has no positive counterpart, so negating it would overflow; it becomes the
    // maximum instead.
    return v == kMin ? std::numeric_limits<std::int64_t>::max() : -v;
}

int ReglasLectura::enteroDeTexto(const char* s, std::size_t n) {
    const std::int64_t v = enteroDeTexto64(s, n);
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int ReglasLectura::numero(const rapidjson::Value* v, int porDefecto) {
    return (v && v->IsInt()) ? v->GetInt() : porDefecto;
}

// The default covers only a missing or non-text value: "12abc" gives 12, but "abc" gives 0 even
// when porDefecto is -1.
int ReglasLectura::textoNumerico(const rapidjson::Value* v, int porDefecto) {
    return (v && v->IsString()) ? enteroDeTexto(v->GetString(), v->GetStringLength()) : porDefecto;
}

int ReglasLectura::numeroOTexto(const rapidjson::Value* v, int porDefecto) {
    if (v && v->IsInt()) return v->GetInt();
    return textoNumerico(v, porDefecto);
}

std::string ReglasLectura::texto(const rapidjson::Value* v) {
    return (v && v->IsString()) ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

const rapidjson::Value* ReglasLectura::miembro(const rapidjson::Value& objeto, const char* nombre) {
    if (!objeto.IsObject() || !nombre) return nullptr;
    // A plain scan: the iterator comparisons of the JSON library are ambiguous in C++20.
    const std::size_t n = std::strlen(nombre);
    const auto primero = objeto.MemberBegin();
    for (rapidjson::SizeType i = 0, total = objeto.MemberCount(); i < total; ++i) {
        const auto& m = primero[static_cast<std::ptrdiff_t>(i)];
        // Lengths are compared first, so memcmp stays within both names and a mere prefix does not
        // match.
        if (m.name.GetStringLength() == n && std::memcmp(m.name.GetString(), nombre, n) == 0) return &m.value;
    }
    return nullptr;
}

int ReglasLectura::cuentaLista(const rapidjson::Value& objeto, const char* nombre) {
    const rapidjson::Value* v = miembro(objeto, nombre);
    if (!v || !v->IsArray()) return 0;
    const rapidjson::SizeType n = v->Size();
    return n > static_cast<rapidjson::SizeType>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(n);
}

const rapidjson::Value& ReglasLectura::elementoLista(const rapidjson::Value& objeto, const char* nombre,
                                                     int i) {
    const rapidjson::Value* v = miembro(objeto, nombre);
    // The array test must come before Size(), which is valid only on arrays.
    if (!v || !v->IsArray() || i < 0 || static_cast<rapidjson::SizeType>(i) >= v->Size()) return nulo();
    return (*v)[static_cast<rapidjson::SizeType>(i)];
}

// One shared null that lives for the whole run, so elementoLista can return a reference even
// without an entry; miembro on it gives nullptr.
const rapidjson::Value& ReglasLectura::nulo() {
    static const rapidjson::Value v;
    return v;
}
