#pragma once

#include <unordered_map>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/media/Label.h"
#include "eng/media/Sprite.h"
#include "eng/physics/PhysicsMaterial.h"
#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"

namespace eng {
class Event;
class Scene;
class Touch;
namespace physics {
class PhysicsBody;
class PhysicsContact;
class PhysicsWorld;
} // namespace physics
} // namespace eng

// Stand-alone wheel scene for trying the wheel's feel: a wheel pinned at its
// centre that a finger turns, sixteen pegs on its rim and a spring-loaded
// pointer the pegs knock aside. When the wheel rests it is snapped to the
// middle of the sixteenth it stopped on and the segment number is shown.
// Keeps no game state and talks to no server.
class Gavorna : public eng::Layer {
public:
    static constexpr int TAG_GAVORNA = 128;
    static constexpr int TAG_PUNTERO = 1000;
    static constexpr int NUM_PALITOS = 16;
    static constexpr float INTERVALO_GIRO = 1.0f;
    static constexpr const char* CLAVE_GIRO = "comprobarGiro";

    // Where a resting angle falls: segment 16 to 1 by sixteenths of a turn
    // (each bound in the lower one), 0 exactly on a whole turn, and the angle
    // the wheel is snapped to.
    struct Segmento {
        int numero = 0;
        float angulo = 0;
    };
    static Segmento segmento(double angulo);

    static eng::Scene* scene();
    static Gavorna* create(eng::physics::PhysicsWorld* world);
    ~Gavorna() override;

    using eng::Layer::init;
    bool init(eng::physics::PhysicsWorld* world);
    const char* getTypeName() const override { return "Gavorna"; }

    virtual bool onTouchBegan(eng::Touch* toque, eng::Event* evento);
    virtual void onTouchMoved(eng::Touch* toque, eng::Event* evento);
    virtual void onTouchEnded(eng::Touch* toque, eng::Event* evento);

    void comprobarGiro(float dt);

    eng::Sprite* crearPunto(const char* image, eng::Vec2 position);
    eng::Sprite* crearPuntoGavorna(const char* image, eng::Vec2 position, int number);
    eng::Sprite* makeBox(eng::Vec2 position, eng::Size size, int color,
                         const eng::physics::PhysicsMaterial& material);
    void menuCloseCallback(eng::Ref* sender);

    eng::physics::PhysicsWorld* mundo = nullptr;
    // The anchor node of each dragging finger, by touch id.
    std::unordered_map<int, eng::RefPtr<eng::Node>> anclas;
    eng::WeakNode<eng::Label> txtResultado;
    eng::physics::PhysicsBody* cuerpoGavorna = nullptr;
    eng::WeakNode<eng::Sprite> spriteGavorna;
    float ultimaRotacion = 0;
    // Tag of the last body other than the pointer that touched the pointer,
    // and the one before it.
    int ultimoTag = 0;
    int tagAnterior = 0;
    std::vector<eng::RefPtr<eng::Sprite>> palitos;

private:
    void ponerCuerpos();
    void ponerPuntero(eng::physics::PhysicsBody* pivote);
    bool alContactar(eng::physics::PhysicsContact& contacto);
    // Takes a finger's anchor (and with it its body and joint) out.
    void quitarAncla(int id);
};
