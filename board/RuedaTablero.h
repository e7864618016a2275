#pragma once

#include <map>
#include <string>

#include "eng/base/Types.h"
#include "eng/scene/WeakNode.h"

namespace eng {
class Node;
class Sprite;
class Touch;
namespace physics {
class PhysicsBody;
class PhysicsWorld;
} // namespace physics
} // namespace eng

// The physics of a board's wheel, shared by every board that shows one: the
// bounding box, the fixed pivot and the pinned wheel body, the anchors that
// fingers drag the wheel with, and the slowing poll that finds its stop.
// What a stop means (points, sounds, saving) stays with the screen.
class RuedaTablero {
public:
    static constexpr int BITMASK = 2;
    static constexpr float FUERZA_ANCLA = 500000.f;

    // Adds the bounding box and the pivot to `pantalla`, gives `sprite` a
    // circle body tagged `tag`, adds `sprite` to `pantalla`, pins it to the
    // pivot at its centre and returns its body.
    eng::physics::PhysicsBody* montar(eng::Node* pantalla, eng::physics::PhysicsWorld* mundo,
                                      eng::Sprite* sprite, eng::Size visible, int tag);

    // A finger goes down at `punto` (world space): if it lands on the wheel's
    // body, a fixed anchor pinned to the wheel follows that finger. Returns
    // whether the wheel was caught.
    bool anclar(int dedo, eng::Vec2 punto);
    // The finger's anchor follows it; false if that finger holds no anchor.
    bool mover(int dedo, eng::Vec2 punto);
    // Drops the finger's anchor; false if it held none.
    bool soltar(int dedo);
    void quitarAnclas();
    std::size_t numAnclas() const { return anclas.size(); }

    // Starts a spin's poll with the given damping step base.
    void empezar(float amortiguacionInicial);
    // One tick of the poll: while the whole degree of `rotacion` changes the
    // wheel is damped harder and true is returned; once it holds, false.
    bool sigueGirando(float rotacion);
    float ultimaRotacion = 0;
    float amortiguacion = 0;

    // The burst over the board that shows what a stop is worth (`texto`),
    // gone by itself after a little over a second.
    static void mostrarValor(eng::Node* pantalla, eng::Size visible, const std::string& texto);

private:
    eng::Node* pantalla = nullptr;
    eng::physics::PhysicsWorld* mundo = nullptr;
    eng::physics::PhysicsBody* cuerpo = nullptr;
    int tag = 0;
    std::map<int, eng::WeakNode<eng::Node>> anclas;
};
