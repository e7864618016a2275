#pragma once

#include "eng/base/Types.h"
#include "eng/physics/PhysicsJoint.h"

namespace eng::physics {

// A damped spring between a point of each body. Its rest length is the
// distance between the two points when it is made.
class PhysicsJointSpring : public PhysicsJoint {
public:
    // Anchors are in each body's own frame; stiffness in force per point of
    // stretch, damping in force per point per second. Null without two
    // distinct bodies.
    static PhysicsJointSpring* construct(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB,
                                         float stiffness, float damping);

    void setRestLength(float length);
    float getRestLength() const;
    float getStiffness() const;
    float getDamping() const;

private:
    bool init(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB, float stiffness, float damping);
};

} // namespace eng::physics
