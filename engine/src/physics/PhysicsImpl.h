#pragma once

// What the physics classes keep of the simulation library. Included only by
// this module's sources.

#include <chipmunk/chipmunk.h>

#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "eng/base/Types.h"
#include "eng/physics/PhysicsBody.h"
#include "eng/physics/PhysicsJoint.h"
#include "eng/physics/PhysicsShape.h"
#include "eng/physics/PhysicsWorld.h"

namespace eng::physics {

inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

inline cpVect toCp(Vec2 v) { return cpv(static_cast<cpFloat>(v.x), static_cast<cpFloat>(v.y)); }
inline Vec2 toVec(cpVect v) { return Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }

struct PhysicsShape::Impl {
    // An edge box is four segments; every other shape is one part.
    std::vector<cpShape*> parts;
};

struct PhysicsBody::Impl {
    cpBody* body = nullptr;
    // The world the body belongs to, and the space it is really in: they
    // differ while a change waits for the end of a step.
    PhysicsWorld* world = nullptr;
    cpSpace* space = nullptr;
    std::vector<PhysicsJoint*> joints;
    double mass = 1.0;
    double moment = 1.0;
    bool momentSet = false;
    cpVect centreOfMass = cpvzero;
    bool dynamic = true;
    bool gravity = true;
    double linearDamping = 0.0;
    double angularDamping = 0.0;
    double velocityLimit = kInfinity;
    int tag = 0;
    int category = -1;
    int collision = -1;
    int contactTest = 0;
    float rotationOffset = 0.f;
    // The node's pose as last pushed to or taken from the body.
    Vec2 nodePosition;
    float nodeRotation = 0.f;
    bool syncing = false;
    std::uint64_t joinOrder = 0;
};

struct PhysicsJoint::Impl {
    cpConstraint* constraint = nullptr;
    cpSpace* space = nullptr;
    float maxForce = kPhysicsInfinity;
};

} // namespace eng::physics
