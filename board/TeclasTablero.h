#pragma once

#include <map>
#include <string>

#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"

// The consonant and vowel panels of a board with their keys: the value label
// of the consonant panel, the vowel panel's cancel button and price line, the
// vowel prices, and the keys dimmed for letters that cannot be taken.
class TeclasTablero {
public:
    static constexpr std::uint8_t OPACIDAD_NO_DISPONIBLE = 100;

    eng::WeakNode<eng::Sprite> panelConsonantes;
    eng::WeakNode<eng::Label> txtValor;
    std::map<char, eng::WeakNode<eng::Sprite>> teclasConsonantes;
    eng::WeakNode<eng::Sprite> panelVocales;
    eng::WeakNode<eng::Sprite> btCancelarVocales;
    eng::WeakNode<eng::Label> txtPuntosVocales;
    std::map<char, eng::WeakNode<eng::Sprite>> teclasVocales;

    // Round points a vowel costs; 0 for anything else.
    static int precioVocal(char vocal);
    // The letter of a key of `teclas`, or 0 when the node is none of them.
    static char letraDeTecla(const std::map<char, eng::WeakNode<eng::Sprite>>& teclas,
                             const eng::Node* tecla);

    // Both panels on `pantalla`, hidden below the screen.
    void ponerPanelConsonantes(eng::Node* pantalla);
    void ponerPanelVocales(eng::Node* pantalla);
    // The vowel panel shown for a purchase with `puntos`: the vowels not in
    // `abiertas` offered, those the points cannot pay for dimmed.
    void abrirVocales(int puntos, const std::string& abiertas);
    // The vowel panel shown for a free vowel: no cancel, no prices, every
    // vowel not in `abiertas` offered.
    void abrirVocalesGratis(const std::string& abiertas);
    void mostrarConsonantes();
    void ocultarVocales();
    // Both panels hidden below the screen.
    void ocultarPaneles();
    // The key of letter `c` on whichever of the two panels has it, dimmed.
    void atenuar(char c);
    // The consonant key of `c` gets a bomb badge, unless it is dimmed.
    // Returns the badge's key, or null.
    eng::Sprite* ponerBomba(char c);
};
