// The panel files and the layout of a phrase into the board's 40 slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/Paneles.h"

namespace {

// Words and their first slot, from a layout text.
std::vector<std::pair<int, std::string>> palabras(const std::string& texto) {
    std::vector<std::pair<int, std::string>> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto a = texto.find('#', i);
        const auto b = texto.find('#', a + 1);
        r.emplace_back(std::stoi(texto.substr(i, a - i)),
                       texto.substr(a + 1, b == std::string::npos ? b : b - a - 1));
        i = b == std::string::npos ? texto.size() : b + 1;
    }
    return r;
}

using servidor::Paneles;

TEST(PanelesServidor, PhrasesAreLaidOutCentredWithWordsWholeOnTheirRows) {
    const struct {
        const char* frase;
        const char* texto;
    } casos[] = {
        {"La casa", "11#la#14#casa"},
        {"Tortilla de patatas", "11#tortilla#20#de#23#patatas"},
        {"R&B, rock-pop.", "13#r&b,#20#rock-pop."},
        {"uno dos tres cuatro cinco seis", "1#uno#5#dos#13#tres#22#cuatro#30#cinco#36#seis"},
    };
    for (const auto& c : casos) EXPECT_EQ(Paneles::maquetar(c.frase), c.texto) << c.frase;
    // Too long a word, too many rows, a letter the board cannot show.
    for (const char* mala : {"supercalifragilistico",
                             "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c", "cañon", "que?"})
        EXPECT_EQ(Paneles::maquetar(mala), "") << mala;
}

TEST(PanelesServidor, BothPanelFilesHoldAFewDozenPanelsPerCategoryThatFitTheBoard) {
    for (const char* idioma : {"es", "en"}) {
        const auto p = Paneles::cargar(std::string(ZV_SERVER_PANELES) + "/paneles_" + idioma + ".txt");
        EXPECT_GE(p.categorias().size(), 3u) << idioma;
        for (const auto& categoria : p.categorias()) {
            int n = 0;
            for (const auto& panel : p.todos()) n += panel.categoria == categoria;
            EXPECT_GE(n, 24) << idioma << " " << categoria;
        }
        for (const auto& panel : p.todos()) {
            for (const auto& [slot, palabra] : palabras(panel.texto)) {
                EXPECT_GE(slot, 0) << panel.texto;
                // A word never runs past the end of its row, nor off the board.
                EXPECT_EQ(slot / 10, (slot + static_cast<int>(palabra.size()) - 1) / 10) << panel.texto;
                EXPECT_LT(slot + static_cast<int>(palabra.size()), 41) << panel.texto;
                for (char ch : palabra) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << panel.texto;
            }
        }
    }
}

} // namespace
