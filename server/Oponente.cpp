/*
 * Plays one turn for the player `bot` and returns it as a Jugada, without changing the game it
 * reads. The turn makes up to three tries, each a vowel bought or a wheel value with a consonant,
 * and adds to two lists: `letras` and the point changes in `tiradas`. Local copies of the open
 * letters and the round points follow each try, so a later one sees what an earlier one opened,
 * won or lost. At the end the letters still hidden decide whether the turn also solves the panel.
 */
#include "server/Oponente.h"

#include <algorithm>
#include <string>

#include "board/ValoresGavorna.h"
#include "server/Reglas.h"

namespace servidor {

namespace {
constexpr const char* kConsonantes = "bcdfghjklmnpqrstvwxyz";
constexpr const char* kVocales = "aeiou";

// The dearest vowel costs 300, which is why `jugar` asks for 300 points before it knows which
// vowel it will get: the balance cannot go below zero.
int precioVocal(char v) { return (v == 'a' || v == 'e') ? 300 : (v == 'u' ? 100 : 200); }

// Counts `c` in the words only, since each '#' switches between slot number and word. In
// "11#la#14#sala" the letter 'a' gives 1 + 2 = 3.
int ocurrencias(const std::string& panel, char c) {
    int n = 0;
    bool palabra = false;
    for (std::size_t i = 0; i <= panel.size(); ++i) {
        if (i == panel.size() || panel[i] == '#') {
            palabra = !palabra;
            continue;
        }
        if (palabra && panel[i] == c) ++n;
    }
    return n;
}

// A letter of `candidatas` not yet in `abiertas`, preferring those on the
// panel with probability `acierto`; '\0' when none is left.
char elegir(const char* candidatas, const std::string& abiertas, const std::string& delPanel, double acierto,
            std::mt19937& azar) {
    std::string enPanel, fuera;
    for (const char* c = candidatas; *c; ++c) {
        if (abiertas.find(*c) != std::string::npos) continue;
        (delPanel.find(*c) != std::string::npos ? enPanel : fuera) += *c;
    }
    std::bernoulli_distribution acertar(acierto);
    // `acertar` is drawn only when both groups have letters. If one group is empty the other is
    // used, whatever `acierto` says.
    const std::string& de = (!enPanel.empty() && (fuera.empty() || acertar(azar))) ? enPanel : fuera;
    if (de.empty()) return '\0';
    return de[std::uniform_int_distribution<std::size_t>(0, de.size() - 1)(azar)];
}
} // namespace

Jugada Oponente::jugar(const Partida& p, int bot, std::mt19937& azar) {
    Jugada j;
    j.ronda = p.ronda;
    const Lado& yo = p.lado(bot);
    const Lado& otro = p.rival(bot);
    // Jokers are handed back unchanged, because `Reglas::aplicar` takes the turn's counts as the
    // new ones. `bombas` stays empty, so applying this turn leaves the bot without mines.
    j.comodines = yo.comodines;
    const std::string& panel = p.paneles[static_cast<std::size_t>(std::clamp(p.ronda, 1, 3) - 1)];
    const std::string delPanel = Reglas::letrasDelPanel(panel);
    std::string abiertas = p.letras;
    int puntos = yo.puntos[static_cast<std::size_t>(std::clamp(p.ronda, 1, 3) - 1)];
    // Counts different letters, not slots: `delPanel` holds each letter once.
    auto quedan = [&] {
        int n = 0;
        for (char c : delPanel) n += abiertas.find(c) == std::string::npos;
        return n;
    };
    std::uniform_int_distribution<int> segmento(2, 18);
    std::bernoulli_distribution comprar(0.35);

    for (int intento = 0; intento < 3 && quedan() > 0; ++intento) {
        char letra = '\0';
        const bool quedaVocal = std::any_of(delPanel.begin(), delPanel.end(), [&](char c) {
            return Reglas::esVocal(c) && abiertas.find(c) == std::string::npos;
        });
        const char consonante = elegir(kConsonantes, abiertas, delPanel, 0.65, azar);
        // With no consonant left a vowel is bought without the 35% draw. `quedaVocal` ensures that
        // `elegir` finds one, so the price is not charged for '\0'.
        if (quedaVocal && puntos >= 300 && (consonante == '\0' || comprar(azar))) {
            letra = elegir(kVocales, abiertas, delPanel, 0.9, azar);
            const int precio = precioVocal(letra);
            j.tiradas.push_back(-precio);
            puntos -= precio;
        } else if (consonante != '\0') {
            const auto v = ValoresGavorna::valorRonda(
                segmento(azar), p.ronda, [&] { return std::uniform_int_distribution<int>(0, 32767)(azar); });
            if (v.valor == ValoresGavorna::PIERDE_TURNO || v.valor == ValoresGavorna::BANCARROTA) {
                j.tiradas.push_back(v.valor);
                if (v.valor == ValoresGavorna::BANCARROTA) puntos = 0;
                continue;
            }
            letra = consonante;
            const int n = ocurrencias(panel, letra);
            // A mined consonant still opens, but costs what the player has up to 500: 320 points
            // lose 320, and 900 lose 500.
            if (otro.bombas.find(letra) != std::string::npos) {
                const int t = std::min(puntos, Reglas::kBombaMaxima);
                j.tiradas.push_back(-t);
                puntos -= t;
            } else if (v.doblar) {
                j.tiradas.push_back(puntos);
                puntos *= 2;
            } else if (v.dividir) {
                // Both divisions round toward zero, so the ledger and the local balance agree: 301
                // points record -150 and leave 151.
                j.tiradas.push_back(puntos / -2);
                puntos -= puntos / 2;
            } else if (v.valor > 0 && (n > 0 || !v.segmentoComodin)) {
                j.tiradas.push_back(n * v.valor);
                puntos += n * v.valor;
            }
        } else {
            break;
        }
        if (letra != '\0') {
            j.letras += letra;
            abiertas += letra;
        }
    }
    const int restantes = quedan();
    // Solving is considered when at most 30% of the different letters are hidden: of 10, 3 left
    // pass (30 <= 30) and 4 do not (40 > 30). It then happens three times in four, or with
    // certainty when nothing is hidden.
    const bool intentar = restantes == 0 || restantes * 10 <= static_cast<int>(delPanel.size()) * 3;
    if (intentar) j.resuelto = restantes == 0 || std::bernoulli_distribution(0.75)(azar);
    return j;
}

} // namespace servidor
