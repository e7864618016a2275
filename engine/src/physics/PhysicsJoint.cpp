/*
 * Ties two bodies together with a Chipmunk constraint, as a pin or a spring. The constraint is
 * built from the bodies' current poses, and attach then lists the joint with both bodies, so that
 * a change to either makes the world look at the joint again. The world puts the constraint into
 * its space and takes it out; this code makes it, tunes it and frees it.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsImpl.h"
#include "eng/physics/PhysicsJointPin.h"
#include "eng/physics/PhysicsJointSpring.h"

namespace eng::physics {

PhysicsJoint::PhysicsJoint() : m_impl(std::make_unique<Impl>()) {}

PhysicsJoint::~PhysicsJoint() {
    // A joint in a world is held by it; this only guards a joint freed behind
    // the world's back.
    if (m_impl->space) cpSpaceRemoveConstraint(m_impl->space, m_impl->constraint);
    // The bodies' lists hold plain pointers, so they must forget the joint before it goes. Both
    // bodies are null here if init refused.
    for (PhysicsBody* body : {m_bodyA.get(), m_bodyB.get()}) {
        if (!body) continue;
        auto& joints = body->impl().joints;
        joints.erase(std::remove(joints.begin(), joints.end(), this), joints.end());
    }
    if (m_impl->constraint) cpConstraintFree(m_impl->constraint);
}

// Called last in init: a joint in a body's list can be refreshed by the world, which needs the
// constraint and both bodies.
void PhysicsJoint::attach(PhysicsBody* a, PhysicsBody* b) {
    m_bodyA = a;
    m_bodyB = b;
    a->impl().joints.push_back(this);
    b->impl().joints.push_back(this);
}

// Tells whether the constraint is in a space, which is more than belonging to a world: a joint
// whose body has left, or whose bodies are both not dynamic, is inactive.
bool PhysicsJoint::isActive() const { return m_impl->space != nullptr; }

void PhysicsJoint::setMaxForce(float force) {
    // NaN and negative forces become 0, at which the joint no longer pulls.
    m_impl->maxForce = std::isnan(force) ? 0.f : std::max(0.f, force);
    cpConstraintSetMaxForce(m_impl->constraint, m_impl->maxForce);
}

float PhysicsJoint::getMaxForce() const { return m_impl->maxForce; }

void PhysicsJoint::setCollisionEnable(bool enable) {
    cpConstraintSetCollideBodies(m_impl->constraint, enable);
}

bool PhysicsJoint::isCollisionEnabled() const { return cpConstraintGetCollideBodies(m_impl->constraint); }

void PhysicsJoint::removeFromWorld() {
    if (m_world) m_world->removeJoint(this);
}

// --- pin

PhysicsJointPin* PhysicsJointPin::construct(PhysicsBody* a, PhysicsBody* b, Vec2 scenePoint) {
    return createAutoreleasedWith<PhysicsJointPin>(
        [&](PhysicsJointPin& joint) { return joint.init(a, b, scenePoint); });
}

bool PhysicsJointPin::init(PhysicsBody* a, PhysicsBody* b, Vec2 scenePoint) {
    if (!a || !b || a == b) return false;
    // The library turns the scene point into an anchor on each body from the poses they have now,
    // so the bodies must already be in place.
    m_impl->constraint = cpPivotJointNew(a->impl().body, b->impl().body, toCp(scenePoint));
    if (!m_impl->constraint) return false;
    attach(a, b);
    return true;
}

Vec2 PhysicsJointPin::getAnchorA() const { return toVec(cpPivotJointGetAnchorA(m_impl->constraint)); }
Vec2 PhysicsJointPin::getAnchorB() const { return toVec(cpPivotJointGetAnchorB(m_impl->constraint)); }

// --- spring

PhysicsJointSpring* PhysicsJointSpring::construct(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB,
                                                  float stiffness, float damping) {
    return createAutoreleasedWith<PhysicsJointSpring>(
        [&](PhysicsJointSpring& joint) { return joint.init(a, b, anchorA, anchorB, stiffness, damping); });
}

bool PhysicsJointSpring::init(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB, float stiffness,
                              float damping) {
    if (!a || !b || a == b) return false;
    const cpVect worldA = cpBodyLocalToWorld(a->impl().body, toCp(anchorA));
    const cpVect worldB = cpBodyLocalToWorld(b->impl().body, toCp(anchorB));
    // The rest length is the present distance between the anchors, so the spring starts relaxed:
    // anchors at (0, 0) and (3, 4) give 5.
    m_impl->constraint = cpDampedSpringNew(a->impl().body, b->impl().body, toCp(anchorA), toCp(anchorB),
                                           cpvdist(worldA, worldB), stiffness, damping);
    if (!m_impl->constraint) return false;
    attach(a, b);
    return true;
}

void PhysicsJointSpring::setRestLength(float length) {
    cpDampedSpringSetRestLength(m_impl->constraint, std::max(0.f, length));
}
float PhysicsJointSpring::getRestLength() const {
    return static_cast<float>(cpDampedSpringGetRestLength(m_impl->constraint));
}
float PhysicsJointSpring::getStiffness() const {
    return static_cast<float>(cpDampedSpringGetStiffness(m_impl->constraint));
}
float PhysicsJointSpring::getDamping() const {
    return static_cast<float>(cpDampedSpringGetDamping(m_impl->constraint));
}

} // namespace eng::physics
