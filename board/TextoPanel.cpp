/*
 * Splits a panel's text into words with their slots and builds the solution, the display text and
 * the cut-up attempt from that same word list, so the three agree on where words begin and end.
 * Nothing is stored between calls, and characters are handled as single bytes with plain ASCII
 * ranges.
 */
#include "board/TextoPanel.h"

#include <climits>

#include "core/Utilidades.h"

namespace {

constexpr float kX[TextoPanel::COLUMNAS] = {30, 76, 123, 170, 216, 263, 310, 357, 404, 451};
constexpr float kY[TextoPanel::FILAS] = {686, 638, 590, 542};

} // namespace

std::vector<TextoPanel::Palabra> TextoPanel::palabras(const std::string& texto) {
    std::vector<Palabra> lista;
    const std::vector<std::string> items = Utilidades::split(texto, "#", true);
    int casilla = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Position decides the role: "0#HOLA#10#MUNDO" gives HOLA at 0 and MUNDO at 10. A last
        // slot with no word after it adds nothing.
        if (i % 2 == 0)
            casilla = leerCasilla(items[i]);
        else
            lista.push_back({casilla, items[i]});
    }
    return lista;
}

eng::Vec2 TextoPanel::centroCasilla(int casilla) {
    if (casilla < 0 || casilla >= CASILLAS) return {0, 0};
    // Slot 13 is column 3 of row 1, both counted from 0: (170, 638).
    return {kX[casilla % COLUMNAS], kY[casilla / COLUMNAS]};
}

int TextoPanel::leerCasilla(const std::string& elemento) {
    std::size_t i = 0;
    while (i < elemento.size() &&
           (elemento[i] == ' ' || elemento[i] == '\t' || elemento[i] == '\n' || elemento[i] == '\r'))
        ++i;
    bool negativo = false;
    if (i < elemento.size() && (elemento[i] == '+' || elemento[i] == '-')) negativo = elemento[i++] == '-';
    long long valor = 0;
    for (; i < elemento.size() && elemento[i] >= '0' && elemento[i] <= '9'; ++i) {
        valor = valor * 10 + (elemento[i] - '0');
        // Checked after each digit, so `valor` cannot outgrow long long; the lowest result is
        // -INT_MAX.
        if (valor > INT_MAX) {
            valor = INT_MAX;
            break;
        }
    }
    return static_cast<int>(negativo ? -valor : valor);
}

char TextoPanel::minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool TextoPanel::esVocal(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool TextoPanel::esLetra(char c) { return c >= 'a' && c <= 'z'; }

bool TextoPanel::esPuntuacion(char c) { return c == '&' || c == ',' || c == '-' || c == '.'; }

std::string TextoPanel::marcoAbierto(char c) {
    switch (c) {
    case '&':
        return "letra_grande_amper.png";
    case ',':
        return "letra_grande_coma.png";
    case '-':
        return "letra_grande_-.png";
    case '.':
        return "letra_grande_punto.png";
    default:
        return std::string("letra_grande_") + minuscula(c) + ".png";
    }
}

std::string TextoPanel::textoSolucion(const std::string& texto) {
    std::string solucion;
    // Words run together without blanks and punctuation is kept: "Hola" and "Mundo" give
    // "holamundo".
    for (const Palabra& p : palabras(texto))
        for (char c : p.texto) solucion += minuscula(c);
    return solucion;
}

std::string TextoPanel::textoMostrar(const std::string& texto) {
    std::string mostrar;
    bool primera = true;
    for (const Palabra& p : palabras(texto)) {
        if (!primera) mostrar += ' ';
        primera = false;
        mostrar += p.texto;
    }
    return mostrar;
}

std::string TextoPanel::textoFallido(const std::string& escrito, const std::string& texto) {
    std::string fallido;
    std::size_t desde = 0;
    bool primera = true;
    for (const Palabra& p : palabras(texto)) {
        if (!primera) fallido += ' ';
        primera = false;
        // The guard keeps substr from throwing when the attempt is shorter than the words.
        // "holamu" against words of 4 and 5 letters gives "hola mu"; `desde` counts no blanks, so
        // `escrito` must come without them.
        if (desde < escrito.size()) fallido += escrito.substr(desde, p.texto.size());
        desde += p.texto.size();
    }
    return fallido;
}
