/*
 * Reads phrases by category, lays each out as board text and draws random panels from them.
 * `cargar` takes the whole file into memory and hands it to `deTexto`, which sends each phrase
 * through `maquetar` and throws on the first line it cannot use. Categories and panels are filled
 * in the same loop, so each category listed there has at least one panel, and the draws depend on
 * that.
 */
#include "server/Paneles.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace servidor {

namespace {
constexpr int kColumnas = 10;
constexpr int kFilas = 4;

// Digits and '#' are refused, so a word cannot be confused with the slot numbers and separators of
// the layout text.
bool mostrable(char c) { return (c >= 'a' && c <= 'z') || c == '&' || c == ',' || c == '-' || c == '.'; }

// Returns a view into the same characters, so the source must outlive it. '\r' is stripped because
// `cargar` reads in binary, which keeps it at the end of CRLF lines.
std::string_view recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
} // namespace

std::string Paneles::maquetar(std::string_view frase) {
    std::vector<std::string> palabras;
    std::string actual;
    for (char c : frase) {
        if (c == ' ') {
            // Repeated spaces give no empty words. The `clear` below puts the moved-from string
            // back in a known state.
            if (!actual.empty()) palabras.push_back(std::move(actual));
            actual.clear();
            continue;
        }
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!mostrable(c)) return {};
        actual += c;
    }
    if (!actual.empty()) palabras.push_back(std::move(actual));
    if (palabras.empty()) return {};

    // Greedy rows: a word goes on the current row when it fits after a gap.
    std::vector<std::vector<std::size_t>> filas(1);
    // Slots used on the current row, gaps included. Words of 4 and 5 letters take 4 + 1 + 5 = 10
    // and share a row; 4 and 6 would take 11, so the second opens a new one.
    int ancho = 0;
    for (std::size_t i = 0; i < palabras.size(); ++i) {
        const int n = static_cast<int>(palabras[i].size());
        if (n > kColumnas) return {};
        if (!filas.back().empty() && ancho + 1 + n > kColumnas) {
            filas.emplace_back();
            ancho = 0;
        }
        ancho += (filas.back().empty() ? 0 : 1) + n;
        filas.back().push_back(i);
    }
    if (static_cast<int>(filas.size()) > kFilas) return {};

    std::string texto;
    // Rounds down, so a spare row is left at the bottom: one or two rows start at row 1, three or
    // four at row 0.
    const int primeraFila = (kFilas - static_cast<int>(filas.size())) / 2;
    for (std::size_t f = 0; f < filas.size(); ++f) {
        // Starts at -1 because each word adds a gap and the first has none. "la casa" gives -1 + 3
        // + 5 = 7, so column 1 of row 1, and the text is "11#la#14#casa".
        int largo = -1;
        for (auto i : filas[f]) largo += 1 + static_cast<int>(palabras[i].size());
        int columna = (kColumnas - largo) / 2;
        for (auto i : filas[f]) {
            if (!texto.empty()) texto += '#';
            texto +=
                std::to_string((primeraFila + static_cast<int>(f)) * kColumnas + columna) + '#' + palabras[i];
            columna += static_cast<int>(palabras[i].size()) + 1;
        }
    }
    return texto;
}

Paneles Paneles::deTexto(std::string_view contenido, const std::string& origen) {
    Paneles p;
    std::istringstream in{std::string(contenido)};
    std::string linea;
    int numero = 0;
    while (std::getline(in, linea)) {
        // Skipped lines count too, so an error names the line as an editor shows it.
        ++numero;
        const std::string_view l = recortar(linea);
        if (l.empty() || l.front() == '#') continue;
        const auto barra = l.find('|');
        if (barra == std::string_view::npos)
            throw std::runtime_error(origen + ":" + std::to_string(numero) + ": expected category|phrase");
        const std::string categoria(recortar(l.substr(0, barra)));
        const std::string texto = maquetar(recortar(l.substr(barra + 1)));
        if (categoria.empty() || texto.empty())
            throw std::runtime_error(origen + ":" + std::to_string(numero) +
                                     ": the phrase does not fit the board");
        // Categories keep the order in which they first appear, and that position is the index
        // `deCategoria` takes.
        if (std::find(p.m_categorias.begin(), p.m_categorias.end(), categoria) == p.m_categorias.end())
            p.m_categorias.push_back(categoria);
        p.m_paneles.push_back({categoria, texto});
    }
    if (p.m_paneles.empty()) throw std::runtime_error(origen + ": no panels");
    return p;
}

Paneles Paneles::cargar(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read panel file " + ruta);
    std::ostringstream s;
    s << f.rdbuf();
    return deTexto(s.str(), ruta);
}

// An index out of range throws from `at`. The reference points into `m_paneles`, so it must not
// outlive this object.
const Paneles::Panel& Paneles::deCategoria(std::size_t indice, std::mt19937& azar) const {
    const std::string& categoria = m_categorias.at(indice);
    std::vector<const Panel*> candidatos;
    for (const auto& p : m_paneles)
        if (p.categoria == categoria) candidatos.push_back(&p);
    std::uniform_int_distribution<std::size_t> d(0, candidatos.size() - 1);
    return *candidatos[d(azar)];
}

std::vector<Paneles::Panel> Paneles::elegirTres(std::mt19937& azar) const {
    std::vector<std::size_t> orden(m_categorias.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::shuffle(orden.begin(), orden.end(), azar);
    std::vector<Panel> r;
    // With only two categories the third panel comes from the first one drawn, and may be the same
    // panel, as each draw is independent.
    for (std::size_t k = 0; k < 3; ++k) r.push_back(deCategoria(orden[k % orden.size()], azar));
    return r;
}

} // namespace servidor
