#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace servidor {

// The panels of one language: phrases by category, read from a file of
// lines "category|phrase" ('#' starts a comment). Each phrase is laid out
// once, at load, into the 40 slots of the board (4 rows of 10).
class Paneles {
public:
    struct Panel {
        std::string categoria;
        std::string texto; // the panel layout text
    };

    // Throws when the file cannot be read or a phrase cannot be laid out, so a
    // bad file stops the server at start instead of a game.
    static Paneles cargar(const std::string& ruta);
    static Paneles deTexto(std::string_view contenido, const std::string& origen);

    // The layout text of a phrase: words in rows of 10 slots with one empty
    // slot between words, never split across rows, each row centred and the
    // rows centred on the board; letters lowered. Empty when it cannot fit or
    // holds a character the board cannot show (only a-z and & , - . are).
    static std::string maquetar(std::string_view frase);

    const std::vector<std::string>& categorias() const { return m_categorias; }
    std::size_t cuenta() const { return m_paneles.size(); }
    const std::vector<Panel>& todos() const { return m_paneles; }
    // Three panels of three different categories (fewer categories repeat).
    std::vector<Panel> elegirTres(std::mt19937& azar) const;
    // A panel of category `indice` (in the order of `categorias()`).
    const Panel& deCategoria(std::size_t indice, std::mt19937& azar) const;

private:
    std::vector<std::string> m_categorias;
    std::vector<Panel> m_paneles;
};

} // namespace servidor
