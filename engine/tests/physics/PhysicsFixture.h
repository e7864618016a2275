#pragma once

#include <gtest/gtest.h>

#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/physics/PhysicsWorldFactory.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

namespace physics_test {

using eng::Node;
using eng::Vec2;
using eng::physics::PhysicsBody;
using eng::physics::PhysicsWorld;

// A running physics scene on the harness clock.
struct PhysicsStage {
    PhysicsStage() {
        scene = eng::Scene::createWithPhysics();
        h.runScene(scene);
        world = PhysicsWorld::of(scene);
    }

    // A plain node carrying `body` at `position`, added to `parent` (the scene
    // by default).
    Node* place(PhysicsBody* body, Vec2 position, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setPosition(position);
        node->addComponent(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    // Runs whole 5 ms steps through the frame loop (two per frame).
    void steps(int count) {
        ASSERT_EQ(count % 2, 0);
        h.advanceFrames(count / 2);
    }

    eng::testing::Harness h;
    eng::Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
};

struct PhysicsFixture : ::testing::Test, PhysicsStage {};

} // namespace physics_test
