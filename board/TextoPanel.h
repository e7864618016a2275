#pragma once

#include <string>
#include <vector>

#include "eng/base/Types.h"

// A round's panel as the server sends it: "#"-separated items, a start slot
// followed by a word, on a grid of 4 rows of 10 slots. Also the texts derived
// from it and the tile frame names. Pure functions, shared by every screen
// that lays out a panel.
class TextoPanel {
public:
    static constexpr int FILAS = 4;
    static constexpr int COLUMNAS = 10;
    static constexpr int CASILLAS = FILAS * COLUMNAS;

    struct Palabra {
        int casilla = 0; // slot of its first character
        std::string texto;
    };

    // The words in text order, each with the slot the last even item set.
    static std::vector<Palabra> palabras(const std::string& texto);
    // Centre of a slot 0..39 in the design space; (0, 0) for any other slot.
    static eng::Vec2 centroCasilla(int casilla);
    // A slot item: its leading decimal integer (optional sign), 0 without
    // digits; huge values saturate instead of overflowing.
    static int leerCasilla(const std::string& elemento);

    // A to Z lowered, every other byte as it is.
    static char minuscula(char c);
    static bool esVocal(char c);
    static bool esLetra(char c);
    // "&", ",", "-" and ".": shown open from the start.
    static bool esPuntuacion(char c);

    // Face of an open tile of `c` (lowered): "letra_grande_%c.png", or the
    // punctuation faces.
    static std::string marcoAbierto(char c);
    static constexpr const char* MARCO_CERRADO = "letra_nisu.png";

    // The words concatenated. Letters are lowered, as tiles and typed letters
    // are, so that a panel sent with capitals can still be found solved.
    static std::string textoSolucion(const std::string& texto);
    // The words joined by single blanks, as written.
    static std::string textoMostrar(const std::string& texto);
    // `escrito` cut into pieces as long as the words, joined by single blanks.
    static std::string textoFallido(const std::string& escrito, const std::string& texto);
};
