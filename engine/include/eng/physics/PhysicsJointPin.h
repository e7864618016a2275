#pragma once

#include "eng/base/Types.h"
#include "eng/physics/PhysicsJoint.h"

namespace eng::physics {

// Pins two bodies together at one point: each may turn about it, neither may
// leave it.
class PhysicsJointPin : public PhysicsJoint {
public:
    // `scenePoint` is in the scene's coordinates, taken with the bodies' poses
    // now (their nodes' when they are not in a world yet). Null without two
    // distinct bodies.
    static PhysicsJointPin* construct(PhysicsBody* a, PhysicsBody* b, Vec2 scenePoint);

    // The pin point in each body's frame.
    Vec2 getAnchorA() const;
    Vec2 getAnchorB() const;

private:
    bool init(PhysicsBody* a, PhysicsBody* b, Vec2 scenePoint);
};

} // namespace eng::physics
