#pragma once

#include <limits>

namespace eng::physics {

// Mass and moment of a body that forces never move (finger anchors), and the
// "no limit" of a velocity limit or a joint's force.
inline constexpr float kPhysicsInfinity = std::numeric_limits<float>::infinity();

// Surface of a shape: density (mass per square point), restitution (bounce,
// 0 to 1) and friction.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float density_, float restitution_, float friction_)
        : density(density_), restitution(restitution_), friction(friction_) {}
};

} // namespace eng::physics
