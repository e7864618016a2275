#pragma once

#include <functional>
#include <string>

#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/scene/WeakNode.h"

// The four joker icons of a board with their counts, and what each joker type
// is called and shows. The counts are read from whichever record the board
// plays.
class ComodinesTablero {
public:
    static constexpr int TIPOS = 4;

    struct Tipo {
        const char* icono;
        // Picture of the question and of the prize dialogs.
        const char* imagen;
        const char* pregunta;
        const char* premio;
        // What the confirmation asks for, kept by the board until it answers.
        const char* accion;
        float x;
        eng::Vec2 posCuenta;
    };
    // Types 0 free vowel, 1 free consonant, 2 bombs, 3 theft of points.
    static const Tipo& tipo(int t);
    // The type a pending action names, or -1.
    static int tipoDeAccion(const std::string& accion);

    eng::WeakNode<eng::Sprite> iconosComodin[TIPOS];
    eng::WeakNode<eng::Label> txtComodines[TIPOS];

    // The icons on `pantalla`, hidden below the screen.
    void ponerIconos(eng::Node* pantalla);
    // Each icon shows with its count when `cuenta` of its type is 1 or more.
    void mostrarCuentas(const std::function<int(int)>& cuenta);
    void ocultarIconosComodin();
    // The type of a joker icon, or -1 when the node is none of them.
    int tipoDeIcono(const eng::Node* nodo) const;
};
