// One physics step of the board: the edge box, the pivot, the wheel on its pin
// and a finger anchor dragging it round. The goal is well under 0.1 ms a step.

#include <benchmark/benchmark.h>

#include <cmath>

#include "eng/app/Engine.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/physics/PhysicsWorldFactory.h"
#include "eng/scene/Scene.h"

namespace {

using eng::Node;
using eng::Vec2;
using eng::physics::PhysicsBody;
using eng::physics::PhysicsJointPin;
using eng::physics::PhysicsWorld;

Node* place(eng::Scene* scene, PhysicsBody* body, Vec2 at) {
    Node* node = Node::create();
    node->setPosition(at);
    node->addComponent(body);
    scene->addChild(node);
    return node;
}

void BM_BoardStepWithFingerDrag(benchmark::State& state) {
    eng::Engine engine;
    // The physics goes into the engine's context before the scene that needs a world is made.
    eng::physics::install(engine.context());
    eng::Scene* scene = eng::Scene::createWithPhysics();
    engine.director().runWithScene(scene);
    PhysicsWorld* world = PhysicsWorld::of(scene);

    const Vec2 centre{240.f, 180.f};
    place(scene, PhysicsBody::createEdgeBox(eng::Size(960.f, 1600.f), {}, 3.f), {240.f, 400.f});
    PhysicsBody* pivot = PhysicsBody::create();
    pivot->setDynamic(false);
    place(scene, pivot, {0.f, 0.f});
    PhysicsBody* wheel = PhysicsBody::createCircle(200.f);
    wheel->setLinearDamping(1.f);
    wheel->setAngularDamping(0.2f);
    wheel->setTag(128);
    wheel->setCategoryBitmask(2);
    wheel->setCollisionBitmask(2);
    wheel->setContactTestBitmask(2);
    place(scene, wheel, centre);
    world->addJoint(PhysicsJointPin::construct(wheel, pivot, centre));

    const Vec2 grab = centre + Vec2(160.f, 0.f);
    PhysicsBody* anchor = PhysicsBody::create(eng::physics::kPhysicsInfinity, eng::physics::kPhysicsInfinity);
    anchor->setDynamic(false);
    Node* finger = place(scene, anchor, grab);
    PhysicsJointPin* joint = PhysicsJointPin::construct(anchor, wheel, grab);
    // The cap grows with the wheel's mass and keeps the joint from being rigid, so the wheel can
    // trail the anchor.
    joint->setMaxForce(wheel->getMass() * 500000.f);
    world->addJoint(joint);

    float angle = 0.f;
    // The setup above stays outside the timed loop. Each pass moves the finger by 0.02 rad, 3.2
    // units along a circle of radius 160, so the wheel is dragged on throughout and one round
    // takes about 314 passes.
    for (auto _ : state) {
        angle += 0.02f;
        finger->setPosition(centre + Vec2(std::cos(angle), std::sin(angle)) * 160.f);
        // Stepping the world directly leaves the rest of an engine frame out of the measurement.
        world->step(PhysicsWorld::kStep);
    }
    // Using the velocity here keeps the compiler from discarding it as unused. The counter below
    // should show 4: edge box, pivot, wheel and anchor.
    benchmark::DoNotOptimize(wheel->getAngularVelocity());
    state.counters["bodies"] = static_cast<double>(world->getBodies().size());
}
BENCHMARK(BM_BoardStepWithFingerDrag)->Unit(benchmark::kMicrosecond);

} // namespace
