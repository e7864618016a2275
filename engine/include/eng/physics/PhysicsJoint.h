#pragma once

#include <memory>

#include "eng/base/Ref.h"

namespace eng::physics {

class PhysicsBody;
class PhysicsWorld;

// A constraint between two bodies. It acts once it is added to a world and
// both bodies are in that world (and one of them is simulated); it drops out
// while either body is away, and is removed from its world for good when
// either body is cleaned up. A pin makes up a fifth of its error every step,
// so a body pinned to a finger anchor follows the finger closely.
class PhysicsJoint : public Ref {
public:
    ~PhysicsJoint() override;

    PhysicsBody* getBodyA() const { return m_bodyA.get(); }
    PhysicsBody* getBodyB() const { return m_bodyB.get(); }
    PhysicsWorld* getWorld() const { return m_world; }
    // True while it acts (in a world with both its bodies).
    bool isActive() const;

    // Largest force the joint may apply (infinite by default).
    void setMaxForce(float force);
    float getMaxForce() const;
    // Whether the two joined bodies still collide with each other (default on).
    void setCollisionEnable(bool enable);
    bool isCollisionEnabled() const;

    void removeFromWorld();

    struct Impl;
    // For the module's own sources.
    Impl& impl() const { return *m_impl; }

protected:
    PhysicsJoint();
    // Takes the two bodies; the subclass has made the constraint in m_impl.
    void attach(PhysicsBody* a, PhysicsBody* b);

    std::unique_ptr<Impl> m_impl;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    RefPtr<PhysicsBody> m_bodyA;
    RefPtr<PhysicsBody> m_bodyB;
    PhysicsWorld* m_world = nullptr;
};

} // namespace eng::physics
