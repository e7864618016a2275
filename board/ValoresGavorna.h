#pragma once

#include <functional>

// The wheel's segments and what each is worth in each round. Pure functions:
// the boards and the stand-alone wheel scene share them.
class ValoresGavorna {
public:
    // Spin values that are not points per consonant.
    static constexpr int PIERDE_TURNO = -1;
    static constexpr int BANCARROTA = -2;
    static constexpr int DIVIDIR = -3;
    static constexpr int DOBLAR = -4;
    static constexpr int LETRA_COMODIN = -5;

    struct Valor {
        int valor = 0;
        bool doblar = false;
        bool dividir = false;
        bool segmentoComodin = false;
    };

    // Where in the turn (0 <= p < 100) a resting angle in degrees lies.
    static double porcentaje(double angulo);
    // Segment code 2..18 of a resting angle.
    static int codigoSegmento(double angulo);
    // The angle the wheel is turned to once it stops on the segment.
    static float anguloSnap(int codigo, int ronda);
    // The value of a segment in a round (1..3); joker segments draw their
    // value from `azar` (the C library's rand()). Any other round is worth 0.
    static Valor valorRonda(int codigo, int ronda, const std::function<int()>& azar);
    // Angular damping a hand spin starts with, by the release speed (rad/s).
    static float amortiguacionSoltar(float velocidad);
    // Release speeds at or below this do not spin the wheel.
    static constexpr float VELOCIDAD_MINIMA = 3.f;
};
