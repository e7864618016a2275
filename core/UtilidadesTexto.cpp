// Language texts and the small text helpers of Utilidades.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string_view>

#include "core/Utilidades.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/device/Device.h"
#include "eng/storage/FileUtils.h"

namespace {

// The language table lives with the engine instance: production has one for
// the whole run, and each test engine starts with an empty one.
class TablaIdioma : public eng::Service {
public:
    static std::unique_ptr<TablaIdioma> createDefault() { return std::make_unique<TablaIdioma>(); }
    TablaIdioma() { textos.max_load_factor(1.0f); }
    std::unordered_map<std::string, eng::Value> textos;
};

// Loads the table for the device language while it is empty (a missing or
// empty file leaves it so, and the next lookup tries again).
void cargarDiccionario() {
    auto& textos = Utilidades::diccionario();
    if (!textos.empty()) return;
    eng::Context& ctx = eng::Context::current();
    const bool espanol = ctx.get<eng::Device>().getLanguageCode() == "es";
    const char* fichero = espanol ? "idiomas/string_es.plist" : "idiomas/string_en.plist";
    eng::ValueMap tabla = ctx.get<eng::FileUtils>().getValueMapFromFile(fichero);
    for (auto& [clave, texto] : tabla) textos.emplace(clave, std::move(texto));
}

// The table's text, or empty when the key has none.
std::string textoDe(const std::string& clave) {
    cargarDiccionario();
    const auto& textos = Utilidades::diccionario();
    auto it = textos.find(clave);
    return it == textos.end() ? std::string() : it->second.asString();
}

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Reads a printf width or precision; large values are capped so that a
// damaged table text cannot ask for a huge padding.
std::size_t leerNumero(std::string_view f, std::size_t& i) {
    std::size_t n = 0;
    while (i < f.size() && esDigito(f[i])) {
        if (n < 1000) n = n * 10 + static_cast<std::size_t>(f[i] - '0');
        ++i;
    }
    return n < 1000 ? n : 1000;
}

// printf of a table text whose arguments are all texts. The table is data,
// not code: %s and %% are honoured (with flags, width and precision), and any
// other conversion or a %s beyond the arguments is copied as written instead
// of reading an argument that is not there.
std::string formatear(const std::string& clave, std::string_view f,
                      std::initializer_list<const std::string*> argumentos) {
    std::string out;
    out.reserve(f.size() + 32);
    auto siguiente = argumentos.begin();
    bool desajuste = false;
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        const std::size_t inicio = i++;
        if (i < f.size() && f[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        bool izquierda = false;
        while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos)
            izquierda |= f[i++] == '-';
        const std::size_t ancho = leerNumero(f, i);
        bool conPrecision = false;
        std::size_t precision = 0;
        if (i < f.size() && f[i] == '.') {
            ++i;
            conPrecision = true;
            precision = leerNumero(f, i);
        }
        bool conLongitud = false;
        while (i < f.size() && std::string_view("hlLzjt").find(f[i]) != std::string_view::npos) {
            conLongitud = true;
            ++i;
        }
        const bool esTexto = i < f.size() && f[i] == 's' && !conLongitud;
        if (!esTexto || siguiente == argumentos.end()) {
            // Not ours to fill: keep the '%' and let the rest be read as text.
            desajuste = true;
            out += f[inicio];
            i = inicio + 1;
            continue;
        }
        ++i;
        std::string_view valor(**siguiente++);
        if (conPrecision && valor.size() > precision) valor = valor.substr(0, precision);
        const std::size_t relleno = ancho > valor.size() ? ancho - valor.size() : 0;
        if (!izquierda) out.append(relleno, ' ');
        out += valor;
        if (izquierda) out.append(relleno, ' ');
    }
    if (desajuste)
        eng::log("el texto de %s no encaja con sus %zu argumentos: %s", clave.c_str(), argumentos.size(),
                 std::string(f).c_str());
    return out;
}

std::string cadenaConFormato(const std::string& clave, std::initializer_list<const std::string*> argumentos) {
    std::string texto = textoDe(clave);
    if (texto.empty()) return clave;
    return formatear(clave, texto, argumentos);
}

} // namespace

std::unordered_map<std::string, eng::Value>& Utilidades::diccionario() {
    return eng::Context::current().get<TablaIdioma>().textos;
}

std::string Utilidades::obtenerCadenaIdioma(const std::string& clave) {
    std::string texto = textoDe(clave);
    return texto.empty() ? clave : texto;
}

std::string Utilidades::obtenerCadenaIdioma(const std::string& clave, const std::string& a) {
    return cadenaConFormato(clave, {&a});
}

std::string Utilidades::obtenerCadenaIdioma(const std::string& clave, const std::string& a,
                                            const std::string& b) {
    return cadenaConFormato(clave, {&a, &b});
}

std::string& Utilidades::trim(std::string& texto) {
    const auto primero = texto.find_first_not_of(' ');
    if (primero == std::string::npos) {
        texto.clear();
        return texto;
    }
    texto.erase(texto.find_last_not_of(' ') + 1);
    texto.erase(0, primero);
    return texto;
}

std::vector<std::string> Utilidades::split(const std::string& texto, const std::string& delimitador,
                                           bool conVacios) {
    if (delimitador.empty()) return {texto};
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t hasta = texto.find(delimitador, desde);
        std::string pieza =
            texto.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
        if (conVacios || !pieza.empty()) piezas.push_back(std::move(pieza));
        if (hasta == std::string::npos) break;
        desde = hasta + delimitador.size();
    }
    return piezas;
}

std::string Utilidades::ponerFecha(int dias, int horas, int minutos) {
    const auto n = [](int v) { return std::to_string(v); };
    if (dias < 0) return obtenerCadenaIdioma("menos_de_un_minuto");
    if (dias > 0 && horas > 0)
        return n(dias) + " " + obtenerCadenaIdioma("dias") + " " + obtenerCadenaIdioma("y") + " " + n(horas) +
               " " + obtenerCadenaIdioma("horas");
    if (dias > 0) return n(dias) + " " + obtenerCadenaIdioma("dias");
    if (horas > 0 && minutos > 0)
        return n(horas) + " " + obtenerCadenaIdioma("horas") + " " + obtenerCadenaIdioma("y") + " " +
               n(minutos) + " " + obtenerCadenaIdioma("minutos");
    if (horas > 0) return n(horas) + " " + obtenerCadenaIdioma("horas");
    if (minutos > 0) return n(minutos) + " " + obtenerCadenaIdioma("minutos") + " ";
    return obtenerCadenaIdioma("menos_de_un_minuto");
}

std::string Utilidades::formatearNumero(int numero) {
    const std::string texto = std::to_string(numero);
    // Groups are counted on the digits only, so a sign never gets a separator
    // after it ("-123", not "-.123").
    const std::size_t signo = numero < 0 ? 1u : 0u;
    const std::size_t digitos = texto.size() - signo;
    std::string out = texto.substr(0, signo);
    for (std::size_t i = 0; i < digitos; ++i) {
        if (i > 0 && (digitos - i) % 3 == 0) out += '.';
        out += texto[signo + i];
    }
    return out;
}

bool Utilidades::isValidEmailAddress(const char* email) {
    if (!email || !isCharacter(email[0])) return false;
    const std::string_view texto(email);
    const auto punto = texto.rfind('.');
    const auto arroba = texto.rfind('@');
    if (punto == std::string_view::npos || arroba == std::string_view::npos) return false;
    return punto > arroba && punto + 1 < texto.size();
}

bool Utilidades::isCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Utilidades::isNumber(char c) { return esDigito(c); }

std::vector<std::string>& split(const std::string& texto, char delimitador,
                                std::vector<std::string>& piezas) {
    std::istringstream entrada(texto);
    std::string pieza;
    while (std::getline(entrada, pieza, delimitador)) piezas.push_back(pieza);
    return piezas;
}

std::vector<std::string> split(const std::string& texto, char delimitador) {
    std::vector<std::string> piezas;
    split(texto, delimitador, piezas);
    return piezas;
}
