/*
 * Converts the wheel's resting angle to a segment code, and the code to a value for the round or
 * to the angle to settle on. Table entries 1001 to 1003 are markers that valorRonda replaces with
 * a drawn value, so no plain value may equal them.
 */
#include "board/ValoresGavorna.h"

#include <cmath>

namespace {

// Joker segments, drawn when landed on.
constexpr int J1 = 1001;
constexpr int J2 = 1002;
constexpr int J3 = 1003;

// Value by segment code 2..18 (index code - 2), per round.
constexpr int kValores[3][17] = {
    {500, 300, 400, J1, 700, 200, 600, 300, 400, 1000, 200, 500, 300, 800, J1, 600, 600},
    {500, 800, 400, 1000, J2, 700, 400, 900, -1, 2500, -2, 900, 500, 1000, 400, -3, -4},
    {900, 400, 2500, 400, J3, 700, 500, 900, -1, 5000, -2, 800, 400, 1000, 800, -3, -4},
};

} // namespace

double ValoresGavorna::porcentaje(double angulo) {
    const double vueltas = angulo / 360.0;
    // trunc keeps the sign, so -90 degrees gives -25, then 75.
    double p = (vueltas - std::trunc(vueltas)) * 100.0;
    if (p < 0) p += 100.0;
    return p;
}

// Codes fall as the angle grows: 90 degrees is 25 percent, first within the fourth bound, hence
// code 13.
int ValoresGavorna::codigoSegmento(double angulo) {
    const double p = porcentaje(angulo);
    // Sixteenths of 6.25, each bound in the lower one; the last one is split
    // in two halves.
    for (int k = 0; k < 15; ++k)
        if (p <= 6.25 * (k + 1)) return 16 - k;
    return p <= 96.875 ? 17 : 18;
}

float ValoresGavorna::anguloSnap(int codigo, int ronda) {
    // Middle of a 22.5 degree segment: code 13 gives 3.5 * 22.5 = 78.75.
    if (codigo >= 2 && codigo <= 16) return static_cast<float>((16 - codigo + 0.5) * 22.5);
    // In round 1 codes 17 and 18 are both worth 600, so they share one middle.
    if (ronda == 1) return 348.75f;
    return codigo == 17 ? 343.625f : 354.875f;
}

ValoresGavorna::Valor ValoresGavorna::valorRonda(int codigo, int ronda, const std::function<int()>& azar) {
    Valor v;
    if (ronda < 1 || ronda > 3 || codigo < 2 || codigo > 18) return v;
    const int celda = kValores[ronda - 1][codigo - 2];
    switch (celda) {
    case J1:
        // 500 to 950 in steps of 50, provided `azar` is not negative.
        v.valor = 500 + 50 * (azar() % 10);
        v.segmentoComodin = true;
        break;
    case J2:
        v.valor = 1000 + 100 * (azar() % 10);
        v.segmentoComodin = true;
        break;
    case J3:
        v.valor = 1000 + 100 * (azar() % 15);
        v.segmentoComodin = true;
        break;
    default:
        v.valor = celda;
        v.dividir = celda == DIVIDIR;
        v.doblar = celda == DOBLAR;
        break;
    }
    return v;
}

float ValoresGavorna::amortiguacionSoltar(float velocidad) {
    if (velocidad > 6) return 0.8f;
    if (velocidad > 5) return 0.6f;
    if (velocidad > 4) return 0.4f;
    return 0.2f;
}
