/*
 * Places a board's joker icons and shows or hides them by count, with one constant table
 * describing each type. The index in that table is the joker type and also the slot in the icon
 * and label arrays, so the lookups agree on it. ponerIconos() comes first and leaves the icons
 * hidden; mostrarCuentas() then brings up those with a count.
 */
#include "board/ComodinesTablero.h"

#include "board/VistaTablero.h"
#include "core/Utilidades.h"

namespace {

// The order is the type number and does not follow the picture numbers: type 0 uses comodin_3 and
// type 3 uses comodin_4.
const ComodinesTablero::Tipo kTipos[ComodinesTablero::TIPOS] = {
    {"comodin_3_p.png",
     "comodin_3.png",
     "quieres_usar_comodin_vocal",
     "vocal_regalo",
     "COMODIN_VOCAL",
     70,
     {16, 70}},
    {"comodin_1_p.png",
     "comodin_1.png",
     "quieres_usar_comodin_consonante",
     "consonante_regalo",
     "COMODIN_CONSONANTE",
     180,
     {16, 70}},
    {"comodin_2_p.png",
     "comodin_2.png",
     "quieres_usar_comodin_bomba",
     "bomba_contrario",
     "COMODIN_BOMBA",
     300,
     {15, 70}},
    {"comodin_4_p.png",
     "comodin_4.png",
     "quieres_usar_comodin_robo",
     "robamos_puntos",
     "COMODIN_ROBO",
     410,
     {17, 70}},
};

constexpr float Y_OCULTO = -300;
constexpr float Y_COMODINES = 60;

} // namespace

// Here t must be 0 to 3, so a -1 from the two lookups has to be handled before calling this.
const ComodinesTablero::Tipo& ComodinesTablero::tipo(int t) { return kTipos[t]; }

int ComodinesTablero::tipoDeAccion(const std::string& accion) {
    for (int t = 0; t < TIPOS; ++t)
        if (accion == kTipos[t].accion) return t;
    return -1;
}

void ComodinesTablero::ponerIconos(eng::Node* pantalla) {
    Utilidades::crearFicheroPlist("comodin.plist");
    for (int i = 0; i < TIPOS; ++i) {
        const Tipo& t = kTipos[i];
        eng::Sprite* icono = VistaTablero::sprite(pantalla, t.icono, {t.x, Y_OCULTO}, true);
        icono->setName("comodin" + std::to_string(i));
        icono->setVisible(false);
        // The count is a child of the icon, so hiding or moving the icon takes the count with it.
        eng::Label* numero = VistaTablero::etiqueta(icono, "", 26, t.posCuenta, {100, 50});
        numero->setTextColor(eng::Color4B::BLACK);
        numero->setName("txtComodin" + std::to_string(i));
        iconosComodin[i] = icono;
        txtComodines[i] = numero;
    }
}

void ComodinesTablero::mostrarCuentas(const std::function<int(int)>& cuenta) {
    for (int i = 0; i < TIPOS; ++i) {
        eng::Sprite* icono = iconosComodin[i];
        // The slot is empty until ponerIconos() has filled it.
        if (!icono) continue;
        const int n = cuenta(i);
        if (n < 1) {
            icono->setVisible(false);
            icono->setPositionY(Y_OCULTO);
            continue;
        }
        icono->setPositionY(Y_COMODINES);
        icono->setVisible(true);
        txtComodines[i]->setString(std::to_string(n));
    }
}

void ComodinesTablero::ocultarIconosComodin() {
    for (eng::Sprite* icono : iconosComodin) {
        if (!icono) continue;
        icono->setVisible(false);
        icono->setPositionY(Y_OCULTO);
    }
}

int ComodinesTablero::tipoDeIcono(const eng::Node* nodo) const {
    // The null test matters: an empty icon slot would otherwise match a null node and answer type
    // 0.
    for (int t = 0; t < TIPOS; ++t)
        if (nodo && nodo == iconosComodin[t]) return t;
    return -1;
}
